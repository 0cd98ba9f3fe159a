// Windows of afxwin.h: message maps, CCmdTarget, menus, CWnd with its window procedure and
// class registration, and views.
#pragma once

#ifndef TV_AFXWIN_H
#error "include afxwin.h, which includes this file"
#endif

// ---------------------------------------------------------------------------------------------
// Message maps

typedef void (CCmdTarget::*AFX_PMSG)();
typedef void (CWnd::*AFX_PMSGW)();

// Handler kinds; each names the return type and arguments that the dispatcher cracks.
enum AfxSig : UINT_PTR {
  AfxSig_end = 0,
  // command-target forms
  AfxSigCmd_v,         // void ()
  AfxSigCmd_b,         // BOOL ()            (reflected _EX forms: FALSE lets the parent see it)
  AfxSigCmd_RANGE,     // void (UINT nID)
  AfxSigCmd_EX,        // BOOL (UINT nID)
  AfxSigNotify_v,      // void (NMHDR*, LRESULT*)
  AfxSigNotify_b,      // BOOL (NMHDR*, LRESULT*)
  AfxSigNotify_RANGE,  // void (UINT nID, NMHDR*, LRESULT*)
  AfxSigNotify_EX,     // BOOL (UINT nID, NMHDR*, LRESULT*)
  // window-message forms
  AfxSig_l_wl,        // LRESULT (WPARAM, LPARAM)
  AfxSig_v_v,         // void ()
  AfxSig_b_v,         // BOOL ()
  AfxSig_u_v,         // UINT ()
  AfxSig_hc_v,        // HCURSOR ()
  AfxSig_i_CREATE,    // int (LPCREATESTRUCT)
  AfxSig_b_CREATE,    // BOOL (LPCREATESTRUCT)
  AfxSig_v_u,         // void (UINT)
  AfxSig_v_b,         // void (BOOL)
  AfxSig_b_b,         // BOOL (BOOL)
  AfxSig_v_uii,       // void (UINT, int, int)
  AfxSig_v_ii,        // void (int, int)
  AfxSig_v_uPt,       // void (UINT, CPoint)
  AfxSig_b_uSPt,      // BOOL (UINT, short, CPoint)
  AfxSig_v_uuu,       // void (UINT, UINT, UINT)
  AfxSig_b_D,         // BOOL (CDC*)
  AfxSig_v_W,         // void (CWnd*)   window in wParam
  AfxSig_v_W2,        // void (CWnd*)   window in lParam
  AfxSig_u_Pt,        // UINT (CPoint)
  AfxSig_v_bNCS,      // void (BOOL, NCCALCSIZE_PARAMS*)
  AfxSig_b_Wuu,       // BOOL (CWnd*, UINT, UINT)
  AfxSig_v_uuScroll,  // void (UINT, UINT, CScrollBar*)
  AfxSig_h_DWu,       // HBRUSH (CDC*, CWnd*, UINT)
  AfxSig_v_iDRAW,     // void (int, LPDRAWITEMSTRUCT)
  AfxSig_v_iMEASURE,  // void (int, LPMEASUREITEMSTRUCT)
  AfxSig_i_iCOMPARE,  // int (int, LPCOMPAREITEMSTRUCT)
  AfxSig_v_iDELETE,   // void (int, LPDELETEITEMSTRUCT)
  AfxSig_v_ul,        // void (UINT, LPARAM)
  AfxSig_v_uWb,       // void (UINT, CWnd*, BOOL)
  AfxSig_v_bDw,       // void (BOOL, DWORD)
  AfxSig_v_bu,        // void (BOOL, UINT)
  AfxSig_v_POS,       // void (WINDOWPOS*)
  AfxSig_v_MINMAX,    // void (MINMAXINFO*)
  AfxSig_v_WPt,       // void (CWnd*, CPoint)
  AfxSig_b_HELP,      // BOOL (HELPINFO*)
  AfxSig_b_WCOPY,     // BOOL (CWnd*, COPYDATASTRUCT*)
  AfxSig_v_us,        // void (UINT, LPCTSTR)
  AfxSig_l_uuM,       // LRESULT (UINT, UINT, CMenu*)
  AfxSig_v_Mub,       // void (CMenu*, UINT, BOOL)
  // reflected forms
  AfxSig_h_Du,        // HBRUSH (CDC*, UINT)
  AfxSig_v_DRAW,      // void (LPDRAWITEMSTRUCT)
  AfxSig_v_MEASURE,   // void (LPMEASUREITEMSTRUCT)
  AfxSig_i_COMPARE,   // int (LPCOMPAREITEMSTRUCT)
  AfxSig_v_DELETE,    // void (LPDELETEITEMSTRUCT)
  AfxSig_v_uu,        // void (UINT, UINT)
  AfxSig_max          // beyond this, nSig is the address of a registered message's number
};

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;   // window message (0xC000 for a registered one)
  UINT nCode;      // control notification code, or 0
  UINT nID;        // first control id, or 0
  UINT nLastID;    // last control id of a range, or nID
  UINT_PTR nSig;   // AfxSig, or the address of the registered message's number
  AFX_PMSG pfn;    // the handler, cast back to its own type by the dispatcher
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();  // the base class's map, NULL at CCmdTarget
  const AFX_MSGMAP_ENTRY* lpEntries;     // ends with an AfxSig_end entry
};

// Converts a handler to the checked type T, then stores it as AFX_PMSG; the dispatcher copies
// it back into T. All classes here use single inheritance, so the pointers have one layout.
template <class T, class F>
inline AFX_PMSG AfxMsgPtr(F f) {
  T typed = static_cast<T>(f);
  static_assert(sizeof(T) == sizeof(AFX_PMSG), "member pointer layout");
  AFX_PMSG erased;
  memcpy(&erased, &typed, sizeof erased);
  return erased;
}

#define DECLARE_MESSAGE_MAP()                          \
 protected:                                            \
  static const AFX_MSGMAP* GetThisMessageMap();        \
  virtual const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                    \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                               \
    typedef theClass ThisClass;                                                   \
    typedef baseClass TheBaseClass;                                               \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                    \
      { 0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0 } };                             \
    static const AFX_MSGMAP messageMap = { &TheBaseClass::GetThisMessageMap, \
                                           &_messageEntries[0] };            \
    return &messageMap;                                                      \
  }

// Reflected messages reach the control's own map as WM_REFLECT_BASE + the message.
#define WM_REFLECT_BASE 0xBC00
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019  // the one entry that stands for every WM_CTLCOLORxxx
#endif
#define CN_COMMAND 0
#define CN_NOTIFY 0x004E
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))
// Private messages of the library.
#define WM_KICKIDLE 0x036A           // sent to a modal window when its loop goes idle
#define WM_QUERYAFXWNDPROC 0x0360    // answers 1 when the window runs through AfxWndProc

#include "afxmsg_.h"

struct AFX_NOTIFY {
  LRESULT* pResult;  // where the handler puts the WM_NOTIFY result
  NMHDR* pNMHDR;     // the notification
};

// WM_CTLCOLORxxx reflected to the control (lParam of WM_REFLECT_BASE + WM_CTLCOLOR).
struct AFX_CTLCOLOR {
  HWND hWnd;      // the control
  HDC hDC;        // its device context
  UINT nCtlType;  // CTLCOLOR_xxx
};

// ---------------------------------------------------------------------------------------------
// CCmdTarget

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  CCmdTarget();
  ~CCmdTarget() override;

  // Routes a command or notification through this object's message map. nCode carries the
  // message in its high word (0 = WM_COMMAND) and the notification code in its low word.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);

  void BeginWaitCursor();
  void EndWaitCursor();
  void RestoreWaitCursor();

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

 public:
  static const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg,
                                                  UINT nCode, UINT nID);
  friend class CWnd;
};


// ---------------------------------------------------------------------------------------------
// Menus

class CMenu : public CObject {
  DECLARE_DYNCREATE(CMenu)
 public:
  HMENU m_hMenu;  // the wrapped menu

  CMenu();
  ~CMenu() override;

  BOOL CreateMenu();
  BOOL CreatePopupMenu();
  BOOL LoadMenu(LPCTSTR lpszResourceName);
  BOOL LoadMenu(UINT nIDResource) { return LoadMenu(MAKEINTRESOURCE(nIDResource)); }
  BOOL LoadMenuIndirect(const void* lpMenuTemplate);
  BOOL DestroyMenu();
  static CMenu* PASCAL FromHandle(HMENU hMenu);
  static CMenu* PASCAL FromHandlePermanent(HMENU hMenu);
  static void PASCAL DeleteTempMap();
  BOOL Attach(HMENU hMenu);
  HMENU Detach();
  operator HMENU() const { return AfxGetSafeHmenu(this); }
  HMENU GetSafeHmenu() const { return AfxGetSafeHmenu(this); }

  BOOL DeleteMenu(UINT nPosition, UINT nFlags);
  BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = 0);
  BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = NULL);
  BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = NULL);
  BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = NULL);
  BOOL RemoveMenu(UINT nPosition, UINT nFlags);
  UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
  UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
  BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags);
  BOOL SetDefaultItem(UINT uItem, BOOL fByPos = FALSE);
  UINT GetDefaultItem(UINT gmdiFlags, BOOL fByPos = FALSE);
  UINT GetMenuItemCount() const;
  UINT GetMenuItemID(int nPos) const;
  UINT GetMenuState(UINT nID, UINT nFlags) const;
  int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const;
  int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
  BOOL GetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE);
  BOOL SetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE);
  CMenu* GetSubMenu(int nPos) const;
  BOOL SetMenuItemBitmaps(UINT nPosition, UINT nFlags, const CBitmap* pBmpUnchecked,
                          const CBitmap* pBmpChecked);

  // Owner-drawn items; the owner window passes WM_DRAWITEM/WM_MEASUREITEM of ODT_MENU here.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
  virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
};


// ---------------------------------------------------------------------------------------------
// CWnd

// m_nFlags bits
#define WF_TOOLTIPS 0x0001      // window has tool tips
#define WF_TEMPHIDE 0x0002      // temporarily hidden
#define WF_STAYDISABLED 0x0004  // window should stay disabled
#define WF_MODALLOOP 0x0008     // in a modal loop
#define WF_CONTINUEMODAL 0x0010 // the modal loop continues
#define WF_OLECTLCONTAINER 0x0100  // holds ActiveX controls

// RunModalLoop flags
#define MLF_NOIDLEMSG 0x0001   // don't send WM_ENTERIDLE to the parent
#define MLF_NOKICKIDLE 0x0002  // don't send WM_KICKIDLE
#define MLF_SHOWONIDLE 0x0004  // show the window when the queue first goes idle

// CenterWindow, scroll ids and the AfxRegisterWndClass class names
#ifndef AFX_IDW_PANE_FIRST
#define AFX_IDW_PANE_FIRST 0xE900
#endif

class CWnd : public CCmdTarget {
  DECLARE_DYNCREATE(CWnd)
 public:
  HWND m_hWnd;  // the attached window, NULL when none

  static const CWnd wndTop;        // HWND_TOP
  static const CWnd wndBottom;     // HWND_BOTTOM
  static const CWnd wndTopMost;    // HWND_TOPMOST
  static const CWnd wndNoTopMost;  // HWND_NOTOPMOST

  CWnd();
  ~CWnd() override;
 protected:
  explicit CWnd(HWND hWnd);  // the wndTop... placeholders only
 public:

  operator HWND() const { return AfxGetSafeHwnd(this); }
  HWND GetSafeHwnd() const { return AfxGetSafeHwnd(this); }
  BOOL operator==(const CWnd& wnd) const { return wnd.m_hWnd == m_hWnd; }
  BOOL operator!=(const CWnd& wnd) const { return wnd.m_hWnd != m_hWnd; }

  // ---- handle maps, attaching and subclassing ----
  // The permanent object of hWnd, else a temporary one (deleted when the thread goes idle).
  static CWnd* PASCAL FromHandle(HWND hWnd);
  static CWnd* PASCAL FromHandlePermanent(HWND hWnd);
  static void PASCAL DeleteTempMap();
  BOOL Attach(HWND hWndNew);
  HWND Detach();
  BOOL SubclassWindow(HWND hWnd);
  BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
  HWND UnsubclassWindow();
  virtual WNDPROC* GetSuperWndProcAddr();

  // ---- creation and destruction ----
  virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                      const RECT& rect, CWnd* pParentWnd, UINT nID,
                      CCreateContext* pContext = NULL);
  BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                LPVOID lpParam = NULL);
  BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = NULL);
  virtual BOOL DestroyWindow();

  // ---- dialog creation on behalf of CDialog (modeless from a template in memory) ----
  // nTemplateSize: the template resource's bytes, (size_t)-1 for memory of the caller.
  BOOL CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst,
                         size_t nTemplateSize = size_t(-1));

  // ---- ActiveX controls (the control container, occsite.cpp) ----
  // Creates the registered in-process control `clsid`, active in place inside a window of
  // the container's that becomes this object's window. FALSE when the container is not
  // enabled, the control is not registered or will not activate.
  BOOL CreateControl(REFCLSID clsid, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                     CWnd* pParentWnd, UINT nID);
  // Calls dispatch member dwDispID (DISPATCH_METHOD, _PROPERTYGET or _PROPERTYPUT) with the
  // arguments that pbParamInfo lists (VTS_ kinds); the result, converted to vtRet, goes to
  // pvRet (a CString* for VT_BSTR). Failures are returned, never thrown; pvRet is then zero.
  HRESULT InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                       const BYTE* pbParamInfo, ...);
  HRESULT SetProperty(DISPID dwDispID, VARTYPE vtProp, ...);
  HRESULT GetProperty(DISPID dwDispID, VARTYPE vtProp, void* pvProp);
  // The control's IUnknown (not AddRef'd), or NULL for a window without a control.
  LPUNKNOWN GetControlUnknown();

  // ---- styles ----
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  static BOOL PASCAL ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);
  static BOOL PASCAL ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);

  // ---- message functions ----
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL SendNotifyMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0,
                                BOOL bDeep = TRUE, BOOL bOnlyPerm = FALSE);
  static const MSG* PASCAL GetCurrentMessage();

  // ---- window text and font ----
  void SetWindowText(LPCTSTR lpszString);
  int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
  void GetWindowText(CString& rString) const;
  int GetWindowTextLength() const;
  void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
  CFont* GetFont() const;

  // ---- menus ----
  CMenu* GetMenu() const;
  BOOL SetMenu(CMenu* pMenu);
  void DrawMenuBar();
  CMenu* GetSystemMenu(BOOL bRevert) const;

  // ---- size and position ----
  BOOL IsIconic() const;
  BOOL IsZoomed() const;
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
  void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
  int SetWindowRgn(HRGN hRgn, BOOL bRedraw);
  int GetWindowRgn(HRGN hRgn) const;
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  UINT ArrangeIconicWindows();
  void BringWindowToTop();
  void GetWindowRect(LPRECT lpRect) const;
  void GetClientRect(LPRECT lpRect) const;
  BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
  BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
  void ClientToScreen(LPPOINT lpPoint) const;
  void ClientToScreen(LPRECT lpRect) const;
  void ScreenToClient(LPPOINT lpPoint) const;
  void ScreenToClient(LPRECT lpRect) const;
  void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
  void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
  void CenterWindow(CWnd* pAlternateOwner = NULL);
  virtual void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = 0);

  // ---- update and painting ----
  CDC* BeginPaint(LPPAINTSTRUCT lpPaint);
  void EndPaint(LPPAINTSTRUCT lpPaint);
  CDC* GetDC();
  CDC* GetWindowDC();
  CDC* GetDCEx(CRgn* prgnClip, DWORD flags);
  int ReleaseDC(CDC* pDC);
  void Print(CDC* pDC, DWORD dwFlags) const;
  void PrintClient(CDC* pDC, DWORD dwFlags) const;
  void UpdateWindow();
  void SetRedraw(BOOL bRedraw = TRUE);
  BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE);
  int GetUpdateRgn(CRgn* pRgn, BOOL bErase = FALSE);
  void Invalidate(BOOL bErase = TRUE);
  void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
  void InvalidateRgn(CRgn* pRgn, BOOL bErase = TRUE);
  void ValidateRect(LPCRECT lpRect);
  void ValidateRgn(CRgn* pRgn);
  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;
  void ShowOwnedPopups(BOOL bShow = TRUE);
  BOOL RedrawWindow(LPCRECT lpRectUpdate = NULL, CRgn* prgnUpdate = NULL,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  BOOL EnableScrollBar(int nSBFlags, UINT nArrowFlags = ESB_ENABLE_BOTH);
  BOOL LockWindowUpdate();
  void UnlockWindowUpdate();

  // ---- timers ----
  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse,
                    void(CALLBACK* lpfnTimer)(HWND, UINT, UINT_PTR, DWORD) = NULL);
  BOOL KillTimer(UINT_PTR nIDEvent);

  // ---- state ----
  BOOL IsWindowEnabled() const;
  BOOL EnableWindow(BOOL bEnable = TRUE);
  static CWnd* PASCAL GetActiveWindow();
  CWnd* SetActiveWindow();
  BOOL SetForegroundWindow();
  static CWnd* PASCAL GetForegroundWindow();
  static CWnd* PASCAL GetCapture();
  CWnd* SetCapture();
  static CWnd* PASCAL GetFocus();
  CWnd* SetFocus();
  static CWnd* PASCAL GetDesktopWindow();
  BOOL IsWindow() const { return ::IsWindow(AfxGetSafeHwnd(this)); }

  // ---- dialog-box items ----
  void CheckDlgButton(int nIDButton, UINT nCheck);
  void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
  int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);
  CWnd* GetDlgItem(int nID) const;
  void GetDlgItem(int nID, HWND* phWnd) const;
  UINT GetDlgItemInt(int nID, BOOL* lpTrans = NULL, BOOL bSigned = TRUE) const;
  int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
  int GetDlgItemText(int nID, CString& rString) const;
  CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
  CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
  UINT IsDlgButtonChecked(int nIDButton) const;
  LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
  void SetDlgItemText(int nID, LPCTSTR lpszString);
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int nID);
  BOOL IsDialogMessage(LPMSG lpMsg);
  CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;

  // ---- scrolling ----
  int GetScrollPos(int nBar) const;
  void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;
  void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = NULL, LPCRECT lpClipRect = NULL);
  int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
  void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
  void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
  BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
  BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
  int GetScrollLimit(int nBar);
  int ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* prgnUpdate,
                     LPRECT lpRectUpdate, UINT flags);
  virtual CScrollBar* GetScrollBarCtrl(int nBar) const;

  // ---- window access ----
  CWnd* ChildWindowFromPoint(POINT point) const;
  CWnd* ChildWindowFromPoint(POINT point, UINT nFlags) const;
  static CWnd* PASCAL FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName);
  CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const;
  CWnd* GetTopWindow() const;
  CWnd* GetWindow(UINT nCmd) const;
  CWnd* GetLastActivePopup() const;
  BOOL IsChild(const CWnd* pWnd) const;
  CWnd* GetParent() const;
  CWnd* SetParent(CWnd* pWndNewParent);
  static CWnd* PASCAL WindowFromPoint(POINT point);
  CWnd* GetOwner() const;
  void SetOwner(CWnd* pOwnerWnd);
  CWnd* GetTopLevelParent() const;
  CWnd* GetTopLevelOwner() const;
  CWnd* GetParentOwner() const;
  static CWnd* PASCAL GetSafeOwner(CWnd* pParent = NULL, HWND* pWndTop = NULL);

  // ---- alerts, carets, clipboard ----
  BOOL FlashWindow(BOOL bInvert);
  int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = NULL, UINT nType = MB_OK);
  void CreateSolidCaret(int nWidth, int nHeight);
  static void PASCAL SetCaretPos(POINT point);
  void HideCaret();
  void ShowCaret();
  HICON SetIcon(HICON hIcon, BOOL bBigIcon);
  HICON GetIcon(BOOL bBigIcon) const;
  void DragAcceptFiles(BOOL bAccept = TRUE);

  // ---- modal loops (CDialog and windows run modally by hand) ----
  virtual int RunModalLoop(DWORD dwFlags = 0);
  virtual BOOL ContinueModal();
  virtual void EndModalLoop(int nResult);

  // ---- overridables ----
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual void PreSubclassWindow();
  virtual void PostNcDestroy();
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // Offered every notification the parent reflects back; TRUE when the control consumed it.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
  // The tool under point for tooltips: the child window there (its id), -1 when none.
  virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const;

  // Walks from pMsg->hwnd up the parent chain to hWndStop, offering the message to every
  // permanent window's PreTranslateMessage; TRUE when one of them consumed it.
  static BOOL PASCAL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
  static BOOL PASCAL ReflectLastMsg(HWND hWndChild, LRESULT* pResult = NULL);
  BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  BOOL SendChildNotifyLastMsg(LRESULT* pResult = NULL);
  BOOL ExecuteDlgInit(LPCTSTR lpszResourceName);
  BOOL ExecuteDlgInit(LPVOID lpResource);
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* pDX);

  // Calls the default window procedure with the message being handled.
  LRESULT Default();

  // ---- message handlers (the default ones call Default() or reflect to the child) ----
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnNcDestroy();
  afx_msg void OnClose();
  afx_msg void OnPaint();
  afx_msg void OnNcPaint();
  afx_msg void OnCancelMode();
  afx_msg void OnSysColorChange();
  afx_msg void OnMouseLeave();
  afx_msg void OnTimer(UINT nIDEvent);
  afx_msg void OnEnable(BOOL bEnable);
  afx_msg BOOL OnNcActivate(BOOL bActive);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnMove(int x, int y);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
  afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
  afx_msg void OnNcLButtonUp(UINT nHitTest, CPoint point);
  afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
  afx_msg void OnNcRButtonDown(UINT nHitTest, CPoint point);
  afx_msg void OnNcRButtonUp(UINT nHitTest, CPoint point);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnCaptureChanged(CWnd* pWnd);
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  afx_msg BOOL OnQueryNewPalette();
  afx_msg UINT OnNcHitTest(CPoint point);
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
  afx_msg int OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct);
  afx_msg void OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct);
  afx_msg void OnParentNotify(UINT message, LPARAM lParam);
  afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
  afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
  afx_msg BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct);
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
  afx_msg HCURSOR OnQueryDragIcon();
  afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
  afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);

  // ---- data ----
  UINT m_nFlags;        // WF_xxx
  WNDPROC m_pfnSuper;   // the window procedure this object replaced, or NULL
  int m_nModalResult;   // result of RunModalLoop / EndModalLoop
  HWND m_hWndOwner;     // owner set by SetOwner, else the parent is the owner
  struct AFX_OCC_DIALOG_INFO* m_pOccDialogInfo;  // ActiveX items awaiting WM_INITDIALOG, or NULL

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  const AFX_MSGMAP* GetMessageMap() const override;

  friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
  friend class CDialog;
  friend class CWinThread;
};

// The window procedure of every window that has a CWnd.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// The next window created on this thread is attached to pWnd as soon as it exists.
void AFXAPI AfxHookWindowCreate(CWnd* pWnd);
// FALSE when the hooked window was never created.
BOOL AFXAPI AfxUnhookWindowCreate();
// Registers (once) a window class with these values and returns its generated name; the name
// lives in a per-thread buffer until the next call.
LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = 0,
                                   HBRUSH hbrBackground = 0, HICON hIcon = 0);
BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass);


// ---------------------------------------------------------------------------------------------
// Views: child windows that paint through OnDraw. There are no documents here.

#define WM_INITIALUPDATE 0x0364  // sent to a view once after creation, before it first shows

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)
 public:
  CView() {}
  virtual void OnInitialUpdate();  // default: repaint everything
  virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL);
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

 protected:
  virtual void OnDraw(CDC* pDC) = 0;
  afx_msg void OnPaint();
  afx_msg LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()
};
