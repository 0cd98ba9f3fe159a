// CImageStrip's portable part: frame rectangles, the key corner and the washed frames.
#include "ImageStrip.h"

namespace
{
// Copies one frame of the strip into a separate work surface, with its key or wash applied, so it
// can be drawn on its own. PrepareFrame relies on GetFrameRect for every bounds check and returns
// early if that fails. The owning control fills the public fields directly, so nothing here
// assumes that they agree with the surface's real size.
const WORD kTeal565 = 0x0410;  // red 0, green 128, blue 128

// Compares whole 565 words, so one step of red weighs 2048, one of green 32 and one of blue 1.
int Distance(WORD a, WORD b) { return a > b ? a - b : b - a; }
} // namespace

CImageStrip::CImageStrip()
    : m_surface(NULL), m_userA(0), m_userB(0), m_count(0), m_frameWidth(0), m_frameHeight(0),
      m_blendColor(0)
{
}

CImageStrip::~CImageStrip() { Reset(); }

void CImageStrip::Reset()
{
    // Deleting NULL does nothing, so Reset may run repeatedly. Frame size and blend colour survive
    // it.
    delete m_surface;
    m_surface = NULL;
    m_count = 0;
    m_userA = 0;
    m_userB = 0;
}

BOOL CImageStrip::GetFrameRect(int index, RECT* out) const
{
    if (m_surface == NULL || index < 0 || index >= m_count || m_frameWidth <= 0 || m_frameHeight <= 0)
        return FALSE;
    // Widened before multiplying so a large index cannot overflow. Frame 3 at width 16 spans 48 to
    // 64 and needs a surface at least 64 wide.
    long long left = (long long)index * m_frameWidth;
    if (left + m_frameWidth > m_surface->GetWidth() || m_frameHeight > m_surface->GetHeight())
        return FALSE;
    out->left = (LONG)left;
    out->top = 0;
    out->right = (LONG)(left + m_frameWidth);
    out->bottom = m_frameHeight;
    return TRUE;
}

BOOL CImageStrip::PrepareFrame(int index, BYTE flags, CSurface16* work, BOOL* keyed)
{
    RECT frame;
    if (!GetFrameRect(index, &frame) || !work->Create(m_frameWidth, m_frameHeight))
        return FALSE;
    *keyed = (flags & FRAME_TRANSPARENT) != 0;
    if (*keyed) {
        // Of the two top corners, the one nearer to teal (as a 565 number) holds the key.
        const int right = frame.right - 1;
        const bool useLeft = Distance(m_surface->GetPixel16(frame.left, 0), kTeal565) <=
                             Distance(m_surface->GetPixel16(right, 0), kTeal565);
        // This key stays on the strip after the call; the plain Blt below ignores it.
        m_surface->SetColorKeyFromPixel(useLeft ? frame.left : right, 0);
        work->Blt(m_surface, &frame, 0, 0);
        // The key is set after Create, which clears any earlier one. The left corner lands on
        // work's pixel (0,0), so first-pixel mode finds it.
        if (useLeft)
            work->SetColorKeyFirstPixel();
        else
            work->SetColorKey(work->GetPixel(m_frameWidth - 1, 0));
        // Key pixels are skipped here; tinting them would stop them matching the key.
        if (flags & FRAME_WASH_LIGHT)
            work->Tint(m_blendColor, NULL, 150, TRUE);
        else if (flags & FRAME_WASH_STRONG)
            work->Tint(m_blendColor, NULL, 220, TRUE);
        return TRUE;
    }
    if (flags & (FRAME_WASH_LIGHT | FRAME_WASH_STRONG)) {
        // Create leaves the pixels uninitialised, so the blend colour must be laid down before
        // BltAlpha mixes the frame with it.
        work->FillRect(0, 0, m_frameWidth, m_frameHeight, CSurface16::ColorTo565(m_blendColor));
        work->BltAlpha(m_surface, &frame, 0, 0, (flags & FRAME_WASH_LIGHT) ? 25 : 50);
    } else {
        work->Blt(m_surface, &frame, 0, 0);
    }
    return TRUE;
}
