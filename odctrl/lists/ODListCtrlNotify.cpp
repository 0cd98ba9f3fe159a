// CODListCtrl: the notifications to the parent, each enabled by a bit of the notification mask.
#include "ODListCtrl.h"

#include <string.h>

LRESULT CODListCtrl::NotifyParent(NMHDR* record)
{
    if (record == NULL || m_hWnd == NULL)
        return 0;
    const int code = (int)record->code;
    if (code <= -2048 && code > -2048 - 32 && !(m_notifyMask & (1u << (-2048 - code))))
        return 0;
    HWND parent = ::GetParent(m_hWnd);
    if (parent == NULL)
        return 0;
    return ::SendMessageA(parent, WM_NOTIFY, (WPARAM)::GetDlgCtrlID(m_hWnd), (LPARAM)record);
}

LRESULT CODListCtrl::Notify(int code, int row, int col, int value, LPARAM data)
{
    if (m_hWnd == NULL)
        return 0;
    ODNMLISTCTRL record;
    memset(&record, 0, sizeof record);
    record.hdr.hwndFrom = m_hWnd;
    record.hdr.idFrom = (UINT_PTR)::GetDlgCtrlID(m_hWnd);
    record.hdr.code = (UINT)code;
    record.node = IsTree() && row >= 0 ? GetRowNode(row) : NULL;
    record.row = row;
    record.col = col;
    record.value = value;
    record.data = data;
    return NotifyParent(&record.hdr);
}
