// Reading the launch record at start-up: the command line, or the lobby's file mapping
// named by the only argument.
#include <windows.h>
#include <stdlib.h>
#include <string.h>

#include "LaunchRecord.h"

LaunchRecord g_launchRecord;

namespace {

LaunchRecordError s_lastError = LAUNCH_NO_RECORD;

// The section's basic information from the native query (class 0).
struct SectionBasicInfo
{
    PVOID base;
    ULONG attributes;
    LARGE_INTEGER size;  // the size the mapping was created with, in bytes
};
typedef LONG(NTAPI* NtQuerySectionFn)(HANDLE, int, PVOID, ULONG, PULONG);

// The mapping's own size; a view is rounded up to whole pages, so that the view's size
// cannot tell a short mapping from a whole record. -1 when the system does not say.
LONGLONG MappingSize(HANDLE h)
{
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    NtQuerySectionFn query = ntdll ? (NtQuerySectionFn)(void (*)())GetProcAddress(ntdll, "NtQuerySection") : NULL;
    SectionBasicInfo info;
    if (!query || query(h, 0, &info, sizeof info, NULL) < 0)
        return -1;
    return info.size.QuadPart;
}

LaunchRecordError ReadMapping(LPCSTR name, LaunchRecord* rec)
{
    memset(rec, 0, sizeof *rec);
    HANDLE h = OpenFileMappingA(FILE_MAP_READ | SECTION_QUERY, FALSE, name);
    if (!h)
        h = OpenFileMappingA(FILE_MAP_READ, FALSE, name);
    if (!h)
        return LAUNCH_NO_MAPPING;
    LaunchRecordError err = LAUNCH_SHORT_BLOCK;
    LONGLONG size = MappingSize(h);
    const void* view = size < 0 || size >= LAUNCH_RECORD_SIZE
                     ? MapViewOfFile(h, FILE_MAP_READ, 0, 0, LAUNCH_RECORD_SIZE) : NULL;
    if (view) {
        // Without the section's size, the view's region is the best bound there is.
        MEMORY_BASIC_INFORMATION mbi;
        if (size < 0)
            size = VirtualQuery(view, &mbi, sizeof mbi) ? LONGLONG(mbi.RegionSize) : 0;
        err = ParseLaunchBlock(view, size_t(size), rec);
        UnmapViewOfFile(view);
    } else if (size >= LAUNCH_RECORD_SIZE) {
        err = LAUNCH_NO_MAPPING;
    }
    CloseHandle(h);
    return err;
}

} // namespace

BOOL ReadLaunchRecord()
{
    if (__argc == 14 || __argc == 15)
        s_lastError = ParseLaunchArgs(__argc, __argv, &g_launchRecord);
    else if (__argc == 2)
        s_lastError = ReadMapping(__argv[1], &g_launchRecord);
    else {
        memset(&g_launchRecord, 0, sizeof g_launchRecord);
        s_lastError = LAUNCH_NO_RECORD;
    }
    return s_lastError == LAUNCH_OK;
}

LaunchRecordError GetLaunchRecordError()
{
    return s_lastError;
}
