// CIniFile: plain INI text parsed from a private copy, so the caller's text is never
// changed and no line, however long, is cut or overrun.
#include "IniFile.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

// Parses INI text into a list of sections, each owning a list of key and value strings, and
// answers look-ups from it. Load reads a file and passes its text to LoadFromMemory, which drops
// the former contents, copies the text and hands it line by line to ParseLine. The parser cuts its
// copy with NULs but stores separate heap strings, which FreeSection releases. Look-ups go through
// FindValue, and Save writes the lists back to the path kept by Load. One recursive mutex guards
// this state, so public methods can call each other while holding it.
char* DupRange(const char* begin, const char* end)
{
    size_t n = (size_t)(end - begin);
    char* s = (char*)malloc(n + 1);
    if (s) {
        memcpy(s, begin, n);
        s[n] = 0;
    }
    return s;
}

char* SkipSpaces(char* p)
{
    while (*p == ' ')
        ++p;
    return p;
}

// End of p with trailing spaces removed (points after the last non-space).
char* TrimEnd(char* begin, char* end)
{
    while (end > begin && end[-1] == ' ')
        --end;
    return end;
}

// First c in p that is not the second byte of a double-byte character.
char* FindCharMb(char* p, char c)
{
    for (; *p; ++p) {
        // A byte from 0x80 up starts a two-byte character, whose second byte may equal the
        // character sought: in 0x81 0x5D the 0x5D is not a ']'. A lead byte at the very end finds
        // nothing.
        if ((unsigned char)*p >= 0x80) {
            if (!p[1])
                return nullptr;
            ++p;
            continue;
        }
        if (*p == c)
            return p;
    }
    return nullptr;
}

int FoldAscii(unsigned char c)
{
    // Folds A to Z only, so matching does not depend on the locale.
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// Also takes a section that never reached the list, with a null name or no keys.
void FreeSection(IniSection* section)
{
    for (int k = 0; k < section->keys.GetCount(); ++k) {
        IniKey* key = (IniKey*)section->keys.GetAt(k);
        free(key->key);
        free(key->value);
        delete key;
    }
    section->keys.RemoveAll();
    free(section->name);
    delete section;
}

}  // namespace

CIniFile::CIniFile() : m_bDirty(0), m_sections(10), m_lineBuf(nullptr)
{
    m_path[0] = 0;
}

CIniFile::~CIniFile()
{
    Clear();
}

int CIniFile::CompareNoCase(const char* a, const char* b)
{
    const unsigned char* p = (const unsigned char*)a;
    const unsigned char* q = (const unsigned char*)b;
    for (;;) {
        if (*p >= 0x80 || *q >= 0x80) {
            // Two-byte characters match only byte for byte, both bytes.
            if (*p != *q)
                return *p < *q ? -1 : 1;
            ++p, ++q;
            if (*p != *q)
                return *p < *q ? -1 : 1;
            // Both strings ended right after the lead byte; stepping on would read past their
            // NULs.
            if (!*p)
                return 0;
            ++p, ++q;
            continue;
        }
        int x = FoldAscii(*p), y = FoldAscii(*q);
        if (x != y)
            return x < y ? -1 : 1;
        if (!x)
            return 0;
        ++p, ++q;
    }
}

BOOL CIniFile::Load(const char* path)
{
    // The length test makes the strcpy into m_path below fit. Up to the LoadFromMemory call a
    // failure leaves the loaded contents untouched.
    if (!path || strlen(path) >= sizeof(m_path))
        return FALSE;
    FILE* f = fopen(path, "rb");
    if (!f)
        return FALSE;
    char* text = nullptr;
    long length = -1;
    // The upper limit lets length + 1 and the cast to int hold.
    if (fseek(f, 0, SEEK_END) == 0 && (length = ftell(f)) >= 0 && length < 0x7FFFFFFF &&
        fseek(f, 0, SEEK_SET) == 0) {
        text = (char*)malloc((size_t)length + 1);
        if (text && fread(text, 1, (size_t)length, f) != (size_t)length) {
            free(text);
            text = nullptr;
        }
    }
    fclose(f);
    if (!text)
        return FALSE;
    BOOL ok = LoadFromMemory(text, (int)length);
    free(text);
    if (ok) {
        std::lock_guard<std::recursive_mutex> hold(m_lock);
        strcpy(m_path, path);
    }
    return ok;
}

BOOL CIniFile::LoadFromMemory(const char* text, int length)
{
    // Runs before the arguments are tested, so a rejected call also leaves the object empty.
    Clear();
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (length < 0 || (length > 0 && !text))
        return FALSE;
    size_t bufSize = (size_t)length + 1 > 4096 ? (size_t)length + 1 : 4096;
    m_lineBuf = (char*)malloc(bufSize);
    if (!m_lineBuf)
        return FALSE;
    if (length)
        memcpy(m_lineBuf, text, (size_t)length);
    m_lineBuf[length] = 0;
    m_bDirty = 0;

    IniSection* current = nullptr;
    char* p = m_lineBuf;
    char* end = m_lineBuf + length;
    while (p < end) {
        char* eol = p;
        // Either character ends a line, so CR LF yields an extra empty line that ParseLine skips.
        // At the end of the text eol equals end, where the buffer has its extra byte for the NUL.
        while (eol < end && *eol != '\r' && *eol != '\n')
            ++eol;
        *eol = 0;       // a NUL inside the text also ends the line's parse there
        ParseLine(p, &current);
        p = eol + 1;
    }
    return TRUE;
}

void CIniFile::ParseLine(char* line, IniSection** current)
{
    line = SkipSpaces(line);
    if (!*line || *line == ';')
        return;
    if (*line == '[') {
        char* close = FindCharMb(line + 1, ']');
        // A header without ']' or with an empty name is ignored, and the keys after it go on into
        // the section before.
        if (!close)
            return;
        char* name = SkipSpaces(line + 1);
        char* nameEnd = TrimEnd(name, close);
        if (nameEnd <= name)
            return;
        *nameEnd = 0;
        // A repeated header, compared without case, reopens the existing section, so its keys are
        // merged.
        IniSection* section = FindSection(name);
        if (!section) {
            section = new IniSection;
            section->name = DupRange(name, nameEnd);
            if (!section->name || m_sections.Add(section) < 0) {
                FreeSection(section);
                return;
            }
        }
        *current = section;
        return;
    }
    char* eq = FindCharMb(line, '=');
    if (!eq)
        return;
    char* keyEnd = TrimEnd(line, eq);
    char* value = SkipSpaces(eq + 1);
    // The first ';' ends the value: "Size = 12 ; px" gives key "Size" and value "12".
    char* semi = FindCharMb(value, ';');
    char* valueEnd = TrimEnd(value, semi ? semi : value + strlen(value));
    // A line with an empty key or value is dropped whole, so "Size=" does not erase an earlier
    // Size.
    if (keyEnd <= line || valueEnd <= value)
        return;
    *keyEnd = 0;
    *valueEnd = 0;
    // Keys before the first header go to a section with a null name, created on first need.
    if (!*current) {
        IniSection* unnamed = FindSection(nullptr);
        if (!unnamed) {
            unnamed = new IniSection;
            unnamed->name = nullptr;
            if (m_sections.Add(unnamed) < 0) {
                FreeSection(unnamed);
                return;
            }
        }
        *current = unnamed;
    }
    IniKey* existing = FindKey(*current, line);
    // Copied before the old value is freed, so a failed allocation keeps the old one. A duplicate
    // key takes the last value but keeps its first place and spelling.
    char* copy = DupRange(value, valueEnd);
    if (!copy)
        return;
    if (existing) {
        free(existing->value);
        existing->value = copy;
        return;
    }
    IniKey* key = new IniKey;
    key->key = DupRange(line, keyEnd);
    key->value = copy;
    if (!key->key || (*current)->keys.Add(key) < 0) {
        free(key->key);
        free(key->value);
        delete key;
    }
}

IniSection* CIniFile::FindSection(const char* name) const
{
    for (int i = 0; i < m_sections.GetCount(); ++i) {
        IniSection* s = (IniSection*)m_sections.GetAt(i);
        // A null name matches only the unnamed section and is never passed to CompareNoCase.
        if (!s->name || !name) {
            if (!s->name && !name)
                return s;
            continue;
        }
        if (CompareNoCase(s->name, name) == 0)
            return s;
    }
    return nullptr;
}

IniKey* CIniFile::FindKey(const IniSection* section, const char* key)
{
    for (int k = 0; k < section->keys.GetCount(); ++k) {
        IniKey* e = (IniKey*)section->keys.GetAt(k);
        if (CompareNoCase(e->key, key) == 0)
            return e;
    }
    return nullptr;
}

const char* CIniFile::FindValue(const char* section, const char* key)
{
    if (!key)
        return nullptr;
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    IniSection* s = FindSection(section);
    IniKey* k = s ? FindKey(s, key) : nullptr;
    // The pointer belongs to the key and dies when the contents are cleared or reloaded. The lock
    // ends with this call, so a caller that goes on using the text must hold it, as GetString and
    // GetInt do.
    return k ? k->value : nullptr;
}

int CIniFile::GetString(const char* section, const char* key, const char* def, char* out,
                        int size)
{
    if (!out || size <= 0)
        return 0;
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    const char* value = FindValue(section, key);
    if (!value)
        value = def;
    if (!value) {
        out[0] = 0;
        return 0;
    }
    size_t n = strlen(value);
    // Cuts to fit and counts the NUL in the result: "hello" with size 4 gives "hel" and returns 4.
    // 0 means neither a value nor a default, while an empty default returns 1.
    if (n > (size_t)size - 1)
        n = (size_t)size - 1;
    memcpy(out, value, n);
    out[n] = 0;
    return (int)n + 1;
}

int CIniFile::GetInt(const char* section, const char* key, int def)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    const char* value = FindValue(section, key);
    // The default stands in only for a missing key; text without a leading number gives 0, and
    // "12px" gives 12.
    return value ? atoi(value) : def;
}

BOOL CIniFile::Save()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (!m_bDirty)
        return TRUE;
    if (!m_path[0])
        return FALSE;
    char temp[MAX_PATH + 2], backup[MAX_PATH + 2];
    snprintf(temp, sizeof temp, "%s.x", m_path);
    snprintf(backup, sizeof backup, "%s.y", m_path);
    FILE* f = fopen(temp, "wb");
    if (!f)
        return FALSE;
    for (int i = 0; i < m_sections.GetCount(); ++i) {
        IniSection* s = (IniSection*)m_sections.GetAt(i);
        // The unnamed section can only be created before any named one, so its keys come first and
        // need no header. Comment lines of the loaded text are not kept and so not written.
        if (s->name)
            fprintf(f, "\r\n[%s]\r\n", s->name);
        for (int k = 0; k < s->keys.GetCount(); ++k) {
            IniKey* key = (IniKey*)s->keys.GetAt(k);
            if (key->key && key->value)
                fprintf(f, "%s=%s\r\n", key->key, key->value);
        }
    }
    fclose(f);
    // The order matters: on Windows rename does not replace an existing file, so the old backup
    // goes first, then the current file becomes the backup, then the new one takes its name.
    remove(backup);
    rename(m_path, backup);
    rename(temp, m_path);
    m_bDirty = 0;
    return TRUE;
}

void CIniFile::FreeAll()
{
    for (int i = 0; i < m_sections.GetCount(); ++i)
        FreeSection((IniSection*)m_sections.GetAt(i));
    m_sections.RemoveAll();
    free(m_lineBuf);
    m_lineBuf = nullptr;
}

void CIniFile::Clear()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    // Must come before FreeAll, since Save writes from the lists that it frees.
    Save();
    FreeAll();
}
