// CVnFileVersion: the fixed file version of a program or library.
#include <new>
#include <stdio.h>
#include <string.h>

#include "VnFileVersion.h"
#include "VnResource.h"

namespace {
const char g_anchor = 0;  // an address inside the module that holds this code
}

CVnFileVersion::CVnFileVersion() : m_block(NULL)
{
    Clear();
}

CVnFileVersion::~CVnFileVersion()
{
    Clear();
}

void CVnFileVersion::Clear()
{
    delete[] m_block;
    m_block = NULL;
    m_path[0] = 0;
    m_parts[0] = m_parts[1] = m_parts[2] = m_parts[3] = 0;
    m_text[0] = 0;
}

BOOL CVnFileVersion::Load(LPCSTR path)
{
    Clear();
    if (!path || !*path) {
        // The module holding this code: the program, or a library it is linked into.
        HMODULE self = NULL;
        GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                               GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           &g_anchor, &self);
        DWORD n = GetModuleFileNameA(self, m_path, MAX_PATH);
        if (n == 0 || n >= MAX_PATH) {
            m_path[0] = 0;
            return FALSE;
        }
    } else {
        lstrcpynA(m_path, path, MAX_PATH);
    }

    DWORD unused = 0;
    DWORD size = GetFileVersionInfoSizeA(m_path, &unused);
    if (size == 0)
        return FALSE;
    m_block = new (std::nothrow) BYTE[size];
    VS_FIXEDFILEINFO* fixed = NULL;
    UINT len = 0;
    if (!m_block || !GetFileVersionInfoA(m_path, 0, size, m_block) ||
        !VerQueryValueA(m_block, "\\", (LPVOID*)&fixed, &len) || len < sizeof *fixed) {
        delete[] m_block;
        m_block = NULL;
        return FALSE;
    }
    m_parts[0] = HIWORD(fixed->dwFileVersionMS);
    m_parts[1] = LOWORD(fixed->dwFileVersionMS);
    m_parts[2] = HIWORD(fixed->dwFileVersionLS);
    m_parts[3] = LOWORD(fixed->dwFileVersionLS);
    snprintf(m_text, sizeof m_text, "%d.%d.%d.%d", m_parts[0], m_parts[1], m_parts[2], m_parts[3]);
    return TRUE;
}

BOOL CVnFileVersion::LoadFromShare(LPCSTR fileName, LPCSTR sub)
{
    char folder[MAX_PATH];
    char path[MAX_PATH];
    Clear();
    if (!fileName || !QueryPlatformFolder(sub, folder) || !folder[0])
        return FALSE;
    int n = snprintf(path, sizeof path, "%s\\%s", folder, fileName);
    if (n < 0 || n >= (int)sizeof path)
        return FALSE;
    return Load(path);
}

BOOL CVnFileVersion::AtLeast(LPCSTR version) const
{
    WORD want[4];
    ParseVersion(version, want);
    return VersionAtLeast(m_parts, want);
}

void CVnFileVersion::ParseVersion(LPCSTR text, WORD parts[4])
{
    ParseVersionText(text, parts);
}
