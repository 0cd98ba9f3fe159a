// CODNcMgrWnd: the common base window of the combo boxes, their drop-downs, the scroll-bar
// container and the scroll controls: a one-pixel frame in the theme's border colour, the
// library's window properties, theme changes, a background picture and a redraw switch that
// also reaches the bars of an enclosing scroll-bar container.
#pragma once

#include <afxwin.h>

#include "ODNcMgrWndDefaults.h"

class CSurface16;

class CODNcMgrWnd : public CWnd
{
    DECLARE_DYNAMIC(CODNcMgrWnd)
public:
    CODNcMgrWnd();
    ~CODNcMgrWnd() override;

    // Operations
    virtual void SetRedraw(BOOL redraw);
    void ApplyTheme();
    void DrawBackground(CDC* dc, const RECT* rect);
    void SetBorderColor(COLORREF color);

    // Accessors
    BOOL GetRedraw() const { return m_redraw; }
    COLORREF GetBorderColor() const { return m_borderColor; }
    CSurface16* GetBackground() const { return m_background; }
    void SetBackgroundMode(int mode) { m_backgroundMode = mode; }

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnNcPaint();
    DECLARE_MESSAGE_MAP()

    COLORREF m_borderColor;   // the frame's colour
    BOOL m_borderColorSet;    // set by the program: theme changes keep it
    BOOL m_redraw;            // 0: nothing is painted, not even the frame
    CSurface16* m_background; // owned, empty until a subclass fills it
    int m_backgroundMode;     // ODDrawBitmap mode: 1 unscaled, 3 tiled, else stretched
};

// 1 when the window's run-time class is exactly CSBContainerWnd.
extern "C" BOOL __stdcall IsSBContainerWnd(CWnd* window);
