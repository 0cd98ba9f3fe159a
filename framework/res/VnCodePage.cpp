// The platform's language strings and its code-page converter, Pagelore.dll.
#include <afxwin.h>

#include "VnResource.h"

namespace {

int g_codePage = 936;                          // the client's code page (string 29936)
HMODULE g_converter = NULL;                    // Pagelore.dll once loaded with all entries
PFN_TRANCODEPAGE g_tranCodePage = NULL;
PFN_TRANDATCODEPAGE g_tranDatCodePage = NULL;
PFN_TRANSTRCODEPAGE g_tranStrCodePage = NULL;

// GetProcAddress's result as the entry's own type (through the generic function type).
template <class F> F Entry(HMODULE lib, const char* name)
{
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(lib, name)));
}

} // namespace

CString LoadLangString(UINT number)
{
    CString folder = ReadRegString("Software\\Corvantine\\Game\\share", "Path", "");
    if (folder.IsEmpty())
        return CString();  // without the shared folder there is no file to read
    CString file = folder + "\\Lexvale.ini";
    char key[16];
    wsprintfA(key, "%u", number);
    char text[1024] = "";
    GetPrivateProfileStringA("String", key, "", text, sizeof text, file);
    return CString(text);
}

BOOL LoadCodePageConverter()
{
    char text[32] = "";
    if (LoadStringA(AfxGetResourceHandle(), 29936, text, sizeof text) <= 0 || !text[0])
        return FALSE;
    g_codePage = ParseNumber(text);
    if (g_converter)
        return TRUE;

    HMODULE lib = LoadSiblingLibrary("Pagelore.dll");
    if (!lib)
        return FALSE;
    PFN_TRANCODEPAGE tran = Entry<PFN_TRANCODEPAGE>(lib, "TranCodePage");
    PFN_TRANDATCODEPAGE dat = Entry<PFN_TRANDATCODEPAGE>(lib, "TranDatCodePage");
    PFN_TRANSTRCODEPAGE str = Entry<PFN_TRANSTRCODEPAGE>(lib, "TranStrCodePage");
    if (!tran || !dat || !str) {
        FreeLibrary(lib);
        return FALSE;
    }
    g_converter = lib;
    g_tranCodePage = tran;
    g_tranDatCodePage = dat;
    g_tranStrCodePage = str;
    return TRUE;
}

int GetCurrentCodePage()
{
    return g_codePage;
}

PFN_TRANSTRCODEPAGE GetTranStrCodePage()
{
    return g_tranStrCodePage;
}
