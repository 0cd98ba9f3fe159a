// The standard controls (static, button, list box, combo box, edit, scroll bar) as thin
// wrappers over their messages, with owner-draw notifications handed to virtual functions;
// and CMenu with its handle maps and owner-draw hooks.
#include "afxwin.h"
#include "afxwin_state.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {
inline LRESULT Send(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) {
  return ::SendMessageA(h, m, w, l);
}
inline int SendInt(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) {
  return static_cast<int>(::SendMessageA(h, m, w, l));
}
inline LPARAM Str(LPCTSTR s) { return reinterpret_cast<LPARAM>(s); }

// Owner-draw messages of list and combo boxes go to the control's virtual functions.
template <class T>
BOOL ListChildNotify(T* pCtrl, UINT message, LPARAM lParam, LRESULT* pResult) {
  switch (message) {
    case WM_DRAWITEM:
      pCtrl->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      break;
    case WM_MEASUREITEM:
      pCtrl->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      break;
    case WM_COMPAREITEM: {
      int r = pCtrl->CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      if (pResult != nullptr) *pResult = r;
      break;
    }
    case WM_DELETEITEM:
      pCtrl->DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
      break;
    default:
      return FALSE;
  }
  return TRUE;
}
}  // namespace

// ---- CStatic ----
BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID) {
  return CWnd::Create("STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}
HICON CStatic::SetIcon(HICON hIcon) {
  return reinterpret_cast<HICON>(Send(m_hWnd, STM_SETICON, reinterpret_cast<WPARAM>(hIcon)));
}
HICON CStatic::GetIcon() const { return reinterpret_cast<HICON>(Send(m_hWnd, STM_GETICON)); }
HBITMAP CStatic::SetBitmap(HBITMAP hBitmap) {
  return reinterpret_cast<HBITMAP>(
      Send(m_hWnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}
HBITMAP CStatic::GetBitmap() const {
  return reinterpret_cast<HBITMAP>(Send(m_hWnd, STM_GETIMAGE, IMAGE_BITMAP));
}
HCURSOR CStatic::SetCursor(HCURSOR hCursor) {
  return reinterpret_cast<HCURSOR>(
      Send(m_hWnd, STM_SETIMAGE, IMAGE_CURSOR, reinterpret_cast<LPARAM>(hCursor)));
}
HCURSOR CStatic::GetCursor() {
  return reinterpret_cast<HCURSOR>(Send(m_hWnd, STM_GETIMAGE, IMAGE_CURSOR));
}
void CStatic::DrawItem(LPDRAWITEMSTRUCT) {}
BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
  return TRUE;
}

// ---- CButton ----
BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID) {
  return CWnd::Create("BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}
UINT CButton::GetState() const { return static_cast<UINT>(Send(m_hWnd, BM_GETSTATE)); }
void CButton::SetState(BOOL bHighlight) { Send(m_hWnd, BM_SETSTATE, bHighlight); }
int CButton::GetCheck() const { return SendInt(m_hWnd, BM_GETCHECK); }
void CButton::SetCheck(int nCheck) { Send(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(nCheck)); }
UINT CButton::GetButtonStyle() const {
  return static_cast<UINT>(::GetWindowLongA(m_hWnd, GWL_STYLE)) & 0xff;
}
void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) {
  Send(m_hWnd, BM_SETSTYLE, nStyle, bRedraw);
}
HICON CButton::SetIcon(HICON hIcon) {
  return reinterpret_cast<HICON>(
      Send(m_hWnd, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(hIcon)));
}
HICON CButton::GetIcon() const { return reinterpret_cast<HICON>(Send(m_hWnd, BM_GETIMAGE, IMAGE_ICON)); }
HBITMAP CButton::SetBitmap(HBITMAP hBitmap) {
  return reinterpret_cast<HBITMAP>(
      Send(m_hWnd, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}
HBITMAP CButton::GetBitmap() const {
  return reinterpret_cast<HBITMAP>(Send(m_hWnd, BM_GETIMAGE, IMAGE_BITMAP));
}
HCURSOR CButton::SetCursor(HCURSOR hCursor) {
  return reinterpret_cast<HCURSOR>(
      Send(m_hWnd, BM_SETIMAGE, IMAGE_CURSOR, reinterpret_cast<LPARAM>(hCursor)));
}
HCURSOR CButton::GetCursor() {
  return reinterpret_cast<HCURSOR>(Send(m_hWnd, BM_GETIMAGE, IMAGE_CURSOR));
}
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}
BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
  return TRUE;
}

// ---- CListBox ----
BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("LISTBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}
int CListBox::GetCount() const { return SendInt(m_hWnd, LB_GETCOUNT); }
int CListBox::GetHorizontalExtent() const { return SendInt(m_hWnd, LB_GETHORIZONTALEXTENT); }
void CListBox::SetHorizontalExtent(int cxExtent) {
  Send(m_hWnd, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(cxExtent));
}
int CListBox::GetTopIndex() const { return SendInt(m_hWnd, LB_GETTOPINDEX); }
int CListBox::SetTopIndex(int nIndex) { return SendInt(m_hWnd, LB_SETTOPINDEX, static_cast<WPARAM>(nIndex)); }
DWORD_PTR CListBox::GetItemData(int nIndex) const {
  return static_cast<DWORD_PTR>(Send(m_hWnd, LB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}
int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  return SendInt(m_hWnd, LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData));
}
void* CListBox::GetItemDataPtr(int nIndex) const { return reinterpret_cast<void*>(GetItemData(nIndex)); }
int CListBox::SetItemDataPtr(int nIndex, void* pData) {
  return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
}
int CListBox::GetItemRect(int nIndex, LPRECT lpRect) const {
  return SendInt(m_hWnd, LB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect));
}
int CListBox::GetSel(int nIndex) const { return SendInt(m_hWnd, LB_GETSEL, static_cast<WPARAM>(nIndex)); }
int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const {
  return SendInt(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer));
}
void CListBox::GetText(int nIndex, CString& rString) const {
  int nLen = GetTextLen(nIndex);
  if (nLen < 0) {
    rString.Empty();
    return;
  }
  GetText(nIndex, rString.GetBufferSetLength(nLen));
  rString.ReleaseBuffer();
}
int CListBox::GetTextLen(int nIndex) const {
  return SendInt(m_hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(nIndex));
}
void CListBox::SetColumnWidth(int cxWidth) { Send(m_hWnd, LB_SETCOLUMNWIDTH, static_cast<WPARAM>(cxWidth)); }
BOOL CListBox::SetTabStops(int nTabStops, LPINT rgTabStops) {
  return static_cast<BOOL>(Send(m_hWnd, LB_SETTABSTOPS, static_cast<WPARAM>(nTabStops),
                                reinterpret_cast<LPARAM>(rgTabStops)));
}
int CListBox::GetCurSel() const { return SendInt(m_hWnd, LB_GETCURSEL); }
int CListBox::SetCurSel(int nSelect) { return SendInt(m_hWnd, LB_SETCURSEL, static_cast<WPARAM>(nSelect)); }
int CListBox::SetSel(int nIndex, BOOL bSelect) {
  return SendInt(m_hWnd, LB_SETSEL, static_cast<WPARAM>(bSelect), nIndex);
}
int CListBox::GetSelCount() const { return SendInt(m_hWnd, LB_GETSELCOUNT); }
int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const {
  return SendInt(m_hWnd, LB_GETSELITEMS, static_cast<WPARAM>(nMaxItems), reinterpret_cast<LPARAM>(rgIndex));
}
int CListBox::GetCaretIndex() const { return SendInt(m_hWnd, LB_GETCARETINDEX); }
int CListBox::SetCaretIndex(int nIndex, BOOL bScroll) {
  return SendInt(m_hWnd, LB_SETCARETINDEX, static_cast<WPARAM>(nIndex), MAKELONG(bScroll, 0));
}
int CListBox::GetItemHeight(int nIndex) const {
  return SendInt(m_hWnd, LB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex));
}
int CListBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
  return SendInt(m_hWnd, LB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), MAKELONG(cyItemHeight, 0));
}
int CListBox::AddString(LPCTSTR lpszItem) { return SendInt(m_hWnd, LB_ADDSTRING, 0, Str(lpszItem)); }
int CListBox::DeleteString(UINT nIndex) { return SendInt(m_hWnd, LB_DELETESTRING, nIndex); }
int CListBox::InsertString(int nIndex, LPCTSTR lpszItem) {
  return SendInt(m_hWnd, LB_INSERTSTRING, static_cast<WPARAM>(nIndex), Str(lpszItem));
}
void CListBox::ResetContent() { Send(m_hWnd, LB_RESETCONTENT); }
int CListBox::Dir(UINT attr, LPCTSTR lpszWildCard) { return SendInt(m_hWnd, LB_DIR, attr, Str(lpszWildCard)); }
int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const {
  return SendInt(m_hWnd, LB_FINDSTRING, static_cast<WPARAM>(nStartAfter), Str(lpszItem));
}
int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
  return SendInt(m_hWnd, LB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), Str(lpszFind));
}
int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem) {
  return SendInt(m_hWnd, LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), Str(lpszItem));
}
int CListBox::SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem) {
  return SendInt(m_hWnd, LB_SELITEMRANGE, static_cast<WPARAM>(bSelect), MAKELONG(nFirstItem, nLastItem));
}
UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const {
  DWORD dw = static_cast<DWORD>(Send(m_hWnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y)));
  bOutside = HIWORD(dw) != 0;
  return LOWORD(dw);
}
void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}
BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (ListChildNotify(this, message, lParam, pResult)) return TRUE;
  return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// ---- CComboBox ----
BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("COMBOBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}
int CComboBox::GetCount() const { return SendInt(m_hWnd, CB_GETCOUNT); }
int CComboBox::GetCurSel() const { return SendInt(m_hWnd, CB_GETCURSEL); }
int CComboBox::SetCurSel(int nSelect) { return SendInt(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(nSelect)); }
DWORD CComboBox::GetEditSel() const { return static_cast<DWORD>(Send(m_hWnd, CB_GETEDITSEL)); }
BOOL CComboBox::LimitText(int nMaxChars) {
  return static_cast<BOOL>(Send(m_hWnd, CB_LIMITTEXT, static_cast<WPARAM>(nMaxChars)));
}
BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar) {
  return static_cast<BOOL>(Send(m_hWnd, CB_SETEDITSEL, 0, MAKELONG(nStartChar, nEndChar)));
}
DWORD_PTR CComboBox::GetItemData(int nIndex) const {
  return static_cast<DWORD_PTR>(Send(m_hWnd, CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}
int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  return SendInt(m_hWnd, CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData));
}
void* CComboBox::GetItemDataPtr(int nIndex) const { return reinterpret_cast<void*>(GetItemData(nIndex)); }
int CComboBox::SetItemDataPtr(int nIndex, void* pData) {
  return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
}
int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const {
  return SendInt(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszText));
}
void CComboBox::GetLBText(int nIndex, CString& rString) const {
  int nLen = GetLBTextLen(nIndex);
  if (nLen < 0) {
    rString.Empty();
    return;
  }
  GetLBText(nIndex, rString.GetBufferSetLength(nLen));
  rString.ReleaseBuffer();
}
int CComboBox::GetLBTextLen(int nIndex) const {
  return SendInt(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex));
}
int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
  return SendInt(m_hWnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), MAKELONG(cyItemHeight, 0));
}
int CComboBox::GetItemHeight(int nIndex) const {
  return SendInt(m_hWnd, CB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex));
}
int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
  return SendInt(m_hWnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), Str(lpszFind));
}
int CComboBox::SetExtendedUI(BOOL bExtended) { return SendInt(m_hWnd, CB_SETEXTENDEDUI, static_cast<WPARAM>(bExtended)); }
BOOL CComboBox::GetExtendedUI() const { return static_cast<BOOL>(Send(m_hWnd, CB_GETEXTENDEDUI)); }
void CComboBox::GetDroppedControlRect(LPRECT lprect) const {
  Send(m_hWnd, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(lprect));
}
BOOL CComboBox::GetDroppedState() const { return static_cast<BOOL>(Send(m_hWnd, CB_GETDROPPEDSTATE)); }
int CComboBox::GetDroppedWidth() const { return SendInt(m_hWnd, CB_GETDROPPEDWIDTH); }
int CComboBox::SetDroppedWidth(UINT nWidth) { return SendInt(m_hWnd, CB_SETDROPPEDWIDTH, nWidth); }
int CComboBox::GetTopIndex() const { return SendInt(m_hWnd, CB_GETTOPINDEX); }
int CComboBox::SetTopIndex(int nIndex) { return SendInt(m_hWnd, CB_SETTOPINDEX, static_cast<WPARAM>(nIndex)); }
void CComboBox::ShowDropDown(BOOL bShowIt) { Send(m_hWnd, CB_SHOWDROPDOWN, static_cast<WPARAM>(bShowIt)); }
int CComboBox::AddString(LPCTSTR lpszString) { return SendInt(m_hWnd, CB_ADDSTRING, 0, Str(lpszString)); }
int CComboBox::DeleteString(UINT nIndex) { return SendInt(m_hWnd, CB_DELETESTRING, nIndex); }
int CComboBox::InsertString(int nIndex, LPCTSTR lpszString) {
  return SendInt(m_hWnd, CB_INSERTSTRING, static_cast<WPARAM>(nIndex), Str(lpszString));
}
void CComboBox::ResetContent() { Send(m_hWnd, CB_RESETCONTENT); }
int CComboBox::Dir(UINT attr, LPCTSTR lpszWildCard) { return SendInt(m_hWnd, CB_DIR, attr, Str(lpszWildCard)); }
int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const {
  return SendInt(m_hWnd, CB_FINDSTRING, static_cast<WPARAM>(nStartAfter), Str(lpszString));
}
int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString) {
  return SendInt(m_hWnd, CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), Str(lpszString));
}
void CComboBox::Clear() { Send(m_hWnd, WM_CLEAR); }
void CComboBox::Copy() { Send(m_hWnd, WM_COPY); }
void CComboBox::Cut() { Send(m_hWnd, WM_CUT); }
void CComboBox::Paste() { Send(m_hWnd, WM_PASTE); }
void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CComboBox::DeleteItem(LPDELETEITEMSTRUCT) {}
BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (ListChildNotify(this, message, lParam, pResult)) return TRUE;
  return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// ---- CEdit ----
BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("EDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}
BOOL CEdit::CanUndo() const { return static_cast<BOOL>(Send(m_hWnd, EM_CANUNDO)); }
int CEdit::GetLineCount() const { return SendInt(m_hWnd, EM_GETLINECOUNT); }
BOOL CEdit::GetModify() const { return static_cast<BOOL>(Send(m_hWnd, EM_GETMODIFY)); }
void CEdit::SetModify(BOOL bModified) { Send(m_hWnd, EM_SETMODIFY, static_cast<WPARAM>(bModified)); }
void CEdit::GetRect(LPRECT lpRect) const { Send(m_hWnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(lpRect)); }
DWORD CEdit::GetSel() const { return static_cast<DWORD>(Send(m_hWnd, EM_GETSEL)); }
void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
  DWORD s = 0, e = 0;
  Send(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  nStartChar = static_cast<int>(s);
  nEndChar = static_cast<int>(e);
}
int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer) const {
  return SendInt(m_hWnd, EM_GETLINE, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer));
}
int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const {
  if (nMaxLength < static_cast<int>(sizeof(WORD))) return 0;  // the length goes in the first WORD
  *reinterpret_cast<WORD*>(lpszBuffer) = static_cast<WORD>(nMaxLength);
  return GetLine(nIndex, lpszBuffer);
}
void CEdit::EmptyUndoBuffer() { Send(m_hWnd, EM_EMPTYUNDOBUFFER); }
BOOL CEdit::FmtLines(BOOL bAddEOL) { return static_cast<BOOL>(Send(m_hWnd, EM_FMTLINES, static_cast<WPARAM>(bAddEOL))); }
void CEdit::LimitText(int nChars) { Send(m_hWnd, EM_LIMITTEXT, static_cast<WPARAM>(nChars)); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(Send(m_hWnd, EM_GETLIMITTEXT)); }
void CEdit::SetLimitText(UINT nMax) { Send(m_hWnd, EM_SETLIMITTEXT, nMax); }
int CEdit::LineFromChar(int nIndex) const { return SendInt(m_hWnd, EM_LINEFROMCHAR, static_cast<WPARAM>(nIndex)); }
int CEdit::LineIndex(int nLine) const { return SendInt(m_hWnd, EM_LINEINDEX, static_cast<WPARAM>(nLine)); }
int CEdit::LineLength(int nLine) const { return SendInt(m_hWnd, EM_LINELENGTH, static_cast<WPARAM>(nLine)); }
void CEdit::LineScroll(int nLines, int nChars) {
  Send(m_hWnd, EM_LINESCROLL, static_cast<WPARAM>(nChars), nLines);
}
void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo) {
  Send(m_hWnd, EM_REPLACESEL, static_cast<WPARAM>(bCanUndo), Str(lpszNewText));
}
void CEdit::SetPasswordChar(TCHAR ch) { Send(m_hWnd, EM_SETPASSWORDCHAR, static_cast<BYTE>(ch)); }
void CEdit::SetRect(LPCRECT lpRect) { Send(m_hWnd, EM_SETRECT, 0, reinterpret_cast<LPARAM>(lpRect)); }
void CEdit::SetRectNP(LPCRECT lpRect) { Send(m_hWnd, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(lpRect)); }
void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll) {
  Send(m_hWnd, EM_SETSEL, LOWORD(dwSelection), HIWORD(dwSelection));
  if (!bNoScroll) Send(m_hWnd, EM_SCROLLCARET);
}
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll) {
  Send(m_hWnd, EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar);
  if (!bNoScroll) Send(m_hWnd, EM_SCROLLCARET);
}
BOOL CEdit::SetTabStops(int nTabStops, LPINT rgTabStops) {
  return static_cast<BOOL>(Send(m_hWnd, EM_SETTABSTOPS, static_cast<WPARAM>(nTabStops),
                                reinterpret_cast<LPARAM>(rgTabStops)));
}
BOOL CEdit::SetReadOnly(BOOL bReadOnly) { return static_cast<BOOL>(Send(m_hWnd, EM_SETREADONLY, static_cast<WPARAM>(bReadOnly))); }
TCHAR CEdit::GetPasswordChar() const { return static_cast<TCHAR>(Send(m_hWnd, EM_GETPASSWORDCHAR)); }
int CEdit::GetFirstVisibleLine() const { return SendInt(m_hWnd, EM_GETFIRSTVISIBLELINE); }
void CEdit::SetMargins(UINT nLeft, UINT nRight) {
  Send(m_hWnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(nLeft, nRight));
}
DWORD CEdit::GetMargins() const { return static_cast<DWORD>(Send(m_hWnd, EM_GETMARGINS)); }
CPoint CEdit::PosFromChar(UINT nChar) const {
  DWORD dw = static_cast<DWORD>(Send(m_hWnd, EM_POSFROMCHAR, nChar));
  return CPoint(static_cast<short>(LOWORD(dw)), static_cast<short>(HIWORD(dw)));
}
int CEdit::CharFromPos(CPoint pt) const {
  return SendInt(m_hWnd, EM_CHARFROMPOS, 0, MAKELPARAM(pt.x, pt.y));
}
BOOL CEdit::Undo() { return static_cast<BOOL>(Send(m_hWnd, EM_UNDO)); }
void CEdit::Clear() { Send(m_hWnd, WM_CLEAR); }
void CEdit::Copy() { Send(m_hWnd, WM_COPY); }
void CEdit::Cut() { Send(m_hWnd, WM_CUT); }
void CEdit::Paste() { Send(m_hWnd, WM_PASTE); }

// ---- CScrollBar ----
BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("SCROLLBAR", nullptr, dwStyle, rect, pParentWnd, nID);
}
int CScrollBar::GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
int CScrollBar::SetScrollPos(int nPos, BOOL bRedraw) { return ::SetScrollPos(m_hWnd, SB_CTL, nPos, bRedraw); }
void CScrollBar::GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const {
  ::GetScrollRange(m_hWnd, SB_CTL, lpMinPos, lpMaxPos);
}
void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw) {
  ::SetScrollRange(m_hWnd, SB_CTL, nMinPos, nMaxPos, bRedraw);
}
void CScrollBar::ShowScrollBar(BOOL bShow) { ::ShowScrollBar(m_hWnd, SB_CTL, bShow); }
BOOL CScrollBar::EnableScrollBar(UINT nArrowFlags) { return ::EnableScrollBar(m_hWnd, SB_CTL, nArrowFlags); }
BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw) {
  return CWnd::SetScrollInfo(SB_CTL, lpScrollInfo, bRedraw);
}
BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask) {
  return CWnd::GetScrollInfo(SB_CTL, lpScrollInfo, nMask);
}
int CScrollBar::GetScrollLimit() { return CWnd::GetScrollLimit(SB_CTL); }

// ---------------------------------------------------------------------------------------------
// CMenu

CMenu::CMenu() : m_hMenu(nullptr) {}
CMenu::~CMenu() { DestroyMenu(); }

BOOL CMenu::Attach(HMENU hMenu) {
  return AfxGetWndThreadState()->mapHMENU.Attach(hMenu, this, m_hMenu, true);
}
HMENU CMenu::Detach() { return AfxGetWndThreadState()->mapHMENU.Detach(m_hMenu, this); }
CMenu* PASCAL CMenu::FromHandle(HMENU hMenu) {
  return AfxGetWndThreadState()->mapHMENU.FromHandle(hMenu, [](HMENU h) {
    CMenu* p = new CMenu;
    p->m_hMenu = h;
    return p;
  });
}
CMenu* PASCAL CMenu::FromHandlePermanent(HMENU hMenu) {
  if (hMenu == nullptr) return nullptr;
  return AfxGetWndThreadState()->mapHMENU.LookupPermanent(hMenu);
}
void PASCAL CMenu::DeleteTempMap() {
  AfxGetWndThreadState()->mapHMENU.DeleteTemp([](CMenu* p) { p->m_hMenu = nullptr; });
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName) {
  return Attach(::LoadMenuA(AfxFindResourceHandle(lpszResourceName, RT_MENU), lpszResourceName));
}
BOOL CMenu::LoadMenuIndirect(const void* lpMenuTemplate) {
  return Attach(::LoadMenuIndirectA(lpMenuTemplate));
}
BOOL CMenu::DestroyMenu() {
  if (m_hMenu == nullptr) return FALSE;
  return ::DestroyMenu(Detach());
}
BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }
BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
  // The owner's WM_MEASUREITEM handler finds owner-drawn items of this menu through these.
  AfxWndThreadState* ts = AfxGetWndThreadState();
  HWND hWndOld = ts->hTrackingWindow;
  HMENU hMenuOld = ts->hTrackingMenu;
  ts->hTrackingWindow = AfxGetSafeHwnd(pWnd);
  ts->hTrackingMenu = m_hMenu;
  BOOL bOK = ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, ts->hTrackingWindow, lpRect);
  ts->hTrackingWindow = hWndOld;
  ts->hTrackingMenu = hMenuOld;
  return bOK;
}
BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  return ::InsertMenuA(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  return ::ModifyMenuA(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) { return ::RemoveMenu(m_hMenu, nPosition, nFlags); }
UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
  return static_cast<UINT>(::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck));
}
UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
  return static_cast<UINT>(::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable));
}
BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags) {
  return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags);
}
BOOL CMenu::SetDefaultItem(UINT uItem, BOOL fByPos) { return ::SetMenuDefaultItem(m_hMenu, uItem, fByPos); }
UINT CMenu::GetDefaultItem(UINT gmdiFlags, BOOL fByPos) {
  return ::GetMenuDefaultItem(m_hMenu, fByPos, gmdiFlags);
}
UINT CMenu::GetMenuItemCount() const { return static_cast<UINT>(::GetMenuItemCount(m_hMenu)); }
UINT CMenu::GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }
int CMenu::GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const {
  return ::GetMenuStringA(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
}
int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
  char buf[256] = {};
  int n = ::GetMenuStringA(m_hMenu, nIDItem, buf, sizeof buf, nFlags);
  rString = buf;
  return n;
}
BOOL CMenu::GetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos) {
  return ::GetMenuItemInfoA(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}
BOOL CMenu::SetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos) {
  return ::SetMenuItemInfoA(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}
CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }
BOOL CMenu::SetMenuItemBitmaps(UINT nPosition, UINT nFlags, const CBitmap* pBmpUnchecked,
                               const CBitmap* pBmpChecked) {
  return ::SetMenuItemBitmaps(m_hMenu, nPosition, nFlags,
                              static_cast<HBITMAP>(AfxGetSafeHandle(pBmpUnchecked)),
                              static_cast<HBITMAP>(AfxGetSafeHandle(pBmpChecked)));
}
void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}
void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}
