// CODListCtrl: mouse, keys, focus, scrolling, the header's notifications and the selection.
#include "ODListCtrl.h"

void CODListCtrl::OnLButtonDown(UINT, CPoint) { Default(); }
void CODListCtrl::OnRButtonDown(UINT, CPoint) { Default(); }
void CODListCtrl::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CODListCtrl::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CODListCtrl::OnMouseWheel(UINT, short, CPoint) { return (BOOL)Default(); }
void CODListCtrl::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CODListCtrl::OnChar(UINT, UINT, UINT) { Default(); }
void CODListCtrl::OnSetFocus(CWnd*) { Default(); }
void CODListCtrl::OnKillFocus(CWnd*) { Default(); }
UINT CODListCtrl::OnGetDlgCode() { return (UINT)Default(); }
void CODListCtrl::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CODListCtrl::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }

BOOL CODListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return CWnd::OnNotify(wParam, lParam, result);
}

// Three lines a wheel notch.
UINT CODListCtrl::GetMouseScrollLines() { return 3; }

// Shows no tip.
void CODListCtrl::ShowTextTip(int, int, const RECT&) {}

// Selects nothing.
void CODListCtrl::SelectRange(int, int, BOOL, BOOL, BOOL, BOOL) {}

// Sets no scroll bar.
void CODListCtrl::UpdateScrollBars() {}

// Scrolls nothing.
void CODListCtrl::EnsureVisible(int, BOOL) {}

// Scrolls nothing.
void CODListCtrl::EnsureColumnVisible(int) {}
