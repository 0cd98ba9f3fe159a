// The library's start and reload, the free lookups over the one theme object, the theme
// window, the window properties and the shared bitmap drawing.
#include "ODThemeManager.h"

#include "ODImage.h"
#include "ODLoaders.h"

#include <algorithm>
#include <string.h>
#include <string>

namespace {

// Constructed before the program's main code runs and alive until the process ends.
CODThemeManager g_themeManager;
CODThemeWnd g_themeWnd;
// An empty path is passed to the theme manager as NULL.
std::string g_themePath;
int g_themeMode = ODTHEME_INI;
// Set by the first successful load and not cleared by a later failed one, since the records then
// still hold the earlier theme.
int g_loaded = 0;

}  // namespace

const UINT g_odChangeThemeMsg = RegisterWindowMessageA("ChangeThemeMsg");

CODThemeManager& ODThemeManager() { return g_themeManager; }
CODThemeWnd& ODThemeWindow() { return g_themeWnd; }

BEGIN_MESSAGE_MAP(CODThemeWnd, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

BOOL CODThemeWnd::Create() {
    // No parent and no WS_VISIBLE style: the window exists to receive messages and is not shown.
    return CreateEx(0, AfxRegisterWndClass(0), "", 0, 0, 0, 0, 0, NULL, NULL);
}

int CODThemeWnd::OnCreate(LPCREATESTRUCT create) {
    if (CWnd::OnCreate(create) == -1)
        return -1;
    ::SetPropA(m_hWnd, "ODCtrl", (HANDLE)(INT_PTR)ODPROP_CTRL);
    ::SetPropA(m_hWnd, "ODThemeWnd", (HANDLE)(INT_PTR)ODPROP_THEMEWND);
    return 0;
}

LRESULT CODThemeWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == g_odChangeThemeMsg) {
        // The answer is 0 whether or not the reload worked, so a sender cannot tell from it.
        ODReloadTheme();
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

// Path and mode are stored before loading, so after a failed start a new call may bring other
// ones. Once a theme has loaded, both arguments are ignored. The theme window is kept between
// attempts.
int ODInit(const char* themePath, int mode) {
    if (g_loaded)
        return 1;
    g_themePath = themePath ? themePath : "";
    g_themeMode = mode;
    if (!g_themeWnd.GetSafeHwnd())
        g_themeWnd.Create();
    return ODReloadTheme();
}

// The theme must load before the loaders run, because they read their keys from it. If it fails,
// no loader runs and the class records stay as they were. Live controls do not change here; a
// static picks up the new record when it receives the theme message itself.
int ODReloadTheme() {
    if (!g_themeManager.Load(g_themePath.empty() ? NULL : g_themePath.c_str(), g_themeMode))
        return 0;
    // The table ends with an entry whose load is null.
    for (const ODLoaderEntry* e = g_odThemeLoaders; e->load; ++e)
        e->load();
    g_loaded = 1;
    return 1;
}

BOOL ODIsThemeLoaded() { return g_loaded != 0; }

int ODGetThemeInt(const char* section, const char* key, int def) {
    return g_themeManager.GetInt(section, key, def);
}

int ODGetThemeString(const char* section, const char* key, const char* def, char* out,
                     int size) {
    return g_themeManager.GetString(section, key, def, out, size);
}

BOOL ODGetThemePoint(const char* section, const char* key, POINT* point) {
    return g_themeManager.GetPoint(section, key, point);
}

void ODLoadImageByName(const char* description, CODImage* image) {
    g_themeManager.LoadImageBySpec(description, image);
}

HBITMAP ODLoadImageById(UINT id, const char* type) {
    return g_themeManager.LoadImageById(id, type);
}

HCURSOR ODLoadCursor(UINT id) { return g_themeManager.LoadCursor(id); }

void* ODLoadDialogTemplate(UINT id) { return g_themeManager.LoadDialogTemplate(id); }

HINSTANCE ODGetModuleInstance() {
    static HINSTANCE instance = NULL;
    if (!instance)
        instance = AfxGetInstanceHandle();
    return instance;
}

void __stdcall DDX_ODControl(CDataExchange* dx, int idc, CWnd& control) {
    // Data exchange runs both when the dialog opens and when it saves; a control that already has
    // its window is left alone the second time.
    if (!dx || control.GetSafeHwnd())
        return;
    HWND item = dx->PrepareCtrl(idc);
    // The library classes and any class derived from them.
    bool library = false;
    // Walks up the runtime class chain comparing names, so a class derived from CODEdit fails at
    // its own name and matches at its base.
    for (CRuntimeClass* c = control.GetRuntimeClass(); c && !library; c = c->m_pBaseClass) {
        const char* name = c->m_lpszClassName;
        library = name && (!strcmp(name, "CODEdit") || !strcmp(name, "CODComboBox") ||
                           !strcmp(name, "CODComboList"));
    }
    if (!library)
        return;
    // CWnd does not derive from the attach interface, so only a dynamic_cast can reach it from
    // here. A control without it raises the same exception as a refused attach.
    CODDlgItemAttach* attach = dynamic_cast<CODDlgItemAttach*>(&control);
    if (!attach || !attach->AttachDlgItem(CWnd::FromHandle(item)))
        AfxThrowNotSupportedException();
}

BOOL ODSetWindowProps(HWND window, const char* name, int value) {
    if (!::IsWindow(window))
        return FALSE;
    BOOL ok = ::SetPropA(window, "ODCtrl", (HANDLE)(INT_PTR)ODPROP_CTRL);
    if (name)
        ok = ::SetPropA(window, name, (HANDLE)(INT_PTR)value) && ok;
    // TRUE only when both properties were set.
    return ok;
}

void ODDrawBitmap(CDC* dc, const RECT* rect, HBITMAP bitmap, int mode) {
    if (!dc || !dc->GetSafeHdc() || !rect || !bitmap)
        return;
    BITMAP info;
    if (!GetObject(bitmap, sizeof(info), &info))
        return;
    const int bw = info.bmWidth, bh = abs(info.bmHeight);
    HDC hdc = dc->GetSafeHdc();
    HDC mem = CreateCompatibleDC(hdc);
    if (!mem)
        return;
    HGDIOBJ old = SelectObject(mem, bitmap);
    const int w = rect->right - rect->left, h = rect->bottom - rect->top;
    if (mode == 3) {
        // A zero bitmap size would keep the loops from advancing. Edge tiles are cut to the
        // rectangle: 100 pixels filled from a 40-pixel bitmap take pieces of 40, 40 and 20.
        if (bw > 0 && bh > 0)
            for (int y = rect->top; y < rect->bottom; y += bh)
                for (int x = rect->left; x < rect->right; x += bw)
                    BitBlt(hdc, x, y, std::min(bw, (int)rect->right - x), std::min(bh, (int)rect->bottom - y),
                           mem, 0, 0, SRCCOPY);
    } else if (mode == 1) {
        BitBlt(hdc, rect->left, rect->top, std::min(bw, w), std::min(bh, h), mem, 0, 0, SRCCOPY);
    } else {
        StretchBlt(hdc, rect->left, rect->top, w, h, mem, 0, 0, bw, bh, SRCCOPY);
    }
    // The bitmap must leave the memory DC before the DC goes, because it belongs to the caller,
    // who may delete it or select it elsewhere.
    SelectObject(mem, old);
    DeleteDC(mem);
}
