// CWebBrowser2: the WebBrowser ActiveX control driven by dispatch id. Its window-closing
// event reaches the parent as WM_NOTIFY WBN_WINDOWCLOSING (an NMWEBBROWSERCLOSING) from the
// control's id, sent while the event runs: the parent answers through bCancel and must not
// destroy the browser inside it.
#pragma once

#include <afxwin.h>
#include <afxdisp.h>
#include <ocidl.h>

#define WBN_WINDOWCLOSING 263  // the event's dispatch id

struct NMWEBBROWSERCLOSING
{
    NMHDR hdr;
    BOOL bIsChildWindow;  // the page runs in a frame of another
    BOOL bCancel;         // in: FALSE; out: TRUE keeps the browser's window open
};

class CWebBrowser2 : public CWnd
{
    DECLARE_DYNCREATE(CWebBrowser2)

public:
    CWebBrowser2();
    ~CWebBrowser2() override;

    static const CLSID& GetClsid();

    // CreateControl with the WebBrowser class id, then advises the events.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL) override;

    // Dispatch id 104; any VARIANT* may be NULL.
    void Navigate(LPCTSTR URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData, VARIANT* Headers);
    long GetWidth();
    void SetWidth(long nNewValue);
    long GetHeight();
    void SetHeight(long nNewValue);
    CString GetLocationName();
    CString GetLocationURL();
    BOOL GetBusy();

protected:
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    class CEventSink;
    void Unadvise();

    CEventSink* m_pSink;         // our events object while advised, else NULL
    IConnectionPoint* m_pPoint;  // the control's events connection point while advised
    DWORD m_dwCookie;
};
