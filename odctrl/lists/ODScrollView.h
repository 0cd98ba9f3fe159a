// CODScrollView: a view whose whole client area is a scroll-bar container holding one
// CODScrollCtrl, so that a view's drawing scrolls with the library's owner-drawn bars.
#pragma once

#include "ODContainerView.h"
#include "ODScrollCtrl.h"

class CODScrollView : public CODContainerView
{
    DECLARE_DYNCREATE(CODScrollView)
public:
    CODScrollView();
    ~CODScrollView() override;

    virtual CODScrollCtrl* GetScrollCtrl() { return &m_ctrl; }

protected:
    BOOL CreateInner(DWORD style, const RECT& rect) override;
    CWnd* GetInner() override { return &m_ctrl; }

    CODScrollCtrl m_ctrl;  // the container's child
};
