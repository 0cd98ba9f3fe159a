// Registry readers and the colour and pair readers of profile files.
#include <afxwin.h>
#include <stdio.h>

#include "VnResource.h"

BOOL RegQueryBytes(HKEY key, LPCSTR value, LPBYTE buffer, DWORD size)
{
    if (!key || !buffer)
        return FALSE;
    DWORD n = size;
    return RegQueryValueExA(key, value, NULL, NULL, buffer, &n) == ERROR_SUCCESS;
}

CString ReadRegString(LPCSTR key, LPCSTR value, LPCSTR defaultText)
{
    HKEY h = NULL;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_READ, &h) == ERROR_SUCCESS) {
        char text[1024] = {};
        // One byte short of the buffer, so the text always ends in a NUL.
        BOOL ok = RegQueryBytes(h, value, (LPBYTE)text, sizeof text - 1);
        RegCloseKey(h);
        if (ok)
            return CString(text);
    }
    return CString(defaultText ? defaultText : "");
}

BOOL QueryPlatformFolder(LPCSTR sub, LPSTR folder)
{
    if (!folder)
        return FALSE;
    memset(folder, 0, MAX_PATH);
    char key[MAX_PATH];
    int n = snprintf(key, sizeof key, "Software\\Corvantine\\Game\\%s", sub ? sub : "Share");
    if (n < 0 || n >= (int)sizeof key)
        return FALSE;
    HKEY h = NULL;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_READ, &h) != ERROR_SUCCESS)
        return FALSE;
    BOOL ok = RegQueryBytes(h, "path", (LPBYTE)folder, MAX_PATH - 1);
    RegCloseKey(h);
    if (!ok)
        folder[0] = 0;
    return ok;
}

COLORREF ReadIniColor(LPCSTR section, LPCSTR key, COLORREF defaultColour, LPCSTR file)
{
    char value[64] = "";
    GetPrivateProfileStringA(section, key, "", value, sizeof value, file);
    return ColorFromIniValue(value, defaultColour);
}

void ReadIniPair(LPCSTR section, LPCSTR key, int pair[2], LPCSTR file)
{
    char value[64] = "";
    GetPrivateProfileStringA(section, key, "", value, sizeof value, file);
    PairFromIniValue(value, pair);
}

BOOL FileExists(LPCSTR path)
{
    return path && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}
