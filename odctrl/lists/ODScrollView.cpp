// CODScrollView: its scroll control, made in the container at the first initial update.
#include "ODScrollView.h"

IMPLEMENT_DYNCREATE(CODScrollView, CODContainerView)

CODScrollView::CODScrollView() {}

CODScrollView::~CODScrollView()
{
    if (m_ctrl.m_hWnd != NULL)
        m_ctrl.DestroyWindow();
}

BOOL CODScrollView::CreateInner(DWORD style, const RECT& rect)
{
    return m_ctrl.Create(style, rect, &m_container, 0);
}
