// CODScrollView: a view whose whole client area is a scroll-bar container holding one
// CODScrollCtrl, so that a view's drawing scrolls with the library's owner-drawn bars.
#pragma once

#include <afxwin.h>

#include "ODScrollCtrl.h"
#include "SBContainerWnd.h"

class CODScrollView : public CView
{
    DECLARE_DYNCREATE(CODScrollView)
public:
    CODScrollView();
    ~CODScrollView() override;

    virtual CODScrollCtrl* GetScrollCtrl() { return &m_ctrl; }
    CSBContainerWnd* GetContainer() { return &m_container; }
    BOOL IsCreated() const { return m_created; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Makes the container and the control inside it, once.
    void OnInitialUpdate() override;

protected:
    // Draws nothing: the inner control paints.
    void OnDraw(CDC* dc) override;

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* old);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

    BOOL m_created;              // the container and the control exist
    CSBContainerWnd m_container; // fills the client area
    CODScrollCtrl m_ctrl;        // the container's child
    DWORD m_innerStyle;          // the control's style: the view's low 16 style bits
};
