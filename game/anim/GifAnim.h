// CGifAnim: the frames of one animation as 16-bit surfaces, ready to draw into the view's
// back buffer or onto a window; an animated GIF goes through the framework's animated image,
// any other picture becomes one frame. On request it keeps each frame's shape as region data.
#pragma once

#include <windows.h>
#include "GrowPtrArray.h"

class CSurface16;
class CVnAnimImage;

struct GifAnimFrame {
    DWORD reserved[2];      // not used
    CSurface16* surface;    // the frame, keyed white until drawn; owned
};

struct GifAnimRegion {
    RGNDATA* data;          // region data from GetRegionData (malloc), NULL for an empty shape
    DWORD size;             // bytes of data
};

class CGifAnim {
public:
    explicit CGifAnim(BOOL regions = FALSE);
    virtual ~CGifAnim();

    // operations: 1 loaded, 0 failed (nothing kept)
    int LoadFromMemory(const BYTE* bytes, int length);
    int LoadFromFile(const char* path);
    void Clear();

    // Drawing, keyed on the frame's top-left pixel: mode 0 keyed copy, 2 keyed alpha,
    // 3 keyed additive, 4 additive scaled by alpha, 5 keyed additive scaled by alpha,
    // anything else a plain copy. Nothing for a frame outside 0..m_nFrames-1.
    void Draw(int frame, CSurface16* target, int x, int y, int mode, int alpha, const RECT* src);
    BOOL DrawToDC(int frame, HDC dc, int x, int y);

    // accessors
    const GifAnimRegion* GetRegion(int frame) const;
    CSurface16* GetFrame(int frame) const;

    // data
    int m_nFrames;          // frames held
    int m_bRegions;         // keep a region per frame
    int m_nWidth;           // largest frame width, pixels
    int m_nHeight;          // largest frame height, pixels
    int m_nDelay;           // delay of the first frame, milliseconds
    CGrowPtrArray m_frames;    // GifAnimFrame*
    CGrowPtrArray m_regions;   // GifAnimRegion*

private:
    CGifAnim(const CGifAnim&);
    CGifAnim& operator=(const CGifAnim&);

    int BuildFrames(CVnAnimImage& image);
    BOOL AddFrame(CSurface16* surface);     // takes the surface, also on failure
    BOOL AddRegion(HBITMAP bitmap);
};
