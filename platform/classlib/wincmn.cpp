// CHeaderCtrl and CTabCtrl: the common controls' header and tab control by their messages.
#include "afxcmn.h"

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace {
inline LRESULT Send(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) {
  return ::SendMessageA(h, m, w, l);
}
inline int SendInt(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) {
  return static_cast<int>(::SendMessageA(h, m, w, l));
}
template <class P>
inline LPARAM Ptr(P* p) { return reinterpret_cast<LPARAM>(p); }

void StartCommonControls(DWORD classes) {
  INITCOMMONCONTROLSEX icc = {sizeof icc, classes};
  ::InitCommonControlsEx(&icc);
}
}  // namespace

// ---- CHeaderCtrl ----
BOOL CHeaderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  StartCommonControls(ICC_LISTVIEW_CLASSES);
  return CWnd::Create(WC_HEADERA, nullptr, dwStyle, rect, pParentWnd, nID);
}
int CHeaderCtrl::GetItemCount() const { return SendInt(m_hWnd, HDM_GETITEMCOUNT); }
BOOL CHeaderCtrl::GetItem(int nPos, HDITEM* pHeaderItem) const {
  return (BOOL)Send(m_hWnd, HDM_GETITEMA, nPos, Ptr(pHeaderItem));
}
BOOL CHeaderCtrl::SetItem(int nPos, HDITEM* pHeaderItem) {
  return (BOOL)Send(m_hWnd, HDM_SETITEMA, nPos, Ptr(pHeaderItem));
}
int CHeaderCtrl::InsertItem(int nPos, HDITEM* phdi) {
  return SendInt(m_hWnd, HDM_INSERTITEMA, nPos, Ptr(phdi));
}
BOOL CHeaderCtrl::DeleteItem(int nPos) { return (BOOL)Send(m_hWnd, HDM_DELETEITEM, nPos); }
BOOL CHeaderCtrl::Layout(HDLAYOUT* pHeaderLayout) {
  return (BOOL)Send(m_hWnd, HDM_LAYOUT, 0, Ptr(pHeaderLayout));
}
BOOL CHeaderCtrl::GetItemRect(int nIndex, LPRECT lpRect) const {
  return (BOOL)Send(m_hWnd, HDM_GETITEMRECT, nIndex, Ptr(lpRect));
}
int CHeaderCtrl::OrderToIndex(int nOrder) const { return SendInt(m_hWnd, HDM_ORDERTOINDEX, nOrder); }
BOOL CHeaderCtrl::GetOrderArray(LPINT piArray, int iCount) {
  if (iCount < 0) iCount = GetItemCount();
  return (BOOL)Send(m_hWnd, HDM_GETORDERARRAY, iCount, Ptr(piArray));
}
BOOL CHeaderCtrl::SetOrderArray(int iCount, LPINT piArray) {
  return (BOOL)Send(m_hWnd, HDM_SETORDERARRAY, iCount, Ptr(piArray));
}
int CHeaderCtrl::HitTest(HDHITTESTINFO* pInfo) { return SendInt(m_hWnd, HDM_HITTEST, 0, Ptr(pInfo)); }
int CHeaderCtrl::SetHotDivider(CPoint pt) {
  return SendInt(m_hWnd, HDM_SETHOTDIVIDER, TRUE, MAKELPARAM(pt.x, pt.y));
}
int CHeaderCtrl::SetHotDivider(int nIndex) { return SendInt(m_hWnd, HDM_SETHOTDIVIDER, FALSE, nIndex); }
HIMAGELIST CHeaderCtrl::SetImageList(HIMAGELIST hImageList) {
  return reinterpret_cast<HIMAGELIST>(Send(m_hWnd, HDM_SETIMAGELIST, 0, Ptr(hImageList)));
}
HIMAGELIST CHeaderCtrl::GetImageList() const {
  return reinterpret_cast<HIMAGELIST>(Send(m_hWnd, HDM_GETIMAGELIST));
}
void CHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}
BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
  return TRUE;
}

// ---- CTabCtrl ----
BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  StartCommonControls(ICC_TAB_CLASSES);
  return CWnd::Create(WC_TABCONTROLA, nullptr, dwStyle, rect, pParentWnd, nID);
}
int CTabCtrl::GetItemCount() const { return SendInt(m_hWnd, TCM_GETITEMCOUNT); }
BOOL CTabCtrl::GetItem(int nItem, TCITEM* pTabCtrlItem) const {
  return (BOOL)Send(m_hWnd, TCM_GETITEMA, nItem, Ptr(pTabCtrlItem));
}
BOOL CTabCtrl::SetItem(int nItem, TCITEM* pTabCtrlItem) {
  return (BOOL)Send(m_hWnd, TCM_SETITEMA, nItem, Ptr(pTabCtrlItem));
}
BOOL CTabCtrl::InsertItem(int nItem, TCITEM* pTabCtrlItem) {
  return SendInt(m_hWnd, TCM_INSERTITEMA, nItem, Ptr(pTabCtrlItem)) != -1;
}
BOOL CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
  TCITEMA item = {};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<LPSTR>(lpszItem);
  return InsertItem(nItem, &item);
}
BOOL CTabCtrl::DeleteItem(int nItem) { return (BOOL)Send(m_hWnd, TCM_DELETEITEM, nItem); }
BOOL CTabCtrl::DeleteAllItems() { return (BOOL)Send(m_hWnd, TCM_DELETEALLITEMS); }
BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const {
  return (BOOL)Send(m_hWnd, TCM_GETITEMRECT, nItem, Ptr(lpRect));
}
int CTabCtrl::GetCurSel() const { return SendInt(m_hWnd, TCM_GETCURSEL); }
int CTabCtrl::SetCurSel(int nItem) { return SendInt(m_hWnd, TCM_SETCURSEL, nItem); }
int CTabCtrl::GetCurFocus() const { return SendInt(m_hWnd, TCM_GETCURFOCUS); }
int CTabCtrl::GetRowCount() const { return SendInt(m_hWnd, TCM_GETROWCOUNT); }
CSize CTabCtrl::SetItemSize(CSize size) {
  DWORD old = static_cast<DWORD>(Send(m_hWnd, TCM_SETITEMSIZE, 0, MAKELPARAM(size.cx, size.cy)));
  return CSize(LOWORD(old), HIWORD(old));
}
void CTabCtrl::AdjustRect(BOOL bLarger, LPRECT lpRect) {
  Send(m_hWnd, TCM_ADJUSTRECT, bLarger, Ptr(lpRect));
}
int CTabCtrl::HitTest(TCHITTESTINFO* pHitTestInfo) const {
  return SendInt(m_hWnd, TCM_HITTEST, 0, Ptr(pHitTestInfo));
}
HIMAGELIST CTabCtrl::SetImageList(HIMAGELIST hImageList) {
  return reinterpret_cast<HIMAGELIST>(Send(m_hWnd, TCM_SETIMAGELIST, 0, Ptr(hImageList)));
}
void CTabCtrl::DrawItem(LPDRAWITEMSTRUCT) {}
BOOL CTabCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
  return TRUE;
}
