// A stand-in VnGIFTGA.dll written from the library's documented frame query alone, for the
// image object's test: any file opens as a 2 x 1 picture on a blue background with three
// frames, each reported with its own delay and transparency.
#include <windows.h>

#define STUB_EXPORT extern "C" __declspec(dllexport)

namespace {

const COLORREF kBackground = RGB(0, 0, 255);

struct StubFrame
{
    COLORREF left, right;  // the frame's two pixels
    int transparent;       // keyed by the background colour
    int delay;             // ms
};
const StubFrame kFrames[] = {
    {RGB(0, 0, 255), RGB(255, 0, 0), 1, 30},
    {RGB(0, 0, 255), RGB(0, 255, 0), 0, 70},
    {RGB(0, 0, 255), RGB(255, 0, 0), 1, 110},
};

struct Stub
{
    int next;  // the frame GetNextImage delivers next
};

HBITMAP FrameBitmap(const StubFrame& f)
{
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = 2;
    bi.bmiHeader.biHeight = -1;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    DWORD* bits = NULL;
    HBITMAP b = CreateDIBSection(NULL, &bi, DIB_RGB_COLORS, (void**)&bits, NULL, 0);
    if (b) {
        bits[0] = GetRValue(f.left) << 16 | GetGValue(f.left) << 8 | GetBValue(f.left);
        bits[1] = GetRValue(f.right) << 16 | GetGValue(f.right) << 8 | GetBValue(f.right);
        GdiFlush();
    }
    return b;
}

}  // namespace

STUB_EXPORT HANDLE WINAPI LoadGifFile(const char*)
{
    return new Stub{0};
}
STUB_EXPORT HANDLE WINAPI LoadGifFromMem(const BYTE*, int, int)
{
    return new Stub{0};
}
STUB_EXPORT BOOL WINAPI CloseGifHandle(HANDLE h)
{
    delete static_cast<Stub*>(h);
    return TRUE;
}
STUB_EXPORT BOOL WINAPI GetImageSize(HANDLE, int* w, int* h, COLORREF* background)
{
    *w = 2;
    *h = 1;
    *background = kBackground;
    return TRUE;
}
STUB_EXPORT int WINAPI GetGlobalColorIndexTotal(HANDLE, WORD* n)
{
    *n = 0;
    return 0;
}
STUB_EXPORT BOOL WINAPI GetGlobalColorIndexData(HANDLE, BYTE*, int)
{
    return FALSE;
}
STUB_EXPORT DWORD* WINAPI GetNextRawFrameData(HANDLE)
{
    return NULL;
}
STUB_EXPORT BOOL WINAPI Reset(HANDLE h)
{
    static_cast<Stub*>(h)->next = 0;
    return TRUE;
}
STUB_EXPORT HBITMAP WINAPI CreateCurrentBmp(HANDLE)
{
    return NULL;
}

// The ten values in the documented order: x, y, width, height, bitmap, transparent flag,
// the value the caller presets to -1, palette, the further value, delay.
STUB_EXPORT int WINAPI GetNextImage(HANDLE h, int* x, int* y, int* width, int* height,
                                    HBITMAP* bitmap, int* transparent, int* preset,
                                    HPALETTE* palette, int* further, int* delay)
{
    Stub* s = static_cast<Stub*>(h);
    if (s->next >= int(sizeof kFrames / sizeof kFrames[0]))
        return 0;
    const StubFrame& f = kFrames[s->next++];
    *x = 0;
    *y = 0;
    *width = 2;
    *height = 1;
    *bitmap = FrameBitmap(f);
    *transparent = f.transparent;
    *preset = 0;
    *palette = NULL;
    *further = 1;
    *delay = f.delay;
    return 1;
}
