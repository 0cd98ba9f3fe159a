// CMouseAnchorWnd: the anchor of middle-button automatic scrolling: a small round window with
// an icon where the middle button went down. It belongs to a CODScrollCtrl, which deletes it on
// the next middle press; while its timer runs it keeps its cursor, and once tracking has ended
// it takes itself away.
#pragma once

#include <afxwin.h>

class CODScrollCtrl;

enum { ODANCHOR_TIMER = 0xE000 };  // the anchor's timer: tracking checks

class CMouseAnchorWnd : public CWnd
{
public:
    explicit CMouseAnchorWnd(CODScrollCtrl* owner);
    ~CMouseAnchorWnd() override;

    // Accessors
    void SetIcon(HICON icon) { m_icon = icon; }
    void SetCursor(HCURSOR cursor) { m_cursor = cursor; }
    void SetTracking(BOOL tracking) { m_tracking = tracking; }
    BOOL IsTracking() const { return m_tracking; }

    // Paints the client area (WM_PAINT and WM_PRINTCLIENT).
    void Paint(CDC* dc);

protected:
    void PostNcDestroy() override;

    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTimer(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    CODScrollCtrl* m_owner;  // holds this window; not owned
    HICON m_icon;            // drawn at (0, 0); not owned, NULL none
    HCURSOR m_cursor;        // shown while tracking; not owned, NULL none
    BOOL m_tracking;         // automatic scrolling goes on
    BOOL m_selfDelete;       // ended by its own timer: deleted once its window is gone
};
