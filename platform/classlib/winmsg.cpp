// Message-map dispatch: CCmdTarget's command routing, CWnd::WindowProc and OnWndMsg cracking
// each handler kind, and WM_COMMAND/WM_NOTIFY routing with reflection to the child.
#include "afxwin.h"
#include "afxwin_state.h"

#include <cstring>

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
// CWnd: the message map walk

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
          FromHandle(reinterpret_cast<HWND>(wParam)),
          static_cast<UINT>(static_cast<short>(LOWORD(lParam))), HIWORD(lParam));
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
