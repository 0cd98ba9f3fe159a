// The file version of a program or library: the fixed version's four parts and its text,
// read from the file's version information.
#pragma once

#include <windows.h>

class CVnFileVersion
{
public:
    CVnFileVersion();
    ~CVnFileVersion();
    CVnFileVersion(const CVnFileVersion&) = delete;
    CVnFileVersion& operator=(const CVnFileVersion&) = delete;

// Operations
    BOOL Load(LPCSTR path);                      // NULL or empty: the module holding this code
    BOOL LoadFromShare(LPCSTR fileName, LPCSTR sub);  // in QueryPlatformFolder(sub)
    BOOL AtLeast(LPCSTR version) const;          // "2.7.0.0" or "2,7,0,0"
    static void ParseVersion(LPCSTR text, WORD parts[4]);

// Accessors
    WORD GetPart(int i) const { return (i >= 0 && i < 4) ? m_parts[i] : 0; }
    LPCSTR GetText() const { return m_text; }
    LPCSTR GetPath() const { return m_path; }
    BOOL IsLoaded() const { return m_block != NULL; }

private:
    void Clear();

    char m_path[MAX_PATH];  // the file last loaded, at most 259 characters
    BYTE* m_block;          // version information (heap), NULL when none
    WORD m_parts[4];        // major, minor, build, revision
    char m_text[64];        // "%d.%d.%d.%d"
};
