// CWinThread and CWinApp: the one application object, AfxWinInit/AfxWinMain and the WinMain
// that calls them, the message pump with idle processing and the PreTranslateMessage walk,
// profile settings in the registry (or an INI file), resource loading and AfxMessageBox.
#include "afxwin.h"
#include "afxwin_state.h"

#include <cstdlib>
#include <cstring>

namespace {
CWinApp* g_pApp = nullptr;    // the application object, set by its constructor
DWORD g_appThreadId = 0;      // the thread that constructed it (the main thread)

char* DupString(LPCSTR s) { return s != nullptr ? _strdup(s) : nullptr; }
}  // namespace

CWinApp* AFXAPI AfxGetApp() { return g_pApp; }

// The stored pThread wins; the fallback serves the main thread before AfxWinInit has stored it.
// AfxWinMain depends on that, because it asks for the thread before it calls AfxWinInit. Other
// threads without a stored object get null, so callers must check.
CWinThread* AFXAPI AfxGetThread() {
  AfxWndThreadState* ts = AfxGetWndThreadState();
  if (ts->pThread != nullptr) return ts->pThread;
  if (g_pApp != nullptr && ::GetCurrentThreadId() == g_appThreadId) return g_pApp;
  return nullptr;
}

CWnd* AFXAPI AfxGetMainWnd() {
  CWinThread* pThread = AfxGetThread();
  return pThread != nullptr ? pThread->GetMainWnd() : nullptr;
}

void AFXAPI AfxPostQuitMessage(int nExitCode) { ::PostQuitMessage(nExitCode); }

// ---------------------------------------------------------------------------------------------
// CWinThread

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::CWinThread()
    : m_pMainWnd(nullptr),
      m_pActiveWnd(nullptr),
      m_bAutoDelete(TRUE),
      m_hThread(nullptr),
      m_nThreadID(0),
      m_msgCur(),
      m_ptCursorLast(-1, -1),
      m_nMsgLast(0) {}

// Clears the stored pointer only when it still refers to this object, so AfxGetThread cannot
// return a destroyed thread and another thread object's entry stays untouched.
CWinThread::~CWinThread() {
  AfxWndThreadState* ts = AfxGetWndThreadState();
  if (ts->pThread == this) ts->pThread = nullptr;
}

CWnd* CWinThread::GetMainWnd() { return m_pMainWnd; }
// FALSE makes AfxWinMain skip Run and go straight to ExitInstance; CWinApp overrides this with
// TRUE.
BOOL CWinThread::InitInstance() { return FALSE; }

// The message goes through m_msgCur, which Run then hands to IsIdleMessage and which ExitInstance
// reads for the exit code.
BOOL CWinThread::PumpMessage() { return AfxPumpMessage(m_msgCur); }

// TRUE means the message has been consumed and must not be translated or dispatched any further.
BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->hwnd == nullptr) return FALSE;  // thread messages have no window to walk
  CWnd* pMainWnd = AfxGetMainWnd();
  if (CWnd::WalkPreTranslateTree(AfxGetSafeHwnd(pMainWnd), pMsg)) return TRUE;
  // A message for a window outside the main window's tree still gets the main window's look.
  if (pMainWnd != nullptr && pMainWnd->m_hWnd != nullptr) {
    // FromHandle can hand out a temporary CWnd for a window that has no permanent object. Such a
    // pointer must not be kept, since idle processing deletes the temporary maps.
    CWnd* pWnd = CWnd::FromHandle(pMsg->hwnd);
    if (pWnd->GetTopLevelParent() != pMainWnd) return pMainWnd->PreTranslateMessage(pMsg);
  }
  return FALSE;
}

// Two-step idle work: count 0 does nothing and returns TRUE to ask for another call, count 1
// deletes the temporary maps and returns FALSE to stop.
BOOL CWinThread::OnIdle(LONG lCount) {
  if (lCount >= 1) AfxDeleteTempMaps();
  return lCount < 1;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg) {
  // Mouse moves that did not move, paints and caret blinks do not wake idle processing.
  if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
    // Position and message must both match for a move to be ignored. A second WM_MOUSEMOVE at
    // (10,20) returns FALSE, but a WM_NCMOUSEMOVE at (10,20) right after it counts as new. The
    // first move of all counts too, because m_nMsgLast starts at 0.
    if (m_ptCursorLast.x == pMsg->pt.x && m_ptCursorLast.y == pMsg->pt.y &&
        pMsg->message == m_nMsgLast)
      return FALSE;
    m_ptCursorLast = CPoint(pMsg->pt.x, pMsg->pt.y);
    m_nMsgLast = pMsg->message;
    return TRUE;
  }
  return pMsg->message != WM_PAINT && pMsg->message != 0x0118;
}

// Alternates between idle work while the queue is empty and pumping while it is not. The only
// normal way out is PumpMessage returning FALSE, and ExitInstance then supplies the result.
int CWinThread::Run() {
  BOOL bIdle = TRUE;
  LONG lIdleCount = 0;
  for (;;) {
    // PM_NOREMOVE leaves the message queued for PumpMessage. With an empty queue OnIdle gets 0, 1,
    // 2 and so on until it returns FALSE or a message arrives; after FALSE the loop goes on to
    // PumpMessage even though nothing is queued.
    while (bIdle && !::PeekMessageA(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE)) {
      if (!OnIdle(lIdleCount++)) bIdle = FALSE;
    }
    do {
      if (!PumpMessage()) return ExitInstance();
      // Only a message that counts as activity restarts idle work at 0. Without this filter each
      // paint or caret blink would set off another idle round.
      if (IsIdleMessage(&m_msgCur)) {
        bIdle = TRUE;
        lIdleCount = 0;
      }
    } while (::PeekMessageA(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE));
  }
}

// After WM_QUIT, wParam is the code given to PostQuitMessage. If nothing has been pumped yet,
// m_msgCur is still zeroed from the constructor and the result is 0.
int CWinThread::ExitInstance() { return static_cast<int>(m_msgCur.wParam); }

// Turns an exception from a message handler into a message result. WM_PAINT needs the ValidateRect
// because Windows keeps generating paint messages while the update region is not empty. The
// exception is not deleted here.
LRESULT CWinThread::ProcessWndProcException(CException*, const MSG* pMsg) {
  if (pMsg->message == WM_CREATE) return -1;  // creation fails
  if (pMsg->message == WM_PAINT) ::ValidateRect(pMsg->hwnd, nullptr);  // no paint storm
  return 0;
}

// ---------------------------------------------------------------------------------------------
// CWinApp

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_pszAppName(DupString(lpszAppName)),
      m_hInstance(nullptr),
      m_hPrevInstance(nullptr),
      m_lpCmdLine(nullptr),
      m_nCmdShow(SW_SHOWNORMAL),
      m_pszExeName(nullptr),
      m_pszHelpFilePath(nullptr),
      m_pszProfileName(nullptr),
      m_pszRegistryKey(nullptr) {
  // From here AfxGetApp and, on this thread, AfxGetThread find the object, even before AfxWinInit
  // runs. The constructing thread counts as the main thread, so the object has to be constructed
  // on the thread that will run AfxWinMain.
  g_pApp = this;
  g_appThreadId = ::GetCurrentThreadId();
  m_nThreadID = g_appThreadId;
  // GetCurrentThread gives a pseudo handle that stands for whichever thread uses it; it needs no
  // CloseHandle.
  m_hThread = ::GetCurrentThread();
}

// The object owns these five strings and releases them with free, so whatever is stored in them
// must come from DupString or another malloc-family allocation, never a literal.
CWinApp::~CWinApp() {
  free(const_cast<char*>(m_pszAppName));
  free(const_cast<char*>(m_pszExeName));
  free(const_cast<char*>(m_pszHelpFilePath));
  free(const_cast<char*>(m_pszProfileName));
  free(const_cast<char*>(m_pszRegistryKey));
  if (g_pApp == this) g_pApp = nullptr;
}

// Fills in only the names that are still null, so values set earlier by the program survive.
// AfxWinInit must set m_hInstance and the resource handle first, because the path and the title
// lookup use them.
void CWinApp::SetCurrentHandles() {
  char path[MAX_PATH] = {};
  DWORD n = ::GetModuleFileNameA(m_hInstance, path, MAX_PATH);
  // A return of MAX_PATH means the path was cut off. It is then treated like a failure: the path
  // becomes empty and the names below are built from an empty stem.
  if (n == 0 || n >= MAX_PATH) path[0] = '\0';
  // The exe's name without folder and extension.
  const char* base = path;
  // CharNextA steps over whole characters, because in double-byte code pages the second byte of a
  // character can equal a backslash. For C:\App\tool.exe, base ends up at tool.exe.
  for (const char* p = path; *p; p = ::CharNextA(p)) {
    if (*p == '\\' || *p == '/' || *p == ':') base = p + 1;
  }
  char name[MAX_PATH];
  lstrcpynA(name, base, MAX_PATH);
  if (char* dot = strrchr(name, '.')) *dot = '\0';
  if (m_pszExeName == nullptr) m_pszExeName = DupString(name);
  // <folder>\<exe>.HLP and <folder>\<exe>.INI beside the program.
  char other[MAX_PATH + 8];
  size_t stem = strlen(path);
  if (char* dot = strrchr(path, '.')) {
    // Only a dot after the start of the file name marks an extension. C:\App\tool.exe gives stem
    // 11, hence C:\App\tool.HLP, while in C:\v1.2\tool the last dot belongs to the folder and the
    // whole path stays the stem.
    if (dot > path + (base - path)) stem = static_cast<size_t>(dot - path);
  }
  if (m_pszHelpFilePath == nullptr) {
    memcpy(other, path, stem);
    // The stem is at most MAX_PATH - 1 characters, so the four-character extension and the NUL fit
    // in the 8 extra bytes of the buffer.
    strcpy(other + stem, ".HLP");
    m_pszHelpFilePath = DupString(other);
  }
  if (m_pszAppName == nullptr) {
    // AFX_IDS_APP_TITLE from the program's resources, else the exe's name.
    char title[256] = {};
    // The fallback copies m_pszExeName rather than sharing the pointer, since the destructor frees
    // both fields. It also relies on m_pszExeName having been set above.
    if (::LoadStringA(AfxGetResourceHandle(), 0xE000, title, sizeof title) > 0)
      m_pszAppName = DupString(title);
    else
      m_pszAppName = DupString(m_pszExeName);
  }
  if (m_pszProfileName == nullptr) {
    memcpy(other, path, stem);
    strcpy(other + stem, ".INI");
    m_pszProfileName = DupString(other);
  }
}

BOOL CWinApp::InitApplication() { return TRUE; }
// TRUE lets AfxWinMain go on to Run, unlike the base class default.
BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return static_cast<int>(m_msgCur.wParam); }

int CWinApp::Run() {
  // Without a main window nothing would ever end the pump.
  if (m_pMainWnd == nullptr) AfxPostQuitMessage(0);
  return CWinThread::Run();
}

// Passes every count above 0 to the base class as 1, so the second idle call does the cleanup and
// ends the round by returning FALSE.
BOOL CWinApp::OnIdle(LONG lCount) {
  if (lCount <= 0) {
    CWinThread::OnIdle(lCount);
    return TRUE;  // once more for the temporary maps
  }
  CWinThread::OnIdle(1);
  return FALSE;
}

void CWinApp::WinHelp(DWORD_PTR, UINT) {}

LRESULT CWinApp::ProcessWndProcException(CException* e, const MSG* pMsg) {
  // These two messages need the special results of the base class, and are handled there without a
  // message box.
  if (pMsg->message == WM_CREATE || pMsg->message == WM_PAINT)
    return CWinThread::ProcessWndProcException(e, pMsg);
  const UINT kIdpInternalFailure = 0xF108, kIdpCommandFailure = 0xF109;
  UINT nIDP = kIdpInternalFailure;
  LRESULT lResult = 0;
  if (pMsg->message == WM_COMMAND) {
    // A control notification carries the control's window handle in lParam, so zero tells a menu
    // or accelerator command apart. Either way WM_COMMAND returns TRUE, meaning handled.
    if (pMsg->lParam == 0) nIDP = kIdpCommandFailure;  // a menu or accelerator command
    lResult = TRUE;
  }
  // Memory failures get a system-modal box and other exceptions a stop icon. CUserException stays
  // silent, since by MFC convention the user has already been told when it is thrown.
  if (e->IsKindOf(RUNTIME_CLASS(CMemoryException)))
    e->ReportError(MB_ICONEXCLAMATION | MB_SYSTEMMODAL, nIDP);
  else if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
    e->ReportError(MB_ICONSTOP, nIDP);
  return lResult;
}

// Switches the profile functions from the INI file to the registry, as they all test
// m_pszRegistryKey. m_pszProfileName changes meaning with it: from the path of an INI file to the
// name of a subkey, which is why it is replaced by the application name.
void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey) {
  if (lpszRegistryKey == nullptr) return;
  free(const_cast<char*>(m_pszRegistryKey));
  m_pszRegistryKey = DupString(lpszRegistryKey);
  free(const_cast<char*>(m_pszProfileName));
  m_pszProfileName = DupString(m_pszAppName != nullptr ? m_pszAppName : "");
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey) {
  char key[256] = {};
  // A missing or empty string resource leaves the current settings location unchanged.
  if (::LoadStringA(AfxGetResourceHandle(), nIDRegistryKey, key, sizeof key) <= 0) return;
  SetRegistryKey(key);
}

// ---- profile settings ----
HKEY CWinApp::GetAppRegistryKey() {
  // Opens HKEY_CURRENT_USER\Software\<m_pszRegistryKey>\<m_pszProfileName>, creating the last two
  // levels when absent. The caller must close the returned key; null means INI mode or a failure
  // at some level.
  if (m_pszRegistryKey == nullptr || m_pszProfileName == nullptr) return nullptr;
  HKEY hSoftKey = nullptr, hCompanyKey = nullptr, hAppKey = nullptr;
  DWORD dw = 0;
  if (::RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_WRITE | KEY_READ, &hSoftKey) ==
      ERROR_SUCCESS) {
    if (::RegCreateKeyExA(hSoftKey, m_pszRegistryKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_WRITE | KEY_READ, nullptr, &hCompanyKey, &dw) == ERROR_SUCCESS) {
      ::RegCreateKeyExA(hCompanyKey, m_pszProfileName, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_WRITE | KEY_READ, nullptr, &hAppKey, &dw);
    }
  }
  // The parent handles can be closed here because an open registry key does not depend on the
  // handle it was opened through.
  if (hSoftKey != nullptr) ::RegCloseKey(hSoftKey);
  if (hCompanyKey != nullptr) ::RegCloseKey(hCompanyKey);
  return hAppKey;
}

// Creates the section if it does not exist, so even a read through the profile getters leaves an
// empty key behind. The caller closes the result.
HKEY CWinApp::GetSectionKey(LPCTSTR lpszSection) {
  if (lpszSection == nullptr) return nullptr;
  HKEY hAppKey = GetAppRegistryKey();
  if (hAppKey == nullptr) return nullptr;
  HKEY hSectionKey = nullptr;
  DWORD dw = 0;
  ::RegCreateKeyExA(hAppKey, lpszSection, 0, nullptr, REG_OPTION_NON_VOLATILE,
                    KEY_WRITE | KEY_READ, nullptr, &hSectionKey, &dw);
  ::RegCloseKey(hAppKey);
  return hSectionKey;
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) {
  if (lpszEntry == nullptr) return static_cast<UINT>(nDefault);
  if (m_pszRegistryKey == nullptr)
    return ::GetPrivateProfileIntA(lpszSection, lpszEntry, nDefault, m_pszProfileName);
  HKEY hSecKey = GetSectionKey(lpszSection);
  if (hSecKey == nullptr) return static_cast<UINT>(nDefault);
  DWORD dwValue = 0, dwType = 0, dwCount = sizeof dwValue;
  LONG lResult = ::RegQueryValueExA(hSecKey, lpszEntry, nullptr, &dwType,
                                    reinterpret_cast<LPBYTE>(&dwValue), &dwCount);
  ::RegCloseKey(hSecKey);
  // A value of another type or size is not a number we wrote: the default stands.
  if (lResult != ERROR_SUCCESS || dwType != REG_DWORD || dwCount != sizeof dwValue)
    return static_cast<UINT>(nDefault);
  // The bits come back as stored: -5 was written as 0xFFFFFFFB and is -5 again once the caller
  // converts the result to int.
  return dwValue;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue) {
  if (lpszSection == nullptr || lpszEntry == nullptr) return FALSE;
  if (m_pszRegistryKey == nullptr) {
    // The longest text, -2147483648, takes 11 characters and a NUL.
    char buf[16];
    wsprintfA(buf, "%d", nValue);
    return ::WritePrivateProfileStringA(lpszSection, lpszEntry, buf, m_pszProfileName);
  }
  HKEY hSecKey = GetSectionKey(lpszSection);
  if (hSecKey == nullptr) return FALSE;
  DWORD dwValue = static_cast<DWORD>(nValue);
  LONG lResult = ::RegSetValueExA(hSecKey, lpszEntry, 0, REG_DWORD,
                                  reinterpret_cast<const BYTE*>(&dwValue), sizeof dwValue);
  ::RegCloseKey(hSecKey);
  return lResult == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault) {
  if (lpszDefault == nullptr) lpszDefault = "";
  if (lpszEntry == nullptr) return CString(lpszDefault);
  if (m_pszRegistryKey == nullptr) {
    // Grow until the text fits: the INI reader cuts silently at the buffer's end.
    for (DWORD size = 256; size <= (1u << 20); size *= 4) {
      CString s;
      DWORD n = ::GetPrivateProfileStringA(lpszSection, lpszEntry, lpszDefault,
                                           s.GetBuffer(static_cast<int>(size)), size,
                                           m_pszProfileName);
      s.ReleaseBuffer(static_cast<int>(n));
      // A result of size - 1 may mean truncated text, so it is read again with a buffer four times
      // larger. A 255-character value fills the first buffer of 256 exactly and is fetched again
      // with 1024. Text that does not fit in 1 MB yields the default.
      if (n < size - 1) return s;
    }
    return CString(lpszDefault);
  }
  HKEY hSecKey = GetSectionKey(lpszSection);
  if (hSecKey == nullptr) return CString(lpszDefault);
  CString value;
  DWORD dwType = 0, dwCount = 0;
  // The first query, without a buffer, fetches only type and size. REG_EXPAND_SZ text is accepted
  // but returned with its %variables% unexpanded.
  LONG lResult = ::RegQueryValueExA(hSecKey, lpszEntry, nullptr, &dwType, nullptr, &dwCount);
  bool ok = lResult == ERROR_SUCCESS && (dwType == REG_SZ || dwType == REG_EXPAND_SZ);
  if (ok) {
    // The extra byte leaves room for the terminator below, even when all dwCount bytes are used.
    char* buf = value.GetBuffer(static_cast<int>(dwCount) + 1);
    DWORD dwRead = dwCount;
    lResult = ::RegQueryValueExA(hSecKey, lpszEntry, nullptr, &dwType,
                                 reinterpret_cast<LPBYTE>(buf), &dwRead);
    // If the value grew between the two queries, the second one fails and the default is returned.
    ok = lResult == ERROR_SUCCESS && dwRead <= dwCount;
    // Stored text need not end with a NUL.
    buf[ok ? dwRead : 0] = '\0';
    // Without an argument the length is taken up to the first NUL, so a stored terminator does not
    // count as part of the text.
    value.ReleaseBuffer();
  }
  ::RegCloseKey(hSecKey);
  return ok ? value : CString(lpszDefault);
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) {
  if (lpszSection == nullptr) return FALSE;
  // The INI function itself treats a null entry as "delete the section" and a null value as
  // "delete the entry"; the registry branch below reproduces both.
  if (m_pszRegistryKey == nullptr)
    return ::WritePrivateProfileStringA(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
  LONG lResult;
  if (lpszEntry == nullptr) {  // remove the whole section
    HKEY hAppKey = GetAppRegistryKey();
    if (hAppKey == nullptr) return FALSE;
    // RegDeleteKeyA refuses a key that has subkeys, so this removes a section holding only values.
    lResult = ::RegDeleteKeyA(hAppKey, lpszSection);
    ::RegCloseKey(hAppKey);
  } else {
    HKEY hSecKey = GetSectionKey(lpszSection);
    if (hSecKey == nullptr) return FALSE;
    if (lpszValue == nullptr)  // remove the value
      lResult = ::RegDeleteValueA(hSecKey, lpszEntry);
    else
      lResult = ::RegSetValueExA(hSecKey, lpszEntry, 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(lpszValue),
                                 static_cast<DWORD>(strlen(lpszValue) + 1));
    ::RegCloseKey(hSecKey);
  }
  return lResult == ERROR_SUCCESS;
}

BOOL CWinApp::GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData,
                               UINT* pBytes) {
  // On success the caller owns *ppData and must release it with delete[]. Once the arguments pass
  // this test both outputs are cleared, so after a later failure they are null and 0.
  if (ppData == nullptr || pBytes == nullptr || lpszEntry == nullptr) return FALSE;
  *ppData = nullptr;
  *pBytes = 0;
  if (m_pszRegistryKey == nullptr) {
    // INI form: two letters 'A'..'P' per byte, low nibble first.
    CString text = GetProfileString(lpszSection, lpszEntry, nullptr);
    int nLen = text.GetLength();
    // A missing entry arrives as empty text and fails here. An odd length cannot come from
    // WriteProfileBinary, which writes two letters per byte.
    if (nLen == 0 || nLen % 2 != 0) return FALSE;
    const char* s = text;
    for (int i = 0; i < nLen; ++i)
      if (s[i] < 'A' || s[i] > 'P') return FALSE;
    *pBytes = static_cast<UINT>(nLen / 2);
    *ppData = new BYTE[*pBytes];
    // The text LE decodes to 0x4B: L is 11 in the low nibble, E is 4 in the high one.
    for (UINT i = 0; i < *pBytes; ++i)
      (*ppData)[i] = static_cast<BYTE>(((s[2 * i + 1] - 'A') << 4) | (s[2 * i] - 'A'));
    return TRUE;
  }
  HKEY hSecKey = GetSectionKey(lpszSection);
  if (hSecKey == nullptr) return FALSE;
  DWORD dwType = 0, dwCount = 0;
  LONG lResult = ::RegQueryValueExA(hSecKey, lpszEntry, nullptr, &dwType, nullptr, &dwCount);
  if (lResult == ERROR_SUCCESS && dwType == REG_BINARY) {
    // An empty registry value still gets an array, so the function returns TRUE with *pBytes 0.
    LPBYTE data = new BYTE[dwCount ? dwCount : 1];
    DWORD dwRead = dwCount;
    lResult = ::RegQueryValueExA(hSecKey, lpszEntry, nullptr, &dwType, data, &dwRead);
    if (lResult == ERROR_SUCCESS && dwRead <= dwCount) {
      *ppData = data;
      *pBytes = dwRead;
    } else {
      delete[] data;
    }
  }
  ::RegCloseKey(hSecKey);
  return *ppData != nullptr;
}

BOOL CWinApp::WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData,
                                 UINT nBytes) {
  if (lpszSection == nullptr || lpszEntry == nullptr) return FALSE;
  if (m_pszRegistryKey == nullptr) {
    CString text;
    char* s = text.GetBufferSetLength(static_cast<int>(nBytes * 2));
    for (UINT i = 0; i < nBytes; ++i) {
      // Mirrors the decoding in GetProfileBinary, and the nibble order must stay the same in both:
      // 0x4B becomes L for 11, then E for 4. Letters keep the data free of characters that an INI
      // file would treat specially.
      s[2 * i] = static_cast<char>((pData[i] & 0x0F) + 'A');
      s[2 * i + 1] = static_cast<char>(((pData[i] >> 4) & 0x0F) + 'A');
    }
    text.ReleaseBuffer(static_cast<int>(nBytes * 2));
    return WriteProfileString(lpszSection, lpszEntry, text);
  }
  HKEY hSecKey = GetSectionKey(lpszSection);
  if (hSecKey == nullptr) return FALSE;
  LONG lResult = ::RegSetValueExA(hSecKey, lpszEntry, 0, REG_BINARY, pData, nBytes);
  ::RegCloseKey(hSecKey);
  return lResult == ERROR_SUCCESS;
}

// ---- resources ----
HCURSOR CWinApp::LoadCursor(LPCTSTR lpszResourceName) const {
  // The lookup uses the group type because a cursor name refers to the group resource, from which
  // Windows picks the fitting image. LoadCursorA returns a shared handle that must not be
  // destroyed.
  return ::LoadCursorA(AfxFindResourceHandle(lpszResourceName, RT_GROUP_CURSOR), lpszResourceName);
}
HCURSOR CWinApp::LoadCursor(UINT nIDResource) const {
  // MAKEINTRESOURCEA packs the number into a pointer value, which selects the overload above.
  return LoadCursor(MAKEINTRESOURCEA(nIDResource));
}
HCURSOR CWinApp::LoadStandardCursor(LPCTSTR lpszCursorName) const {
  // A null instance selects the system's predefined cursors, so no module lookup is needed.
  return ::LoadCursorA(nullptr, lpszCursorName);
}
HCURSOR CWinApp::LoadOEMCursor(UINT nIDCursor) const {
  return ::LoadCursorA(nullptr, MAKEINTRESOURCEA(nIDCursor));
}
HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const {
  return ::LoadIconA(AfxFindResourceHandle(lpszResourceName, RT_GROUP_ICON), lpszResourceName);
}
HICON CWinApp::LoadIcon(UINT nIDResource) const { return LoadIcon(MAKEINTRESOURCEA(nIDResource)); }
HICON CWinApp::LoadStandardIcon(LPCTSTR lpszIconName) const {
  return ::LoadIconA(nullptr, lpszIconName);
}
HICON CWinApp::LoadOEMIcon(UINT nIDIcon) const {
  return ::LoadIconA(nullptr, MAKEINTRESOURCEA(nIDIcon));
}

// ---- message boxes ----
int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT) {
  HWND hWndTop = nullptr;
  HWND hWnd = AfxGetSafeHwnd(CWnd::GetSafeOwner(nullptr, &hWndTop));
  // Adds an icon only if the caller chose none: MB_YESNO gains a question mark, MB_OK an
  // exclamation mark. Other button sets, such as MB_RETRYCANCEL, stay without one.
  if ((nType & MB_ICONMASK) == 0) {
    switch (nType & MB_TYPEMASK) {
      case MB_OK:
      case MB_OKCANCEL:
        nType |= MB_ICONEXCLAMATION;
        break;
      case MB_YESNO:
      case MB_YESNOCANCEL:
        nType |= MB_ICONQUESTION;
        break;
      default:
        break;
    }
  }
  int nResult = ::MessageBoxA(hWnd, lpszPrompt, m_pszAppName, nType);
  // GetSafeOwner may have disabled the top-level window and reported it in hWndTop; unless it is
  // enabled again, the program would stop taking input after the box closes.
  if (hWndTop != nullptr) ::EnableWindow(hWndTop, TRUE);
  return nResult;
}

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp) {
  if (CWinApp* pApp = AfxGetApp()) return pApp->DoMessageBox(lpszText, nType, nIDHelp);
  // Without an application object the box is shown directly; passing null for the second argument
  // means there is no window to re-enable afterwards.
  HWND hWnd = AfxGetSafeHwnd(CWnd::GetSafeOwner(nullptr, nullptr));
  return ::MessageBoxA(hWnd, lpszText, AfxGetAppName(), nType);
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
  CString text;
  text.LoadString(nIDPrompt);
  // -1 stands for "no help id given", and the prompt's own id takes its place.
  if (nIDHelp == static_cast<UINT>(-1)) nIDHelp = nIDPrompt;
  return AfxMessageBox(text, nType, nIDHelp);
}

// ---------------------------------------------------------------------------------------------
// Start-up

BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine,
                       int nCmdShow) {
  if (hInstance == nullptr) return FALSE;
  // The handles are set before SetCurrentHandles runs, since that loads the title from the
  // resources. The name is not known until then, so the module instance is set again below with
  // m_pszAppName.
  AfxSetModuleInstance(hInstance, nullptr);
  AfxSetResourceHandle(hInstance);
  if (CWinApp* pApp = AfxGetApp()) {
    pApp->m_hInstance = hInstance;
    pApp->m_hPrevInstance = hPrevInstance;
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;
    pApp->SetCurrentHandles();
    AfxSetModuleInstance(hInstance, pApp->m_pszAppName);
    // From here AfxGetThread finds the application through the stored pointer and no longer needs
    // its main-thread fallback.
    AfxGetWndThreadState()->pThread = pApp;
  }
  return TRUE;
}

void AFXAPI AfxWinTerm() {
  AfxDeleteTempMaps();
  AfxUnhookWindowCreate();
}

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine,
                      int nCmdShow) {
  // Stays -1 if AfxWinInit or InitApplication reports failure.
  int nReturnCode = -1;
  CWinThread* pThread = AfxGetThread();
  CWinApp* pApp = AfxGetApp();
  if (pThread == nullptr || pApp == nullptr) return -1;  // no application object
  // An exception out of start-up or the pump would end the process without a word.
  try {
    if (AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow) && pApp->InitApplication()) {
      // ExitInstance runs once on either path: called here when InitInstance returns FALSE, or by
      // Run when the pump ends. A main window already created is destroyed first.
      if (!pThread->InitInstance()) {
        if (pThread->m_pMainWnd != nullptr) pThread->m_pMainWnd->DestroyWindow();
        nReturnCode = pThread->ExitInstance();
      } else {
        nReturnCode = pThread->Run();
      }
    }
  } catch (CException* e) {
    if (!e->IsKindOf(RUNTIME_CLASS(CUserException))) e->ReportError(MB_ICONSTOP);
    // MFC exceptions are thrown by pointer, so whoever catches one for good has to release it with
    // Delete.
    e->Delete();
    nReturnCode = -1;
  }
  AfxWinTerm();
  return nReturnCode;
}

// In the same object as CWinApp's constructor, so that every program with an application
// object gets it from the library.
extern "C" int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine,
                              int nCmdShow) {
  return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
