// CODListHeader: the list control's column header.
#include "ODListHeader.h"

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

void CODListHeader::OnRButtonDown(UINT, CPoint) { Default(); }
