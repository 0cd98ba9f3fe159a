// The INI store: parsing, the merge rules, lookups and saving in either form.
#include "VnIniFile.h"

#include "RC6Cipher.h"
#include "StoreFile.h"

#include <stdio.h>
#include <string.h>

#ifndef TV_INI_KEY
#error "TV_INI_KEY (the deployment's default INI key) must be set by the build"
#endif

namespace {

// Turns INI text into lists of sections and keys, answers lookups and writes the text back.
// LoadFile reads the bytes and hands them to LoadFromMemory, which clears the store, deciphers
// signed input and parses it line by line. Input in another form than the requested one makes the
// store dirty, and Clear saves a dirty store before emptying it, so a new load or the destructor
// can write the previous file. Clear calls Save with the lock held, which is why the lock is
// recursive.
std::mutex g_defaultKeyLock;
// Shared by all stores and used under the mutex above; GetDefaultKey therefore returns a copy, not
// a reference.
std::string g_defaultKey = TV_INI_KEY;

// Only spaces are trimmed: a tab is part of a name or value.
inline bool IsBlank(char c) { return c == ' '; }

inline char Fold(char c) { return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c; }

// Takes a length for b because the parser passes slices of a line, which have no terminator of
// their own.
bool EqualNoCase(const std::string& a, const char* b, size_t length) {
    if (a.size() != length)
        return false;
    for (size_t i = 0; i < length; ++i)
        if (Fold(a[i]) != Fold(b[i]))
            return false;
    return true;
}

void Trim(const char** begin, const char** end) {
    while (*begin < *end && IsBlank(**begin))
        ++*begin;
    while (*end > *begin && IsBlank((*end)[-1]))
        --*end;
}

// The key's bytes as the cipher uses them: at most MAX_KEY; FALSE below MIN_KEY.
BOOL KeyCipher(const std::string& key, CRC6Cipher* cipher) {
    size_t n = key.size();
    if (n < (size_t)CVnIniFile::MIN_KEY)
        return FALSE;
    if (n > (size_t)CVnIniFile::MAX_KEY)
        n = CVnIniFile::MAX_KEY;
    // SetKey uses whole 32-bit words: a 6-byte key passes 48 bits, of which the first 4 bytes
    // count.
    return cipher->SetKey((const BYTE*)key.data(), (int)(8 * n));
}

}  // namespace

CVnIniFile::CVnIniFile() : m_dirty(FALSE), m_encipher(FALSE), m_loaded(FALSE) {}

CVnIniFile::~CVnIniFile() { Clear(); }

void CVnIniFile::SetDefaultKey(const char* key) {
    std::lock_guard<std::mutex> hold(g_defaultKeyLock);
    g_defaultKey = key ? key : TV_INI_KEY;
}

std::string CVnIniFile::GetDefaultKey() {
    std::lock_guard<std::mutex> hold(g_defaultKeyLock);
    return g_defaultKey;
}

BOOL CVnIniFile::HasSignature(const BYTE* bytes, int length) {
    return bytes && length >= 4 &&
           ((DWORD)bytes[0] | (DWORD)bytes[1] << 8 | (DWORD)bytes[2] << 16 |
            (DWORD)bytes[3] << 24) == SIGNATURE;
}

BOOL CVnIniFile::LoadFile(const char* path, BOOL encipher, const char* key,
                          BOOL createWhenMissing) {
    if (!path || !*path)
        return FALSE;
    std::vector<BYTE> bytes;
    if (!StoreReadFile(path, createWhenMissing, &bytes))
        return FALSE;
    if (!LoadFromMemory(bytes.empty() ? NULL : bytes.data(), (int)bytes.size(), encipher, key))
        return FALSE;
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    // Set only now because LoadFromMemory begins with Clear, which empties m_path.
    m_path = path;
    return TRUE;
}

BOOL CVnIniFile::LoadFromMemory(const BYTE* bytes, int length, BOOL encipher, const char* key) {
    // Runs before the checks, so a failed load leaves the store empty rather than with its old
    // content.
    Clear();
    if (length < 0 || (length > 0 && !bytes))
        return FALSE;
    std::vector<BYTE> work;
    if (length > 0 && bytes)
        work.assign(bytes, bytes + length);
    const BOOL signed_ = HasSignature(work.data(), (int)work.size());
    const size_t start = signed_ ? 4 : 0;
    // Dirty means that the input's form is not the requested one: signed input with encipher
    // FALSE, or plain input with encipher TRUE.
    const BOOL dirty = signed_ ? !encipher : encipher;
    const std::string keyText = key ? std::string(key) : GetDefaultKey();

    if (signed_ || encipher) {
        CRC6Cipher cipher;
        // Plain text that is to be saved enciphered needs a usable key too, so a key that is too
        // short fails the load here and not the later save.
        if (!KeyCipher(keyText, &cipher))
            return FALSE;
        if (signed_)
            cipher.Decrypt(work.data() + start, (int)(work.size() - start));
    }
    const char* text = (const char*)work.data() + start;
    const size_t textLength = work.size() - start;
    // Looked for after deciphering. Lookups hand values on as C strings, which a NUL inside would
    // cut short.
    if (textLength && memchr(text, 0, textLength))
        return FALSE;

    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_loaded = TRUE;
    if (!ParseText(text, textLength)) {
        // Drops the sections parsed before the failing line. ClearLocked does not save, unlike
        // Clear.
        ClearLocked();
        return FALSE;
    }
    m_encipher = encipher ? TRUE : FALSE;
    m_key = keyText;
    m_dirty = dirty;
    return TRUE;
}

BOOL CVnIniFile::ParseText(const char* text, size_t length) {
    Section* current = NULL;
    size_t i = 0;
    while (i < length) {
        size_t end = i;
        while (end < length && text[end] != '\r' && text[end] != '\n')
            ++end;
        if (end - i >= (size_t)MAX_LINE)
            return FALSE;
        StoreLine(text + i, end - i, &current);
        i = end + 1;   // one terminator; a CR LF pair leaves an empty line
    }
    return TRUE;
}

void CVnIniFile::StoreLine(const char* line, size_t length, Section** current) {
    const char* p = line;
    const char* end = line + length;
    while (p < end && IsBlank(*p))
        ++p;
    if (p == end || *p == ';')
        return;
    if (*p == '[') {
        // A header without its closing bracket is skipped, and the keys below it go on into the
        // section before it. Text after the bracket is ignored.
        const char* close = (const char*)memchr(p + 1, ']', end - (p + 1));
        if (!close)
            return;
        const char* b = p + 1;
        const char* e = close;
        Trim(&b, &e);
        if (b == e)
            return;
        Section* s = FindSection(b, e - b);
        if (!s) {
            m_sections.push_back(Section{TRUE, std::string(b, e), {}});
            // push_back may move the sections in memory, so the pointer is taken after it, and
            // current is replaced along with it.
            s = &m_sections.back();
        }
        *current = s;
        return;
    }
    const char* eq = (const char*)memchr(p, '=', end - p);
    if (!eq)
        return;
    const char* kb = p;
    const char* ke = eq;
    Trim(&kb, &ke);
    const char* vb = eq + 1;
    // The search starts after the equals sign: "a = b ; c" gives the name "a" and the value "b",
    // while a semicolon further left stays in the name.
    const char* ve = (const char*)memchr(vb, ';', end - vb);
    if (!ve)
        ve = end;
    Trim(&vb, &ve);
    // A line such as "a=" or "a=;x" is dropped, so a value stored earlier for that name stays.
    if (kb == ke || vb == ve)
        return;
    if (!*current) {
        *current = FindSection(NULL, 0);
        if (!*current) {
            m_sections.push_back(Section{FALSE, std::string(), {}});
            *current = &m_sections.back();
        }
    }
    for (Key& k : (*current)->keys) {
        // A repeated key keeps its first position and spelling; just the value changes.
        if (EqualNoCase(k.name, kb, ke - kb)) {
            k.value.assign(vb, ve);
            return;
        }
    }
    (*current)->keys.push_back(Key{std::string(kb, ke), std::string(vb, ve)});
}

CVnIniFile::Section* CVnIniFile::FindSection(const char* name, size_t length) {
    for (Section& s : m_sections) {
        // A NULL name picks the section of the keys before any header. An empty name matches
        // nothing, since StoreLine skips headers with an empty name.
        if (!name ? !s.named : (s.named && EqualNoCase(s.name, name, length)))
            return &s;
    }
    return NULL;
}

int CVnIniFile::GetString(const char* section, const char* key, const char* def, char* out,
                          int size) {
    if (!key || !out || size < 1)
        return 0;
    const char* found = NULL;
    // Held until the copy below is done, because found points into the store's own strings.
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    Section* s = FindSection(section, section ? strlen(section) : 0);
    if (s) {
        const size_t kl = strlen(key);
        for (const Key& k : s->keys) {
            if (EqualNoCase(k.name, key, kl)) {
                found = k.value.c_str();
                break;
            }
        }
    }
    const char* src = found ? found : def;
    if (!src)
        return 0;
    size_t n = strlen(src);
    if (n > (size_t)size - 1)
        n = (size_t)size - 1;
    // memmove allows the caller to pass the same buffer as def and out.
    memmove(out, src, n);
    out[n] = 0;
    return (int)n;
}

BOOL CVnIniFile::BuildSavedText(std::vector<BYTE>& out) {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return m_loaded && BuildLocked(out);
}

BOOL CVnIniFile::BuildLocked(std::vector<BYTE>& out) {
    std::string text;
    text.reserve(SAVE_CHUNK);
    // Comments and lines the parser skipped were not stored, so the saved text lacks them.
    for (const Section& s : m_sections) {
        if (s.named)
            text += "\r\n[" + s.name + "]\r\n";
        for (const Key& k : s.keys)
            if (!k.value.empty())
                text += k.name + "=" + k.value + "\r\n";
    }
    out.clear();
    if (m_encipher) {
        CRC6Cipher cipher;
        if (!KeyCipher(m_key, &cipher))
            return FALSE;
        out.reserve(4 + text.size());
        // Written low byte first, as 01 BE 02 ED, and left plain so that HasSignature can
        // recognise the form before any key is used.
        for (int i = 0; i < 4; ++i)
            out.push_back((BYTE)(SIGNATURE >> (8 * i)));
        out.insert(out.end(), text.begin(), text.end());
        cipher.Encrypt(out.data() + 4, (int)text.size());
    } else {
        out.assign(text.begin(), text.end());
    }
    return TRUE;
}

BOOL CVnIniFile::Save(const char* path) {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (!m_dirty || !m_loaded) {
        m_dirty = FALSE;
        return TRUE;
    }
    const std::string target = (path && *path) ? std::string(path) : m_path;
    if (target.empty())
        return FALSE;
    std::vector<BYTE> bytes;
    if (!BuildLocked(bytes))
        return FALSE;
    if (!StoreReplaceFile(target.c_str(), bytes.empty() ? NULL : bytes.data(), bytes.size()))
        return FALSE;
    // Reached only after the replacement succeeded; after a failure the store stays dirty and a
    // later Save tries again.
    m_dirty = FALSE;
    return TRUE;
}

void CVnIniFile::Clear() {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    // Has to precede ClearLocked, which drops the sections, key and path that Save needs. A store
    // loaded from memory has no path, so nothing is written for it.
    Save(NULL);
    ClearLocked();
}

void CVnIniFile::ClearLocked() {
    m_sections.clear();
    m_sections.shrink_to_fit();
    std::fill(m_key.begin(), m_key.end(), '\0');
    m_key.clear();
    m_path.clear();
    m_dirty = FALSE;
    m_loaded = FALSE;
}
