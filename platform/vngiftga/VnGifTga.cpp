// VnGIFTGA.dll: GIF decoding for the client on our own GIF reader. A handle is one open
// picture with a frame cursor shared by GetNextRawFrameData and GetNextImage. Records and
// index blocks come from the process heap, bitmaps and palettes are GDI objects; all of
// them belong to the caller. The TGA entries are not part of this stand-in: they fail.
#include <windows.h>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>
#include "CodecCommon.h"
#include "GifReader.h"
#include "VnGifTgaApi.h"

#define VN_EXPORT extern "C" __declspec(dllexport)

namespace {

const DWORD kMagic = 0x46494756;   // "VGIF"

struct GifHandle {
    DWORD magic = kMagic;
    GifReader reader;
    GifFrame current;          // the frame delivered last
    bool haveCurrent = false;
};

GifHandle* FromHandle(HANDLE h)
{
    GifHandle* g = static_cast<GifHandle*>(h);
    return g && g->magic == kMagic ? g : nullptr;
}

// The frame's own table, else the global one.
const std::vector<GifRgb>& FramePalette(const GifHandle* g, const GifFrame& f)
{
    return f.localPalette.empty() ? g->reader.GlobalPalette() : f.localPalette;
}

HPALETTE MakePalette(const std::vector<GifRgb>& colours)
{
    if (colours.empty() || colours.size() > 256)
        return NULL;
    struct {
        WORD version, count;
        PALETTEENTRY entries[256];
    } lp;
    lp.version = 0x300;
    lp.count = WORD(colours.size());
    for (size_t i = 0; i < colours.size(); i++) {
        lp.entries[i].peRed = colours[i].r;
        lp.entries[i].peGreen = colours[i].g;
        lp.entries[i].peBlue = colours[i].b;
        lp.entries[i].peFlags = 0;
    }
    return CreatePalette(reinterpret_cast<LOGPALETTE*>(&lp));
}

// An 8-bit top-down DIB section of the frame, coloured by its table.
HBITMAP MakeFrameBitmap(const GifHandle* g, const GifFrame& f)
{
    struct {
        BITMAPINFOHEADER h;
        RGBQUAD colours[256];
    } bi;
    memset(&bi, 0, sizeof bi);
    bi.h.biSize = sizeof bi.h;
    bi.h.biWidth = f.width;
    bi.h.biHeight = -f.height;
    bi.h.biPlanes = 1;
    bi.h.biBitCount = 8;
    bi.h.biCompression = BI_RGB;
    bi.h.biClrUsed = 256;
    const std::vector<GifRgb>& pal = FramePalette(g, f);
    for (size_t i = 0; i < pal.size() && i < 256; i++) {
        bi.colours[i].rgbRed = pal[i].r;
        bi.colours[i].rgbGreen = pal[i].g;
        bi.colours[i].rgbBlue = pal[i].b;
    }
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(NULL, reinterpret_cast<BITMAPINFO*>(&bi), DIB_RGB_COLORS, &bits, NULL, 0);
    if (!bmp)
        return NULL;
    int pitch = (f.width + 3) & ~3;
    for (int y = 0; y < f.height; y++)
        memcpy(static_cast<BYTE*>(bits) + size_t(y) * pitch, &f.indices[size_t(y) * f.width], f.width);
    GdiFlush();
    return bmp;
}

bool Advance(GifHandle* g)
{
    g->haveCurrent = g->reader.NextFrame(g->current);
    return g->haveCurrent;
}

}  // namespace

// The flag is accepted for compatibility; every frame is read the same way.
VN_EXPORT HANDLE WINAPI LoadGifFromMem(const BYTE* bytes, int length, int flag)
{
    if (!bytes || length <= 0)
        return NULL;
    GifHandle* g = new (std::nothrow) GifHandle;
    if (!g)
        return NULL;
    if (!g->reader.Open(bytes, size_t(length))) {
        delete g;
        return NULL;
    }
    return g;
}

VN_EXPORT HANDLE WINAPI LoadGifFile(const char* path)
{
    std::vector<BYTE> bytes;
    if (!vncodec::ReadFileBytes(path, &bytes))
        return NULL;
    return LoadGifFromMem(bytes.data(), int(bytes.size()), 1);
}

VN_EXPORT BOOL WINAPI CloseGifHandle(HANDLE handle)
{
    GifHandle* g = FromHandle(handle);
    if (!g)
        return FALSE;
    g->magic = 0;
    delete g;
    return TRUE;
}

VN_EXPORT BOOL WINAPI GetImageSize(HANDLE handle, int* width, int* height, COLORREF* background)
{
    GifHandle* g = FromHandle(handle);
    if (!g)
        return FALSE;
    if (width)
        *width = g->reader.Width();
    if (height)
        *height = g->reader.Height();
    if (background)
        *background = g->reader.BackgroundColour();
    return TRUE;
}

VN_EXPORT int WINAPI GetGlobalColorIndexTotal(HANDLE handle, WORD* count)
{
    GifHandle* g = FromHandle(handle);
    int n = g ? int(g->reader.GlobalPalette().size()) : 0;
    if (count)
        *count = WORD(n);
    return n;
}

// Red, green, blue bytes per entry; FALSE when the buffer cannot hold the whole table.
VN_EXPORT BOOL WINAPI GetGlobalColorIndexData(HANDLE handle, BYTE* rgb, int bytes)
{
    GifHandle* g = FromHandle(handle);
    if (!g || !rgb)
        return FALSE;
    const std::vector<GifRgb>& pal = g->reader.GlobalPalette();
    if (pal.empty() || bytes < int(pal.size() * 3))
        return FALSE;
    for (size_t i = 0; i < pal.size(); i++) {
        rgb[i * 3] = pal[i].r;
        rgb[i * 3 + 1] = pal[i].g;
        rgb[i * 3 + 2] = pal[i].b;
    }
    return TRUE;
}

// The next frame as fourteen 32-bit fields: frame number, x, y, width, height, row pitch,
// transparent flag, transparent index, delay (ms), disposal, interlace flag, local table
// entries, HPALETTE of the local table (or NULL), pointer to the index rows. The record and
// the index rows are blocks of the process heap.
VN_EXPORT DWORD* WINAPI GetNextRawFrameData(HANDLE handle)
{
    GifHandle* g = FromHandle(handle);
    if (!g || !Advance(g))
        return NULL;
    const GifFrame& f = g->current;
    HANDLE heap = GetProcessHeap();
    DWORD* rec = static_cast<DWORD*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, 14 * sizeof(DWORD)));
    int pitch = (f.width + 3) & ~3;
    BYTE* rows = static_cast<BYTE*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, SIZE_T(pitch) * f.height));
    HPALETTE pal = f.localPalette.empty() ? NULL : MakePalette(f.localPalette);
    if (!rec || !rows || (!f.localPalette.empty() && !pal)) {
        if (rec)
            HeapFree(heap, 0, rec);
        if (rows)
            HeapFree(heap, 0, rows);
        if (pal)
            DeleteObject(pal);
        return NULL;
    }
    for (int y = 0; y < f.height; y++)
        memcpy(rows + size_t(y) * pitch, &f.indices[size_t(y) * f.width], f.width);
    rec[0] = DWORD(g->reader.FramesRead() - 1);
    rec[1] = DWORD(f.x);
    rec[2] = DWORD(f.y);
    rec[3] = DWORD(f.width);
    rec[4] = DWORD(f.height);
    rec[5] = DWORD(pitch);
    rec[6] = f.transparent ? 1 : 0;
    rec[7] = DWORD(f.transparentIndex);
    rec[8] = DWORD(f.delayMs);
    rec[9] = DWORD(f.disposal);
    rec[10] = f.interlaced ? 1 : 0;
    rec[11] = DWORD(f.localPalette.size());
    rec[12] = DWORD(reinterpret_cast<UINT_PTR>(pal));
    rec[13] = DWORD(reinterpret_cast<UINT_PTR>(rows));
    return rec;
}

// The next frame as a bitmap of its own size with its colour table as a palette. Nonzero
// while a frame is delivered.
VN_EXPORT int WINAPI GetNextImage(HANDLE handle, int* x, int* y, int* width, int* height,
                                  HBITMAP* bitmap, int* transparent, int* transparentIndex,
                                  HPALETTE* palette, int* disposal, int* delay)
{
    if (bitmap)
        *bitmap = NULL;
    if (palette)
        *palette = NULL;
    GifHandle* g = FromHandle(handle);
    if (!g || !bitmap || !Advance(g))
        return 0;
    const GifFrame& f = g->current;
    HBITMAP bmp = MakeFrameBitmap(g, f);
    if (!bmp)
        return 0;
    *bitmap = bmp;
    if (palette)
        *palette = MakePalette(FramePalette(g, f));
    if (x) *x = f.x;
    if (y) *y = f.y;
    if (width) *width = f.width;
    if (height) *height = f.height;
    if (delay) *delay = f.delayMs;
    if (disposal) *disposal = f.disposal;
    if (transparent) *transparent = f.transparent;
    if (transparentIndex) *transparentIndex = f.transparentIndex;
    return 1;
}

// Back to before the first frame.
VN_EXPORT BOOL WINAPI Reset(HANDLE handle)
{
    GifHandle* g = FromHandle(handle);
    if (!g)
        return FALSE;
    g->reader.Rewind();
    g->haveCurrent = false;
    return TRUE;
}

// A bitmap of the frame delivered last, as GetNextImage made it; NULL before the first.
VN_EXPORT HBITMAP WINAPI CreateCurrentBmp(HANDLE handle)
{
    GifHandle* g = FromHandle(handle);
    if (!g || !g->haveCurrent)
        return NULL;
    return MakeFrameBitmap(g, g->current);
}

// TGA pictures are not read by this stand-in.
VN_EXPORT HANDLE WINAPI LoadTGAFile(const char*) { return NULL; }
VN_EXPORT HANDLE WINAPI LoadTgaFromMem(const BYTE*, int) { return NULL; }
VN_EXPORT HBITMAP WINAPI CreateBitmapFromTGA(HANDLE) { return NULL; }
VN_EXPORT BOOL WINAPI CloseTGAHandle(HANDLE) { return FALSE; }
VN_EXPORT int WINAPI GetTgaWidth(HANDLE) { return 0; }
VN_EXPORT int WINAPI GetTgaHeight(HANDLE) { return 0; }
VN_EXPORT int WINAPI GetTgaPalNum(HANDLE) { return 0; }
VN_EXPORT int WINAPI GetTgaPixelDepth(HANDLE) { return 0; }
VN_EXPORT void* WINAPI GetTgaGetImageData(HANDLE) { return NULL; }
VN_EXPORT void* WINAPI GetTgaGetImagePalData(HANDLE) { return NULL; }
VN_EXPORT void* WINAPI GetTgaGetImageAlphaData(HANDLE) { return NULL; }

// Every GIF entry has the shape its public header gives.
static_assert(std::is_same<decltype(&LoadGifFromMem), VnGifLoadFromMemFn>::value, "LoadGifFromMem");
static_assert(std::is_same<decltype(&LoadGifFile), VnGifLoadFileFn>::value, "LoadGifFile");
static_assert(std::is_same<decltype(&CloseGifHandle), VnGifCloseFn>::value, "CloseGifHandle");
static_assert(std::is_same<decltype(&GetImageSize), VnGifImageSizeFn>::value, "GetImageSize");
static_assert(std::is_same<decltype(&GetGlobalColorIndexTotal), VnGifColorTotalFn>::value,
              "GetGlobalColorIndexTotal");
static_assert(std::is_same<decltype(&GetGlobalColorIndexData), VnGifColorDataFn>::value,
              "GetGlobalColorIndexData");
static_assert(std::is_same<decltype(&GetNextRawFrameData), VnGifRawFrameFn>::value,
              "GetNextRawFrameData");
static_assert(std::is_same<decltype(&GetNextImage), VnGifNextImageFn>::value, "GetNextImage");
static_assert(std::is_same<decltype(&Reset), VnGifResetFn>::value, "Reset");
static_assert(std::is_same<decltype(&CreateCurrentBmp), VnGifCurrentBmpFn>::value,
              "CreateCurrentBmp");
