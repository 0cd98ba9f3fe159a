// CODListView: a view whose whole client area is a scroll-bar container holding one
// CODListCtrl, the list counterpart of CODScrollView.
#pragma once

#include "ODContainerView.h"
#include "ODListCtrl.h"

class CODListView : public CODContainerView
{
    DECLARE_DYNCREATE(CODListView)
public:
    CODListView();
    ~CODListView() override;

    virtual CODListCtrl* GetListCtrl() { return &m_list; }

protected:
    BOOL CreateInner(DWORD style, const RECT& rect) override;
    CWnd* GetInner() override { return &m_list; }
    BOOL OwnsInner() override { return GetListCtrl() == &m_list; }

    CODListCtrl m_list;  // the container's child
};
