// CBmpFrameButton: the four-state bitmap button of the bitmap-framed dialogs. Its picture
// holds the normal, hot, pressed and disabled states side by side, a quarter each; the window
// text is drawn over it in 9-point "宋体". A press released over it tells the parent as a
// button does (BN_CLICKED).
#pragma once

#include <afxwin.h>

class CBmpFrameButton : public CButton
{
    DECLARE_DYNAMIC(CBmpFrameButton)

public:
    enum
    {
        STATE_NORMAL,
        STATE_HOT,
        STATE_PRESSED,
        STATE_DISABLED
    };

    CBmpFrameButton();
    ~CBmpFrameButton() override;

    // operations
    // Takes the four-state picture (owned from now on; NULL: none) and repaints.
    void SetFrameBitmap(HBITMAP bitmap);
    // Paints the state and the text on dc, client coordinates.
    void Paint(CDC& dc);

    // accessors
    int GetDrawState() const;
    BOOL IsHot() const { return m_bHot; }
    BOOL IsPressed() const { return m_bPressed; }

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

    BOOL Inside(CPoint point) const;

    HBITMAP m_hBitmap;  // the four states side by side; owned, NULL none
    BOOL m_bHot;        // the cursor is over the button
    BOOL m_bPressed;    // the left button went down on it and is not yet up
    BOOL m_bCaptured;   // this button holds the mouse capture
    CFont m_font;       // 9-point 宋体, made on first paint
};
