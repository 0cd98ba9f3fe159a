// CODScrollView: the container and its scroll control made at the first initial update.
#include "ODScrollView.h"

IMPLEMENT_DYNCREATE(CODScrollView, CView)

BEGIN_MESSAGE_MAP(CODScrollView, CView)
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CODScrollView::CODScrollView() : m_created(FALSE), m_innerStyle(0) {}

CODScrollView::~CODScrollView()
{
    if (m_ctrl.m_hWnd != NULL)
        m_ctrl.DestroyWindow();
    if (m_container.m_hWnd != NULL)
        m_container.DestroyWindow();
}

BOOL CODScrollView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CView::PreCreateWindow(cs))
        return FALSE;
    m_innerStyle = cs.style & 0xFFFF;
    return TRUE;
}

void CODScrollView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    if (m_created)
        return;
    m_innerStyle |= WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    if (!m_container.Create(client, this, 0, WS_CHILD | WS_VISIBLE))
        AfxThrowMemoryException();
    if (!m_ctrl.Create(m_innerStyle, client, &m_container, 0))
        AfxThrowMemoryException();
    m_container.m_child = &m_ctrl;
    m_created = TRUE;
}

void CODScrollView::OnDraw(CDC*) {}

void CODScrollView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    if (m_created && m_container.m_hWnd != NULL) {
        m_container.MoveWindow(0, 0, cx, cy, FALSE);
        m_container.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

void CODScrollView::OnSetFocus(CWnd*)
{
    if (m_ctrl.m_hWnd != NULL)
        m_ctrl.SetFocus();
}

BOOL CODScrollView::OnEraseBkgnd(CDC*) { return TRUE; }
