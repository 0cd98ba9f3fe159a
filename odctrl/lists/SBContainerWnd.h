// CSBContainerWnd: a child window holding one scrolled child and two owner-drawn bars (the
// horizontal one along the bottom, the vertical one at the right or, with WS_EX_LEFTSCROLLBAR,
// the left). The child makes its scroll-bar calls here; the bars' scrolling and the wheel go
// on to the child, the child's WM_COMMAND and WM_NOTIFY to the container's parent.
#pragma once

#include "ODNcMgrWnd.h"
#include "ODScrollBarCtrl.h"
#include "SBContainerDefaults.h"

enum
{
    SBC_HORZ_ID = 0xEA00,  // the horizontal bar's control id
    SBC_VERT_ID = 0xEA01,  // the vertical bar's
    SBC_BOTH = 3,          // nBar for both bars
};

class CSBContainerWnd : public CODNcMgrWnd
{
    DECLARE_DYNCREATE(CSBContainerWnd)
public:
    CSBContainerWnd();
    ~CSBContainerWnd() override;

    BOOL Create(const RECT& rect, CWnd* parent, UINT id, DWORD style);
    BOOL CreateScrollBars();

    // Scroll-bar calls of the child (nBar 0 horizontal, 1 vertical)
    virtual CODScrollBarCtrl* GetScrollBar(int nBar);
    int GetScrollPos(int nBar);
    int SetScrollPos(int nBar, int pos, BOOL redraw = TRUE);
    void GetScrollRange(int nBar, int* min, int* max);
    BOOL SetScrollInfo(int nBar, SCROLLINFO* info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(int nBar, SCROLLINFO* info, UINT mask = SIF_ALL);
    void ShowScrollBar(int nBar, BOOL show = TRUE);
    BOOL IsHorzBarVisible() const;
    BOOL IsVertBarVisible() const;
    void SetBarsRedraw(BOOL redraw);

    // Look of the bars
    void SetArrowSizes(int horizontal, int vertical);
    void SetMinSliderSizes(int horizontal, int vertical);
    void SetBarSizes(int vertWidth, int horzHeight);
    // nBar 0 or 1: that bar's result; 3 (both): 0. The bitmap is deleted in every case.
    BOOL SetScrollImage(int nBar, HBITMAP bitmap, BOOL unused);
    void SetSkinMargins(int nBar, int w, int h, int v, int l);
    void ApplyTheme();
    virtual void DrawSizeBox(CDC* dc, RECT* rect);

    // Data
    CWnd* m_child;  // the scrolled window; not owned

    int GetVertBarWidth() const { return m_vertWidth; }
    int GetHorzBarHeight() const { return m_horzHeight; }

protected:
    void PreSubclassWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    bool HasLiveChild() const;
    void LayOut(bool horzShown, bool vertShown, bool moveHidden);
    void PassScroll(UINT message);

    CODScrollBarCtrl m_horz;  // id 0xEA00
    CODScrollBarCtrl m_vert;  // id 0xEA01
    int m_vertWidth;          // pixels, 13
    int m_horzHeight;         // pixels, 13
    int m_horzArrow;          // pixels, 13
    int m_vertArrow;          // pixels, 13
    int m_lastWidth;          // -1 until the first WM_SIZE
    int m_lastHeight;
    BOOL m_createdByCreate;   // Create ran (PreSubclassWindow then makes no bars)
    BOOL m_passingWheel;      // a wheel message is being handed to the child
};
