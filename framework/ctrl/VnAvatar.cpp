// See VnAvatar.h.
#include "VnAvatar.h"

#include <initguid.h>
#include <stdlib.h>
#include <string.h>

#include "AvatarLayout.h"
#include "VnAvatarIds.h"

// Wraps an ActiveX portrait control in typed calls and hosts it in two nested child windows that
// crop it to a frame. Each wrapper method packs its arguments for InvokeHelper and hands back the
// control's answer. The frame's Create builds the frame, the inner window and the control from the
// outside in, then sends the user record and the options. On a resize the frame recomputes the
// offset and reloads the mark, because the mark's place depends on the inner size and on that
// offset. The border is shared state: the last Create sets it for every frame.
IMPLEMENT_DYNCREATE(CVnAvatar, CWnd)

BOOL CVnAvatar::Create(LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, UINT nID, CCreateContext*)
{
    // The class name and the create context go unused, since the control is found by its class id.
    return CreateControl(CLSID_VnAvatar, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

long CVnAvatar::Query(short* pValue)
{
    long r = 0;
    // r starts at 0 because InvokeHelper writes it only when the call succeeds.
    InvokeHelper(VNAVATAR_DISPID_QUERY, DISPATCH_METHOD, VT_I4, &r, (const BYTE*)VTS_PI2, pValue);
    return r;
}

long CVnAvatar::SetUserRecord(long* pRecord, long size)
{
    long r = 0;
    InvokeHelper(VNAVATAR_DISPID_SET_USER_RECORD, DISPATCH_METHOD, VT_I4, &r,
                 (const BYTE*)(VTS_PI4 VTS_I4), pRecord, size);
    return r;
}

long CVnAvatar::SetOverlay(short x, short y, short cx, short cy, long* pBitmap)
{
    long r = 0;
    // InvokeHelper reads a variable argument list by this string, so its entries must match the
    // arguments in number, order and type: four shorts, then a pointer to long.
    InvokeHelper(VNAVATAR_DISPID_SET_OVERLAY, DISPATCH_METHOD, VT_I4, &r,
                 (const BYTE*)(VTS_I2 VTS_I2 VTS_I2 VTS_I2 VTS_PI4), x, y, cx, cy, pBitmap);
    return r;
}

// Makes a method with one long argument and a long answer; the name and the dispatch id must be
// given as a matching pair.
#define AVATAR_OPTION(name, id)                                                                    \
    long CVnAvatar::name(long value)                                                               \
    {                                                                                              \
        long r = 0;                                                                                \
        InvokeHelper(id, DISPATCH_METHOD, VT_I4, &r, (const BYTE*)VTS_I4, value);                  \
        return r;                                                                                  \
    }
AVATAR_OPTION(SetOption12, VNAVATAR_DISPID_OPTION_12)
AVATAR_OPTION(SetOption14, VNAVATAR_DISPID_OPTION_14)
AVATAR_OPTION(SetOption20, VNAVATAR_DISPID_OPTION_20)

long CVnAvatar::DrawTo(long hdc, long x, long y, long sx, long sy, long cx, long cy, long a, long b)
{
    long r = 0;
    InvokeHelper(VNAVATAR_DISPID_DRAW_TO, DISPATCH_METHOD, VT_I4, &r,
                 (const BYTE*)(VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4), hdc,
                 x, y, sx, sy, cx, cy, a, b);
    return r;
}

// ---- the frame ------------------------------------------------------------------------------

int CVnAvatarFrame::s_border = 2;

BEGIN_MESSAGE_MAP(CVnAvatarFrame, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CVnAvatarFrame::CVnAvatarFrame()
    : m_bSizeFixed(FALSE), m_cxFrame(150), m_cyFrame(150), m_flags(0), m_cxInner(0), m_cyInner(0),
      m_hMark(NULL)
{
    m_offset.x = m_offset.y = 0;
}

CVnAvatarFrame::~CVnAvatarFrame()
{
    // The window goes first, and the control with it, so that nothing draws the mark any more when
    // its bitmap is deleted.
    if (m_hWnd)
        DestroyWindow();
    if (m_hMark)
        ::DeleteObject(m_hMark);
}

BOOL CVnAvatarFrame::Create(LPCSTR lpszName, long option, CWnd* pParentWnd, UINT nID, int border)
{
    if (!pParentWnd || !pParentWnd->GetSafeHwnd())
        return FALSE;
    // From here on GetSize reports the size computed from the border, 64 x 88 for border 2, and
    // OnSize leaves it alone whatever size the window gets.
    m_bSizeFixed = TRUE;
    s_border = border;
    SIZE frame = AvatarFrameSize(border);
    m_cxFrame = frame.cx;
    m_cyFrame = frame.cy;

    LPCTSTR frameClass =
        AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    CString frameName = frameClass;  // the generated name lives only until the next call
    LPCTSTR innerClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW),
                                             (HBRUSH)::GetStockObject(WHITE_BRUSH));
    CString innerName = innerClass;
    int inner = 150 - 2 * border;
    // The frame starts hidden and is shown only after the control has its record and options. If a
    // later step fails, the windows made so far stay until the destructor.
    if (!CreateEx(0, frameName, "", WS_CHILD | WS_CLIPCHILDREN, 0, 0, 150, 150,
                  pParentWnd->GetSafeHwnd(), (HMENU)(UINT_PTR)(nID + 27000)))
        return FALSE;
    if (!m_inner.CreateEx(0, innerName, "", WS_CHILD | WS_CLIPCHILDREN, border, border, inner,
                          inner, m_hWnd, (HMENU)(UINT_PTR)(nID + 27010)))
        return FALSE;
    CRect rc(0, 0, 2 * (75 - border), 2 * (75 - border));
    if (!m_avatar.Create(NULL, "", WS_CHILD | WS_VISIBLE, rc, &m_inner, nID + 27020))
        return FALSE;

    long record[116 / 4];
    memset(record, 0, sizeof record);
    // At most 19 characters go into the zeroed record, so a longer name is cut and still ends with
    // a NUL.
    if (lpszName)
        strncpy((char*)record, lpszName, 19);
    m_avatar.SetUserRecord(record, sizeof record);
    m_avatar.SetOption20(1);
    m_avatar.SetOption12(1);
    m_avatar.Query(NULL);
    m_avatar.SetOption14(option);
    ShowWindow(SW_SHOW);
    m_inner.ShowWindow(SW_SHOW);
    m_avatar.ShowWindow(SW_SHOW);
    return TRUE;
}

void CVnAvatarFrame::GetSize(SIZE* pSize) const
{
    pSize->cx = m_cxFrame;
    pSize->cy = m_cyFrame;
}

void CVnAvatarFrame::SetOption14(long value)
{
    m_avatar.SetOption14(value);
}

POINT CVnAvatarFrame::CalcAvatarOffset(int width, int height)
{
    return AvatarOffset(width, height);
}

void CVnAvatarFrame::OnSize(UINT, int cx, int cy)
{
    // A size message can arrive while CreateEx is still making the frame, before the inner window
    // exists.
    if (!m_inner.GetSafeHwnd())
        return;
    if (!m_bSizeFixed) {
        m_cxFrame = cx;
        m_cyFrame = cy;
    }
    int b = s_border;
    // A window narrower than its two borders gives 0 rather than a negative size; AvatarArea then
    // counts that 0 as its default side.
    m_cxInner = cx - 2 * b > 0 ? cx - 2 * b : 0;
    m_cyInner = cy - 2 * b > 0 ? cy - 2 * b : 0;
    m_inner.MoveWindow(b, b, m_cxInner, m_cyInner);
    if (m_avatar.GetSafeHwnd()) {
        // With an inner area of 60 x 84 the offset is (-45, -27), so the inner window shows the
        // figure from its pixel (45, 27) on.
        m_offset = CalcAvatarOffset(m_cxInner, m_cyInner);
        m_avatar.MoveWindow(m_offset.x, m_offset.y, AVATAR_FIGURE_CX, AVATAR_FIGURE_CY);
        LoadFrameBitmap(m_flags);
    }
}

void CVnAvatarFrame::LoadFrameBitmap(DWORD flags)
{
    // Kept even when there is no control yet, so that the next OnSize with a control applies these
    // flags.
    m_flags = flags;
    if (!m_avatar.GetSafeHwnd())
        return;
    UINT id = AvatarMarkBitmap(flags);
    HBITMAP mark = NULL;
    if (id) {
        HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_BITMAP);
        mark = (HBITMAP)::LoadImageA(module, MAKEINTRESOURCE(id), IMAGE_BITMAP, 0, 0,
                                     LR_CREATEDIBSECTION);
    }
    BITMAP bm;
    // Without a mark, or with one that cannot be measured, the control gets NULL in place of a
    // bitmap.
    if (!mark || !::GetObjectA(mark, sizeof bm, &bm)) {
        m_avatar.SetOverlay(0, 0, 14, 14, NULL);
    } else {
        // For a 14 x 14 mark, an inner area of 60 x 84 and the offset (-45, -27) this gives (91,
        // 97) in the figure.
        POINT p = AvatarMarkPosition(m_cxInner, m_cyInner, bm.bmWidth, bm.bmHeight, m_offset);
        long handle = (long)(LONG_PTR)mark;
        m_avatar.SetOverlay(short(p.x), short(p.y), short(bm.bmWidth), short(bm.bmHeight), &handle);
    }
    // The control keeps the handle it was given: the old mark goes only once it is replaced.
    if (m_hMark)
        ::DeleteObject(m_hMark);
    m_hMark = mark;
}

void CVnAvatarFrame::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    // Without a border the edge is pushed 3 pixels outside the client area, where clipping hides
    // it.
    if (s_border == 0)
        rc.InflateRect(3, 3);
    dc.DrawEdge(&rc, EDGE_BUMP, BF_RECT);
}

BOOL CVnAvatarFrame::DrawTo(CDC* pDC, int x, int y, int width, int height)
{
    SIZE area = AvatarArea(width, height);
    POINT off = CalcAvatarOffset(width, height);
    // The offset's absolute value is the source point in the figure. Width and height 0 give the
    // area 71 x 96 and the offset (-39, -26), so the source starts at (39, 26). TRUE is returned
    // even when the call is skipped.
    if (m_avatar.GetSafeHwnd() && pDC)
        m_avatar.DrawTo((long)(LONG_PTR)pDC->GetSafeHdc(), x, y, abs(off.x), abs(off.y), area.cx,
                        area.cy, 0, 0);
    return TRUE;
}
