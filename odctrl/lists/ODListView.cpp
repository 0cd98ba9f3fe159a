// CODListView: its list control, made in the container at the first initial update.
#include "ODListView.h"

IMPLEMENT_DYNCREATE(CODListView, CODContainerView)

CODListView::CODListView() {}

CODListView::~CODListView()
{
    if (m_list.m_hWnd != NULL)
        m_list.DestroyWindow();
}

BOOL CODListView::CreateInner(DWORD style, const RECT& rect)
{
    return m_list.Create(style, rect, &m_container, 0);
}
