// The module state: the program's instance handle, where resources come from, the
// application's name; and the string-table lookup that CString::LoadString uses.
#include <cstring>
#include "afx.h"
#include "afximpl.h"

namespace {
AFX_MODULE_STATE s_moduleState = { NULL, NULL, NULL };
}

AFX_MODULE_STATE* AFXAPI AfxGetModuleState()
{
    return &s_moduleState;
}

HINSTANCE AFXAPI AfxGetInstanceHandle()
{
    if (s_moduleState.m_hCurrentInstanceHandle == NULL)
        s_moduleState.m_hCurrentInstanceHandle = ::GetModuleHandleA(NULL);
    return s_moduleState.m_hCurrentInstanceHandle;
}

HINSTANCE AFXAPI AfxGetResourceHandle()
{
    if (s_moduleState.m_hCurrentResourceHandle == NULL)
        return AfxGetInstanceHandle();
    return s_moduleState.m_hCurrentResourceHandle;
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource)
{
    ASSERT(hInstResource != NULL);
    s_moduleState.m_hCurrentResourceHandle = hInstResource;
}

void AFXAPI AfxSetModuleInstance(HINSTANCE hInstance, LPCTSTR lpszAppName)
{
    s_moduleState.m_hCurrentInstanceHandle = hInstance;
    s_moduleState.m_lpszCurrentAppName = lpszAppName;
}

LPCTSTR AFXAPI AfxGetAppName()
{
    return s_moduleState.m_lpszCurrentAppName;
}

// The resource module first; a resource it lacks is looked for in the program itself,
// which carries the few resources needed before the resource library is loaded.
HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType)
{
    HINSTANCE hRes = AfxGetResourceHandle();
    if (::FindResourceA(hRes, lpszName, lpszType) != NULL)
        return hRes;
    HINSTANCE hInst = AfxGetInstanceHandle();
    if (hInst != hRes && ::FindResourceA(hInst, lpszName, lpszType) != NULL)
        return hInst;
    return hRes;
}

BOOL AFXAPI AfxGetStringResource(UINT nID, LPCWSTR* ppText, int* pnLength)
{
    *ppText = NULL;
    *pnLength = 0;
    // Strings live in blocks of 16; block n + 1 holds strings n * 16 .. n * 16 + 15.
    LPCSTR blockName = MAKEINTRESOURCEA((nID >> 4) + 1);
    HINSTANCE hInst = AfxFindResourceHandle(blockName, (LPCSTR)RT_STRING);
    HRSRC hRsrc = ::FindResourceA(hInst, blockName, (LPCSTR)RT_STRING);
    if (hRsrc == NULL)
        return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInst, hRsrc);
    DWORD size = ::SizeofResource(hInst, hRsrc);
    const WCHAR* p = hGlobal != NULL ? static_cast<const WCHAR*>(::LockResource(hGlobal)) : NULL;
    if (p == NULL)
        return FALSE;
    // Each entry: a count of UTF-16 units, then the units; walk with the block's size as bound.
    DWORD units = size / sizeof(WCHAR), at = 0;
    for (UINT k = 0; k < (nID & 15); ++k) {
        if (at >= units)
            return FALSE;
        at += 1 + p[at];
    }
    if (at >= units || p[at] > units - at - 1)
        return FALSE;
    *ppText = p + at + 1;
    *pnLength = p[at];
    return TRUE;
}

int AFXAPI AfxLoadString(UINT nIDString, LPTSTR lpszBuf, UINT nMaxBuf)
{
    if (lpszBuf == NULL || nMaxBuf == 0)
        return 0;
    lpszBuf[0] = '\0';
    CString text;
    if (!text.LoadString(nIDString))
        return 0;
    // Cut at a character boundary so no lead byte is left without its trail.
    int n = 0, limit = (int)nMaxBuf - 1;
    while (n < text.GetLength()) {
        int step = (CString::IsLeadByte((unsigned char)text[n]) && n + 1 < text.GetLength()) ? 2 : 1;
        if (n + step > limit)
            break;
        n += step;
    }
    memcpy(lpszBuf, (LPCTSTR)text, (size_t)n);
    lpszBuf[n] = '\0';
    return n;
}
