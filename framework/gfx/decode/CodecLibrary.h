// One sibling codec library of the program (VnJPG.dll, VnPNG.dll, VnGIFTGA.dll): loaded on
// first use by full path from the program's folder, its entry points looked up by name,
// kept loaded for the life of the process. A failed load is remembered and never retried.
#pragma once

#include <windows.h>

class CVnCodecLibrary {
public:
    // required: entries that must all be found, else the library is freed and counts as
    // failed; optional: looked up as well, NULL when missing. Both lists end with NULL and
    // hold at most kMaxEntries names together.
    CVnCodecLibrary(const char* fileName, const char* const* required, const char* const* optional);

    // operations
    BOOL Load();                        // TRUE when loaded and bound; safe from any thread
    FARPROC Entry(const char* name) const;   // NULL unless loaded and the entry was found

    template <class F> F EntryAs(const char* name) const
    {
        return reinterpret_cast<F>(reinterpret_cast<void (*)()>(Entry(name)));
    }

    // accessors
    BOOL IsLoaded() const { return m_module != NULL; }
    BOOL HasFailed() const { return m_failed; }
    int LoadAttempts() const { return m_attempts; }

    static const int kMaxEntries = 32;

private:
    CVnCodecLibrary(const CVnCodecLibrary&);
    CVnCodecLibrary& operator=(const CVnCodecLibrary&);
    BOOL LoadLocked();

    const char* m_fileName;               // bare file name, looked for beside the program
    const char* const* m_required;        // NULL-terminated
    const char* const* m_optional;        // NULL-terminated, may be NULL
    CRITICAL_SECTION m_lock;              // created with the object, never deleted
    HMODULE volatile m_module;            // set last, once every entry is bound
    volatile BOOL m_failed;               // a load failed: never try again
    int m_attempts;                       // loads tried (0 or 1), for the tests
    const char* m_names[kMaxEntries];     // names of m_entries
    FARPROC m_entries[kMaxEntries];       // bound entries, NULL where missing
    int m_count;                          // entries in use
};

// The full path of a file in the program's folder; FALSE when it does not fit.
BOOL ProgramFolderPath(const char* fileName, char* out, int size);
