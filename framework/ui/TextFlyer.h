// CTextFlyer: short notice lines that rise over the parent window and vanish. Up to ten fly at
// once and ten more wait; a waiting text starts when the text before it has risen by more
// than its height and a bit. The flyer is a hidden child whose timer (13528, every 100 ms)
// moves the texts and invalidates the parent where they were and are; the parent paints them
// with DrawItems in its WM_PAINT.
#pragma once

#include <afxwin.h>

#include "TextFlyModel.h"

#define VN_FLY_TIMER 13528

// One flying text: its rendered picture and where it is.
class CTextFlyItem
{
public:
    CTextFlyItem();
    ~CTextFlyItem();

    // Renders text in font with the two colours (the text, and its shadow) and starts it
    // centred on x at startPct of the parent's client height. FALSE when it cannot render.
    BOOL Setup(CWnd* pParent, const char* text, HFONT font, COLORREF text1, COLORREF text2, int x, int startPct,
               int endPct, int durationMs);
    // One tick: moves and invalidates the parent over the old and new place.
    void Step();
    // Draws the text at its place, leaving the parent's pixels around its letters.
    void Draw(HDC dc) const;

    BOOL IsDone() const { return m_motion.IsDone(); }
    BOOL IsReady() const { return m_motion.IsReady(); }
    const RECT& Rect() const { return m_rc; }
    const RECT& StartRect() const { return m_rcStart; }
    const CTextFlyMotion& Motion() const { return m_motion; }

private:
    void Free();

    CTextFlyMotion m_motion;
    RECT m_rc, m_rcPrev, m_rcStart;
    HWND m_hParent;
    HBITMAP m_hBitmap;  // the text on the key colour
};

class CTextFlyer : public CWnd
{
public:
    CTextFlyer();
    ~CTextFlyer() override;

    // The flyer's hidden child window of pParent.
    BOOL Create(CWnd* pParent, UINT nID);

    // Where texts fly: the horizontal centre, and the start and end heights in percent of the
    // parent's client height. Duration 0 or less: 7000 ms. A colour of -1: yellow text, black
    // shadow.
    void SetPlace(int x, int startPct, int endPct);
    void SetDuration(int ms) { m_nDuration = ms; }
    void SetColors(COLORREF text1, COLORREF text2);

    // FALSE for NULL or an empty text; otherwise Enqueue.
    BOOL AddText(const char* text);
    // FALSE when the queue is full; else queued (cut to 255 bytes) and Next.
    BOOL Enqueue(const char* text);
    // Starts the waiting text when the text before it is ready; the text leaves its slot
    // only when it started.
    void Next();
    // Starts text on the current item now; FALSE while that item still flies.
    BOOL Start(const char* text);

    // Every flying text, for the parent's WM_PAINT.
    void DrawItems(HDC dc) const;

    const CTextFlyItem& GetItem(int i) const { return m_items[i]; }
    int GetWaitingCount() const { return m_queue.Count(); }
    BOOL IsFlying() const;

protected:
    afx_msg void OnTimer(UINT nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    void MakeFont();

    CTextFlyItem m_items[VN_FLY_SLOTS];
    int m_nCurrent;
    CTextFlyQueue m_queue;
    int m_nStartX, m_nStartPct, m_nEndPct;
    int m_nDuration;
    COLORREF m_clr1, m_clr2;
    CFont m_font;
};
