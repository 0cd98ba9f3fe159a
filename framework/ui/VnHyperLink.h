// CVnHyperLink: a static control that draws its window text with link mark-up (VnLinkText.h)
// and opens a link when it is clicked. The message boxes show their message through it, so a
// server text can carry a clickable web address.
#pragma once

#include <afxwin.h>

#include <vector>

#include "VnLinkText.h"

#define VN_IDR_HANDCURSOR 29710          // resource of type "HANDCURSOR" in the resource library

// Measures with the font selected into the HDC given as ctx (a VnMeasureFn).
SIZE VnMeasureWithDC(void* hdc, const char* s, int n);

struct VnLinkRecord
{
    RECT rc;                                // caption in client coordinates
    char address[VN_LINK_ADDRESS_MAX + 1];  // NUL-terminated
};

class CVnHyperLink : public CStatic
{
public:
    CVnHyperLink();
    ~CVnHyperLink() override;

    // Accessors
    int GetLinkCount() const { return int(m_links.size()); }
    const VnLinkRecord* GetLink(int i) const;  // null outside 0 .. count-1
    HCURSOR GetHandCursor() const { return m_hHand; }
    BOOL IsHovering() const { return m_bHover; }

protected:
    // Paints the text into dc (a copy of the client area) and refreshes the link table.
    void Draw(CDC& dc);
    void LoadHandCursor();
    int LinkAt(POINT client) const;  // -1 when no link is there
    void EndHover();

    // Message handlers
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg UINT OnNcHitTest(CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    COLORREF m_crText;                  // plain text, black
    COLORREF m_crLink;                  // link captions and their underline, blue
    std::vector<VnLinkRecord> m_links;  // links as last painted
    HCURSOR m_hHand;                    // hand cursor over links, made at the first paint
    BOOL m_bOwnHand;                    // m_hHand was made from the resource (destroyed with us)
    HCURSOR m_hPrevCursor;              // cursor before the hand, put back when hovering ends
    HFONT m_hFont;                      // the parent's font, as last painted
    BOOL m_bHover;                      // the mouse is over a link and captured
    int m_nHoverLink;                   // index into m_links while hovering
};
