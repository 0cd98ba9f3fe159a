// The resource library and the small process-wide services around it: finding, loading and
// checking Tessavune_Res.dll, the platform's language strings and code-page converter, the
// registry and profile-file readers, and the display-mode change.
#pragma once

#include <afx.h>
#include <windows.h>

#include "VnTextParse.h"

// ---- The program folder -----------------------------------------------------------------
// Sibling libraries are always loaded by full path from the folder of the program file, so
// that a library of the same name elsewhere on the search path is never picked up.
BOOL GetProgramFolder(LPSTR folder, UINT cap);  // without a trailing "\"; FALSE when too long
HMODULE LoadSiblingLibrary(LPCSTR fileName);     // NULL when missing or the path is too long

// ---- The resource library ---------------------------------------------------------------
// "<program folder>\<name>_Res.dll", else the same in the folder of the application
// profile's value "Path". `pathOut` (MAX_PATH bytes, may be NULL) holds the last path tried.
HMODULE LoadResourceDll(LPCSTR name, LPSTR pathOut);

// Loads the library, makes it the module's resource handle and checks it: version
// information in both files, the program an application and the library a DLL, internal
// names that belong together, and the version: equal to the program's (CheckResourceDll) or
// not below `minimum`, four numbers separated by blanks or commas (CheckResourceDllVersion;
// a NULL minimum is CheckResourceDll). A failure is shown with AfxMessageBox and is FALSE.
BOOL CheckResourceDll(LPCSTR name);
BOOL CheckResourceDllVersion(LPCSTR name, LPCSTR minimum);

// ---- Language strings and code pages ----------------------------------------------------
// Key <number> of section "String" of Lexvale.ini in the platform's shared folder
// (HKCU\Software\Corvantine\Game\share, value "Path"); empty when missing.
CString LoadLangString(UINT number);

// Converter entries of Pagelore.dll. The destination of TranStrCodePage has the size of the
// source text (length + 1); the other two take the destination's size. Each writes a
// NUL-terminated text cut at a character boundary and returns its length, or -1.
typedef int(WINAPI* PFN_TRANCODEPAGE)(LPCSTR src, LPSTR dst, int dstSize, UINT fromCp, UINT toCp);
typedef int(WINAPI* PFN_TRANDATCODEPAGE)(const BYTE* src, int srcLen, LPSTR dst, int dstSize,
                                         UINT fromCp, UINT toCp);
typedef int(WINAPI* PFN_TRANSTRCODEPAGE)(LPCSTR src, LPSTR dst, UINT fromCp, UINT toCp,
                                         UINT defaultChars);

// Reads the client's code page from string 29936 and loads Pagelore.dll with its three
// entries; FALSE (conversions off, code page as read) when any of that is missing.
BOOL LoadCodePageConverter();
int GetCurrentCodePage();                 // 936 until string 29936 says otherwise
PFN_TRANSTRCODEPAGE GetTranStrCodePage(); // NULL while the converter is not loaded

// ---- Registry and profile files ---------------------------------------------------------
// A text value under HKEY_CURRENT_USER\<key> (at most 1023 bytes); the default (or an empty
// text) when the key or value is missing.
CString ReadRegString(LPCSTR key, LPCSTR value, LPCSTR defaultText);
// Up to `size` bytes of a value of an open key; FALSE when it is missing or larger.
BOOL RegQueryBytes(HKEY key, LPCSTR value, LPBYTE buffer, DWORD size);
// HKCU\Software\Corvantine\Game\<sub> (default "Share"), value "path"; `folder` holds
// MAX_PATH bytes and is empty when the value is missing.
BOOL QueryPlatformFolder(LPCSTR sub, LPSTR folder);

COLORREF ReadIniColor(LPCSTR section, LPCSTR key, COLORREF defaultColour, LPCSTR file);
void ReadIniPair(LPCSTR section, LPCSTR key, int pair[2], LPCSTR file);
BOOL FileExists(LPCSTR path);

// ---- Display mode -----------------------------------------------------------------------
// Switches the display for this run only (never written to the registry); a mode equal to
// the one the registry holds returns to it. Whatever mode is left set is restored when the
// process ends, however it ends.
BOOL SetDisplayMode(int width, int height, int bitsPerPixel);
