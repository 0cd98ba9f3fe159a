// CImageStrip: a row of equal frames side by side on one 16-bit surface, drawn one frame at a
// time plain, transparent (the key found in the frame's top corners) or washed toward the
// blend colour. The frame's preparation is portable; drawing to a device context is Windows.
#pragma once

#include "Surface16.h"

#ifdef _WIN32
class CDC;
#endif

class CImageStrip
{
public:
    enum
    {
        FRAME_TRANSPARENT = 1,  // key colour from the frame's top-left or top-right pixel
        FRAME_WASH_LIGHT = 2,   // toward the blend colour: keyed 150, opaque 25 of 256
        FRAME_WASH_STRONG = 4,  // keyed 220, opaque 50 (bit 1 wins when both are set)
    };

    CImageStrip();
    virtual ~CImageStrip();

    // Operations
    void Reset();
    // The frame's pixels as they are drawn, in work (made the frame's size, with its key when
    // *keyed). FALSE without a surface, for an index outside 0..count-1 or without memory.
    BOOL PrepareFrame(int index, BYTE flags, CSurface16* work, BOOL* keyed);
    // The frame's rectangle on the surface; FALSE for an index outside 0..count-1 or a frame
    // that does not lie wholly on the surface.
    BOOL GetFrameRect(int index, RECT* out) const;
#ifdef _WIN32
    BOOL DrawFrame(CDC* dc, int index, int x, int y, BYTE flags);
#endif

    // Data (filled by the owning control)
    CSurface16* m_surface;  // all frames, frame i at x = i * m_frameWidth; owned
    int m_userA;            // the owning control's word; cleared by Reset
    int m_userB;            // the owning control's word; cleared by Reset
    int m_count;            // frames
    int m_frameWidth;       // pixels
    int m_frameHeight;      // pixels
    COLORREF m_blendColor;  // what the washed looks move toward

private:
    CImageStrip(const CImageStrip&) = delete;
    CImageStrip& operator=(const CImageStrip&) = delete;
};
