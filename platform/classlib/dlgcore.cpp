// CDialog: modeless and modal dialogs from resource or in-memory templates, the dialog's own
// modal loop, DLGINIT execution and dialog-data exchange (CDataExchange and the DDX_ routines).
#include "afxwin.h"
#include "afximpl.h"
#include "afxwin_state.h"



#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef RT_DLGINIT
// Resource type that ExecuteDlgInit looks up under the same name as the dialog template, so one
// name finds both the layout and its initial list contents.
#define RT_DLGINIT MAKEINTRESOURCE(240)
#endif

namespace {
// Messages a DLGINIT resource holds. Resource compilers write the 16-bit list and combo
// numbers; 0x1234 stands for an extended-combo insert.
const WORD kWin16LbAddString = 0x0401;
const WORD kWin16CbAddString = 0x0403;
const WORD kAfxCbAddString = 0x1234;
// Property data of ActiveX items, persisted by a resource editor.
const WORD kOccLoadFirst = 0x0376;
const WORD kOccLoadLast = 0x037B;

// Runs DLGINIT data: repeated {WORD control id, WORD message, DWORD length, length bytes},
// ended by a zero id. cbData bounds the walk (a resource's size); (size_t)-1 trusts the data.
BOOL ExecuteDlgInitData(HWND hDlg, const BYTE* p, size_t cbData) {
  // A null end marks unbounded data; avail then accepts any length, and only the zero id stops the
  // walk.
  const BYTE* end = cbData == static_cast<size_t>(-1) ? nullptr : p + cbData;
  auto avail = [&](size_t n) { return end == nullptr || static_cast<size_t>(end - p) >= n; };
  BOOL bSuccess = TRUE;
  while (bSuccess) {
    if (!avail(sizeof(WORD))) return FALSE;  // no terminator
    WORD nIDC;
    // Fields are copied out with memcpy because entries follow each other without padding: after
    // an odd payload length the next header starts at an odd address.
    memcpy(&nIDC, p, sizeof nIDC);
    if (nIDC == 0) break;
    // The header takes 8 bytes: id at offset 0, message at 2, length at 4. An entry with a 4-byte
    // payload therefore moves p by 8 and then 4, so the next id is read 12 bytes further on.
    if (!avail(8)) return FALSE;
    WORD nMsg;
    DWORD dwLen;
    memcpy(&nMsg, p + 2, sizeof nMsg);
    memcpy(&dwLen, p + 4, sizeof dwLen);
    p += 8;
    if (!avail(dwLen)) return FALSE;  // entry runs past the resource
    // The stored numbers are resource-format codes, not the values that Win32 controls answer to,
    // so they are translated before anything is sent.
    if (nMsg == kAfxCbAddString)
      nMsg = CBEM_INSERTITEMA;
    else if (nMsg == kWin16LbAddString)
      nMsg = LB_ADDSTRING;
    else if (nMsg == kWin16CbAddString)
      nMsg = CB_ADDSTRING;

    if (nMsg == LB_ADDSTRING || nMsg == CB_ADDSTRING || nMsg == CBEM_INSERTITEMA) {
      // The text is normally NUL-terminated inside dwLen; never read past it.
      CString text(reinterpret_cast<const char*>(p),
                   static_cast<int>(strnlen(reinterpret_cast<const char*>(p), dwLen)));
      if (nMsg == CBEM_INSERTITEMA) {
        COMBOBOXEXITEMA item = {};
        // Only the text field is marked valid, and index -1 appends the item at the end of the
        // extended combo.
        item.mask = CBEIF_TEXT;
        item.iItem = -1;
        item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(text));
        if (::SendDlgItemMessageA(hDlg, nIDC, nMsg, 0, reinterpret_cast<LPARAM>(&item)) == -1)
          bSuccess = FALSE;
      } else if (::SendDlgItemMessageA(hDlg, nIDC, nMsg, 0,
                                       reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text))) < 0) {
        bSuccess = FALSE;  // LB_ERR / CB_ERR / LB_ERRSPACE: no such list or no room
      }
    } else if (nMsg >= kOccLoadFirst && nMsg <= kOccLoadLast) {
      // ActiveX item properties: the items start from their defaults (InitNew), so skipped.
    }
    // Advances by the stored length, not the text length, so skipped entries and payloads with
    // bytes after the NUL still leave p on the next header. A failed insert also passes here, and
    // the loop condition then ends the walk.
    p += dwLen;
  }
  return bSuccess;
}

bool IsCommandId(UINT nID) { return nID >= 0x8000; }
}  // namespace

// Fills the controls of this window from the DLGINIT resource that belongs to the named template.
// A null name, as with in-memory templates, or a missing resource counts as success; FALSE means
// the data could not be loaded, is cut short, or a control refused an item.
BOOL CWnd::ExecuteDlgInit(LPCTSTR lpszResourceName) {
  if (lpszResourceName == nullptr) return TRUE;
  HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_DLGINIT);
  HRSRC hRsrc = ::FindResourceA(hInst, lpszResourceName, RT_DLGINIT);
  if (hRsrc == nullptr) return TRUE;  // no DLGINIT for this template
  HGLOBAL hData = ::LoadResource(hInst, hRsrc);
  const BYTE* p = hData ? static_cast<const BYTE*>(::LockResource(hData)) : nullptr;
  if (p == nullptr) return FALSE;
  return ExecuteDlgInitData(m_hWnd, p, ::SizeofResource(hInst, hRsrc));
}

// Variant for data supplied by the caller in memory. No size is known, so the block must end with
// a zero id.
BOOL CWnd::ExecuteDlgInit(LPVOID lpResource) {
  if (lpResource == nullptr) return TRUE;
  return ExecuteDlgInitData(m_hWnd, static_cast<const BYTE*>(lpResource), static_cast<size_t>(-1));
}

// Runs DoDataExchange in one direction: TRUE copies controls to variables and validates, FALSE
// copies variables to controls. The DDX_ and DDV_ routines report failure by throwing, so fields
// handled before the failing one keep their new values while later ones are not touched.
BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  // Control notifications that the exchange itself causes (EN_CHANGE...) are not dispatched.
  AfxWndThreadState* ts = AfxGetWndThreadState();
  // The previous lockout window is saved and put back instead of being cleared, so an exchange
  // nested inside another does not lift the outer lockout.
  HWND hWndOldLockout = ts->hLockoutNotifyWindow;
  ts->hLockoutNotifyWindow = m_hWnd;
  BOOL bOK = FALSE;
  try {
    DoDataExchange(&dx);
    bOK = TRUE;
  } catch (CException* e) {
    // CUserException: the user was told already. Anything else fails the exchange silently.
    e->Delete();
  }
  ts->hLockoutNotifyWindow = hWndOldLockout;
  return bOK;
}

// ---------------------------------------------------------------------------------------------
// Creating dialog windows

BOOL CWnd::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst,
                             size_t nTemplateSize) {
  if (lpDialogTemplate == nullptr || m_hWnd != nullptr) return FALSE;
  if (hInst == nullptr) hInst = AfxGetResourceHandle();
  if (hInst == nullptr) hInst = ::GetModuleHandleA(nullptr);
  // Preset so that a creation that fails before anyone ends the dialog leaves -1 as the result
  // DoModal returns.
  m_nModalResult = -1;
  // ActiveX items are taken out of the template and created during WM_INITDIALOG.
  AFX_OCC_DIALOG_INFO occInfo;
  // The returned template, which need not be the one passed in, is what gets created; occInfo
  // keeps the items taken out.
  lpDialogTemplate = AfxOccPreCreateDialog(&occInfo, lpDialogTemplate, nTemplateSize);
  if (lpDialogTemplate == nullptr) return FALSE;
  // Points at a local variable, so it is valid only during the create call below; HandleInitDialog
  // consumes it while WM_INITDIALOG is handled, and it is reset right after creation.
  m_pOccDialogInfo = occInfo.items.empty() ? nullptr : &occInfo;
  // Set for modeless dialogs too. It must be set before creation, because its absence afterwards
  // is the sign that EndDialog was called during initialization.
  m_nFlags |= WF_CONTINUEMODAL;
  // The hook ties this object to the window while it is being created, so that WM_INITDIALOG, sent
  // before the create call returns, already reaches the object's message map.
  AfxHookWindowCreate(this);
  HWND hWnd = ::CreateDialogIndirectParamA(hInst, lpDialogTemplate, AfxGetSafeHwnd(pParentWnd),
                                           &AfxDlgProc, 0);
  m_pOccDialogInfo = nullptr;
  if (!AfxUnhookWindowCreate()) {
    if (hWnd != nullptr) ::DestroyWindow(hWnd);
    PostNcDestroy();
    return FALSE;
  }
  // EndDialog during OnInitDialog: the dialog goes away at once.
  if (hWnd != nullptr && !(m_nFlags & WF_CONTINUEMODAL)) {
    ::DestroyWindow(hWnd);
    hWnd = nullptr;
  }
  if (hWnd == nullptr) {
    // The window is gone or was never completed; a handle still held by the object is dropped so
    // that a later create is not refused by the m_hWnd test at the top.
    if (m_hWnd != nullptr) Detach();
    return FALSE;
  }
  return TRUE;
}

// Dialog procedure shared by the dialogs created here. WM_INITDIALOG goes first through CDialog's
// message map to HandleInitDialog, whose Default call leads here and on to OnInitDialog. The
// result goes to the system: nonzero lets it set the default focus, zero keeps the focus the
// handler chose. Zero for other messages asks for default dialog processing.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CDialog)))
      return static_cast<CDialog*>(pWnd)->OnInitDialog();
    return 1;
  }
  return 0;
}

// ---------------------------------------------------------------------------------------------
// CDialog

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
  ON_MESSAGE(WM_SETFONT, HandleSetFont)
END_MESSAGE_MAP()

CDialog::CDialog()
    : m_lpszTemplateName(nullptr),
      m_hDialogTemplate(nullptr),
      m_lpDialogTemplate(nullptr),
      m_lpDialogInit(nullptr),
      m_pParentWnd(nullptr),
      m_hWndTop(nullptr),
      m_nIDHelp(0),
      m_bDlgInitDone(FALSE) {}

// Stores the pointer, not the text, so a string name must stay valid until the dialog is created.
// A numeric name also becomes the help id: MAKEINTRESOURCE(130) gives m_nIDHelp 130, while a
// string name leaves it 0.
CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd) : CDialog() {
  m_pParentWnd = pParentWnd;
  m_lpszTemplateName = lpszTemplateName;
  if (IS_INTRESOURCE(lpszTemplateName)) m_nIDHelp = LOWORD(reinterpret_cast<UINT_PTR>(lpszTemplateName));
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog() {
  m_pParentWnd = pParentWnd;
  m_lpszTemplateName = MAKEINTRESOURCEA(nIDTemplate);
  m_nIDHelp = nIDTemplate;
}

// By now the derived part of the object is already destroyed, so its overrides no longer run for
// messages sent during this DestroyWindow. A class that needs them must destroy the window
// earlier.
CDialog::~CDialog() {
  if (m_hWnd != nullptr) DestroyWindow();
}

namespace {
// Finds and locks a dialog template. The outputs are written only once the resource is loaded, so
// callers keep their preset values on failure. Resource memory belongs to the module and needs no
// unlocking or freeing.
LPCDLGTEMPLATE LoadDialogTemplate(LPCTSTR lpszTemplateName, HINSTANCE* phInst, size_t* pnSize) {
  HINSTANCE hInst = AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
  HRSRC hRsrc = ::FindResourceA(hInst, lpszTemplateName, RT_DIALOG);
  if (hRsrc == nullptr) return nullptr;
  HGLOBAL hTemplate = ::LoadResource(hInst, hRsrc);
  if (hTemplate == nullptr) return nullptr;
  *phInst = hInst;
  *pnSize = ::SizeofResource(hInst, hRsrc);
  return static_cast<LPCDLGTEMPLATE>(::LockResource(hTemplate));
}
}  // namespace

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd) {
  m_lpszTemplateName = lpszTemplateName;
  // A help id that is already set is kept; only a zero one is derived from the template number.
  if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0)
    m_nIDHelp = LOWORD(reinterpret_cast<UINT_PTR>(lpszTemplateName));
  HINSTANCE hInst = nullptr;
  size_t nSize = 0;
  LPCDLGTEMPLATE lpTemplate = LoadDialogTemplate(lpszTemplateName, &hInst, &nSize);
  if (lpTemplate == nullptr) return FALSE;
  // Reset on each creation, so that an object reused for a second window has its lists filled
  // again.
  m_bDlgInitDone = FALSE;
  // An explicit parent wins over the one given to the constructor.
  if (pParentWnd == nullptr) pParentWnd = m_pParentWnd;
  return CreateDlgIndirect(lpTemplate, pParentWnd, hInst, nSize);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  return Create(MAKEINTRESOURCEA(nIDTemplate), pParentWnd);
}

// Creates a modeless dialog from a template in memory. Clearing the template name keeps
// HandleInitDialog from running the DLGINIT data of an earlier resource template when lpDialogInit
// is null.
BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd,
                             void* lpDialogInit) {
  m_lpDialogInit = lpDialogInit;
  m_lpszTemplateName = nullptr;
  m_bDlgInitDone = FALSE;
  if (pParentWnd == nullptr) pParentWnd = m_pParentWnd;
  return CreateDlgIndirect(lpDialogTemplate, pParentWnd, nullptr);
}

// The handle is locked just for the duration of the create call; the caller keeps ownership of the
// memory.
BOOL CDialog::CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd) {
  LPCDLGTEMPLATE lpTemplate = static_cast<LPCDLGTEMPLATE>(::GlobalLock(hDialogTemplate));
  if (lpTemplate == nullptr) return FALSE;
  BOOL bResult = CreateIndirect(lpTemplate, pParentWnd, nullptr);
  ::GlobalUnlock(hDialogTemplate);
  return bResult;
}

// Only records the template for a later DoModal, so the template and init data must stay valid
// until that call returns. The name and handle are cleared because DoModal prefers a name, then a
// pointer, then a handle, and an old name would win.
BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd,
                                void* lpDialogInit) {
  m_lpDialogTemplate = lpDialogTemplate;
  m_hDialogTemplate = nullptr;
  m_lpszTemplateName = nullptr;
  m_lpDialogInit = lpDialogInit;
  m_pParentWnd = pParentWnd;
  return lpDialogTemplate != nullptr;
}

BOOL CDialog::InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd) {
  m_hDialogTemplate = hDialogTemplate;
  m_lpDialogTemplate = nullptr;
  m_lpszTemplateName = nullptr;
  m_lpDialogInit = nullptr;
  m_pParentWnd = pParentWnd;
  return hDialogTemplate != nullptr;
}

// Picks the owner for the modal dialog. GetSafeOwner also reports through m_hWndTop a top-level
// window for PostModal to enable again, so the two calls must be paired.
HWND CDialog::PreModal() {
  CWnd* pOwner = GetSafeOwner(m_pParentWnd, &m_hWndTop);
  return AfxGetSafeHwnd(pOwner);
}

void CDialog::PostModal() {
  if (m_hWndTop != nullptr) ::EnableWindow(m_hWndTop, TRUE);
  m_hWndTop = nullptr;
}

// Creates the dialog, runs its message loop with the owner disabled, then destroys the window and
// returns the value given to EndDialog. It returns -1 if there is no template, the object already
// has a window, or creation fails or throws. The object itself survives, so its member variables
// can be read afterwards.
INT_PTR CDialog::DoModal() {
  LPCDLGTEMPLATE lpTemplate = m_lpDialogTemplate;
  HINSTANCE hInst = AfxGetResourceHandle();
  // Size unknown, which holds for in-memory templates; a resource template replaces it with its
  // real size.
  size_t nSize = size_t(-1);
  if (m_lpszTemplateName != nullptr)
    lpTemplate = LoadDialogTemplate(m_lpszTemplateName, &hInst, &nSize);
  bool lockedGlobal = false;
  if (lpTemplate == nullptr && m_hDialogTemplate != nullptr) {
    lpTemplate = static_cast<LPCDLGTEMPLATE>(::GlobalLock(m_hDialogTemplate));
    lockedGlobal = lpTemplate != nullptr;
  }
  if (lpTemplate == nullptr || m_hWnd != nullptr) return -1;

  HWND hWndParent = PreModal();
  BOOL bEnableParent = FALSE;
  // Only a parent that was enabled is disabled and later enabled again; one disabled by somebody
  // else, such as an outer modal dialog, stays as it was.
  if (hWndParent != nullptr && ::IsWindowEnabled(hWndParent)) {
    ::EnableWindow(hWndParent, FALSE);
    bEnableParent = TRUE;
  }
  m_bDlgInitDone = FALSE;
  try {
    if (CreateDlgIndirect(lpTemplate, FromHandle(hWndParent), hInst, nSize)) {
      // The loop is entered only if the dialog has not been ended yet; running it after an early
      // EndDialog would wait for an end that already happened.
      if (m_nFlags & WF_CONTINUEMODAL) {
        DWORD dwFlags = MLF_SHOWONIDLE;
        // DS_NOIDLEMSG in the template style asks for no WM_ENTERIDLE messages to the owner, so
        // the wish is passed on to the loop.
        if (GetStyle() & DS_NOIDLEMSG) dwFlags |= MLF_NOIDLEMSG;
        RunModalLoop(dwFlags);
      }
      // Hide before the owner comes back, so that activation goes straight to it.
      if (m_hWnd != nullptr)
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
  } catch (CException* e) {
    e->Delete();
    m_nModalResult = -1;
  }
  // The parent must be enabled before the dialog window is destroyed. Otherwise the system finds
  // it disabled when choosing the next window to activate and may bring another application to the
  // front.
  if (bEnableParent) ::EnableWindow(hWndParent, TRUE);
  if (hWndParent != nullptr && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(hWndParent);
  DestroyWindow();
  PostModal();
  if (lockedGlobal) ::GlobalUnlock(m_hDialogTemplate);
  return m_nModalResult;
}

// Ends the dialog with a result but does not destroy it; that is left to DoModal or, during
// creation, to CreateDlgIndirect. The first step stops this class's own loop, or keeps it from
// starting, since ::EndDialog knows nothing of that loop.
void CDialog::EndDialog(int nResult) {
  if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) EndModalLoop(nResult);
  if (m_hWnd != nullptr) ::EndDialog(m_hWnd, nResult);
}

void CDialog::PreInitDialog() {}

// Prepares the controls in a fixed order: PreInitDialog, ActiveX items, DLGINIT contents, then
// OnInitDialog through Default. If a step fails, the dialog is ended with -1 and returning without
// Default means OnInitDialog does not run.
LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
  PreInitDialog();
  // The template's ActiveX items, before DLGINIT and OnInitDialog can reach them.
  if (m_pOccDialogInfo != nullptr) {
    const AFX_OCC_DIALOG_INFO* pInfo = m_pOccDialogInfo;
    // Taken over before use, so a repeated WM_INITDIALOG cannot create the items twice.
    m_pOccDialogInfo = nullptr;
    if (!AfxOccCreateDialogControls(m_hWnd, pInfo)) {
      EndDialog(-1);
      return FALSE;
    }
  }
  // List and combo contents from DLGINIT go in before OnInitDialog's first UpdateData.
  if (!m_bDlgInitDone) {
    // Set before the data runs, so the lists are filled once per creation; a second pass would add
    // each string again.
    m_bDlgInitDone = TRUE;
    BOOL bDlgInit = m_lpDialogInit != nullptr ? ExecuteDlgInit(m_lpDialogInit)
                                              : ExecuteDlgInit(m_lpszTemplateName);
    if (!bDlgInit) {
      EndDialog(-1);
      return FALSE;
    }
  }
  return Default();  // the dialog procedure calls OnInitDialog
}

LRESULT CDialog::HandleSetFont(WPARAM wParam, LPARAM) {
  OnSetFont(CFont::FromHandle(reinterpret_cast<HFONT>(wParam)));
  return Default();
}

void CDialog::OnSetFont(CFont*) {}

BOOL CDialog::OnInitDialog() {
  // Fails when the exchange throws, for instance when a DDX_ routine names a control the template
  // does not have; the dialog then closes with -1.
  if (!UpdateData(FALSE)) {
    EndDialog(-1);
    return FALSE;
  }
  return TRUE;  // focus to the first tab stop
}

void CDialog::OnOK() {
  // On failed validation the dialog stays open, and Fail has already moved the focus to the
  // offending control.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Filters messages before dispatch; TRUE means the message is used up. The base class goes first,
// then Escape in multi-line edits, and finally keyboard and mouse messages go to IsDialogMessage
// for tabs, arrows and default buttons.
BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
  if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
  // Escape in a multi-line edit would otherwise be eaten by the edit itself.
  if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_CANCEL) &&
      (::GetWindowLongA(pMsg->hwnd, GWL_STYLE) & ES_MULTILINE)) {
    // The style bit means multi-line only for edit controls, so the class name is checked as well.
    // Eight bytes are enough: a longer name is cut to seven characters and cannot equal "Edit".
    char cls[8] = {};
    if (::GetClassNameA(pMsg->hwnd, cls, sizeof cls) && lstrcmpiA(cls, "Edit") == 0) {
      // A dialog without a Cancel button can still be cancelled, but a disabled button blocks it,
      // and the key then goes on to the normal handling below.
      HWND hItem = ::GetDlgItem(m_hWnd, IDCANCEL);
      if (hItem == nullptr || ::IsWindowEnabled(hItem)) {
        SendMessage(WM_COMMAND, IDCANCEL, 0);
        return TRUE;
      }
    }
  }
  // Keyboard and mouse messages for the dialog or its controls: dialog navigation.
  if ((pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) &&
      (pMsg->message < WM_MOUSEFIRST || pMsg->message > WM_MOUSELAST))
    return FALSE;
  return IsDialogMessage(pMsg);
}

// Routes a command through the window first. Only plain commands with ids from 0x8000 to 0xEFFF go
// on to the thread object, so control ids such as IDOK (1) and the ids from 0xF000 up stop here.
BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  // Menu commands the dialog does not handle get a last chance at the thread object.
  if (nCode != CN_COMMAND || !IsCommandId(nID) || nID >= 0xf000) return FALSE;
  CWinThread* pThread = AfxGetThread();
  if (pThread != nullptr && pThread->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return FALSE;
}

void CDialog::MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }

// With lParam 0, wParam is a direction: 0 moves to the next tab stop, nonzero to the previous one.
void CDialog::NextDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
  HWND hCtrl = AfxGetSafeHwnd(pWndCtrl);
  // lParam 1 makes wParam a control handle. The message is used instead of SetFocus because the
  // dialog manager also updates the default button border and selects edit text.
  if (hCtrl != nullptr) ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hCtrl), 1);
}
void CDialog::SetDefID(UINT nID) { ::SendMessageA(m_hWnd, DM_SETDEFID, nID, 0); }
DWORD CDialog::GetDefID() const { return static_cast<DWORD>(::SendMessageA(m_hWnd, DM_GETDEFID, 0, 0)); }

// ---------------------------------------------------------------------------------------------
// Dialog data exchange

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate),
      m_pDlgWnd(pDlgWnd),
      m_hWndLastControl(nullptr),
      m_bEditLastControl(FALSE) {}

// Looks up a control and remembers it as the one Fail will return to, so a DDV_ call must come
// directly after the DDX_ call for its field. A missing control throws, which makes UpdateData
// return FALSE.
HWND CDataExchange::PrepareCtrl(int nIDC) {
  HWND hWndCtrl = ::GetDlgItem(AfxGetSafeHwnd(m_pDlgWnd), nIDC);
  if (hWndCtrl == nullptr) AfxThrowNotSupportedException();  // no such control
  m_hWndLastControl = hWndCtrl;
  m_bEditLastControl = FALSE;
  return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
  HWND hWndCtrl = PrepareCtrl(nIDC);
  // Must follow PrepareCtrl, which clears the flag. It allows edit messages such as EM_SETSEL and
  // EM_LIMITTEXT to be sent to the control later.
  m_bEditLastControl = TRUE;
  return hWndCtrl;
}

// Aborts the exchange and does not return: the exception unwinds to UpdateData. When saving, the
// focus goes to the last prepared control, with all its text selected if it is an edit, so that
// typing replaces the bad entry.
void CDataExchange::Fail() {
  if (m_bSaveAndValidate && m_hWndLastControl != nullptr) {
    ::SetFocus(m_hWndLastControl);
    if (m_bEditLastControl) ::SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
  }
  AfxThrowUserException();
}

namespace {
// Message numbers of the class library's own prompts; the program's resources may carry texts
// for them, else these are shown.
const UINT kIdpParseInt = 0xF110;
const UINT kIdpParseUInt = 0xF11A;
const UINT kIdpParseIntRange = 0xF113;

// Shows the prompt and then throws through Fail, so callers do not reach the assignment behind it
// and the variable keeps its old value.
void ParseFailure(CDataExchange* pDX, UINT nIDPrompt, const char* fallback) {
  CString prompt;
  if (!prompt.LoadString(nIDPrompt)) prompt = fallback;
  AfxMessageBox(prompt, MB_ICONEXCLAMATION, nIDPrompt);
  pDX->Fail();
}

void GetText(HWND hWnd, CString& s) {
  // The reported length excludes the NUL, hence nLen + 1 for the copy. ReleaseBuffer then sets the
  // string length from the text actually received, which may be shorter than announced.
  int nLen = ::GetWindowTextLengthA(hWnd);
  ::GetWindowTextA(hWnd, s.GetBufferSetLength(nLen), nLen + 1);
  s.ReleaseBuffer();
}

// Sets the text only when it differs, so that a control does not flicker on every exchange.
void SetTextIfChanged(HWND hWnd, LPCSTR text) {
  CString current;
  GetText(hWnd, current);
  if (strcmp(static_cast<LPCSTR>(current), text) != 0) ::SetWindowTextA(hWnd, text);
}

bool OnlySpaceFrom(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return *p == '\0';
}

// Whole-field numbers with optional surrounding blanks; unsigned fields refuse a sign.
bool ParseSigned(const char* s, long long lo, long long hi, long long* out) {
  while (*s == ' ' || *s == '\t') ++s;
  if (*s == '\0') return false;
  // strtoll sets errno on overflow but does not reset it, so a leftover ERANGE would reject a
  // valid number.
  errno = 0;
  char* end = nullptr;
  long long v = strtoll(s, &end, 10);
  // Rejects text without digits, overflow, trailing characters and values outside lo to hi. " 42 "
  // gives 42 and "42x" fails; for a short, "40000" fails because hi is 32767.
  if (end == s || errno == ERANGE || !OnlySpaceFrom(end) || v < lo || v > hi) return false;
  *out = v;
  return true;
}
bool ParseUnsigned(const char* s, unsigned long long hi, unsigned long long* out) {
  while (*s == ' ' || *s == '\t') ++s;
  // The sign is refused explicitly because strtoull accepts "-1" and wraps it to the largest
  // unsigned value. Blanks are skipped first so that " -1" is caught too.
  if (*s == '\0' || *s == '-' || *s == '+') return false;
  errno = 0;
  char* end = nullptr;
  unsigned long long v = strtoull(s, &end, 10);
  if (end == s || errno == ERANGE || !OnlySpaceFrom(end) || v > hi) return false;
  *out = v;
  return true;
}

// Common part of the signed DDX_Text overloads. The limits are those of T, so the narrowing cast
// after a successful parse loses nothing.
template <class T>
void DdxSigned(CDataExchange* pDX, int nIDC, T& value, long long lo, long long hi) {
  HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    CString s;
    GetText(hWndCtrl, s);
    long long v = 0;
    if (!ParseSigned(s, lo, hi, &v)) ParseFailure(pDX, kIdpParseInt, "请输入一个整数。");
    value = static_cast<T>(v);
  } else {
    // Large enough for any 64-bit number: the longest, -9223372036854775808, takes 20 characters
    // and a NUL.
    char buf[32];
    snprintf(buf, sizeof buf, "%lld", static_cast<long long>(value));
    SetTextIfChanged(hWndCtrl, buf);
  }
}

// Unsigned counterpart, where zero is the lower limit. For a BYTE, hi is 255: "255" is stored,
// while "256" brings up the prompt and leaves the variable alone.
template <class T>
void DdxUnsigned(CDataExchange* pDX, int nIDC, T& value, unsigned long long hi) {
  HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    CString s;
    GetText(hWndCtrl, s);
    unsigned long long v = 0;
    if (!ParseUnsigned(s, hi, &v))
      ParseFailure(pDX, kIdpParseUInt, "请输入一个正整数。");
    value = static_cast<T>(v);
  } else {
    char buf[32];
    snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(value));
    SetTextIfChanged(hWndCtrl, buf);
  }
}
}  // namespace

// Attaches a control object to its window on the first exchange, in either direction. Later
// exchanges return at once and do not change the last prepared control.
void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  if (rControl.m_hWnd != nullptr) return;  // already attached
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  if (!rControl.SubclassWindow(hWndCtrl)) AfxThrowNotSupportedException();
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate)
    GetText(hWndCtrl, value);
  else
    SetTextIfChanged(hWndCtrl, value);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
  DdxSigned(pDX, nIDC, value, INT_MIN, INT_MAX);
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value) {
  DdxSigned(pDX, nIDC, value, LONG_MIN, LONG_MAX);
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value) {
  DdxSigned(pDX, nIDC, value, SHRT_MIN, SHRT_MAX);
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
  DdxUnsigned(pDX, nIDC, value, UINT_MAX);
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value) {
  DdxUnsigned(pDX, nIDC, value, ULONG_MAX);
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) {
  DdxUnsigned(pDX, nIDC, value, UCHAR_MAX);
}

// The value is the button's check state: 0 unchecked, 1 checked, and 2 indeterminate for
// three-state buttons.
void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate)
    value = static_cast<int>(::SendMessageA(hWndCtrl, BM_GETCHECK, 0, 0));
  else
    ::SendMessageA(hWndCtrl, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  // nIDC is the first button of a group; value is the checked button's index, -1 for none.
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) value = -1;
  // Counts radio buttons only, so other controls placed inside the group do not shift the index.
  // With three buttons and the second one checked, saving yields 1; loading -1 matches no index
  // and clears all three.
  int iButton = 0;
  do {
    if (::SendMessageA(hWndCtrl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
      if (pDX->m_bSaveAndValidate) {
        if (::SendMessageA(hWndCtrl, BM_GETCHECK, 0, 0) != 0) value = iButton;
      } else {
        ::SendMessageA(hWndCtrl, BM_SETCHECK, iButton == value, 0);
      }
      iButton++;
    }
    // Moves on before WS_GROUP is tested, because the first button normally carries that style
    // itself. The next control with the style starts another group and ends the walk.
    hWndCtrl = ::GetWindow(hWndCtrl, GW_HWNDNEXT);
  } while (hWndCtrl != nullptr && !(::GetWindowLongA(hWndCtrl, GWL_STYLE) & WS_GROUP));
}

// The index is zero-based. -1 stands for no selection both ways: LB_GETCURSEL reports it as
// LB_ERR, and setting it clears the selection.
void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate)
    index = static_cast<int>(::SendMessageA(hWndCtrl, LB_GETCURSEL, 0, 0));
  else
    ::SendMessageA(hWndCtrl, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate)
    index = static_cast<int>(::SendMessageA(hWndCtrl, CB_GETCURSEL, 0, 0));
  else
    ::SendMessageA(hWndCtrl, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// Saves the combo's own text, whether picked or typed. Loading first tries to select a list item,
// with -1 making the search start at the top of the list.
void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    GetText(hWndCtrl, value);
  } else if (::SendMessageA(hWndCtrl, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                            reinterpret_cast<LPARAM>(static_cast<LPCSTR>(value))) == CB_ERR) {
    SetTextIfChanged(hWndCtrl, value);  // not in the list: the edit part shows it
  }
}

// When saving, refuses text longer than nChars: with a limit of 10, length 10 passes and 11 fails.
// When loading, it sets the same limit on the edit control, so typing stops there; this needs the
// preceding call to have used PrepareEditCtrl.
void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
  if (pDX->m_bSaveAndValidate && value.GetLength() > nChars) {
    CString prompt;
    prompt.Format("请输入不超过 %d 个字符。", nChars);
    AfxMessageBox(prompt, MB_ICONEXCLAMATION);
    pDX->Fail();
  } else if (!pDX->m_bSaveAndValidate && pDX->m_hWndLastControl != nullptr &&
             pDX->m_bEditLastControl) {
    ::SendMessageA(pDX->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
  }
}

// Checks only when saving, and both limits are allowed values: with 1 and 10, both 1 and 10 pass,
// while 0 and 11 fail. The variable already holds the new value by then, since the DDX_ call
// stored it before this check.
void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
  if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
    CString prompt;
    if (!prompt.LoadString(kIdpParseIntRange))
      prompt.Format("请输入一个介于 %d 和 %d 之间的整数。", minVal, maxVal);
    AfxMessageBox(prompt, MB_ICONEXCLAMATION);
    pDX->Fail();
  }
}
