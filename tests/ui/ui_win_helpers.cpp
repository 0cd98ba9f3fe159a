// Helpers of the framework window tests (see ui_win_helpers.h).
#include "ui_win_helpers.h"

#include <stdio.h>

namespace uitest {

HMODULE UseResourceLibrary()
{
    static HMODULE s_module = NULL;
    if (!s_module) {
        char path[MAX_PATH];
        DWORD n = ::GetModuleFileNameA(NULL, path, MAX_PATH);
        std::string folder(path, n);
        folder.erase(folder.find_last_of('\\') + 1);
        s_module = ::LoadLibraryA((folder + "Tessavune_Res.dll").c_str());
        if (s_module)
            AfxSetResourceHandle(s_module);
    }
    return s_module;
}

std::wstring WindowTextW(HWND hWnd)
{
    wchar_t buf[1024] = {};
    int n = ::GetWindowTextW(hWnd, buf, 1024);
    return std::wstring(buf, n > 0 ? n : 0);
}

std::wstring Wide(const char* cp936)
{
    wchar_t buf[1024] = {};
    int n = ::MultiByteToWideChar(936, 0, cp936, -1, buf, 1024);
    return std::wstring(buf, n > 0 ? n - 1 : 0);
}

namespace {

struct FindState
{
    int id;
    HWND found;
};

BOOL CALLBACK FindDialog(HWND hWnd, LPARAM lParam)
{
    FindState* st = reinterpret_cast<FindState*>(lParam);
    char cls[16] = {};
    ::GetClassNameA(hWnd, cls, sizeof cls);
    if (strcmp(cls, "#32770") == 0 && ::IsWindowVisible(hWnd) && ::GetDlgItem(hWnd, st->id)) {
        st->found = hWnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND FindThreadDialog(int controlId)
{
    FindState st = {controlId, NULL};
    ::EnumThreadWindows(::GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&st));
    return st.found;
}

Driver* Driver::s_current = NULL;

Driver::Driver(std::function<bool()> step, UINT period, DWORD timeout)
    : m_step(step), m_start(::GetTickCount()), m_timeout(timeout), m_timedOut(false),
      m_inStep(false)
{
    s_current = this;
    m_timer = ::SetTimer(NULL, 0, period, OnTimer);
}

Driver::~Driver()
{
    if (m_timer)
        ::KillTimer(NULL, m_timer);
    s_current = NULL;
}

void CALLBACK Driver::OnTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    Driver* d = s_current;
    if (!d || d->m_timer != id || d->m_inStep)
        return;
    d->m_inStep = true;
    bool more = d->m_step();
    d->m_inStep = false;
    if (more && ::GetTickCount() - d->m_start > d->m_timeout) {
        d->m_timedOut = true;
        more = false;
        // Close whatever box is still open so that the test goes on.
        if (HWND box = ::GetActiveWindow())
            ::PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    }
    if (!more) {
        ::KillTimer(NULL, d->m_timer);
        d->m_timer = 0;
    }
}

void Pump(DWORD ms, HWND dialog)
{
    DWORD start = ::GetTickCount();
    do {
        MSG msg;
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (dialog && ::IsDialogMessageA(dialog, &msg))
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(5);
    } while (::GetTickCount() - start < ms);
}

namespace {

Picture Capture(HWND hWnd, bool whole)
{
    Picture pic;
    RECT rc;
    if (whole)
        ::GetWindowRect(hWnd, &rc);
    else
        ::GetClientRect(hWnd, &rc);
    pic.width = rc.right - rc.left;
    pic.height = rc.bottom - rc.top;
    if (pic.width <= 0 || pic.height <= 0)
        return pic;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = pic.width;
    bi.bmiHeader.biHeight = -pic.height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = NULL;
    HDC screen = ::GetDC(NULL);
    HDC mem = ::CreateCompatibleDC(screen);
    HBITMAP dib = ::CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
    HGDIOBJ old = ::SelectObject(mem, dib);
    if (whole) {
        // Wine keeps each top-level window's pixels in a surface of its own, so the window's
        // DC reads what it drew, children included, whatever lies above it on the display.
        HDC wdc = ::GetWindowDC(hWnd);
        ::BitBlt(mem, 0, 0, pic.width, pic.height, wdc, 0, 0, SRCCOPY);
        ::ReleaseDC(hWnd, wdc);
    } else
        ::SendMessageA(hWnd, WM_PRINTCLIENT, (WPARAM)mem, PRF_CLIENT | PRF_ERASEBKGND);
    ::GdiFlush();
    const DWORD* p = static_cast<const DWORD*>(bits);
    pic.pixels.assign(p, p + size_t(pic.width) * pic.height);
    for (DWORD& px : pic.pixels)
        px &= 0xFFFFFF;
    ::SelectObject(mem, old);
    ::DeleteObject(dib);
    ::DeleteDC(mem);
    ::ReleaseDC(NULL, screen);
    return pic;
}

}  // namespace

Picture PrintClient(HWND hWnd)
{
    return Capture(hWnd, false);
}

Picture WindowPixels(HWND hWnd)
{
    return Capture(hWnd, true);
}

bool SavePicture(const Picture& pic, const char* name)
{
    ::CreateDirectoryA("..\\test-output", NULL);
    std::string path = std::string("..\\test-output\\") + name;
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    DWORD imageSize = DWORD(pic.pixels.size() * 4);
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + imageSize;
    ih.biSize = sizeof ih;
    ih.biWidth = pic.width;
    ih.biHeight = -pic.height;
    ih.biPlanes = 1;
    ih.biBitCount = 32;
    ih.biSizeImage = imageSize;
    bool ok = fwrite(&fh, sizeof fh, 1, f) == 1 && fwrite(&ih, sizeof ih, 1, f) == 1 &&
              fwrite(pic.pixels.data(), 1, imageSize, f) == imageSize;
    fclose(f);
    return ok;
}

}  // namespace uitest
