// CSurface16: an off-screen picture of RGB565 pixels, rows top-down with a 4-byte pitch, an
// optional colour key, and the blits between surfaces (copy, keyed, alpha, alpha by mask,
// additive, tint, rotation). The pixel core needs nothing of Windows; the device-context,
// bitmap and loading operations exist only in the Windows build (Surface16Win.cpp).
#pragma once

#include "vntypes.h"

#ifdef _WIN32
struct tagBITMAPINFO;
#endif

// The bitmap header that describes a surface's pixels to the system: a BITMAPINFOHEADER
// followed by the three BI_BITFIELDS masks (laid out exactly as the system's).
struct Surface16Header
{
    DWORD biSize;           // 40
    LONG biWidth;           // pixels per row
    LONG biHeight;          // minus the row count: rows run top-down
    WORD biPlanes;          // 1
    WORD biBitCount;        // 16
    DWORD biCompression;    // BI_BITFIELDS (3)
    DWORD biSizeImage;      // height * pitch, bytes
    LONG biXPelsPerMeter;   // 0
    LONG biYPelsPerMeter;   // 0
    DWORD biClrUsed;        // 3: the masks
    DWORD biClrImportant;   // 0
    DWORD masks[3];         // red 0xF800, green 0x07E0, blue 0x001F
};

class CSurface16
{
public:
    enum
    {
        KEY_NONE = 0,        // no colour key
        KEY_COLOR = 1,       // the key colour
        KEY_FIRST_PIXEL = 2, // the surface's own pixel (0,0), read when each operation starts
    };
    // Largest surface Create accepts: a side of 16384 and 64 M pixels (128 MB).
    static const int MAX_SIDE = 16384;
    static const int MAX_PIXELS = 64 * 1024 * 1024;

    CSurface16();
    virtual ~CSurface16();

    // Storage
    BOOL Create(int width, int height);
    void Free();
    // Pixel bytes of every surface of the process, and their count (for the memory report).
    static size_t LiveBytes();
    static int LiveCount();

    // Colour key
    void SetColorKey(COLORREF color);
    void SetColorKeyFirstPixel();
    void SetColorKeyFromPixel(int x, int y);
    BOOL GetColorKey(COLORREF* out) const;

    // Pixels
    COLORREF GetPixel(int x, int y) const;
    WORD GetPixel16(int x, int y) const;
    void FillRect(int x, int y, int w, int h, WORD color565);
    static WORD ColorTo565(COLORREF color);
    static COLORREF ColorFrom565(WORD pixel);

    // Blits, called on the destination. FALSE for a NULL or empty source or an empty
    // destination; TRUE otherwise, also when nothing is left after clipping.
    BOOL Blt(const CSurface16* src, const RECT* srcRect, int x, int y);
    BOOL BltKeyed(const CSurface16* src, const RECT* srcRect, int x, int y);
    BOOL BltAlpha(const CSurface16* src, const RECT* srcRect, int x, int y, int factor);
    BOOL BltKeyedAlpha(const CSurface16* src, const RECT* srcRect, int x, int y, int factor);
    BOOL BltAlphaMask(const CSurface16* mask, const CSurface16* src, const RECT* srcRect, int x,
                      int y);
    BOOL BltAdd(const CSurface16* src, const RECT* srcRect, int x, int y);
    BOOL BltKeyedAdd(const CSurface16* src, const RECT* srcRect, int x, int y);
    BOOL BltAddScaled(const CSurface16* src, const RECT* srcRect, int x, int y, int factor);
    BOOL BltKeyedAddScaled(const CSurface16* src, const RECT* srcRect, int x, int y, int factor);
    BOOL Tint(COLORREF color, const RECT* rect, int factor, BOOL skipKey);

    // Rotation (Surface16Rotate.cpp): positive angles turn anticlockwise on screen.
    BOOL BltRotate90(const CSurface16* src, const RECT* srcRect, int x, int y);
    BOOL BltRotate180(const CSurface16* src, const RECT* srcRect, int x, int y);
    BOOL BltRotate270(const CSurface16* src, const RECT* srcRect, int x, int y);
    BOOL BltRotateShear(double degrees, const CSurface16* src, const RECT* srcRect, int x, int y,
                        COLORREF background);
    BOOL BltRotate(double degrees, const CSurface16* src, const RECT* srcRect, int x, int y,
                   COLORREF background);
    static BOOL ClipBltRects(RECT* srcRect, int srcWidth, int srcHeight, RECT* dstRect,
                             int dstWidth, int dstHeight);
    static void SkewRow565(WORD* dstRow, const WORD* srcRow, int dstWidth, int srcWidth,
                           int offset, double weight, WORD background565);
    static void SkewColumn565(WORD* dstColumn, const WORD* srcColumn, int dstHeight,
                              int srcHeight, int offset, double weight, WORD background565,
                              int dstPitch, int srcPitch);

    // Clipping of every clipped blit: srcRect and *x, *y are cut in place.
    BOOL ClipBlt(RECT* srcRect, int srcWidth, int srcHeight, int* x, int* y, int dstWidth,
                 int dstHeight) const;

#ifdef _WIN32
    // Device contexts and bitmaps (Surface16Win.cpp)
    BOOL DrawToDC(HDC dc, const RECT* srcRect, int x, int y) const;
    BOOL DrawKeyedToDC(HDC dc, const RECT* srcRect, int x, int y) const;
    BOOL FromHBITMAP(HBITMAP bitmap);
    BOOL FromFile(HINSTANCE instance, const char* path);
    BOOL FromMemory(const BYTE* bytes, int length);
    HBITMAP ToHBITMAP() const;
    const tagBITMAPINFO* GetBitmapInfo() const { return (const tagBITMAPINFO*)m_header; }
#endif

    // Accessors
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetPitch() const { return m_pitch; }
    BOOL HasPixels() const { return m_pixels != NULL; }
    BYTE* GetBits() { return m_pixels; }
    const BYTE* GetBits() const { return m_pixels; }
    WORD* GetRow(int y) { return (WORD*)(m_pixels + (size_t)y * m_pitch); }
    const WORD* GetRow(int y) const { return (const WORD*)(m_pixels + (size_t)y * m_pitch); }
    int GetKeyMode() const { return m_keyMode; }
    // The key as a 565 word as the keyed operations compare it; FALSE without a key.
    BOOL GetKey565(WORD* key) const;

private:
    CSurface16(const CSurface16&) = delete;  // surfaces own their pixels: no copies
    CSurface16& operator=(const CSurface16&) = delete;

    BOOL PrepareBlt(const CSurface16* src, const RECT* srcRect, int* x, int* y,
                    RECT* clipped) const;

    int m_width;              // pixels per row; 0 when empty
    int m_height;             // rows; 0 when empty
    int m_pitch;              // bytes per row, a multiple of 4
    BYTE* m_pixels;           // pitch * height bytes, row 0 on top; owned (malloc)
    Surface16Header* m_header; // describes m_pixels to the system; owned (malloc)
    RECT m_clip;              // limits the destination of clipped blits; empty: no limit
    int m_originX;            // added to every destination x of the clipped blits
    int m_originY;            // added to every destination y of the clipped blits
    COLORREF m_keyColor;      // the key of KEY_COLOR
    int m_keyMode;            // KEY_NONE, KEY_COLOR or KEY_FIRST_PIXEL
};
