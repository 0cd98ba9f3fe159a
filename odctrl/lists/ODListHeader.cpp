// CODListHeader: the list control's column header.
#include "ODListHeader.h"

#include <string.h>

#include "ODListCtrl.h"

BEGIN_MESSAGE_MAP(CODListHeader, CODHeaderCtrl)
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

void CODListHeader::SetItemWidthLimits(int item, int minWidth, int maxWidth)
{
    ODHeaderItemEx ex;
    if (!GetItemEx(item, &ex))
        return;
    ex.minWidth = minWidth;
    ex.maxWidth = maxWidth;
    SetItemEx(item, ex);
}

// -2066 to the list's parent with the column under the point; a non-zero reply takes the click.
void CODListHeader::OnRButtonDown(UINT, CPoint point)
{
    HWND parent = ::GetParent(m_hWnd);
    CWnd* wnd = parent != NULL ? CWnd::FromHandlePermanent(parent) : NULL;
    if (wnd != NULL && wnd->IsKindOf(RUNTIME_CLASS(CODListCtrl))) {
        CODListCtrl* list = static_cast<CODListCtrl*>(wnd);
        HDHITTESTINFO hit;
        memset(&hit, 0, sizeof hit);
        hit.pt = point;
        const int item = (int)::SendMessageA(m_hWnd, HDM_HITTEST, 0, (LPARAM)&hit);
        int col = -1;
        if (item >= 0) {
            HDITEMA hi;
            memset(&hi, 0, sizeof hi);
            hi.mask = HDI_ORDER;
            if (::SendMessageA(m_hWnd, HDM_GETITEMA, (WPARAM)item, (LPARAM)&hi))
                col = list->GetColumnFromDisplay(hi.iOrder);
        }
        ODNMLISTCTRL rec;
        memset(&rec, 0, sizeof rec);
        rec.hdr.hwndFrom = list->m_hWnd;
        rec.hdr.idFrom = (UINT_PTR)::GetDlgCtrlID(list->m_hWnd);
        rec.hdr.code = (UINT)ODLVN_HEADERRCLICK;
        rec.param = col;
        if (list->NotifyParent(&rec.hdr) != 0)
            return;
    }
    Default();
}
