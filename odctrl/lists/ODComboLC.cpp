// CODComboLC: creation, keys, the list control's notifications and the loss of focus.
#include "ODComboLC.h"

#include "ODListCtrl.h"
#include "SBContainerWnd.h"

// Puts a list control into the shared drop-down and lets that control, not the pop-up, hold the
// focus. WM_CREATE makes it through CreateParts; Return and Escape are caught before dispatch, and
// the list's notifications are relayed to the combo. The focus can leave from the pop-up or from
// the list, and both ways end in FocusLeft.
IMPLEMENT_DYNCREATE(CODComboLC, CODNcMgrWnd)

BEGIN_MESSAGE_MAP(CODComboLC, CODComboDropDown)
    ON_WM_CREATE()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CODComboLC::CODComboLC() : m_list(NULL) {}

CODComboLC::~CODComboLC()
{
    DestroyList(m_list);
}

HWND CODComboLC::GetListHwnd() const { return m_list != NULL ? m_list->m_hWnd : NULL; }

int CODComboLC::OnCreate(LPCREATESTRUCT cs)
{
    return CreateParts(cs, m_list != NULL, [this](const RECT& inside) -> CWnd* {
        m_list = new CODListCtrl;
        return m_list->Create(WS_CHILD | WS_VISIBLE | ODLCS_SINGLESEL | ODLCS_SHOWSELALWAYS, inside, m_container, 0)
                   ? m_list
                   : NULL;
    });
}

void CODComboLC::OnKillFocus(CWnd* newWnd)
{
    HWND next = newWnd != NULL ? newWnd->m_hWnd : NULL;
    // Unlike the base class, which takes the focus back, this one leaves it with the list.
    if (m_list != NULL && next == m_list->m_hWnd) {
        m_list->SetFocus();
        return;
    }
    if (IsInside(next))
        return;  // a bar of the container
    Default();
    FocusLeft();
}

BOOL CODComboLC::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    LRESULT own = 0;
    // The base handler's answer is kept aside and used only when there is no window to relay to.
    const BOOL handled = CODComboDropDown::OnNotify(wParam, lParam, &own);
    const NMHDR* header = (const NMHDR*)lParam;
    // The list control keeps the focus while the list is open: its losing it to a window
    // outside the drop-down is the drop-down's.
    if (header != NULL && m_list != NULL && header->hwndFrom == m_list->m_hWnd && (int)header->code == ODLVN_KILLFOCUS) {
        const HWND next = (HWND)((const ODNMLISTCTRL*)lParam)->data;
        // The closing is handled before the relay below, so the combo gets this notification with
        // its list already closed.
        if (!IsInside(next))
            FocusLeft();
    }
    HWND to = NULL;
    if (m_combo != NULL && m_list != NULL)
        to = m_combo->GetComboHwnd();
    else
        to = ::GetParent(m_hWnd);
    if (to != NULL) {
        *result = ::SendMessage(to, WM_NOTIFY, wParam, lParam);
        return TRUE;
    }
    *result = own;
    return handled;
}

BOOL CODComboLC::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN) {
        if (msg->wParam == VK_RETURN) {
            // Sent without asking whether a row is selected; the combo's handler looks that up
            // itself.
            if (m_combo != NULL && m_list != NULL && m_list->m_hWnd != NULL) {
                ::SendMessage(m_combo->GetComboHwnd(), WM_COMMAND,
                              MAKEWPARAM(::GetDlgCtrlID(m_list->m_hWnd), ODCOMBO_LC_CHOICE), (LPARAM)m_list->m_hWnd);
                m_combo->SetDroppedState(FALSE, FALSE);
            }
            Hide();
            return TRUE;
        }
        if (msg->wParam == VK_ESCAPE) {
            Close(TRUE);
            return TRUE;
        }
    }
    return CODComboDropDown::PreTranslateMessage(msg);
}
