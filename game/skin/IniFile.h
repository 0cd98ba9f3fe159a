// CIniFile: the game's plain-text INI reader for the skin's layout file. Sections and keys
// live in memory behind a lock; names and keys match without regard to letter case (double-
// byte aware: a byte of 0x80 or above and the byte after it match only exactly).
//
// Text form: lines end at CR or LF; leading spaces are skipped; ";" starts a comment line;
// "[ name ]" opens a section; "key = value ; comment" sets a key. Keys before any section
// header go to an unnamed section, found only with a null section name.
#pragma once

#include <mutex>

#include "GrowPtrArray.h"
#include "vntypes.h"

struct IniKey {
    char* key;      // heap string, not empty
    char* value;    // heap string, not empty
};

struct IniSection {
    char* name;             // heap string; NULL for the keys that precede every header
    CGrowPtrArray keys;     // IniKey*, in file order
};

class CIniFile {
public:
    CIniFile();
    virtual ~CIniFile();

    // operations
    BOOL Load(const char* path);                        // 0 when the file cannot be read
    BOOL LoadFromMemory(const char* text, int length);  // replaces the store; text is not changed
    BOOL Save();                                        // writes back only when dirty
    void Clear();                                       // Save, then frees everything

    // lookups
    // Copies at most size - 1 characters and a terminator; returns that count including the
    // terminator, 0 when size is 0 or when nothing is found and def is NULL.
    int GetString(const char* section, const char* key, const char* def, char* out, int size);
    int GetInt(const char* section, const char* key, int def);
    // The stored value or NULL; valid until the next load or Clear.
    const char* FindValue(const char* section, const char* key);

    // Case-insensitive comparison of two texts, double-byte aware; 0 when equal.
    static int CompareNoCase(const char* a, const char* b);

private:
    CIniFile(const CIniFile&);
    CIniFile& operator=(const CIniFile&);

    IniSection* FindSection(const char* name) const;
    static IniKey* FindKey(const IniSection* section, const char* key);
    void ParseLine(char* line, IniSection** current);
    void FreeAll();

    int m_bDirty;               // set when the store must be written back; cleared by a load
    std::recursive_mutex m_lock;// guards the sections during load, lookup and save
    CGrowPtrArray m_sections;   // IniSection*, in file order
    char m_path[MAX_PATH];      // the file loaded last, or empty
    char* m_lineBuf;            // private copy of the text being parsed, or NULL
};
