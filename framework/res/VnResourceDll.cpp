// Finding, loading and checking the resource library; the program folder that every
// sibling library is loaded from.
#include <afxwin.h>
#include <stdio.h>
#include <stdlib.h>

#include "VnResource.h"

namespace {

// What the check compares of a file's version information.
struct ModuleVersion
{
    VS_FIXEDFILEINFO fixed;  // file version, file type
    char internalName[256];  // under the first translation; empty when there is none
};

enum VersionRead { kVersionOk, kVersionMissing, kVersionNoMemory };

VersionRead ReadModuleVersion(LPCSTR path, ModuleVersion* out)
{
    DWORD unused = 0;
    DWORD size = GetFileVersionInfoSizeA(path, &unused);
    if (size == 0)
        return kVersionMissing;
    BYTE* block = (BYTE*)malloc(size);
    if (!block)
        return kVersionNoMemory;
    VersionRead result = kVersionMissing;
    VS_FIXEDFILEINFO* fixed = NULL;
    UINT len = 0;
    if (GetFileVersionInfoA(path, 0, size, block) &&
        VerQueryValueA(block, "\\", (LPVOID*)&fixed, &len) && len >= sizeof *fixed) {
        out->fixed = *fixed;
        out->internalName[0] = 0;
        const WORD* translation = NULL;
        if (VerQueryValueA(block, "\\VarFileInfo\\Translation", (LPVOID*)&translation, &len) &&
            len >= 4) {
            char query[64];
            snprintf(query, sizeof query, "\\StringFileInfo\\%04x%04x\\InternalName",
                     translation[0], translation[1]);
            LPCSTR name = NULL;
            if (VerQueryValueA(block, query, (LPVOID*)&name, &len) && len > 0)
                lstrcpynA(out->internalName, name, sizeof out->internalName);
        }
        result = kVersionOk;
    }
    free(block);
    return result;
}

uint64_t FileVersion64(const VS_FIXEDFILEINFO& f)
{
    return ((uint64_t)f.dwFileVersionMS << 32) | f.dwFileVersionLS;
}

BOOL Refuse(LPCSTR format, LPCSTR name) __attribute__((format(printf, 1, 0)));
BOOL Refuse(LPCSTR format, LPCSTR name)
{
    char text[512];
    snprintf(text, sizeof text, format, name);
    AfxMessageBox(text, MB_OK | MB_ICONSTOP);
    return FALSE;
}

// minimum NULL: the library's version must equal the program's.
BOOL CheckLibrary(LPCSTR name, LPCSTR minimum)
{
    // The program file itself rather than its first argument, which need not be a path
    // that opens from the current directory.
    char programPath[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, programPath, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return Refuse("%s_Res.dll is not a valid resource file !", name);

    char libraryPath[MAX_PATH];
    HMODULE library = LoadResourceDll(name, libraryPath);
    if (!library)
        return Refuse("%s_Res.dll not found !", name);
    AfxSetResourceHandle(library);

    ModuleVersion program, resources;
    VersionRead a = ReadModuleVersion(programPath, &program);
    VersionRead b = ReadModuleVersion(libraryPath, &resources);
    if (a == kVersionNoMemory || b == kVersionNoMemory) {
        AfxMessageBox("Out off memory when version compare!", MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    if (a != kVersionOk || b != kVersionOk || program.fixed.dwFileType != VFT_APP ||
        resources.fixed.dwFileType != VFT_DLL)
        return Refuse("%s_Res.dll is not a valid resource file !", name);

    if (minimum) {
        if (FileVersion64(resources.fixed) < VersionFromNumbers(minimum))
            return Refuse("Too old version of %s_Res.dll !", name);
    } else if (FileVersion64(resources.fixed) != FileVersion64(program.fixed)) {
        return Refuse("Incorrect version of %s_Res.dll !", name);
    }
    if (!IsResourceNameOf(program.internalName, resources.internalName))
        return Refuse("Incorrect version of %s_Res.dll !", name);

    LoadCodePageConverter();
    return TRUE;
}

// "<folder>\<name>_Res.dll" into path; FALSE when it does not fit.
BOOL ResourcePath(LPSTR path, LPCSTR folder, LPCSTR name)
{
    int n = snprintf(path, MAX_PATH, "%s\\%s_Res.dll", folder, name);
    return n > 0 && n < MAX_PATH;
}

} // namespace

BOOL GetProgramFolder(LPSTR folder, UINT cap)
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH || cap == 0)
        return FALSE;
    StripFileName(path);
    if (strlen(path) >= cap)
        return FALSE;
    strcpy(folder, path);
    return TRUE;
}

HMODULE LoadSiblingLibrary(LPCSTR fileName)
{
    char path[MAX_PATH];
    if (!GetProgramFolder(path, MAX_PATH))
        return NULL;
    size_t len = strlen(path);
    int n = snprintf(path + len, MAX_PATH - len, "\\%s", fileName);
    if (n < 0 || (size_t)n >= MAX_PATH - len)
        return NULL;
    return LoadLibraryA(path);
}

HMODULE LoadResourceDll(LPCSTR name, LPSTR pathOut)
{
    char path[MAX_PATH] = "";
    char folder[MAX_PATH];
    HMODULE library = NULL;
    if (GetProgramFolder(folder, MAX_PATH) && ResourcePath(path, folder, name))
        library = LoadLibraryA(path);
    if (!library) {
        CWinApp* app = AfxGetApp();
        CString other = app ? app->GetProfileString("", "Path") : CString();
        if (!other.IsEmpty() && ResourcePath(path, other, name))
            library = LoadLibraryA(path);
    }
    if (pathOut)
        lstrcpynA(pathOut, path, MAX_PATH);
    return library;
}

BOOL CheckResourceDll(LPCSTR name)
{
    return CheckLibrary(name, NULL);
}

BOOL CheckResourceDllVersion(LPCSTR name, LPCSTR minimum)
{
    return CheckLibrary(name, minimum);
}
