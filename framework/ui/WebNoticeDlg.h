// CWebNoticeDlg: the modeless window in which the server's web notices are shown: a
// bitmap-framed dialog (template 29663, frame bitmaps 29664 .. 29673) holding the browser as
// child 101, with its title drawn in the caption. The object is kept for the next notice;
// each notice creates its window again.
#pragma once

#include "BmpFrameDlg.h"
#include "WebBrowser2.h"

#define VN_IDD_WEBNOTICE 29663
#define VN_IDB_WEBFRAME_FIRST 29664  // 29664 .. 29673, in the order of CBmpFrameDlg's bitmaps
#define VN_IDC_WEBNOTICE_BROWSER 101

class CWebNoticeDlg : public CBmpFrameDlg
{
public:
    explicit CWebNoticeDlg(CWnd* pOwner);
    ~CWebNoticeDlg() override;

    // Destroys an open window, then makes the window and its browser at width x height. FALSE
    // (and no window) when the template, a frame bitmap or the browser is missing.
    BOOL Create(int width, int height);
    // An empty text keeps the title.
    void SetTitle(CString text);
    // Shows url in the browser and the window; only http:// and https:// addresses are shown.
    BOOL Navigate(CString url);
    // The window's size, between the frame's edges plus one and the work area, centred on
    // the owner; the browser fills the inside.
    void Resize(int width, int height);
    BOOL LoadFrameBitmaps();
    void BuildRegion();
    void PaintFrame(HDC dc) override;

    const CString& GetTitle() const { return m_strTitle; }
    const CString& GetUrl() const { return m_strUrl; }
    CWebBrowser2& GetBrowser() { return m_browser; }

protected:
    void OnCancel() override;
    void OnOK() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcPaint();
    afx_msg void OnWindowClosing(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnDestroyNotice(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    CWnd* m_pOwner;
    CString m_strUrl;
    CWebBrowser2 m_browser;
    CString m_strTitle;
    RECT m_rcBrowser;
    int m_nWidth;
    int m_nHeight;
    CFont m_titleFont;
};
