// CODScrollCtrl: a child window that scrolls a drawing larger than itself (mapping mode,
// total, page and line sizes, scale-to-fit, bar visibility, the wheel). Inside a
// CSBContainerWnd every scroll-bar call goes to the container's owner-drawn bars; elsewhere to
// the window's own bars. Paints through an off-screen buffer into OnDraw.
#pragma once

#include "ODNcMgrWnd.h"

class CMouseAnchorWnd;
class CODScrollBarCtrl;
class CSBContainerWnd;

// Sent to the parent by UpdateBars: lParam a RECT* the parent may fill with the client
// rectangle to use (non-zero result).
#ifndef WM_RECALCPARENT
#define WM_RECALCPARENT 0x0368
#endif
#define OD_MM_SCALETOFIT (-1)

class CODScrollCtrl : public CODNcMgrWnd
{
    DECLARE_DYNAMIC(CODScrollCtrl)
public:
    CODScrollCtrl();
    ~CODScrollCtrl() override;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Sizes and positions
    void SetScrollSizes(int mapMode, SIZE total, const SIZE& page, const SIZE& line);
    void SetScaleToFitSize(SIZE total);
    POINT GetScrollPosition();
    void ScrollToPosition(POINT pt);
    SIZE GetTotalSize() const { return m_totalLog; }
    SIZE GetDeviceTotal() const { return m_totalDev; }
    SIZE GetPageSize() const { return m_pageDev; }
    SIZE GetLineSize() const { return m_lineDev; }
    void UpdateBars();

    // Scroll-bar calls: the container's bars when the parent is one, else the own bars.
    int GetScrollPos(int bar);
    int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
    void GetScrollRange(int bar, int* min, int* max);
    BOOL GetScrollInfo(int bar, SCROLLINFO* info, UINT mask = SIF_ALL);
    BOOL SetScrollInfo(int bar, SCROLLINFO* info, BOOL redraw = TRUE);
    void ShowScrollBar(int bar, BOOL show = TRUE);
    int GetScrollBarSize(int bar);
    CSBContainerWnd* GetContainer() const;
    static UINT GetWheelScrollLines();

    void SetRedraw(BOOL redraw) override;
    // type 0: the window rectangle around a client rectangle (the client edge left out); 1:
    // around the outside, widened by the bars the total needs.
    void CalcWindowRect(LPRECT rect, UINT type = 0) override;

    // Overridables
    virtual CODScrollBarCtrl* GetScrollBar(int bar);
    virtual void OnDraw(CDC* dc);
    virtual const char* GetWindowClassName() const { return "ODScrollCtrl"; }
    virtual SIZE GetWheelScrollDistance(SIZE distance, BOOL horizontal, BOOL vertical);
    virtual BOOL OnScroll(UINT codes, UINT pos, BOOL doScroll);
    virtual BOOL OnScrollBy(SIZE delta, BOOL doScroll);

    // The anchor window of automatic scrolling: owned, deleted on the next middle press.
    void SetAnchorWnd(CMouseAnchorWnd* anchor);
    CMouseAnchorWnd* GetAnchorWnd() const { return m_anchor; }
    // Forgets the anchor window without deleting it (it is taking itself away).
    void ReleaseAnchorWnd() { m_anchor = NULL; }

    // Paints the client area rect into dc (WM_PAINT and WM_PRINTCLIENT).
    void Paint(HDC dc, const RECT& area);

    BOOL m_paint;         // painting happens only while this and the redraw flag are set
    BOOL m_scrollWindow;  // scrolling moves the pixels with ScrollWindow first

protected:
    static void RegisterClassName(const char* name);

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg LRESULT HandleMButtonDown(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL DoMouseWheel(UINT flags, short delta);
    bool HasBar(int bar);

    int m_mapMode;        // a DC mapping mode, OD_MM_SCALETOFIT, 0 before the first sizes
    SIZE m_totalLog;      // logical units
    SIZE m_totalDev;      // device units
    SIZE m_pageDev;
    SIZE m_lineDev;
    BOOL m_inUpdate;      // UpdateBars is running: re-entry does nothing
    CMouseAnchorWnd* m_anchor;  // owned, NULL none
};
