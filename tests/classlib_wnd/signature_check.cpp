// Compiled by the tests, never linked: with CASE_GOOD every entry matches its handler; each
// CASE_BAD_ gives one handler a wrong signature, which must stop the compile.
#include <afxwin.h>

class CSignatureWnd : public CWnd {
 protected:
#ifdef CASE_BAD_TIMER
  afx_msg void OnTimer(int nIDEvent);
#else
  afx_msg void OnTimer(UINT nIDEvent);
#endif
#ifdef CASE_BAD_SIZE
  afx_msg void OnSize(UINT nType, int cx);
#else
  afx_msg void OnSize(UINT nType, int cx, int cy);
#endif
#ifdef CASE_BAD_COMMAND
  afx_msg void OnCommandOne(UINT nID);
#else
  afx_msg void OnCommandOne();
#endif
#ifdef CASE_BAD_NOTIFY
  afx_msg void OnNotifyClick(NMHDR* pNMHDR);
#else
  afx_msg void OnNotifyClick(NMHDR* pNMHDR, LRESULT* pResult);
#endif
#ifdef CASE_BAD_MESSAGE
  afx_msg void OnPrivate(WPARAM wParam, LPARAM lParam);
#else
  afx_msg LRESULT OnPrivate(WPARAM wParam, LPARAM lParam);
#endif
#ifdef CASE_BAD_REFLECT
  afx_msg HBRUSH CtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
#else
  afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
#endif
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSignatureWnd, CWnd)
  ON_WM_TIMER()
  ON_WM_SIZE()
  ON_COMMAND(100, OnCommandOne)
  ON_NOTIFY(NM_CLICK, 101, OnNotifyClick)
  ON_MESSAGE(WM_APP, OnPrivate)
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()
