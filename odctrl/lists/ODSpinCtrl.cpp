// CODSpinCtrl: creation, the buttons' halves, clicks passed to the system's arrows and the
// clamped position changes they report.
#include "ODSpinCtrl.h"

#include <commctrl.h>

#include "ODRangeModel.h"

IMPLEMENT_DYNCREATE(CODSpinCtrl, CWnd)

BEGIN_MESSAGE_MAP(CODSpinCtrl, CWnd)
    ON_NOTIFY_REFLECT_EX(UDN_DELTAPOS, OnDeltaPos)
    ON_WM_MOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CODSpinCtrl::CODSpinCtrl()
    : m_enabled(FALSE), m_moving(FALSE), m_pos(0), m_minimum(0), m_maximum(100), m_edge(0)
{
    ::SetRectEmpty(&m_hot);
}

BOOL CODSpinCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_UPDOWN_CLASS};
    ::InitCommonControlsEx(&icc);
    if (!CWnd::Create(UPDOWN_CLASSA, NULL, style | WS_CHILD, rect, parent, id))
        return FALSE;
    const BOOL horizontal = (style & UDS_HORZ) != 0;
    RECT none = {0, 0, 0, 0};
    m_first.Create(horizontal ? "<" : "\xA1\xF8", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, none, this, ODSPIN_BTN_FIRST);
    m_second.Create(horizontal ? ">" : "\xA1\xFF", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, none, this,
                    ODSPIN_BTN_SECOND);
    PlaceButtons();
    return TRUE;
}

void CODSpinCtrl::SetRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    m_enabled = TRUE;
    if (m_hWnd != NULL)
        ::SendMessageA(m_hWnd, UDM_SETRANGE32, (WPARAM)minimum, (LPARAM)maximum);
    SetPos(m_pos);
}

void CODSpinCtrl::GetRange(int* minimum, int* maximum) const
{
    if (minimum != NULL)
        *minimum = m_minimum;
    if (maximum != NULL)
        *maximum = m_maximum;
}

int CODSpinCtrl::SetPos(int pos)
{
    int old = m_pos;
    m_pos = ODRangeClamp(pos, m_minimum, m_maximum);
    if (m_hWnd != NULL)
        ::SendMessageA(m_hWnd, UDM_SETPOS32, 0, (LPARAM)m_pos);
    return old;
}

BOOL CODSpinCtrl::OnDeltaPos(NMHDR* hdr, LRESULT* result)
{
    NMUPDOWN* nm = (NMUPDOWN*)hdr;
    ODSpinChange change = ODSpinDelta(m_enabled, m_moving, nm->iPos, nm->iDelta, m_minimum, m_maximum);
    if (change.store) {
        m_moving = change.moving;
        m_edge = change.edge;
        m_pos = change.newPos;
        // The system adds the delta itself: it is cut to what lands on the clamped position.
        nm->iDelta = (int)((long long)change.newPos - nm->iPos);
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_NOERASE | RDW_ALLCHILDREN);
    }
    *result = change.refuse;
    return FALSE;  // the parent sees the change too
}

BOOL CODSpinCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if ((id == ODSPIN_BTN_FIRST || id == ODSPIN_BTN_SECOND) && HIWORD(wParam) == BN_CLICKED) {
        // The system's arrows take the click where the cursor is.
        POINT p;
        ::GetCursorPos(&p);
        ScreenToClient(&p);
        SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CODSpinCtrl::PlaceButtons()
{
    RECT client;
    GetClientRect(&client);
    RECT a = client, b = client;
    if (GetStyle() & UDS_HORZ) {
        a.right = b.left = (client.left + client.right) / 2;
    } else {
        a.bottom = b.top = (client.top + client.bottom) / 2;
    }
    if (m_first.m_hWnd != NULL)
        m_first.MoveWindow(&a);
    if (m_second.m_hWnd != NULL)
        m_second.MoveWindow(&b);
}

void CODSpinCtrl::OnMove(int, int)
{
    PlaceButtons();
}

void CODSpinCtrl::OnLButtonDown(UINT, CPoint)
{
    ::SetRectEmpty(&m_hot);
    Default();
}

void CODSpinCtrl::OnLButtonUp(UINT, CPoint)
{
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Default();
}

void CODSpinCtrl::OnPaint()
{
    ValidateRect(NULL);  // the buttons cover the whole control
}

BOOL CODSpinCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CODSpinCtrl::OnDestroy() { Default(); }
