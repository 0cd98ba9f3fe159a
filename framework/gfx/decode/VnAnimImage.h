// CVnAnimImage: a decoded GIF as 8-bit frames with 565 palettes, composited frame after
// frame into a 16-bit canvas by the GIF disposal rules. The records, the timing and the
// compositing need nothing of Windows; loading from the GIF library and rendering into a
// DIB section exist only in the Windows build (VnAnimImageWin.cpp).
#pragma once

#include <vector>
#include "vntypes.h"

class CSurface16;
#ifdef _WIN32
class CVnGifDecoder;
#endif

// One frame: where it lies in its image, its indices and its own table.
struct VnGifFrame {
    int x, y;               // position inside the image, pixels
    int width, height;      // pixels
    int pitch;              // bytes per row of indices, >= width
    BOOL transparent;       // pixels of transparentIndex are left alone
    int transparentIndex;   // 0..255
    DWORD delay;            // milliseconds the frame stays
    int disposal;           // 2 restore to background, 3 restore previous, else leave
    int localCount;         // entries of the library's local table
    BYTE* indices;          // height rows of pitch bytes; owned (malloc)
    int paletteCount;       // entries of palette
    WORD* palette;          // local table in 565; owned (malloc); NULL: the image's table
};

// One image: the GIF's screen, its tables, frames, timing and canvas.
struct VnGifImage {
    int width, height;          // the GIF's logical screen, pixels
    int x, y;                   // where the image lies in the target
    WORD globalCount;           // global table entries as the library reported them
    WORD background;            // background colour, 565
    int paletteCount;           // entries of palette
    WORD* palette;              // global table (or the system's) in 565; owned (malloc)
    int frameCount;             // frames in use
    int current;                // frame shown last
    std::vector<VnGifFrame*> frames;   // owned
    DWORD lastTick;             // tick count (ms) of the last frame change
    CSurface16* canvas;         // width x height, the composited picture; owned
};

class CVnAnimImage {
public:
    CVnAnimImage();
    virtual ~CVnAnimImage();

    // operations
    BOOL SetSize(int width, int height);
    void Clear();
    VnGifImage* GetImage(int index);
    int GetImageCount() const { return int(m_images.size()); }
    // Puts a record in: insertAt < 0 or beyond the count appends, 0 first, else there.
    // The record becomes this object's.
    BOOL InsertImage(int insertAt, VnGifImage* image);
    // The current frame after moving on when its delay has passed at tick now.
    static int Advance(VnGifImage* image, DWORD now);
    // One compositing step of image into target (rows of this object's pitch, its size).
    void ComposeStep(VnGifImage* image, WORD* target, DWORD now);
    static void FreeImage(VnGifImage* image);

#ifdef _WIN32
    BOOL LoadFromMemory(const BYTE* bytes, int length, int flag);
    BOOL LoadFile(const char* path, int flag);
    BOOL BuildFrames(int insertAt, CVnGifDecoder* decoder, int x, int y);
    // A 16-bit top-down DIB section showing frames 0 .. frame composited; the caller's.
    HBITMAP Render(int index, int frame);
#endif

    // accessors
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetPitch() const { return m_pitch; }

private:
    CVnAnimImage(const CVnAnimImage&);
    CVnAnimImage& operator=(const CVnAnimImage&);

    int m_width;        // logical screen, pixels
    int m_height;
    int m_pitch;        // bytes of one 16-bit row: (width * 2 + 3) & ~3
    std::vector<VnGifImage*> m_images;   // owned
};

// 565 of a red, green, blue triple: (red >> 3) << 11 | (green >> 2) << 5 | blue >> 3.
inline WORD Rgb565(BYTE r, BYTE g, BYTE b)
{
    return WORD(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
