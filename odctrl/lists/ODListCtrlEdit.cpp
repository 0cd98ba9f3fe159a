// CODListCtrl: in-place editing and sorting.
#include "ODListCtrl.h"

// Edits nothing.
BOOL CODListCtrl::EditLabel(int, int, UINT) { return FALSE; }

// Closes the editor window and forgets it.
void CODListCtrl::EndEdit(BOOL, ODNMLVEDIT*)
{
    if (m_editWnd != NULL)
        ::PostMessageA(m_editWnd, WM_CLOSE, 0, 0);
    m_editWnd = NULL;
}

// Every pair compares equal.
int CODListCtrl::CompareItems(int, int, int, int) { return 0; }

// Every pair compares equal.
int CODListCtrl::CompareItemRecords(const ODLVITEM*, const ODLVITEM*) { return 0; }

// Sorts nothing.
void CODListCtrl::QuickSort(int, int, int, BOOL) {}

// Sorts nothing.
void CODListCtrl::SortChildren(int, ODListTreeNode*, BOOL, BOOL) {}
