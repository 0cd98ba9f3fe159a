// See CoolButton.h.
#include "CoolButton.h"

#include <stdlib.h>
#include <string.h>

#include "BitmapUtil.h"
#include "ImageDecode.h"
#include "VnDialog.h"
#include "VnSkinRules.h"
#include "VnSoundList.h"

namespace {

void PlayThroughSoundList(UINT id)
{
    if (id)
        g_soundList.PlayResourceWave(id);
}

CCoolButton::PlaySoundFn g_playSound = &PlayThroughSoundList;

}  // namespace

IMPLEMENT_DYNAMIC(CCoolButton, CButton)

BEGIN_MESSAGE_MAP(CCoolButton, CButton)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_ERASEBKGND()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CCoolButton::CCoolButton()
    : m_nState(-1), m_nHoverSound(0), m_nPressSound(0), m_bFlash(FALSE), m_bShaped(FALSE),
      m_clrKey(0), m_bMasked(FALSE), m_nFlashFrame(0), m_nFrames(4), m_nTracked(0), m_bPlain(TRUE)
{
}

CCoolButton::~CCoolButton()
{
}

void CCoolButton::SetSoundPlayer(PlaySoundFn fn)
{
    g_playSound = fn ? fn : &PlayThroughSoundList;
}

int CCoolButton::FrameWidth() const
{
    SIZE s = {0, 0};
    m_image.GetSize(&s);
    return m_nFrames > 0 ? s.cx / m_nFrames : 0;
}

BOOL CCoolButton::Init(CWnd* pDialog, UINT nID, const char* section, const char* key, UINT hoverSound,
                       UINT pressSound, BOOL subclass)
{
    if (!pDialog)
        return FALSE;
    if (subclass && !SubclassDlgItem(nID, pDialog))
        return FALSE;
    m_nHoverSound = hoverSound;
    m_nPressSound = pressSound;
    const SkinSettings& s = VnSkinSettings();
    char value[MAX_PATH];
    ::GetPrivateProfileStringA(section ? section : "", key, "", value, sizeof value, s.iniPath);
    if (!value[0])
        ::GetPrivateProfileStringA("VNDLG", key, "", value, sizeof value, s.iniPath);
    if (!value[0])
        lstrcpynA(value, "dlgbutton.bmp", sizeof value);
    m_bShaped = FALSE;
    m_nFrames = 4;
    BOOL loaded = FALSE;
    if (s.resourceMode) {
        // "<picture id>,<kind>"; a resource-mode button is never shaped.
        const char* comma = strchr(value, ',');
        int id = atoi(value);
        HBITMAP h = (id > 0 && id <= 0xFFFF && s.resourceModule)
                        ? LoadPictureById(s.resourceModule, WORD(id), comma ? atoi(comma + 1) : 0)
                        : NULL;
        if (h) {
            m_image.DeleteObject();
            loaded = m_image.Attach(h);
        }
    } else {
        const char* name = value;
        const char* comma = strchr(value, ',');
        if (comma) {
            m_bShaped = TRUE;
            m_nFrames = 5;
            name = comma + 1;
            while (*name == ' ' || *name == '\t')
                ++name;
        }
        char path[MAX_PATH];
        loaded = VnJoinSkinPath(path, sizeof path, s.imageFolder, name) && m_image.LoadFile(path, 0, 0, 0);
    }
    if (!loaded) {
        m_bShaped = FALSE;
        m_nFrames = 4;
        return FALSE;
    }
    m_bPlain = FALSE;
    SIZE size = {0, 0};
    m_image.GetSize(&size);
    int fw = size.cx / m_nFrames;
    if (m_hWnd) {
        ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
        SetWindowPos(NULL, 0, 0, fw, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (m_bShaped) {
            // The fifth frame, cut out, gives the region; its top-left pixel is the key.
            HBITMAP mask = CreateTopDownDIB(fw, size.cy, 32, NULL);
            RECT src = {4 * fw, 0, 5 * fw, size.cy}, dst = {0, 0, fw, size.cy};
            if (mask && CopyBitmap(mask, (HBITMAP)m_image.GetSafeHandle(), NULL, &src, &dst)) {
                HDC dc = ::CreateCompatibleDC(NULL);
                HGDIOBJ old = ::SelectObject(dc, mask);
                m_clrKey = ::GetPixel(dc, 0, 0);
                ::SelectObject(dc, old);
                ::DeleteDC(dc);
                HRGN rgn = BitmapToRegion(mask, 0, 0);
                if (rgn && !SetWindowRgn(rgn, TRUE))
                    ::DeleteObject(rgn);
            }
            if (mask)
                ::DeleteObject(mask);
        }
    }
    m_nState = -1;
    return TRUE;
}

// Inside the button's visible area and the topmost window there.
BOOL CCoolButton::CursorOver() const
{
    POINT pt;
    ::GetCursorPos(&pt);
    RECT rc;
    GetWindowRect(&rc);
    return ::PtInRect(&rc, pt) && ::WindowFromPoint(pt) == m_hWnd;
}

// The state to draw now: disabled, pressed or hot under the cursor, else normal.
int CCoolButton::CurrentState() const
{
    if (!IsWindowEnabled())
        return 3;
    BOOL over = CursorOver();
    if (m_nTracked == 2 || (over && (::GetKeyState(VK_LBUTTON) & 0x8000)))
        return 2;
    if (over || m_nTracked == 1 || m_bFlash)
        return 1;
    return 0;
}

void CCoolButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    m_nState = CurrentState();
    DrawState(lpDrawItemStruct->hDC, m_nState);
}

// The frame of a state (0 normal, 1 hot, 2 pressed, 3 disabled) with the caption.
void CCoolButton::DrawState(HDC dc, int state)
{
    SIZE size = {0, 0};
    if (!m_image.GetSize(&size))
        return;
    int fw = size.cx / m_nFrames;
    CDC* pDC = CDC::FromHandle(dc);
    if (m_bShaped) {
        // Over a copy of what the dialog draws under the button.
        HDC mem = ::CreateCompatibleDC(dc);
        HBITMAP bmp = ::CreateCompatibleBitmap(dc, fw, size.cy);
        HGDIOBJ old = ::SelectObject(mem, bmp);
        CWnd* pParent = GetParent();
        if (pParent) {
            CRect rc;
            GetWindowRect(&rc);
            pParent->ScreenToClient(&rc);
            ::SetViewportOrgEx(mem, -rc.left, -rc.top, NULL);
            pParent->SendMessage(WM_PRINTCLIENT, (WPARAM)mem, PRF_CLIENT);
            ::SetViewportOrgEx(mem, 0, 0, NULL);
        }
        DrawTransparentBitmap((HBITMAP)m_image.GetSafeHandle(), m_clrKey, 1, mem, -state * fw, 0, 0, 0, FALSE);
        DrawCaption(mem, fw, size.cy, state);
        ::BitBlt(dc, 0, 0, fw, size.cy, mem, 0, 0, SRCCOPY);
        ::SelectObject(mem, old);
        ::DeleteObject(bmp);
        ::DeleteDC(mem);
        return;
    }
    POINT src = {state * fw, 0};
    SIZE part = {fw, size.cy};
    if (m_bMasked) {
        POINT mask = {4 * fw, 0};
        m_image.DrawAt(pDC, 0, 0, CVnBitmap::DRAW_MASKED, &src, &mask, &part);
    } else {
        m_image.DrawAt(pDC, 0, 0, 0, &src, NULL, &part);
    }
    DrawCaption(dc, fw, size.cy, state);
}

// The caption over the picture, as a plain button shows it.
void CCoolButton::DrawCaption(HDC dc, int width, int height, int state)
{
    CString text;
    GetWindowText(text);
    if (text.IsEmpty())
        return;
    CVnDialog* pDialog = dynamic_cast<CVnDialog*>(GetParent());
    COLORREF colour = state == 3 ? ::GetSysColor(COLOR_GRAYTEXT)
                                 : (pDialog && pDialog->IsSkinned() ? pDialog->GetControlTextColor() : RGB(0, 0, 0));
    RECT rc = {0, 0, width, height};
    if (state == 2)
        ::OffsetRect(&rc, 1, 1);
    CFont* font = GetParent() ? GetParent()->GetFont() : NULL;
    HGDIOBJ old = font ? ::SelectObject(dc, font->GetSafeHandle()) : NULL;
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, colour);
    ::DrawTextA(dc, text, text.GetLength(), &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (old)
        ::SelectObject(dc, old);
}

void CCoolButton::PlayFor(int newState)
{
    if (newState == m_nTracked)
        return;
    if (newState == 1 && m_nTracked == 0)
        g_playSound(m_nHoverSound);
    else if (newState == 2)
        g_playSound(m_nPressSound);
    m_nTracked = newState;
}

void CCoolButton::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bPlain) {
        Default();
        return;
    }
    if (!IsWindowEnabled()) {
        Invalidate(FALSE);
        return;
    }
    CRect rc;
    GetClientRect(&rc);
    if (rc.PtInRect(point)) {
        if (::GetCapture() != m_hWnd)
            SetCapture();
        PlayFor((nFlags & MK_LBUTTON) ? 2 : 1);
    } else {
        if (::GetCapture() == m_hWnd)
            ReleaseCapture();
        m_nTracked = 0;
    }
    Invalidate(FALSE);
}

void CCoolButton::OnLButtonDown(UINT, CPoint)
{
    if (m_bPlain) {
        Default();
        return;
    }
    if (!IsWindowEnabled())
        return;
    if (::GetCapture() != m_hWnd)
        SetCapture();
    PlayFor(2);
    Invalidate(FALSE);
}

void CCoolButton::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_bPlain) {
        Default();
        return;
    }
    OnLButtonDown(nFlags, point);
}

void CCoolButton::OnLButtonUp(UINT, CPoint point)
{
    if (m_bPlain) {
        Default();
        return;
    }
    CRect rc;
    GetClientRect(&rc);
    BOOL inside = rc.PtInRect(point);
    BOOL wasPressed = m_nTracked == 2;
    m_nTracked = inside ? 1 : 0;
    if (::GetCapture() == m_hWnd && !inside)
        ReleaseCapture();
    Invalidate(FALSE);
    if (inside && wasPressed && IsWindowEnabled()) {
        CWnd* pParent = GetParent();
        if (pParent)
            pParent->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), (LPARAM)m_hWnd);
    }
}

BOOL CCoolButton::OnEraseBkgnd(CDC* pDC)
{
    if (m_bPlain)
        return CButton::OnEraseBkgnd(pDC);
    return TRUE;
}

// The flash: while the cursor is over a normal or hot button, its first and second frames
// in turn, whichever timer asks.
void CCoolButton::OnTimer(UINT nIDEvent)
{
    if (m_bPlain) {
        Default();
        return;
    }
    if (!CursorOver() || (m_nState != 0 && m_nState != 1))
        return;
    HDC dc = ::GetDC(m_hWnd);
    if (!dc)
        return;
    DrawState(dc, m_nFlashFrame);
    ::ReleaseDC(m_hWnd, dc);
    m_nFlashFrame ^= 1;
}
