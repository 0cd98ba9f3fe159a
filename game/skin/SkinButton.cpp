// CSkinButton: state changes by the mouse and drawing of the state's frame.
#include "SkinButton.h"

#include "BitmapUtil.h"

// Runs a windowless button as a small state machine: the owner passes in mouse points, the
// handlers hit-test them, change m_nState and redraw at once, and Draw turns the state into one
// frame of the strip. The frame goes to the target surface when one is given, otherwise straight
// to the owner's window. Nothing is drawn or hit until both SetImage and SetPos have supplied a
// picture and a place.
BEGIN_MESSAGE_MAP(CGameButton, CButton)
END_MESSAGE_MAP()

CSkinButton::CSkinButton(CWnd* owner)
    : m_bHover(FALSE), m_bPressed(FALSE), m_bLocked(FALSE), m_bVisible(TRUE), m_bEnabled(TRUE),
      m_pOwner(owner), m_x(kUnplaced), m_y(kUnplaced), m_pPicture(NULL), m_nFrames(0),
      m_nState(kNormal), m_nFrameW(0), m_nFrameH(0), m_bShaped(FALSE), m_hRegion(NULL),
      m_pfnHover(NULL), m_pHoverContext(NULL)
{
    SetRectEmpty(&m_rect);
}

CSkinButton::~CSkinButton()
{
    // The region is the one resource owned here; the strip belongs to the caller and must outlive
    // its use by the button.
    if (m_hRegion)
        DeleteObject(m_hRegion);
}

// The checks come before any change, so a FALSE leaves the former picture and shape in force. A
// strip 402 wide with 4 frames gives frames of 100, and the last 2 columns are not used.
BOOL CSkinButton::SetImage(CSurface16* strip, int frames, BOOL shaped, const RECT* rect)
{
    if (!strip || !strip->HasPixels() || frames <= 0 || strip->GetWidth() < frames)
        return FALSE;
    if (m_hRegion) {
        DeleteObject(m_hRegion);
        m_hRegion = NULL;
    }
    m_pPicture = strip;
    m_nFrames = frames;
    m_nFrameW = strip->GetWidth() / frames;
    m_nFrameH = strip->GetHeight();
    m_bShaped = shaped;
    if (shaped) {
        strip->SetColorKeyFirstPixel();
        CSurface16 first;
        RECT src = {0, 0, m_nFrameW, m_nFrameH};
        // When one of these steps fails, m_hRegion stays NULL and HitTest falls back to the
        // rectangle; the picture is still accepted.
        if (first.Create(m_nFrameW, m_nFrameH) && first.Blt(strip, &src, 0, 0)) {
            HBITMAP bitmap = first.ToHBITMAP();
            if (bitmap) {
                m_hRegion = BitmapToRegionByColor(bitmap, RGB(0, 0, 0));
                DeleteObject(bitmap);
            }
        }
    }
    if (rect)
        SetRect(&m_rect, m_x, m_y, m_x + rect->right, m_y + rect->bottom);
    else
        SetRect(&m_rect, m_x, m_y, m_x + m_nFrameW, m_y + m_nFrameH);
    return TRUE;
}

void CSkinButton::SetPos(POINT pt)
{
    m_x = pt.x;
    m_y = pt.y;
    if (m_pPicture)
        SetRect(&m_rect, m_x, m_y, m_x + m_nFrameW, m_y + m_nFrameH);
}

void CSkinButton::Show(BOOL visible, CSurface16* target)
{
    m_bVisible = visible;
    if (visible)
        Draw(target);
}

// A lock also forgets the hover and the press, so that the cursor leaving afterwards does not
// put the normal frame back.
void CSkinButton::SetLocked(int state)
{
    // Nothing is redrawn here, so the new state shows at the next Draw. Enable(TRUE) lifts the
    // lock.
    m_bLocked = TRUE;
    m_bHover = FALSE;
    m_bPressed = FALSE;
    m_nState = state;
}

void CSkinButton::Enable(BOOL enabled)
{
    m_bEnabled = enabled;
    if (enabled) {
        m_bLocked = FALSE;
        m_nState = kNormal;
    } else {
        m_bLocked = TRUE;
        m_nState = kDisabled;
    }
}

BOOL CSkinButton::HitTest(POINT pt) const
{
    if (m_x == kUnplaced || m_y == kUnplaced)
        return FALSE;
    // The region starts at 0,0, so the point is shifted first: with the button at 50,20, the point
    // 60,25 is tested as 10,5.
    if (m_bShaped && m_hRegion)
        return PtInRegion(m_hRegion, pt.x - m_x, pt.y - m_y);
    return PtInRect(&m_rect, pt);
}

BOOL CSkinButton::OnMouseDown(POINT pt, CSurface16* target)
{
    if (!m_bEnabled || !HitTest(pt))
        return FALSE;
    if (m_bLocked)
        return TRUE;
    m_bPressed = TRUE;
    m_nState = kPressed;
    Draw(target);
    return TRUE;
}

BOOL CSkinButton::OnMouseUp(POINT pt, CSurface16* target)
{
    if (!m_bEnabled || !HitTest(pt) || !m_bPressed)
        return FALSE;
    if (m_bLocked)
        return TRUE;
    m_bPressed = FALSE;
    m_nState = kHover;
    Draw(target);
    return TRUE;
}

BOOL CSkinButton::OnMouseMove(POINT pt, CSurface16* target)
{
    if (!m_bEnabled)
        return FALSE;
    if (!HitTest(pt)) {
        // Only the move that leaves the button redraws it. Leaving also drops the press, so coming
        // back and releasing is no click.
        if (m_bHover) {
            m_bPressed = FALSE;
            m_nState = kNormal;
            m_bHover = FALSE;
            Draw(target);
        }
        return FALSE;
    }
    if (m_bLocked)
        return TRUE;
    // The sound marks the entering; moves while held inside do not repeat it.
    if (!m_bHover && m_nState != kHover && m_pfnHover)
        m_pfnHover(m_pHoverContext);
    // Set before the held case returns, so that leaving with the button still down is noticed.
    m_bHover = TRUE;
    if (m_bPressed)
        return FALSE;
    m_nState = kHover;
    Draw(target);
    return TRUE;
}

void CSkinButton::Draw(CSurface16* target)
{
    if (!m_bVisible || !m_pPicture || m_x == kUnplaced || m_y == kUnplaced)
        return;
    // States count from 1 and frames from 0. A state the strip has no frame for, such as kDisabled
    // with 3 frames, shows frame 0.
    int frame = m_nState - 1;
    if (frame < 0 || frame >= m_nFrames)
        frame = 0;
    RECT src = {frame * m_nFrameW, 0, (frame + 1) * m_nFrameW, m_nFrameH};
    if (target) {
        if (m_bShaped)
            target->BltKeyed(m_pPicture, &src, m_x, m_y);
        else
            target->Blt(m_pPicture, &src, m_x, m_y);
        return;
    }
    HWND hwnd = m_pOwner ? m_pOwner->GetSafeHwnd() : NULL;
    if (!hwnd)
        return;
    HDC dc = ::GetDC(hwnd);
    if (!dc)
        return;
    if (m_bShaped)
        m_pPicture->DrawKeyedToDC(dc, &src, m_x, m_y);
    else
        m_pPicture->DrawToDC(dc, &src, m_x, m_y);
    ::ReleaseDC(hwnd, dc);
}
