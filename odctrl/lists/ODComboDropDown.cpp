// The drop-downs' shared part and CODComboLB, the drop-down with a list box.
#include "ODComboDropDown.h"

#include "ODEdit.h"
#include "ODListBox.h"
#include "SBContainerWnd.h"

// Runs the pop-up half of a combo box. WM_CREATE goes through CreateParts, which makes the
// container first and then the subclass's list inside it. Keys are caught in PreTranslateMessage
// and the list's notifications in OnCommand; both are turned into messages for the owning combo. A
// choice, a cancel or a loss of focus ends in the owner's SetDroppedState, while Hide alone
// reports nothing. The owner and the list may both be NULL, so the handlers test them before use.
BOOL ODForwardMouseWheel(CSBContainerWnd* container, UINT flags, short delta, POINT point)
{
    if (container == NULL || container->m_hWnd == NULL)
        return FALSE;
    ::SendMessage(container->m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(flags, (WORD)delta), MAKELPARAM(point.x, point.y));
    // TRUE says that the message was passed on, whatever the container answered to it.
    return TRUE;
}

// ---- CODComboDropDown -------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CODComboDropDown, CODNcMgrWnd)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEWHEEL()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CODComboDropDown::CODComboDropDown() : m_container(NULL), m_combo(NULL) {}

// A subclass's destructor runs before this one, so its list is gone before the container, which is
// the list's parent window.
CODComboDropDown::~CODComboDropDown()
{
    if (m_container != NULL) {
        if (m_container->m_hWnd != NULL)
            m_container->DestroyWindow();
        delete m_container;
    }
}

// The -1 goes back as the answer to WM_CREATE and makes the window creation fail. What was made
// until then stays in the members, and the destructors free it.
int CODComboDropDown::CreateParts(LPCREATESTRUCT cs, BOOL listExists, const std::function<CWnd*(const RECT&)>& makeList)
{
    if (CODNcMgrWnd::OnCreate(cs) == -1 || m_container != NULL)
        return -1;
    m_container = new CSBContainerWnd;
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    if (!m_container->Create(client, this, 0, WS_CHILD | WS_VISIBLE) || listExists)
        return -1;
    RECT inside;
    ::GetClientRect(m_container->m_hWnd, &inside);
    // The list needs the container's window as its parent, so it comes after the container's
    // Create.
    CWnd* list = makeList(inside);
    if (list == NULL)
        return -1;
    m_container->m_child = list;
    return 0;
}

void CODComboDropDown::DestroyList(CWnd* list)
{
    if (list == NULL)
        return;
    // The window goes while the object still has its full class, so the list's own overrides see
    // the destruction messages.
    if (list->m_hWnd != NULL)
        list->DestroyWindow();
    delete list;
}

void CODComboDropDown::FocusLeft()
{
    // A hidden window means that Close or Hide came first; without this test the combo would get a
    // second closing, marked as a cancel, after a choice.
    if (m_combo == NULL || !::IsWindowVisible(m_hWnd))
        return;
    Hide();
    // GetAsyncKeyState reads the physical buttons, so with swapped buttons the primary press is
    // found under VK_RBUTTON. A negative result has the top bit set: the button is down now.
    if (::GetAsyncKeyState(::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) < 0) {
        POINT cursor;
        // Told before SetDroppedState, so that the combo knows the press point by the time it
        // handles the closing.
        if (::GetCursorPos(&cursor))
            m_combo->ClosedByPressAt(cursor);
    }
    m_combo->SetDroppedState(FALSE, TRUE);
}

bool CODComboDropDown::IsInside(HWND window) const
{
    // IsChild also finds windows nested deeper, such as the list, whose parent is the container
    // and not the drop-down.
    return window != NULL && m_hWnd != NULL && (window == m_hWnd || ::IsChild(m_hWnd, window));
}

void CODComboDropDown::Hide()
{
    if (m_hWnd != NULL)
        ShowWindow(SW_HIDE);
}

void CODComboDropDown::Close(BOOL cancel)
{
    // Hidden first, so that the focus leaving on the way is not taken for a cancel of its own.
    Hide();
    if (m_combo != NULL)
        m_combo->SetDroppedState(FALSE, cancel);
}

void CODComboDropDown::OnSize(UINT type, int cx, int cy)
{
    Default();
    if (m_container != NULL && m_container->m_hWnd != NULL) {
        // Moved without a repaint, then drawn once with all children, so that the bars and the
        // list appear at their new size together.
        m_container->MoveWindow(0, 0, cx, cy, FALSE);
        m_container->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

BOOL CODComboDropDown::OnEraseBkgnd(CDC*) { return TRUE; }

BOOL CODComboDropDown::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    if (ODForwardMouseWheel(m_container, flags, delta, point))
        return TRUE;
    return (BOOL)Default();
}

void CODComboDropDown::OnKillFocus(CWnd* newWnd)
{
    HWND next = newWnd != NULL ? newWnd->m_hWnd : NULL;
    // The focus going to the list or to a bar stays inside: the drop-down takes it back, so
    // that it keeps seeing when the focus really leaves.
    if (IsInside(next)) {
        ::SetFocus(m_hWnd);
        return;
    }
    Default();
    FocusLeft();
}

// ---- CODComboLB -------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CODComboLB, CODNcMgrWnd)

BEGIN_MESSAGE_MAP(CODComboLB, CODComboDropDown)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CODComboLB::CODComboLB() : m_list(NULL) {}

CODComboLB::~CODComboLB()
{
    DestroyList(m_list);
}

HWND CODComboLB::GetListHwnd() const { return m_list != NULL ? m_list->m_hWnd : NULL; }

int CODComboLB::OnCreate(LPCREATESTRUCT cs)
{
    return CreateParts(cs, m_list != NULL, [this](const RECT& inside) -> CWnd* {
        // Stored before Create is tried: when Create fails, the destructor still finds the object
        // and deletes it.
        m_list = new CODListBox;
        return m_list->Create(WS_CHILD | WS_VISIBLE, inside, m_container, 0) ? m_list : NULL;
    });
}

void CODComboLB::ForwardSelChange()
{
    HWND combo = m_combo != NULL ? m_combo->GetComboHwnd() : NULL;
    if (combo != NULL && m_list != NULL && m_list->m_hWnd != NULL)
        ::SendMessage(combo, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(m_list->m_hWnd), LBN_SELCHANGE),
                      (LPARAM)m_list->m_hWnd);
}

BOOL CODComboLB::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Without an owner or a list window there is no combo to serve, and the command goes to the
    // window's parent instead.
    if (m_combo == NULL || m_list == NULL || m_list->m_hWnd == NULL) {
        HWND parent = ::GetParent(m_hWnd);
        if (parent != NULL)
            ::SendMessage(parent, WM_COMMAND, wParam, lParam);
    } else if ((HWND)lParam == m_list->m_hWnd) {
        const UINT code = HIWORD(wParam);
        if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
            ::SendMessage(m_combo->GetComboHwnd(), WM_COMMAND, wParam, lParam);
            // The combo has handled the selection message by now, so it can read the choice before
            // it learns of the closing.
            m_combo->SetDroppedState(FALSE, FALSE);
            Hide();
        }
    }
    return CODComboDropDown::OnCommand(wParam, lParam);
}

BOOL CODComboLB::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN) {
        switch (msg->wParam) {
        case VK_RETURN:
            if (m_combo != NULL) {
                // Return with nothing selected takes the highlighted item: with no selection and
                // item 3 hot, item 3 is chosen.
                if (m_list != NULL && m_list->GetCurSel() < 0 && m_list->GetHotItem() >= 0) {
                    // Selected quietly: the one selection change goes out below.
                    m_list->m_notify = FALSE;
                    m_list->SetCurSel(m_list->GetHotItem());
                    m_list->m_notify = TRUE;
                }
                // Sent even when the selection did not move, because Return confirms the present
                // item and the list itself reports nothing for that.
                if (m_list != NULL)
                    ForwardSelChange();
                m_combo->SetDroppedState(FALSE, FALSE);
            }
            Hide();
            return TRUE;
        case VK_ESCAPE:
            Close(TRUE);
            return TRUE;
        case VK_UP:
        case VK_DOWN:
            if (m_combo == NULL || m_list == NULL || m_list->m_hWnd == NULL)
                break;
            // With m_notify on, the list's selection change would reach OnCommand, which would
            // close the drop-down at the first arrow key.
            m_list->m_notify = FALSE;
            ::SendMessage(m_list->m_hWnd, WM_KEYDOWN, msg->wParam, msg->lParam);
            m_list->m_notify = TRUE;
            if (m_list->GetCurSel() >= 0) {
                CString text;
                m_list->GetText(m_list->GetCurSel(), text);
                CODEdit* edit = m_combo->GetEditCtrl();
                if (edit != NULL && edit->m_hWnd != NULL)
                    edit->SetWindowText(text);
                // The two low style bits form one value, not two flags, so they are compared as a
                // whole. A drop-down list paints the chosen text on its face and needs a redraw.
                if ((::GetWindowLongA(m_combo->GetComboHwnd(), GWL_STYLE) & 3) == CBS_DROPDOWNLIST)
                    ::InvalidateRect(m_combo->GetComboHwnd(), NULL, TRUE);
            }
            // Goes out for Up and Down even at the end of the list, where the selection stays as
            // it was.
            m_combo->NotifyParent(CBN_SELCHANGE);
            return TRUE;
        default:
            break;
        }
    }
    return CODComboDropDown::PreTranslateMessage(msg);
}
