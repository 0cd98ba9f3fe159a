// CODContainerView: the container and its inner control made at the first initial update.
#include "ODContainerView.h"

// Builds a container with one inner control at the view's first initial update and keeps both
// fitted to the client area. PreCreateWindow must run first, since it saves the style for the
// inner control.
IMPLEMENT_DYNAMIC(CODContainerView, CView)

BEGIN_MESSAGE_MAP(CODContainerView, CView)
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CODContainerView::CODContainerView() : m_created(FALSE), m_innerStyle(0) {}

CODContainerView::~CODContainerView()
{
    if (m_container.m_hWnd != NULL)
        m_container.DestroyWindow();
}

BOOL CODContainerView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CView::PreCreateWindow(cs))
        return FALSE;
    // The high word holds general window bits such as WS_CHILD, which OnInitialUpdate adds itself:
    // 0x50000005 leaves 0x0005.
    m_innerStyle = cs.style & 0xFFFF;
    return TRUE;
}

void CODContainerView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    // A framework may update the same view again for a new document; the controls are kept then.
    if (m_created || !OwnsInner())
        return;
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    if (!m_container.Create(client, this, 0, WS_CHILD | WS_VISIBLE))
        AfxThrowMemoryException();
    if (!CreateInner(m_innerStyle | WS_CHILD | WS_VISIBLE | WS_TABSTOP, client))
        AfxThrowMemoryException();
    m_container.m_child = GetInner();
    // Set last, so that sizing and focus messages during the creation leave the half-made parts
    // alone.
    m_created = TRUE;
}

void CODContainerView::OnDraw(CDC*) {}

void CODContainerView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    if (m_created && m_container.m_hWnd != NULL) {
        m_container.MoveWindow(0, 0, cx, cy, FALSE);
        m_container.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

void CODContainerView::OnSetFocus(CWnd*)
{
    CWnd* inner = GetInner();
    if (m_created && inner != NULL && inner->m_hWnd != NULL)
        inner->SetFocus();
}

BOOL CODContainerView::OnEraseBkgnd(CDC*) { return TRUE; }
