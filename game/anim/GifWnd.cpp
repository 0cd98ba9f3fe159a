// CGifWnd: frame timing, the window's shape and painting.
#include "GifWnd.h"

#include "GifAnim.h"

BEGIN_MESSAGE_MAP(CGifWnd, CWnd)
    ON_WM_TIMER()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CGifWnd::CGifWnd()
    : m_pAnim(NULL), m_nFrame(0), m_nFrames(0), m_nDelay(0), m_dwLastTick(0), m_nRegionFrame(-1)
{
}

CGifWnd::~CGifWnd() {}

void CGifWnd::SetAnimation(CGifAnim* anim)
{
    m_pAnim = anim;
    m_nFrame = 0;
    m_nFrames = anim ? anim->m_nFrames : 0;
    m_nDelay = anim ? anim->m_nDelay : 0;
    m_dwLastTick = GetTickCount();
    m_nRegionFrame = -1;
    if (m_hWnd)
        Invalidate(FALSE);
}

void CGifWnd::OnTimer(UINT nIDEvent)
{
    if (m_nFrames <= 0)
        return;
    DWORD now = GetTickCount();
    if (now - m_dwLastTick > DWORD(m_nDelay)) {
        m_nFrame = (m_nFrame + 1) % m_nFrames;
        m_dwLastTick = now;
        Invalidate(FALSE);
    }
}

// The shape of the current frame; set only when the frame changed, since a new region
// repaints the window.
void CGifWnd::ApplyRegion()
{
    if (!m_pAnim || m_nRegionFrame == m_nFrame)
        return;
    const GifAnimRegion* r = m_pAnim->GetRegion(m_nFrame);
    if (!r)
        return;
    HRGN rgn = r->data ? ExtCreateRegion(NULL, r->size, r->data) : CreateRectRgn(0, 0, 0, 0);
    if (rgn && !SetWindowRgn(rgn, FALSE))
        DeleteObject(rgn);   // the window owns it only when it took it
    m_nRegionFrame = m_nFrame;
}

void CGifWnd::Paint(CDC& dc)
{
    if (m_pAnim)
        m_pAnim->DrawToDC(m_nFrame, dc.GetSafeHdc(), 0, 0);
}

void CGifWnd::OnPaint()
{
    CPaintDC dc(this);
    ApplyRegion();
    Paint(dc);
}
