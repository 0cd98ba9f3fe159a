// CODContainerView: what the scroll view and the list view share: a view whose whole client
// area is a scroll-bar container holding one inner control, made at the first initial update,
// resized with the view and given the view's focus.
#pragma once

#include <afxwin.h>

#include "SBContainerWnd.h"

class CODContainerView : public CView
{
    DECLARE_DYNAMIC(CODContainerView)
public:
    CODContainerView();
    ~CODContainerView() override;

    CSBContainerWnd* GetContainer() { return &m_container; }
    BOOL IsCreated() const { return m_created; }

    // The low 16 bits of the view's style become the inner control's style.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Makes the container and the inner control inside it, once; a failure raises the memory
    // exception.
    void OnInitialUpdate() override;

protected:
    // Creates the inner control with style over rect as a child of the container; FALSE when
    // the window cannot be made.
    virtual BOOL CreateInner(DWORD style, const RECT& rect) = 0;
    // The inner control (its window may not exist yet).
    virtual CWnd* GetInner() = 0;
    // FALSE when an override of the view's accessor gives another control: nothing is made.
    virtual BOOL OwnsInner() { return TRUE; }

    // Draws nothing: the inner control paints.
    void OnDraw(CDC* dc) override;

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* old);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

    BOOL m_created;               // the container and the inner control exist
    CSBContainerWnd m_container;  // fills the client area
    DWORD m_innerStyle;           // the inner control's style: the view's low 16 style bits
};
