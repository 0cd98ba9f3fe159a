// CODTabCtrl: the library's tab control on the system's: the page area and the tabs painted
// in theme colours, unselected tabs from the last to the first and the selected one last so
// that it overlaps its neighbours; vertical tabs with upward text; the scroll arrows of a tab
// row that does not fit drawn from the theme's pictures.
#pragma once

#include "afxcmn.h"

#include "ODTabCtrlDefaults.h"
#include "ODTheme.h"

class CSurface16;

// The system's scroll arrows of the tab row, drawn from the theme's "Flip" pictures.
class CODTabSpin : public CWnd
{
public:
    CODTabSpin();
    ~CODTabSpin() override;
    // The theme's arrow pictures for a vertical or horizontal row, over background.
    void LoadPictures(BOOL vertical, COLORREF background);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CSurface16* m_pictures[4];  // first out, first in, second out, second in; may be empty
    int m_pressed;              // 0 first, 1 second, -1 none
    COLORREF m_background;      // around the pictures (the tab control's background)
};

class CODTabCtrl : public CTabCtrl
{
    DECLARE_DYNCREATE(CODTabCtrl)
public:
    CODTabCtrl();
    ~CODTabCtrl() override;

    // Operations
    void ApplyTheme();
    void SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_colorBk; }
    BOOL IsSpinSubclassed() const { return m_spinSubclassed; }

    // Overridables, in slot order: a tab, the page area, a tab's border.
    virtual void DrawTab(LPDRAWITEMSTRUCT dis);
    virtual void DrawPage(LPDRAWITEMSTRUCT dis);
    virtual void DrawTabBorder(LPDRAWITEMSTRUCT dis);

protected:
    void PreSubclassWindow() override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(CDC* dc);

    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg LRESULT OnInsertItemA(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void SubclassSpin();

    COLORREF m_colorBk;         // the whole client area (button face unless set)
    COLORREF m_colorBorder;     // frame of the page and the tabs
    COLORREF m_colorSelTab;     // selected tab and the page
    COLORREF m_colorBackTab;    // other tabs
    COLORREF m_colorTabText;    // selected tab's text
    COLORREF m_colorBackTabText;  // other tabs' text
    CSurface16* m_pageImage;    // DefBkImage, owned; may be empty
    LOGFONT m_font;             // tab texts
    BOOL m_spinSubclassed;      // the arrows' window has been taken over
    CODTabSpin m_spin;          // takes it over
};
