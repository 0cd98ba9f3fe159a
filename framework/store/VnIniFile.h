// CVnIniFile: the sections and keys of one INI text in memory behind a lock, read from a
// file or a memory block, plain or enciphered. The store changes no value; it writes its file
// back only to change the file's form, when it is cleared.
//
// Enciphered form: u32 signature 0xED02BE01 (little-endian), then the text enciphered with
// CRC6Cipher keyed by the key text's bytes (at most 32 used, at least 4 required).
// Text: lines end at CR or LF; a line of 8191 characters or more, or a NUL anywhere, fails the
// load. ";" starts a comment line; "[name]" a section (a repeated name continues it, case
// ignored); key=value up to an inline ";", both trimmed; an empty key or value is ignored; a
// repeated key takes the new value; keys before any header go to the nameless section.
#pragma once

#include "vntypes.h"

#include <mutex>
#include <string>
#include <vector>

class CVnIniFile {
public:
    enum : DWORD { SIGNATURE = 0xED02BE01u };
    enum { MAX_LINE = 8191, MIN_KEY = 4, MAX_KEY = 32, SAVE_CHUNK = 10240 };

    CVnIniFile();
    virtual ~CVnIniFile();

    // operations
    BOOL LoadFile(const char* path, BOOL encipher, const char* key, BOOL createWhenMissing);
    BOOL LoadFromMemory(const BYTE* bytes, int length, BOOL encipher, const char* key);
    // The value (cut to size - 1) and its length; a missing key gives the default, or 0 and
    // out untouched without one. 0 for a NULL key or out, or a size below 1.
    int GetString(const char* section, const char* key, const char* def, char* out, int size);
    // Writes the store when it is dirty and loaded, through a temporary file in the same
    // folder that then replaces path (NULL: the file it was loaded from). TRUE also when
    // there was nothing to write.
    BOOL Save(const char* path);
    void Clear();

    // The text Save writes, enciphered when the store's form is; FALSE when not loaded or
    // the key cannot key the cipher.
    BOOL BuildSavedText(std::vector<BYTE>& out);

    // accessors
    BOOL IsLoaded() const { return m_loaded; }
    BOOL IsDirty() const { return m_dirty; }
    BOOL IsEnciphered() const { return m_encipher; }
    const char* GetPath() const { return m_path.c_str(); }

    // The key used when a load names none: a deployment setting (the build's TV_INI_KEY
    // unless the program sets another). NULL restores the build's value.
    static void SetDefaultKey(const char* key);
    static std::string GetDefaultKey();

    // Whether bytes start with the signature.
    static BOOL HasSignature(const BYTE* bytes, int length);

private:
    struct Key {
        std::string name;    // as written, trimmed
        std::string value;   // never empty
    };
    struct Section {
        BOOL named;          // FALSE: keys before any header
        std::string name;
        std::vector<Key> keys;
    };

    CVnIniFile(const CVnIniFile&) = delete;
    CVnIniFile& operator=(const CVnIniFile&) = delete;

    void ClearLocked();
    BOOL ParseText(const char* text, size_t length);
    void StoreLine(const char* line, size_t length, Section** current);
    Section* FindSection(const char* name, size_t length);
    BOOL BuildLocked(std::vector<BYTE>& out);

    BOOL m_dirty;                     // the file must be rewritten in the other form
    std::recursive_mutex m_lock;      // guards everything below
    std::vector<Section> m_sections;  // in order of first appearance
    std::string m_path;               // the file loaded by LoadFile; empty otherwise
    BOOL m_encipher;                  // the requested form: TRUE enciphered
    std::string m_key;                // key text of the last load
    BOOL m_loaded;                    // a text is loaded
};
