// CBmpFrameDlg: a dialog framed by bitmaps instead of the system's frame: four corners and
// four edges drawn in the non-client area, a tiled client background, a caption to drag by
// and a close button of its own (normal, hot and pressed states).
#pragma once

#include <afxwin.h>

class CBmpFrameDlg : public CDialog
{
public:
    // The frame bitmaps, in the order of their resource numbers.
    enum {
        FRAME_TOP_LEFT,
        FRAME_TOP,
        FRAME_TOP_RIGHT,
        FRAME_LEFT,
        FRAME_RIGHT,
        FRAME_BOTTOM_LEFT,
        FRAME_BOTTOM,
        FRAME_BOTTOM_RIGHT,
        FRAME_BACKGROUND,
        FRAME_CLOSE,
        FRAME_BITMAPS
    };

    explicit CBmpFrameDlg(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    ~CBmpFrameDlg() override;

    // Draws the frame and the close button on the window's device context.
    virtual void DrawFrame();
    // The same on dc, in window coordinates.
    virtual void PaintFrame(HDC dc);

    // In window coordinates of a window cx x cy.
    CRect GetCloseButtonRect(int cx, int cy) const;
    CRect GetCaptionRect(int cx) const;
    CRect GetInnerRect(int cx, int cy) const;

    BOOL IsCloseHot() const { return m_bCloseHot; }
    BOOL IsClosePressed() const { return m_bClosePressed; }

protected:
    void FreeFrameBitmaps();
    BOOL FrameLoaded() const;
    CSize WindowSize() const;
    CPoint ToWindow(CPoint screen) const;
    void SetCloseState(BOOL bHot, BOOL bPressed);

    BOOL OnInitDialog() override;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnDestroy();
    afx_msg UINT OnNcHitTest(CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonUp(UINT nHitTest, CPoint point);
    afx_msg void OnNcRButtonUp(UINT nHitTest, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    HBITMAP m_hFrame[FRAME_BITMAPS];  // owned
    CSize m_frameSize[FRAME_BITMAPS];
    BOOL m_bCloseHot;
    BOOL m_bClosePressed;
};
