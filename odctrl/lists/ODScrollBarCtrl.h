// CODScrollBarCtrl: the library's own scroll bar window (class "ODScrollBarCtrl"): arrows,
// track and thumb drawn classically or from a skin picture, reporting scrolling to its parent
// with WM_HSCROLL / WM_VSCROLL (wParam = code | position << 16, lParam 0) like the system's
// bar; the parent sets the new position.
#pragma once

#include <afxwin.h>

#include "ScrollBarModel.h"

class CSurface16;

// What DrawPart draws.
enum
{
    SBPART_FIRSTARROW = 0,
    SBPART_SECONDARROW = 1,
    SBPART_PAGEBEFORE = 2,
    SBPART_PAGEAFTER = 3,
    SBPART_NONE = 4,
    SBPART_THUMB = 5,
    SBPART_SIZEBOX = 6,      // grip at the right
    SBPART_SIZEBOXLEFT = 7,  // grip at the left
    SBPART_BACKGROUND = 8,
};
enum
{
    SBSTATE_PRESSED = 1,
    SBSTATE_HOT = 2,
    SBSTATE_DISABLED = 4,
};
// Timers of the auto-repeat: the first delay, then the repeat.
enum
{
    SBTIMER_REPEAT = 3,      // every 50 ms
    SBTIMER_DELAY = 5,       // once, 430 ms after the button went down
};
// The focus-loss notification's code, sent as WM_COMMAND to the parent.
enum { SBN_KILLFOCUS = 10 };

struct ScrollBarDrawPart
{
    CDC* dc;
    RECT rect;
    int part;    // SBPART_*
    int state;   // SBSTATE_* bits
};

class CODScrollBarCtrl : public CWnd
{
    DECLARE_DYNAMIC(CODScrollBarCtrl)
public:
    CODScrollBarCtrl();
    ~CODScrollBarCtrl() override;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Scroll information, as the system's bar keeps it
    BOOL SetScrollInfo(const SCROLLINFO* info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(SCROLLINFO* info, UINT mask = SIF_ALL);
    void SetRange(int min, int max, BOOL redraw = TRUE);
    void GetRange(int* min, int* max) const { m_model.GetRange(min, max); }
    void SetPage(int page, BOOL redraw = TRUE);
    int SetPos(int pos, BOOL redraw = TRUE);
    int GetPos() const { return m_model.GetPos(); }
    int SetTrackPos(int pos, BOOL redraw = TRUE);
    int GetTrackPos() const { return m_model.GetTrackPos(); }

    // Look
    void SetArrowSize(int pixels) { m_model.SetArrowSize(pixels); }
    int GetArrowSize() const { return m_model.GetArrowSize(); }
    void SetMinThumbSize(int pixels) { m_model.SetMinThumbSize(pixels); }
    void SetThumbSize(int mode, int size) { m_model.SetThumbSize(mode, size); }
    void SetBkColor(COLORREF color);
    void SetThumbColor(COLORREF color);
    void SetHotTrack(COLORREF hot, int unused, BOOL enable);
    void EnableBar(BOOL enable);
    BOOL ShowWindow(int show);
    void SetRedraw(BOOL redraw) { m_redraw = redraw; }
    BOOL SetSkinImage(BOOL deleteSource, HBITMAP bitmap);
    void SetSkinMargins(int w, int h, int v, int l);
    void ApplyTheme();

    // Accessors
    BOOL IsShown() const { return m_shown; }
    BOOL GetRedraw() const { return m_redraw; }
    BOOL IsVertical() const { return m_orientation == 0; }
    const CScrollBarModel& GetModel() const { return m_model; }
    CSurface16* GetSkin() const { return m_skin; }
    int HitTest(int x, int y) const;
    // The parts' places in the current client rectangle.
    void GetGeometry(ScrollBarGeometry* out, bool atTrack) const;

    // Overridables
    virtual void DrawPart(ScrollBarDrawPart* part);
    // Composes every part into dc over the client rectangle (WM_PAINT and WM_PRINTCLIENT).
    void Paint(CDC* dc);

protected:
    void PreSubclassWindow() override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnTimer(UINT id);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hit, UINT message);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnKillFocus(CWnd* newWnd);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnCaptureChanged(CWnd* wnd);
    DECLARE_MESSAGE_MAP()

private:
    void Report(UINT code);
    void Step(const POINT* at);  // at: where the button went down; NULL: the cursor
    void Repaint();
    void DrawClassic(ScrollBarDrawPart* part);
    void DrawSkinned(ScrollBarDrawPart* part);
    int PartState(int part, const ScrollBarGeometry& g) const;

    struct Cell
    {
        int x, y, w, h;
    };

    BOOL m_shown;              // the show state last given through ShowWindow
    COLORREF m_bkColor;        // background
    COLORREF m_thumbColor;     // thumb
    COLORREF m_hotThumbColor;  // thumb under the cursor
    int m_hotUnused;           // stored by SetHotTrack, never read
    BOOL m_hotTrack;           // parts under the cursor are drawn hot
    BOOL m_pagePressed;        // a track part is held
    int m_orientation;         // 0 vertical, 1 horizontal, -1 until created
    CScrollBarModel m_model;   // range, page, positions, thumb size
    BOOL m_firstPressed;       // first arrow shows pressed
    BOOL m_secondPressed;      // second arrow shows pressed
    BOOL m_thumbDragged;       // the thumb is being dragged
    BOOL m_buttonDown;         // the left button went down on a part
    BOOL m_hoverTracking;      // a leave notification was requested
    BOOL m_cursorInside;       // the cursor was inside during the last move with the button down
    int m_pressedPart;         // hit code of the held part, -1 none
    int m_dragOffset;          // cursor minus thumb start when the drag began (16-bit)
    POINT m_dragCursor;  // the cursor during a drag, client coordinates (the bar has the capture)
    int m_lastHot;             // hit code last under the cursor, -1 none
    BOOL m_redraw;             // 0: nothing is painted
    BOOL m_paintAtTrack;       // the thumb stands at the track position (SetTrackPos asked)
    CSurface16* m_skin;        // skin picture; owned; empty: classic look
    Cell m_cells[2][3][8];     // [vertical?][normal, hot, pressed][part] in the skin
    Cell m_sizeBox[2];         // parts 6 and 7
    int m_skinW, m_skinH, m_skinV, m_skinL;          // skin sizes
    int m_halfW, m_halfH, m_halfV, m_halfL;          // each one's half, rounded up
};
