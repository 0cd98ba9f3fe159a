// CODListHeader: the list control's column header. Its base is the library's header class;
// the list reads the sort column, the drag state and the extended records through it and
// talks to the header window with HDM_ messages.
#pragma once

#include <afxwin.h>
#include <commctrl.h>

// The header base the list control builds on: the system header with the library's
// operations on the sort arrow and the drag state.
class CODListHeaderBase : public CWnd
{
public:
    CODListHeaderBase();

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetSortColumn(int column, BOOL ascending);
    int GetSortColumn(BOOL* ascending) const;
    void ShowSortArrow(BOOL show, BOOL redraw);
    int GetDragState() const { return 0; }         // always over a column
    BOOL IsAdjustingWidths() const { return FALSE; }

protected:
    int m_sortColumn;     // -1 none
    BOOL m_sortAscending; // direction of the sort column
    BOOL m_sortArrow;     // the sort arrow is shown
};

class CODListHeader : public CODListHeaderBase
{
public:
    // Writes the minimum and maximum width of the header item's extended record.
    void SetItemWidthLimits(int item, int minWidth, int maxWidth);

protected:
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
