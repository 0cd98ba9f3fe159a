// CCmdTarget and CWnd's core: handle maps, the creation hook, AfxWndProc, message-map dispatch,
// command and notification routing with reflection to the child, subclassing, creation and
// destruction, and the modal loop.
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

// Copies an erased handler back into the type its entry was checked against.
template <class T>
T HandlerAs(AFX_PMSG pfn) {
  T typed;
  memcpy(&typed, &pfn, sizeof typed);
  return typed;
}

BOOL DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, AFX_PMSG pfn, void* pExtra, UINT_PTR nSig) {
  AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(pExtra);
  switch (nSig) {
    case AfxSigCmd_v:
      (pTarget->*HandlerAs<void (CCmdTarget::*)()>(pfn))();
      return TRUE;
    case AfxSigCmd_b:
      return (pTarget->*HandlerAs<BOOL (CCmdTarget::*)()>(pfn))();
    case AfxSigCmd_RANGE:
      (pTarget->*HandlerAs<void (CCmdTarget::*)(UINT)>(pfn))(nID);
      return TRUE;
    case AfxSigCmd_EX:
      return (pTarget->*HandlerAs<BOOL (CCmdTarget::*)(UINT)>(pfn))(nID);
    case AfxSigNotify_v:
      if (pNotify == nullptr) return FALSE;
      (pTarget->*HandlerAs<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(pfn))(pNotify->pNMHDR,
                                                                        pNotify->pResult);
      return TRUE;
    case AfxSigNotify_b:
      if (pNotify == nullptr) return FALSE;
      return (pTarget->*HandlerAs<BOOL (CCmdTarget::*)(NMHDR*, LRESULT*)>(pfn))(
          pNotify->pNMHDR, pNotify->pResult);
    case AfxSigNotify_RANGE:
      if (pNotify == nullptr) return FALSE;
      (pTarget->*HandlerAs<void (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(pfn))(
          nID, pNotify->pNMHDR, pNotify->pResult);
      return TRUE;
    case AfxSigNotify_EX:
      if (pNotify == nullptr) return FALSE;
      return (pTarget->*HandlerAs<BOOL (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(pfn))(
          nID, pNotify->pNMHDR, pNotify->pResult);
    default:
      return FALSE;  // a window-message entry put under WM_COMMAND/WM_NOTIFY
  }
}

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
// CCmdTarget

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget() {}
CCmdTarget::~CCmdTarget() {}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg,
                                                     UINT nCode, UINT nID) {
  for (; lpEntry->nSig != AfxSig_end; ++lpEntry) {
    if (lpEntry->nMessage == nMsg && lpEntry->nCode == nCode && nID >= lpEntry->nID &&
        nID <= lpEntry->nLastID)
      return lpEntry;
  }
  return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  UINT nMsg = 0;
  if (static_cast<UINT>(nCode) != CN_UPDATE_COMMAND_UI) {
    nMsg = HIWORD(nCode);
    nCode = LOWORD(nCode);
  }
  if (nMsg == 0) nMsg = WM_COMMAND;
  for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != nullptr;
       pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
    const AFX_MSGMAP_ENTRY* lpEntry =
        FindMessageEntry(pMap->lpEntries, nMsg, static_cast<UINT>(nCode), nID);
    if (lpEntry != nullptr) return DispatchCmdMsg(this, nID, lpEntry->pfn, pExtra, lpEntry->nSig);
  }
  return FALSE;
}

void CCmdTarget::BeginWaitCursor() { ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT)); }
void CCmdTarget::EndWaitCursor() { ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW)); }
void CCmdTarget::RestoreWaitCursor() { BeginWaitCursor(); }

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
// The window procedure and dispatch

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

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT lResult = 0;
  if (!OnWndMsg(message, wParam, lParam, &lResult))
    lResult = DefWindowProc(message, wParam, lParam);
  return lResult;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT lResult = 0;
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    if (pResult != nullptr) *pResult = 1;
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (pNMHDR == nullptr || pNMHDR->hwndFrom == nullptr) return FALSE;
    if (!OnNotify(wParam, lParam, &lResult)) return FALSE;
    if (pResult != nullptr) *pResult = lResult;
    return TRUE;
  }

  UINT lookup = message;
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) lookup = WM_CTLCOLOR;
  const AFX_MSGMAP_ENTRY* lpEntry = nullptr;
  for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != nullptr && lpEntry == nullptr;
       pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
    if (message < 0xC000) {
      lpEntry = FindMessageEntry(pMap->lpEntries, lookup, 0, 0);
    } else {
      for (const AFX_MSGMAP_ENTRY* e = pMap->lpEntries; e->nSig != AfxSig_end; ++e) {
        if (e->nMessage == 0xC000 && *reinterpret_cast<const UINT*>(e->nSig) == message) {
          lpEntry = e;
          break;
        }
      }
    }
  }
  if (lpEntry == nullptr) return FALSE;

  const AFX_PMSG pfn = lpEntry->pfn;
  const UINT_PTR nSig = message >= 0xC000 ? static_cast<UINT_PTR>(AfxSig_l_wl) : lpEntry->nSig;
  const CPoint ptL(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  switch (nSig) {
    case AfxSig_l_wl:
      lResult = (this->*HandlerAs<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam);
      break;
    case AfxSig_v_v:
      (this->*HandlerAs<void (CWnd::*)()>(pfn))();
      break;
    case AfxSig_b_v:
      lResult = (this->*HandlerAs<BOOL (CWnd::*)()>(pfn))();
      break;
    case AfxSig_u_v:
      lResult = (this->*HandlerAs<UINT (CWnd::*)()>(pfn))();
      break;
    case AfxSig_hc_v:
      lResult = reinterpret_cast<LRESULT>((this->*HandlerAs<HCURSOR (CWnd::*)()>(pfn))());
      break;
    case AfxSig_i_CREATE:
      lResult = (this->*HandlerAs<int (CWnd::*)(LPCREATESTRUCT)>(pfn))(
                    reinterpret_cast<LPCREATESTRUCT>(lParam)) == -1
                    ? -1
                    : 0;
      break;
    case AfxSig_b_CREATE:
      lResult = (this->*HandlerAs<BOOL (CWnd::*)(LPCREATESTRUCT)>(pfn))(
          reinterpret_cast<LPCREATESTRUCT>(lParam));
      break;
    case AfxSig_v_u:
      (this->*HandlerAs<void (CWnd::*)(UINT)>(pfn))(static_cast<UINT>(wParam));
      break;
    case AfxSig_v_b:
      (this->*HandlerAs<void (CWnd::*)(BOOL)>(pfn))(static_cast<BOOL>(wParam));
      break;
    case AfxSig_b_b:
      lResult = (this->*HandlerAs<BOOL (CWnd::*)(BOOL)>(pfn))(static_cast<BOOL>(wParam));
      break;
    case AfxSig_v_uii:
      (this->*HandlerAs<void (CWnd::*)(UINT, int, int)>(pfn))(static_cast<UINT>(wParam), ptL.x,
                                                               ptL.y);
      break;
    case AfxSig_v_ii:
      (this->*HandlerAs<void (CWnd::*)(int, int)>(pfn))(ptL.x, ptL.y);
      break;
    case AfxSig_v_uPt:
      (this->*HandlerAs<void (CWnd::*)(UINT, CPoint)>(pfn))(static_cast<UINT>(wParam), ptL);
      break;
    case AfxSig_b_uSPt:
      lResult = (this->*HandlerAs<BOOL (CWnd::*)(UINT, short, CPoint)>(pfn))(
          LOWORD(wParam), static_cast<short>(HIWORD(wParam)), ptL);
      break;
    case AfxSig_v_uuu:
      (this->*HandlerAs<void (CWnd::*)(UINT, UINT, UINT)>(pfn))(
          static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
      break;
    case AfxSig_b_D:
      lResult = (this->*HandlerAs<BOOL (CWnd::*)(CDC*)>(pfn))(
          CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
      break;
    case AfxSig_v_W:
      (this->*HandlerAs<void (CWnd::*)(CWnd*)>(pfn))(FromHandle(reinterpret_cast<HWND>(wParam)));
      break;
    case AfxSig_v_W2:
      (this->*HandlerAs<void (CWnd::*)(CWnd*)>(pfn))(FromHandle(reinterpret_cast<HWND>(lParam)));
      break;
    case AfxSig_u_Pt:
      lResult = (this->*HandlerAs<UINT (CWnd::*)(CPoint)>(pfn))(ptL);
      break;
    case AfxSig_v_bNCS:
      (this->*HandlerAs<void (CWnd::*)(BOOL, NCCALCSIZE_PARAMS*)>(pfn))(
          static_cast<BOOL>(wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
      break;
    case AfxSig_b_Wuu:
      lResult = (this->*HandlerAs<BOOL (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(
          FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
      break;
    case AfxSig_v_uuScroll:
      (this->*HandlerAs<void (CWnd::*)(UINT, UINT, CScrollBar*)>(pfn))(
          LOWORD(wParam), HIWORD(wParam),
          reinterpret_cast<CScrollBar*>(FromHandle(reinterpret_cast<HWND>(lParam))));
      break;
    case AfxSig_h_DWu:
      lResult = reinterpret_cast<LRESULT>((this->*HandlerAs<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(
          pfn))(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                FromHandle(reinterpret_cast<HWND>(lParam)), message - WM_CTLCOLORMSGBOX));
      break;
    case AfxSig_v_iDRAW:
      (this->*HandlerAs<void (CWnd::*)(int, LPDRAWITEMSTRUCT)>(pfn))(
          static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    case AfxSig_v_iMEASURE:
      (this->*HandlerAs<void (CWnd::*)(int, LPMEASUREITEMSTRUCT)>(pfn))(
          static_cast<int>(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    case AfxSig_i_iCOMPARE:
      lResult = (this->*HandlerAs<int (CWnd::*)(int, LPCOMPAREITEMSTRUCT)>(pfn))(
          static_cast<int>(wParam), reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      break;
    case AfxSig_v_iDELETE:
      (this->*HandlerAs<void (CWnd::*)(int, LPDELETEITEMSTRUCT)>(pfn))(
          static_cast<int>(wParam), reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    case AfxSig_v_ul:
      (this->*HandlerAs<void (CWnd::*)(UINT, LPARAM)>(pfn))(static_cast<UINT>(wParam), lParam);
      break;
    case AfxSig_v_uWb:
      (this->*HandlerAs<void (CWnd::*)(UINT, CWnd*, BOOL)>(pfn))(
          LOWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)), HIWORD(wParam));
      break;
    case AfxSig_v_bDw:
      (this->*HandlerAs<void (CWnd::*)(BOOL, DWORD)>(pfn))(static_cast<BOOL>(wParam),
                                                            static_cast<DWORD>(lParam));
      break;
    case AfxSig_v_bu:
      (this->*HandlerAs<void (CWnd::*)(BOOL, UINT)>(pfn))(static_cast<BOOL>(wParam),
                                                           static_cast<UINT>(lParam));
      break;
    case AfxSig_v_POS:
      (this->*HandlerAs<void (CWnd::*)(WINDOWPOS*)>(pfn))(reinterpret_cast<WINDOWPOS*>(lParam));
      break;
    case AfxSig_v_MINMAX:
      (this->*HandlerAs<void (CWnd::*)(MINMAXINFO*)>(pfn))(reinterpret_cast<MINMAXINFO*>(lParam));
      break;
    case AfxSig_v_WPt:
      (this->*HandlerAs<void (CWnd::*)(CWnd*, CPoint)>(pfn))(
          FromHandle(reinterpret_cast<HWND>(wParam)), ptL);
      break;
    case AfxSig_b_HELP:
      lResult = (this->*HandlerAs<BOOL (CWnd::*)(HELPINFO*)>(pfn))(
          reinterpret_cast<HELPINFO*>(lParam));
      break;
    case AfxSig_b_WCOPY:
      lResult = (this->*HandlerAs<BOOL (CWnd::*)(CWnd*, COPYDATASTRUCT*)>(pfn))(
          FromHandle(reinterpret_cast<HWND>(wParam)), reinterpret_cast<COPYDATASTRUCT*>(lParam));
      break;
    case AfxSig_v_us:
      (this->*HandlerAs<void (CWnd::*)(UINT, LPCTSTR)>(pfn))(static_cast<UINT>(wParam),
                                                              reinterpret_cast<LPCTSTR>(lParam));
      break;
    case AfxSig_l_uuM:
      lResult = (this->*HandlerAs<LRESULT (CWnd::*)(UINT, UINT, CMenu*)>(pfn))(
          LOWORD(wParam), HIWORD(wParam), CMenu::FromHandle(reinterpret_cast<HMENU>(lParam)));
      break;
    case AfxSig_v_Mub:
      (this->*HandlerAs<void (CWnd::*)(CMenu*, UINT, BOOL)>(pfn))(
          CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)), LOWORD(lParam), HIWORD(lParam));
      break;
    case AfxSig_h_Du: {
      const AFX_CTLCOLOR* ctl = reinterpret_cast<const AFX_CTLCOLOR*>(lParam);
      lResult = reinterpret_cast<LRESULT>((this->*HandlerAs<HBRUSH (CWnd::*)(CDC*, UINT)>(pfn))(
          CDC::FromHandle(ctl->hDC), ctl->nCtlType));
      break;
    }
    case AfxSig_v_DRAW:
      (this->*HandlerAs<void (CWnd::*)(LPDRAWITEMSTRUCT)>(pfn))(
          reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    case AfxSig_v_MEASURE:
      (this->*HandlerAs<void (CWnd::*)(LPMEASUREITEMSTRUCT)>(pfn))(
          reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    case AfxSig_i_COMPARE:
      lResult = (this->*HandlerAs<int (CWnd::*)(LPCOMPAREITEMSTRUCT)>(pfn))(
          reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      break;
    case AfxSig_v_DELETE:
      (this->*HandlerAs<void (CWnd::*)(LPDELETEITEMSTRUCT)>(pfn))(
          reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    case AfxSig_v_uu:
      (this->*HandlerAs<void (CWnd::*)(UINT, UINT)>(pfn))(LOWORD(wParam), HIWORD(wParam));
      break;
    default:
      return FALSE;  // a command entry under a window message: not ours to call
  }
  if (pResult != nullptr) *pResult = lResult;
  return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT nID = LOWORD(wParam);
  HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
  int nCode = HIWORD(wParam);
  if (hWndCtrl == nullptr) {
    if (nID == 0) return FALSE;  // menu and accelerator commands need an id
    nCode = CN_COMMAND;
  } else {
    if (AfxGetWndThreadState()->hLockoutNotifyWindow == m_hWnd) return TRUE;  // UpdateData
    if (ReflectLastMsg(hWndCtrl)) return TRUE;  // the control consumed it
    if (nID == 0) return FALSE;
  }
  return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
  NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
  HWND hWndCtrl = pNMHDR->hwndFrom;
  // The id comes from the sending window itself, as the header's copy may be stale.
  UINT nID = static_cast<UINT>(::GetDlgCtrlID(hWndCtrl));
  int nCode = static_cast<int>(pNMHDR->code);
  if (AfxGetWndThreadState()->hLockoutNotifyWindow == m_hWnd) return TRUE;
  if (ReflectLastMsg(hWndCtrl, pResult)) return TRUE;
  AFX_NOTIFY notify;
  notify.pResult = pResult;
  notify.pNMHDR = pNMHDR;
  return OnCmdMsg(nID, MAKELONG(nCode, WM_NOTIFY), &notify, nullptr);
}

BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult) {
  CWnd* pWnd = FromHandlePermanent(hWndChild);
  if (pWnd == nullptr) return FALSE;
  return pWnd->SendChildNotifyLastMsg(pResult);
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult) {
  const MSG& m = AfxGetWndThreadState()->lastSentMsg;
  return OnChildNotify(m.message, m.wParam, m.lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_PARENTNOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
      return CWnd::OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    case WM_COMMAND: {
      int nCode = HIWORD(wParam);
      if (CWnd::OnCmdMsg(0, MAKELONG(nCode, WM_REFLECT_BASE + WM_COMMAND), nullptr, nullptr)) {
        if (pResult != nullptr) *pResult = 1;
        return TRUE;
      }
      return FALSE;
    }
    case WM_NOTIFY: {
      NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
      LRESULT dummy = 0;
      AFX_NOTIFY notify;
      notify.pResult = pResult != nullptr ? pResult : &dummy;
      notify.pNMHDR = pNMHDR;
      return CWnd::OnCmdMsg(0, MAKELONG(static_cast<int>(pNMHDR->code), WM_REFLECT_BASE + WM_NOTIFY),
                            &notify, nullptr);
    }
    default:
      if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        AFX_CTLCOLOR ctl;
        ctl.hWnd = m_hWnd;
        ctl.hDC = reinterpret_cast<HDC>(wParam);
        ctl.nCtlType = message - WM_CTLCOLORMSGBOX;
        LRESULT lResult = 0;
        BOOL bResult = CWnd::OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, 0,
                                      reinterpret_cast<LPARAM>(&ctl), &lResult);
        if (lResult == 0) return FALSE;  // no brush: the parent decides
        if (pResult != nullptr) *pResult = lResult;
        return bResult;
      }
      return FALSE;
  }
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
