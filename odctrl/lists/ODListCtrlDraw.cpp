// CODListCtrl: painting. WM_PAINT and WM_PRINTCLIENT both draw through DrawItems.
#include "ODListCtrl.h"

void CODListCtrl::OnPaint()
{
    CPaintDC dc(this);
    DrawItems(&dc);
}

BOOL CODListCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

LRESULT CODListCtrl::OnPrintClient(WPARAM dc, LPARAM)
{
    CDC* cdc = CDC::FromHandle((HDC)dc);
    if (cdc != NULL)
        DrawItems(cdc);
    return 0;
}

// Fills the rows area with the background colour; draws no rows.
void CODListCtrl::DrawItems(CDC* dc)
{
    RECT clip;
    if (dc == NULL || dc->GetClipBox(&clip) == NULLREGION)
        return;
    DrawBackground(dc, clip, IsWindowEnabled() ? m_colors[ODLC_BACKGROUND] : m_colors[ODLC_3DFACE]);
}

void CODListCtrl::DrawBackground(CDC* dc, const RECT& rect, COLORREF color)
{
    HBRUSH brush = ::CreateSolidBrush(color);
    ::FillRect(dc->GetSafeHdc(), &rect, brush);
    ::DeleteObject(brush);
}

// Draws nothing.
void CODListCtrl::DrawRow(CDC*, const RECT&, const RECT&, int, ODLVITEM*, BOOL) {}

// Draws nothing.
void CODListCtrl::DrawCell(CDC*, const RECT&, ODLVITEM*) {}

// Draws nothing; no width.
int CODListCtrl::DrawCellImage(CDC*, const RECT&, const ODLVITEM*) { return 0; }

// Draws nothing; no width.
int CODListCtrl::DrawCellCheck(CDC*, const RECT&, const ODLVITEM*) { return 0; }

// Draws nothing; no width.
int CODListCtrl::DrawCellText(CDC*, const RECT&, const ODLVITEM*) { return 0; }

// Draws nothing; no width.
int CODListCtrl::DrawExpandBox(CDC*, int, int, int, BOOL) { return 0; }
