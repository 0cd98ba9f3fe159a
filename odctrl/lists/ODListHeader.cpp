// CODListHeader: the list control's column header on the system header control.
#include "ODListHeader.h"

CODListHeaderBase::CODListHeaderBase() : m_sortColumn(-1), m_sortAscending(FALSE), m_sortArrow(TRUE) {}

BOOL CODListHeaderBase::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&icc);
    return CWnd::Create(WC_HEADERA, NULL, style, rect, parent, id);
}

void CODListHeaderBase::SetSortColumn(int column, BOOL ascending)
{
    m_sortColumn = column;
    m_sortAscending = ascending;
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

int CODListHeaderBase::GetSortColumn(BOOL* ascending) const
{
    if (ascending != NULL)
        *ascending = m_sortAscending;
    return m_sortColumn;
}

void CODListHeaderBase::ShowSortArrow(BOOL show, BOOL redraw)
{
    m_sortArrow = show;
    if (redraw && m_hWnd != NULL)
        Invalidate(TRUE);
}

BEGIN_MESSAGE_MAP(CODListHeader, CODListHeaderBase)
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

// Keeps no limits.
void CODListHeader::SetItemWidthLimits(int, int, int) {}

void CODListHeader::OnRButtonDown(UINT, CPoint) { Default(); }
