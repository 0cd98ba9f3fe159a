// CODProgress: the library's themed progress bar: a range with a position (clamped; or, in
// growing mode, a segment that travels along the bar and wraps), drawn as a gradient bar or
// as blocks over a background, with a frame, pictures from the theme and text over the bar.
#pragma once

#include "afxwin.h"

#include "ODImage.h"
#include "ODProgressBlockDefaults.h"
#include "ODProgressDefaults.h"
#include "ODRangeModel.h"
#include "ODTheme.h"

enum {
    ODPRGS_VERTICAL = 0x0004,     // style: fills upwards
    ODPRGS_GROWING = ODPRG_GROWING,
    ODPRGS_FLIPPED = ODPRG_FLIPPED,
    ODPRG_TIMER_BK = 1,           // timers of the animated pictures
    ODPRG_TIMER_BAR = 3,
    ODPRG_TIMER_GROW = 4,
    ODPRG_TIMER_BLOCK = 5,
};

class CODProgress : public CWnd
{
    DECLARE_DYNCREATE(CODProgress)
public:
    CODProgress();
    ~CODProgress() override;

    // Operations
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int SetPos(int pos);            // the old position
    int OffsetPos(int delta);       // the old position
    int StepIt();                   // OffsetPos(step)
    int SetStep(int step);          // the old step
    void SetRange(int minimum, int maximum);
    void GetRange(int* minimum, int* maximum) const;
    int GetPos() const { return m_range.pos; }
    void SetSegmentLength(int length);   // growing mode
    int GetSegmentStart() const { return m_range.segStart; }
    // Changes the style copy and the window's style and repaints.
    void ModifyStyle(DWORD remove, DWORD add);
    DWORD GetStyleCopy() const { return m_style; }
    BOOL IsHovered() const { return m_hover; }
    void ApplyTheme();
    // Clips painting to region (client coordinates, owned from now on); NULL: none.
    void SetClipRegion(HRGN region);

    // Overridables
    virtual void OnPosChanged(int pos);
    virtual BOOL OnPosChanging(int oldPos, int newPos);  // FALSE keeps the old position
    virtual void DrawBar(CDC* dc, const RECT& rect);
    virtual void DrawText(CDC* dc, const RECT& rect);
    virtual void DrawBackground(CDC* dc, const RECT& rect);

protected:
    void PreSubclassWindow() override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(CDC* dc);

    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTimer(UINT id);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

private:
    int Move(long long target, BOOL force);
    int Offset(long long delta);
    int Grow(long long delta, BOOL relative);
    RECT BarRect(const RECT& inside) const;  // the filled part (growing: the segment)
    void DrawBlocks(CDC* dc, const RECT& inside, const RECT& filled);
    void LoadPictures();

    DWORD m_style;               // copy of the window style (ODPRGS_ bits)
    ODProgressRange m_range;     // range, position, step, segment
    BOOL m_hover;                // the mouse is over the bar
    BOOL m_tracking;             // TME_LEAVE asked for
    CODImage m_background;       // BkImg / VertBkImg, timer 1
    CODImage m_bar;              // BarImg / VertBarImg, timer 3
    CODImage m_grow;             // GrowImg / VertGrowImg, timer 4
    CODImage m_block;            // BlockImg / VertBlockImg, timer 5
    HRGN m_clip;                 // owned, NULL
    CODThemeProp<COLORREF> m_colorBk, m_colorText, m_colorTextOnBar, m_colorBarStart, m_colorBarEnd,
        m_colorBorder, m_colorBlockEdge, m_colorBlockFace;
    CODThemeProp<int> m_borderWidth, m_prgMode, m_bkMode, m_blockCount, m_blockSpace, m_blockFill;
};
