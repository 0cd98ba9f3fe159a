// Dialogs and controls of afxwin.h: the standard controls, CDialog and dialog data exchange.
#pragma once

#ifndef TV_AFXWIN_H
#error "include afxwin.h, which includes this file"
#endif

// ---------------------------------------------------------------------------------------------
// Standard controls

class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)
 public:
  // The constructor makes only the C++ object; the window comes later from Create, or from
  // attaching to a control a dialog template made.
  CStatic() {}
  BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
              UINT nID = 0xffff);
  // Returns the icon shown before. Windows does not destroy it, so whoever created that icon still
  // has to.
  HICON SetIcon(HICON hIcon);
  HICON GetIcon() const;
  HBITMAP SetBitmap(HBITMAP hBitmap);
  HBITMAP GetBitmap() const;
  HCURSOR SetCursor(HCURSOR hCursor);
  HCURSOR GetCursor();
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
 protected:
  BOOL OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) override;
};

class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)
 public:
  CButton() {}
  BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  // Packs several facts: the low two bits hold the check state, 0x0004 the highlight, 0x0008 the
  // focus. A checked button with the focus gives 0x0009, so mask before comparing.
  UINT GetState() const;
  void SetState(BOOL bHighlight);
  int GetCheck() const;
  // Takes 0, 1, or 2 for the grey state of three-state styles. Checking one radio button this way
  // does not clear the others in its group.
  void SetCheck(int nCheck);
  UINT GetButtonStyle() const;
  void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
  HICON SetIcon(HICON hIcon);
  HICON GetIcon() const;
  HBITMAP SetBitmap(HBITMAP hBitmap);
  HBITMAP GetBitmap() const;
  HCURSOR SetCursor(HCURSOR hCursor);
  HCURSOR GetCursor();
  // Called for BS_OWNERDRAW buttons through WM_DRAWITEM reflected from the parent.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
 protected:
  BOOL OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) override;
};

class CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)
 public:
  CListBox() {}
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  int GetCount() const;
  int GetHorizontalExtent() const;
  void SetHorizontalExtent(int cxExtent);
  int GetTopIndex() const;
  int SetTopIndex(int nIndex);
  DWORD_PTR GetItemData(int nIndex) const;
  // The list box stores the value without interpreting it. Memory it points to stays with the
  // caller and must be freed when the item goes.
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
  void* GetItemDataPtr(int nIndex) const;
  int SetItemDataPtr(int nIndex, void* pData);
  int GetItemRect(int nIndex, LPRECT lpRect) const;
  int GetSel(int nIndex) const;
  // No buffer size is passed, so the buffer must hold GetTextLen(nIndex) + 1 characters; the
  // CString overload avoids that sizing.
  int GetText(int nIndex, LPTSTR lpszBuffer) const;
  void GetText(int nIndex, CString& rString) const;
  int GetTextLen(int nIndex) const;
  void SetColumnWidth(int cxWidth);
  BOOL SetTabStops(int nTabStops, LPINT rgTabStops);
  int GetCurSel() const;
  // An index of -1 clears the selection and returns LB_ERR even though nothing failed. For
  // single-selection lists; multiple-selection ones use SetSel, where index -1 means every item.
  int SetCurSel(int nSelect);
  int SetSel(int nIndex, BOOL bSelect = TRUE);
  int GetSelCount() const;
  int GetSelItems(int nMaxItems, LPINT rgIndex) const;
  int GetCaretIndex() const;
  int SetCaretIndex(int nIndex, BOOL bScroll = TRUE);
  int GetItemHeight(int nIndex) const;
  int SetItemHeight(int nIndex, UINT cyItemHeight);
  // With LBS_SORT the item lands at its sorted place, so use the returned index for SetItemData.
  // InsertString does not sort, and its index -1 appends.
  int AddString(LPCTSTR lpszItem);
  // Later items move down by one: after deleting item 2, the old item 3 is item 2. Loops that
  // delete several items should therefore run from the last index to the first.
  int DeleteString(UINT nIndex);
  int InsertString(int nIndex, LPCTSTR lpszItem);
  void ResetContent();
  int Dir(UINT attr, LPCTSTR lpszWildCard);
  // Matches a prefix, ignoring case, and wraps past the end back to nStartAfter; -1 searches from
  // the top. FindStringExact needs the whole string to match.
  int FindString(int nStartAfter, LPCTSTR lpszItem) const;
  int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
  int SelectString(int nStartAfter, LPCTSTR lpszItem);
  int SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem);
  UINT ItemFromPoint(CPoint pt, BOOL& bOutside) const;
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
  virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
  // Sorts owner-drawn lists that do not store strings: a negative result puts item 1 before item
  // 2, 0 means equal, positive puts it after.
  virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct);
  virtual void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct);
 protected:
  BOOL OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) override;
};

class CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)
 public:
  CComboBox() {}
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int nSelect);
  // Start is in the low word and the end, one past the last selected character, in the high word:
  // 0x00050002 means characters 2 to 4.
  DWORD GetEditSel() const;
  BOOL LimitText(int nMaxChars);
  BOOL SetEditSel(int nStartChar, int nEndChar);
  DWORD_PTR GetItemData(int nIndex) const;
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
  void* GetItemDataPtr(int nIndex) const;
  int SetItemDataPtr(int nIndex, void* pData);
  int GetLBText(int nIndex, LPTSTR lpszText) const;
  void GetLBText(int nIndex, CString& rString) const;
  int GetLBTextLen(int nIndex) const;
  // Index -1 sets the height of the selection field instead of that of a list item.
  int SetItemHeight(int nIndex, UINT cyItemHeight);
  int GetItemHeight(int nIndex) const;
  int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
  int SetExtendedUI(BOOL bExtended = TRUE);
  BOOL GetExtendedUI() const;
  void GetDroppedControlRect(LPRECT lprect) const;
  BOOL GetDroppedState() const;
  int GetDroppedWidth() const;
  int SetDroppedWidth(UINT nWidth);
  int GetTopIndex() const;
  int SetTopIndex(int nIndex);
  void ShowDropDown(BOOL bShowIt = TRUE);
  int AddString(LPCTSTR lpszString);
  int DeleteString(UINT nIndex);
  int InsertString(int nIndex, LPCTSTR lpszString);
  void ResetContent();
  int Dir(UINT attr, LPCTSTR lpszWildCard);
  int FindString(int nStartAfter, LPCTSTR lpszString) const;
  int SelectString(int nStartAfter, LPCTSTR lpszString);
  void Clear();
  void Copy();
  void Cut();
  void Paste();
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
  virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
  virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct);
  virtual void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct);
 protected:
  BOOL OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) override;
};

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)
 public:
  CEdit() {}
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  BOOL CanUndo() const;
  int GetLineCount() const;
  BOOL GetModify() const;
  void SetModify(BOOL bModified = TRUE);
  void GetRect(LPRECT lpRect) const;
  // Packs start and end into 16 bits each, so positions above 65535 do not fit; the overload with
  // two int references has no such limit.
  DWORD GetSel() const;
  void GetSel(int& nStartChar, int& nEndChar) const;
  // EM_GETLINE reads the buffer's size from its first word, so the caller must store it there
  // beforehand; the overload below takes it as nMaxLength. The copied text has no terminating
  // null: use the returned count to add one.
  int GetLine(int nIndex, LPTSTR lpszBuffer) const;
  int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;
  void EmptyUndoBuffer();
  BOOL FmtLines(BOOL bAddEOL);
  void LimitText(int nChars = 0);
  UINT GetLimitText() const;
  void SetLimitText(UINT nMax);
  int LineFromChar(int nIndex = -1) const;
  int LineIndex(int nLine = -1) const;
  int LineLength(int nLine = -1) const;
  void LineScroll(int nLines, int nChars = 0);
  void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
  void SetPasswordChar(TCHAR ch);
  void SetRect(LPCRECT lpRect);
  void SetRectNP(LPCRECT lpRect);
  void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
  // SetSel(0, -1) selects all the text; a start of -1 removes the selection.
  void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
  BOOL SetTabStops(int nTabStops, LPINT rgTabStops);
  BOOL SetReadOnly(BOOL bReadOnly = TRUE);
  TCHAR GetPasswordChar() const;
  int GetFirstVisibleLine() const;
  void SetMargins(UINT nLeft, UINT nRight);
  DWORD GetMargins() const;
  CPoint PosFromChar(UINT nChar) const;
  // The low word is the character index and the high word the line index, so split the result
  // before using it.
  int CharFromPos(CPoint pt) const;
  BOOL Undo();
  void Clear();
  void Copy();
  void Cut();
  void Paste();
};

class CScrollBar : public CWnd {
  DECLARE_DYNAMIC(CScrollBar)
 public:
  CScrollBar() {}
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  int GetScrollPos() const;
  int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
  void GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const;
  void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
  void ShowScrollBar(BOOL bShow = TRUE);
  BOOL EnableScrollBar(UINT nArrowFlags = ESB_ENABLE_BOTH);
  BOOL SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
  BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
  // The highest position the thumb can reach, which a page size lowers: range 0 to 99 with page 10
  // gives 99 - (10 - 1) = 90.
  int GetScrollLimit();
};


// ---------------------------------------------------------------------------------------------
// Dialogs and data exchange

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  CDialog();
  explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
  ~CDialog() override;

  // Modeless, from a template in the resource handle's module or in memory.
  virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
  virtual BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL,
                              void* lpDialogInit = NULL);
  virtual BOOL CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd = NULL);

  // Modal: set up the template first (constructor, or InitModalIndirect for one in memory).
  BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL,
                         void* lpDialogInit = NULL);
  BOOL InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd = NULL);
  // Creates the dialog modeless, disables its owner and runs the dialog's own loop (so that
  // PreTranslateMessage sees every message); -1 when the dialog cannot be created.
  virtual INT_PTR DoModal();
  // Ends the loop DoModal runs, and nResult becomes its return value. A modeless dialog has no
  // such loop and must be closed with DestroyWindow.
  void EndDialog(int nResult);

  // Converts dialog units to pixels in place, using the dialog's font, so the window must already
  // exist.
  void MapDialogRect(LPRECT lpRect) const;
  void SetHelpID(UINT nIDR) { m_nIDHelp = nIDR; }
  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void GotoDlgCtrl(CWnd* pWndCtrl);
  void SetDefID(UINT nID);
  DWORD GetDefID() const;

  // The base version fills the controls from the members, so overrides call it before touching
  // them. Return TRUE to let Windows set the first focus, FALSE if the override set it itself.
  virtual BOOL OnInitDialog();
  virtual void OnSetFont(CFont* pFont);
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

 protected:
  // Saves the controls through UpdateData first and ends the dialog only if that succeeds, so a
  // failed validation keeps it open. OnCancel ends it without saving, leaving the members
  // unchanged.
  virtual void OnOK();
  virtual void OnCancel();
  // Before the dialog's controls exist; the control container would prepare here.
  virtual void PreInitDialog();
  afx_msg LRESULT HandleInitDialog(WPARAM, LPARAM);
  afx_msg LRESULT HandleSetFont(WPARAM, LPARAM);
  // Paired with PostModal around the modal loop; the returned handle is the owner for the new
  // window.
  HWND PreModal();
  void PostModal();

 public:
  // Only the pointer is kept, so a name passed as a string must stay valid until the dialog is
  // created.
  LPCTSTR m_lpszTemplateName;     // template name or MAKEINTRESOURCE id, NULL when in memory
  HGLOBAL m_hDialogTemplate;      // template given as a global handle
  LPCDLGTEMPLATE m_lpDialogTemplate;  // template given in memory
  void* m_lpDialogInit;           // DLGINIT data given with an in-memory template
  CWnd* m_pParentWnd;             // parent or owner given by the caller
  HWND m_hWndTop;                 // top-level window disabled during DoModal
  UINT m_nIDHelp;                 // help id
  // DLGINIT data adds strings to list and combo boxes, so running it twice for one window would
  // duplicate the entries.
  BOOL m_bDlgInitDone;            // DLGINIT already executed for this window

  DECLARE_MESSAGE_MAP()
};

// DLGINIT callback for the dialog procedure of dialogs created by CDialog.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Passed through a dialog's DoDataExchange, so one list of DDX and DDV calls serves both
// directions. Each DDX call prepares its control here, which tells Fail where to put the focus.
class CDataExchange {
 public:
  BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
  CWnd* m_pDlgWnd;          // the dialog
  HWND m_hWndLastControl;   // last control prepared, focused when validation fails
  BOOL m_bEditLastControl;  // the last control is an edit (its text gets selected on failure)

  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);
  HWND PrepareCtrl(int nIDC);      // for non-edit controls
  HWND PrepareEditCtrl(int nIDC);  // for edit controls
  // Focuses the last control and throws CUserException (UpdateData catches it).
  void Fail();
};

// Binds the member to the control's window by subclassing it, which happens once, on the first
// exchange; later exchanges leave it alone.
void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value);
// Values above 255 are refused rather than truncated: entering 300 fails the exchange.
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value);
void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// nIDC is the first button of the group, the one with WS_GROUP. The value is the zero-based
// position in the group, so the third button gives 2, and -1 means none is checked.
void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
// Call this right after the DDX call for the same value: a failure focuses the last control
// prepared, which would otherwise be the wrong one.
void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
// Both limits are allowed: with 1 and 10, saving 10 passes and 11 fails.
void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
