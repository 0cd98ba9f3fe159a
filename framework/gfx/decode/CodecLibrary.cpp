// Loading and binding of a codec library beside the program.
#include "CodecLibrary.h"

#include <cstring>
#include <initializer_list>

BOOL ProgramFolderPath(const char* fileName, char* out, int size)
{
    if (!fileName || !out || size <= 0)
        return FALSE;
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, path, MAX_PATH);
    // A result of MAX_PATH means the path was cut short, so it is refused like a failure.
    if (n == 0 || n >= MAX_PATH)
        return FALSE;
    char* slash = strrchr(path, '\\');
    char* other = strrchr(path, '/');
    if (other > slash)
        slash = other;
    // The folder part keeps its separator: for C:\App\vn.exe it is 7 characters, and VnPNG.dll
    // then needs 7 + 9 + 1 = 17 bytes of out. With no separator at all, only the bare name is
    // written.
    size_t folder = slash ? size_t(slash + 1 - path) : 0;
    size_t name = strlen(fileName);
    if (folder + name + 1 > size_t(size))
        return FALSE;
    memcpy(out, path, folder);
    memcpy(out + folder, fileName, name + 1);
    return TRUE;
}

CVnCodecLibrary::CVnCodecLibrary(const char* fileName, const char* const* required,
                                 const char* const* optional)
    : m_fileName(fileName), m_required(required), m_optional(optional), m_module(NULL),
      m_failed(FALSE), m_attempts(0), m_count(0)
{
    InitializeCriticalSection(&m_lock);
    // Required names go in first, and LoadLocked relies on that order: an index below the required
    // count marks an entry that must be found.
    for (const char* const* list : {required, optional}) {
        for (const char* const* p = list; p && *p && m_count < kMaxEntries; p++) {
            m_names[m_count] = *p;
            m_entries[m_count++] = NULL;
        }
    }
}

BOOL CVnCodecLibrary::Load()
{
    if (m_module)
        return TRUE;
    if (m_failed)
        return FALSE;
    EnterCriticalSection(&m_lock);
    // Both flags are tested again under the lock, since another thread may have finished or failed
    // the load while this one waited.
    BOOL ok = m_module ? TRUE : m_failed ? FALSE : LoadLocked();
    LeaveCriticalSection(&m_lock);
    return ok;
}

BOOL CVnCodecLibrary::LoadLocked()
{
    m_attempts++;
    char path[MAX_PATH];
    HMODULE module = NULL;
    // By full path only: a library of that name elsewhere on the search path is never used.
    if (ProgramFolderPath(m_fileName, path, sizeof path))
        module = LoadLibraryExA(path, NULL, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module) {
        m_failed = TRUE;
        return FALSE;
    }
    int required = 0;
    for (const char* const* p = m_required; p && *p; p++)
        required++;
    for (int i = 0; i < m_count; i++) {
        m_entries[i] = GetProcAddress(module, m_names[i]);
        if (!m_entries[i] && i < required) {
            // One missing required entry undoes the whole load; the table is cleared because its
            // addresses point into the freed module.
            FreeLibrary(module);
            for (int k = 0; k < m_count; k++)
                m_entries[k] = NULL;
            m_failed = TRUE;
            return FALSE;
        }
    }
    // The entries must be visible before m_module is, because Load and Entry test m_module without
    // taking the lock.
    MemoryBarrier();
    m_module = module;
    return TRUE;
}

FARPROC CVnCodecLibrary::Entry(const char* name) const
{
    if (!m_module || !name)
        return NULL;
    for (int i = 0; i < m_count; i++)
        if (strcmp(m_names[i], name) == 0)
            return m_entries[i];
    return NULL;
}
