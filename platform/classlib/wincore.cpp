// CWnd's core: handle maps, the creation hook, AfxWndProc, subclassing, creation and
// destruction, and the modal loop. The message-map dispatch is in winmsg.cpp.
#include "afxwin.h"
#include "afxwin_state.h"

#include <cstdio>
#include <cstring>

AfxWndThreadState* AfxGetWndThreadState() {
  static thread_local AfxWndThreadState* state = nullptr;
  if (state == nullptr) state = new AfxWndThreadState;
  return state;
}

__attribute__((noipa)) HWND AFXAPI AfxGetSafeHwnd(const CWnd* pWnd) {
  return pWnd == nullptr ? nullptr : pWnd->m_hWnd;
}
__attribute__((noipa)) HDC AFXAPI AfxGetSafeHdc(const CDC* pDC) {
  return pDC == nullptr ? nullptr : pDC->m_hDC;
}
__attribute__((noipa)) HGDIOBJ AFXAPI AfxGetSafeHandle(const CGdiObject* pObject) {
  return pObject == nullptr ? nullptr : pObject->m_hObject;
}
__attribute__((noipa)) HMENU AFXAPI AfxGetSafeHmenu(const CMenu* pMenu) {
  return pMenu == nullptr ? nullptr : pMenu->m_hMenu;
}

void AfxDeleteTempMaps() {
  CWnd::DeleteTempMap();
  CDC::DeleteTempMap();
  CGdiObject::DeleteTempMap();
  CMenu::DeleteTempMap();
}

namespace {

bool IsSpecialInsertAfter(HWND h) {
  return h == HWND_TOP || h == HWND_BOTTOM || h == HWND_TOPMOST || h == HWND_NOTOPMOST;
}

LRESULT CALLBACK CbtFilterHook(int code, WPARAM wParam, LPARAM lParam) {
  AfxWndThreadState* ts = AfxGetWndThreadState();
  if (code == HCBT_CREATEWND && ts->pWndInit != nullptr) {
    HWND hWnd = reinterpret_cast<HWND>(wParam);
    // The system makes input-method windows of its own on the first window of a thread.
    char cls[16] = {};
    if (!(::GetClassNameA(hWnd, cls, sizeof cls) && lstrcmpiA(cls, "IME") == 0)) {
      CWnd* pWndInit = ts->pWndInit;
      ts->pWndInit = nullptr;
      pWndInit->Attach(hWnd);
      pWndInit->PreSubclassWindow();
      WNDPROC* ppSuper = pWndInit->GetSuperWndProcAddr();
      WNDPROC old = reinterpret_cast<WNDPROC>(
          ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
      if (old != &AfxWndProc) *ppSuper = old;
    }
  }
  return ::CallNextHookEx(ts->hHookOldCbtFilter, code, wParam, lParam);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CWnd: construction, handle maps

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

CWnd::CWnd()
    : m_hWnd(nullptr),
      m_nFlags(0),
      m_pfnSuper(nullptr),
      m_nModalResult(-1),
      m_hWndOwner(nullptr),
      m_pOccDialogInfo(nullptr) {}

CWnd::CWnd(HWND hWnd) : CWnd() { m_hWnd = hWnd; }

CWnd::~CWnd() {
  if (m_hWnd != nullptr && !IsSpecialInsertAfter(m_hWnd)) {
    DestroyWindow();
    // A window of another thread cannot be destroyed here; never leave the map pointing at us.
    if (m_hWnd != nullptr) Detach();
  }
  AfxWndThreadState* ts = AfxGetWndThreadState();
  if (ts->pWndInit == this) ts->pWndInit = nullptr;
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd) {
  return AfxGetWndThreadState()->mapHWND.FromHandle(hWnd, [](HWND h) {
    CWnd* p = new CWnd;
    p->m_hWnd = h;
    return p;
  });
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd) {
  if (hWnd == nullptr) return nullptr;
  return AfxGetWndThreadState()->mapHWND.LookupPermanent(hWnd);
}

void PASCAL CWnd::DeleteTempMap() {
  AfxGetWndThreadState()->mapHWND.DeleteTemp([](CWnd* p) { p->m_hWnd = nullptr; });
}

BOOL CWnd::Attach(HWND hWndNew) {
  // A window has one permanent object.
  return AfxGetWndThreadState()->mapHWND.Attach(hWndNew, this, m_hWnd, false);
}

HWND CWnd::Detach() { return AfxGetWndThreadState()->mapHWND.Detach(m_hWnd, this); }

WNDPROC* CWnd::GetSuperWndProcAddr() { return &m_pfnSuper; }

BOOL CWnd::SubclassWindow(HWND hWnd) {
  if (!::IsWindow(hWnd) || !Attach(hWnd)) return FALSE;
  PreSubclassWindow();
  WNDPROC* ppSuper = GetSuperWndProcAddr();
  WNDPROC old = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
  if (old == nullptr) {
    Detach();
    return FALSE;
  }
  if (old != &AfxWndProc) *ppSuper = old;
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  HWND hWndParent = AfxGetSafeHwnd(pParent);
  if (hWndParent == nullptr) return FALSE;
  HWND hWndControl = ::GetDlgItem(hWndParent, static_cast<int>(nID));
  if (hWndControl == nullptr) return FALSE;
  return SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow() {
  if (m_hWnd == nullptr) return nullptr;
  WNDPROC* ppSuper = GetSuperWndProcAddr();
  if (*ppSuper != nullptr) {
    ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(*ppSuper));
    *ppSuper = nullptr;
  }
  return Detach();
}

// ---------------------------------------------------------------------------------------------
// Creation and destruction

void AFXAPI AfxHookWindowCreate(CWnd* pWnd) {
  AfxWndThreadState* ts = AfxGetWndThreadState();
  if (ts->pWndInit == pWnd) return;
  if (ts->hHookOldCbtFilter == nullptr) {
    ts->hHookOldCbtFilter =
        ::SetWindowsHookExA(WH_CBT, &CbtFilterHook, nullptr, ::GetCurrentThreadId());
    if (ts->hHookOldCbtFilter == nullptr) return;  // creation then fails to attach
  }
  ts->pWndInit = pWnd;
}

BOOL AFXAPI AfxUnhookWindowCreate() {
  AfxWndThreadState* ts = AfxGetWndThreadState();
  if (ts->hHookOldCbtFilter != nullptr) {
    ::UnhookWindowsHookEx(ts->hHookOldCbtFilter);
    ts->hHookOldCbtFilter = nullptr;
  }
  if (ts->pWndInit != nullptr) {
    ts->pWndInit = nullptr;
    return FALSE;  // the hooked window never came into existence
  }
  return TRUE;
}

BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass) {
  WNDCLASSA existing;
  if (::GetClassInfoA(lpWndClass->hInstance, lpWndClass->lpszClassName, &existing)) return TRUE;
  return ::RegisterClassA(lpWndClass) != 0;
}

LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground,
                                   HICON hIcon) {
  AfxWndThreadState* ts = AfxGetWndThreadState();
  HINSTANCE hInst = AfxGetInstanceHandle();
  if (hInst == nullptr) hInst = ::GetModuleHandleA(nullptr);
  char* name = ts->szTempClassName;
  const size_t cb = sizeof ts->szTempClassName;
  if (hCursor == nullptr && hbrBackground == nullptr && hIcon == nullptr)
    snprintf(name, cb, "Afx:%p:%x", static_cast<void*>(hInst), nClassStyle);
  else
    snprintf(name, cb, "Afx:%p:%x:%p:%p:%p", static_cast<void*>(hInst), nClassStyle,
             static_cast<void*>(hCursor), static_cast<void*>(hbrBackground),
             static_cast<void*>(hIcon));
  WNDCLASSA wc = {};
  if (::GetClassInfoA(hInst, name, &wc)) return name;
  wc.style = nClassStyle;
  wc.lpfnWndProc = ::DefWindowProcA;
  wc.hInstance = hInst;
  wc.hIcon = hIcon;
  wc.hCursor = hCursor;
  wc.hbrBackground = hbrBackground;
  wc.lpszClassName = name;
  if (!AfxRegisterClass(&wc)) AfxThrowResourceException();
  return name;
}

static const char kAfxWndClass[] = "AfxWnd42s";

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.lpszClass == nullptr) {
    WNDCLASSA wc = {};
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = cs.hInstance;
    wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kAfxWndClass;
    if (!AfxRegisterClass(&wc)) return FALSE;
    cs.lpszClass = kAfxWndClass;
  }
  return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                    DWORD dwStyle, int x, int y, int nWidth, int nHeight, HWND hWndParent,
                    HMENU nIDorHMenu, LPVOID lpParam) {
  if (m_hWnd != nullptr) return FALSE;
  CREATESTRUCTA cs = {};
  cs.dwExStyle = dwExStyle;
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.style = static_cast<LONG>(dwStyle);
  cs.x = x;
  cs.y = y;
  cs.cx = nWidth;
  cs.cy = nHeight;
  cs.hwndParent = hWndParent;
  cs.hMenu = nIDorHMenu;
  cs.hInstance = AfxGetInstanceHandle();
  if (cs.hInstance == nullptr) cs.hInstance = ::GetModuleHandleA(nullptr);
  cs.lpCreateParams = lpParam;
  if (!PreCreateWindow(cs)) {
    PostNcDestroy();
    return FALSE;
  }
  AfxHookWindowCreate(this);
  HWND hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y,
                                cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance,
                                cs.lpCreateParams);
  if (!AfxUnhookWindowCreate()) {
    // Never attached: either creation failed before the window existed or the hook is missing.
    if (hWnd != nullptr) ::DestroyWindow(hWnd);
    PostNcDestroy();
    return FALSE;
  }
  return hWnd != nullptr;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                    DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                    LPVOID lpParam) {
  return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top, AfxGetSafeHwnd(pParentWnd),
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
  return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID,
                  pContext);
}

BOOL CWnd::DestroyWindow() {
  if (m_hWnd == nullptr) return FALSE;
  HWND hWnd = m_hWnd;
  bool permanent = FromHandlePermanent(hWnd) == this;
  BOOL bResult = ::DestroyWindow(hWnd);
  // A permanent object was detached by OnNcDestroy (and may be deleted by now).
  if (!permanent && m_hWnd == hWnd) Detach();
  return bResult;
}

void CWnd::PostNcDestroy() {}

void CWnd::PreSubclassWindow() {}

void CWnd::OnNcDestroy() {
  AfxWndThreadState* ts = AfxGetWndThreadState();
  CWinThread* pThread = AfxGetThread();
  if (pThread != nullptr) {
    if (pThread->m_pMainWnd == this) {
      AfxPostQuitMessage(0);
      pThread->m_pMainWnd = nullptr;
    }
    if (pThread->m_pActiveWnd == this) pThread->m_pActiveWnd = nullptr;
  }
  if (ts->hTrackingWindow == m_hWnd) ts->hTrackingWindow = nullptr;
  // Default processing, then put back the replaced procedure unless someone subclassed on top.
  LONG_PTR ourProc = ::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC);
  Default();
  if (::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC) == ourProc) {
    WNDPROC pfnSuper = *GetSuperWndProcAddr();
    if (pfnSuper != nullptr)
      ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnSuper));
  }
  Detach();
  PostNcDestroy();
}

// ---------------------------------------------------------------------------------------------
// The window procedure (the map walk is in winmsg.cpp)

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (nMsg == WM_QUERYAFXWNDPROC) return 1;
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  if (pWnd == nullptr) return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
  return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  AfxWndThreadState* ts = AfxGetWndThreadState();
  MSG saved = ts->lastSentMsg;
  ts->lastSentMsg.hwnd = hWnd;
  ts->lastSentMsg.message = nMsg;
  ts->lastSentMsg.wParam = wParam;
  ts->lastSentMsg.lParam = lParam;
  LRESULT lResult = 0;
  // No exception may cross into the system's window-procedure caller.
  try {
    lResult = pWnd->WindowProc(nMsg, wParam, lParam);
  } catch (CException* e) {
    CWinThread* pThread = AfxGetThread();
    lResult = pThread != nullptr ? pThread->ProcessWndProcException(e, &ts->lastSentMsg)
                                 : (nMsg == WM_CREATE ? -1 : 0);
    e->Delete();
  } catch (...) {
    if (nMsg == WM_CREATE) lResult = -1;
    if (nMsg == WM_PAINT) ::ValidateRect(hWnd, nullptr);
  }
  ts->lastSentMsg = saved;
  return lResult;
}

const MSG* PASCAL CWnd::GetCurrentMessage() {
  AfxWndThreadState* ts = AfxGetWndThreadState();
  ts->lastSentMsg.time = ::GetMessageTime();
  DWORD pos = ::GetMessagePos();
  ts->lastSentMsg.pt.x = static_cast<short>(LOWORD(pos));
  ts->lastSentMsg.pt.y = static_cast<short>(HIWORD(pos));
  return &ts->lastSentMsg;
}

LRESULT CWnd::Default() {
  const MSG& m = AfxGetWndThreadState()->lastSentMsg;
  return DefWindowProc(m.message, m.wParam, m.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC pfnSuper = *GetSuperWndProcAddr();
  if (pfnSuper != nullptr) return ::CallWindowProcA(pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

// ---------------------------------------------------------------------------------------------
// Message pre-translation and the modal loop

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
  for (HWND hWnd = pMsg->hwnd; hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (pWnd != nullptr && pWnd->PreTranslateMessage(pMsg)) return TRUE;
    if (hWnd == hWndStop) break;
  }
  return FALSE;
}

BOOL AfxPumpMessage(MSG& msg) {
  if (!::GetMessageA(&msg, nullptr, 0, 0)) return FALSE;
  CWinThread* pThread = AfxGetThread();
  BOOL consumed = FALSE;
  if (msg.message != WM_KICKIDLE) {
    consumed = pThread != nullptr ? pThread->PreTranslateMessage(&msg)
                                  : CWnd::WalkPreTranslateTree(nullptr, &msg);
  }
  if (!consumed) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  return TRUE;
}

BOOL CWnd::ContinueModal() { return (m_nFlags & WF_CONTINUEMODAL) != 0; }

void CWnd::EndModalLoop(int nResult) {
  m_nModalResult = nResult;
  if (m_nFlags & WF_CONTINUEMODAL) {
    m_nFlags &= ~WF_CONTINUEMODAL;
    PostMessage(WM_NULL);  // wakes the loop so it sees the flag
  }
}

int CWnd::RunModalLoop(DWORD dwFlags) {
  CWinThread* pThread = AfxGetThread();
  MSG localMsg = {};
  MSG& msg = pThread != nullptr ? pThread->m_msgCur : localMsg;
  BOOL bIdle = TRUE;
  LONG lIdleCount = 0;
  BOOL bShowIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
  HWND hWndParent = ::GetParent(m_hWnd);
  m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;

  for (;;) {
    while (bIdle && !::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      if (bShowIdle) {
        ShowWindow(SW_SHOWNORMAL);
        UpdateWindow();
        bShowIdle = FALSE;
      }
      if (!(dwFlags & MLF_NOIDLEMSG) && hWndParent != nullptr && lIdleCount == 0)
        ::SendMessageA(hWndParent, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(m_hWnd));
      if ((dwFlags & MLF_NOKICKIDLE) || !SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, lIdleCount++))
        bIdle = FALSE;
    }
    do {
      if (!AfxPumpMessage(msg)) {
        // Leave the quit for the loop outside, with its exit code.
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
        return -1;
      }
      if (bShowIdle && (msg.message == 0x118 || msg.message == WM_SYSKEYDOWN)) {
        ShowWindow(SW_SHOWNORMAL);
        UpdateWindow();
        bShowIdle = FALSE;
      }
      // A window destroyed without EndModalLoop would otherwise leave its loop running for
      // ever behind a disabled owner.
      if (!ContinueModal() || m_hWnd == nullptr) {
        m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
        return m_nModalResult;
      }
      if (pThread != nullptr ? pThread->IsIdleMessage(&msg) : TRUE) {
        bIdle = TRUE;
        lIdleCount = 0;
      }
    } while (::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  }
}

// ---------------------------------------------------------------------------------------------
// CWnd's own message map: the default handlers that hand notifications back to the child.

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
  ON_WM_DRAWITEM()
  ON_WM_MEASUREITEM()
  ON_WM_CTLCOLOR()
  ON_WM_COMPAREITEM()
  ON_WM_DELETEITEM()
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
  ON_WM_PARENTNOTIFY()
  ON_WM_NCDESTROY()
END_MESSAGE_MAP()

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  LRESULT lResult = 0;
  CWnd* pChild = FromHandlePermanent(AfxGetSafeHwnd(pWnd));
  if (pChild != nullptr && pChild->SendChildNotifyLastMsg(&lResult))
    return reinterpret_cast<HBRUSH>(lResult);
  return reinterpret_cast<HBRUSH>(Default());
}

namespace {
CMenu* FindPopupMenuFromID(CMenu* pMenu, UINT nID) {
  if (pMenu == nullptr) return nullptr;
  UINT nItems = pMenu->GetMenuItemCount();
  if (nItems == static_cast<UINT>(-1)) return nullptr;
  for (UINT i = 0; i < nItems; ++i) {
    if (CMenu* pPopup = pMenu->GetSubMenu(static_cast<int>(i))) {
      if (CMenu* pFound = FindPopupMenuFromID(pPopup, nID)) return pFound;
    } else if (pMenu->GetMenuItemID(static_cast<int>(i)) == nID) {
      return CMenu::FromHandlePermanent(pMenu->m_hMenu);
    }
  }
  return nullptr;
}
}  // namespace

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDIS) {
  if (lpDIS->CtlType == ODT_MENU) {
    CMenu* pMenu = CMenu::FromHandlePermanent(reinterpret_cast<HMENU>(lpDIS->hwndItem));
    if (pMenu != nullptr) {
      pMenu->DrawItem(lpDIS);
      return;
    }
  } else if (ReflectLastMsg(lpDIS->hwndItem)) {
    return;
  }
  Default();
}

void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT lpMIS) {
  if (lpMIS->CtlType == ODT_MENU) {
    AfxWndThreadState* ts = AfxGetWndThreadState();
    CMenu* pMenu = ts->hTrackingWindow == m_hWnd ? CMenu::FromHandle(ts->hTrackingMenu)
                                                 : GetMenu();
    pMenu = FindPopupMenuFromID(pMenu, lpMIS->itemID);
    if (pMenu != nullptr) {
      pMenu->MeasureItem(lpMIS);
      return;
    }
  } else {
    CWnd* pChild = GetDescendantWindow(static_cast<int>(lpMIS->CtlID), TRUE);
    if (pChild != nullptr && pChild->SendChildNotifyLastMsg()) return;
  }
  Default();
}

int CWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT lpCIS) {
  LRESULT lResult = 0;
  if (ReflectLastMsg(lpCIS->hwndItem, &lResult)) return static_cast<int>(lResult);
  return static_cast<int>(Default());
}

void CWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT lpDIS) {
  if (ReflectLastMsg(lpDIS->hwndItem)) return;
  Default();
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar* pScrollBar) {
  if (pScrollBar != nullptr && ReflectLastMsg(AfxGetSafeHwnd(pScrollBar))) return;
  Default();
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar* pScrollBar) {
  if (pScrollBar != nullptr && ReflectLastMsg(AfxGetSafeHwnd(pScrollBar))) return;
  Default();
}

void CWnd::OnParentNotify(UINT message, LPARAM lParam) {
  if ((LOWORD(message) == WM_CREATE || LOWORD(message) == WM_DESTROY) &&
      ReflectLastMsg(reinterpret_cast<HWND>(lParam)))
    return;
  Default();
}

namespace {
// Breadth-first over the direct children, then depth-first; children that share their
// parent's id come first, as GetDlgItem would find them.
HWND FindDescendant(HWND hWndParent, int nID, BOOL bOnlyPerm) {
  if (HWND hChild = ::GetDlgItem(hWndParent, nID)) {
    if (::GetTopWindow(hChild) != nullptr) {
      if (HWND hFound = FindDescendant(hChild, nID, bOnlyPerm)) return hFound;
    }
    if (!bOnlyPerm || CWnd::FromHandlePermanent(hChild) != nullptr) return hChild;
  }
  for (HWND hChild = ::GetTopWindow(hWndParent); hChild != nullptr;
       hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
    if (HWND hFound = FindDescendant(hChild, nID, bOnlyPerm)) return hFound;
  }
  return nullptr;
}
}  // namespace

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const {
  HWND hFound = FindDescendant(m_hWnd, nID, bOnlyPerm);
  return bOnlyPerm ? FromHandlePermanent(hFound) : FromHandle(hFound);
}
