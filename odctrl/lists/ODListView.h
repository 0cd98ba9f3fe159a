// CODListView: a view whose whole client area is a scroll-bar container holding one
// CODListCtrl, the list counterpart of CODScrollView.
#pragma once

#include <afxwin.h>

#include "ODListCtrl.h"
#include "SBContainerWnd.h"

class CODListView : public CView
{
    DECLARE_DYNCREATE(CODListView)
public:
    CODListView();
    ~CODListView() override;

    virtual CODListCtrl* GetListCtrl() { return &m_list; }
    CSBContainerWnd* GetContainer() { return &m_container; }
    BOOL IsCreated() const { return m_created; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Makes the container and the list control inside it, once.
    void OnInitialUpdate() override;

protected:
    // Draws nothing: the list control paints.
    void OnDraw(CDC* dc) override;

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* old);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

    BOOL m_created;               // the container and the list exist
    CSBContainerWnd m_container;  // fills the client area
    CODListCtrl m_list;           // the container's child
    DWORD m_listStyle;            // the list's style: the view's low 16 style bits
};
