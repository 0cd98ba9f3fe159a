// CODListView: the container and its list control made at the first initial update.
#include "ODListView.h"

IMPLEMENT_DYNCREATE(CODListView, CView)

BEGIN_MESSAGE_MAP(CODListView, CView)
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CODListView::CODListView() : m_created(FALSE), m_listStyle(0) {}

CODListView::~CODListView()
{
    if (m_list.m_hWnd != NULL)
        m_list.DestroyWindow();
    if (m_container.m_hWnd != NULL)
        m_container.DestroyWindow();
}

BOOL CODListView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CView::PreCreateWindow(cs))
        return FALSE;
    m_listStyle = cs.style & 0xFFFF;
    return TRUE;
}

void CODListView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    if (m_created || GetListCtrl() != &m_list)
        return;
    const DWORD style = m_listStyle | WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    if (!m_container.Create(client, this, 0, WS_CHILD | WS_VISIBLE))
        AfxThrowMemoryException();
    if (!m_list.Create(style, client, &m_container, 0))
        AfxThrowMemoryException();
    m_container.m_child = &m_list;
    m_created = TRUE;
}

void CODListView::OnDraw(CDC*) {}

void CODListView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    if (m_created && m_container.m_hWnd != NULL) {
        m_container.MoveWindow(0, 0, cx, cy, FALSE);
        m_container.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

void CODListView::OnSetFocus(CWnd*)
{
    if (m_created && m_list.m_hWnd != NULL)
        m_list.SetFocus();
}

BOOL CODListView::OnEraseBkgnd(CDC*) { return TRUE; }
