// The application side of afxwin.h: the thread and application objects, their message pump
// and profile settings, and the global Afx functions.
#pragma once

#ifndef TV_AFXWIN_H
#error "include afxwin.h, which includes this file"
#endif

// ---------------------------------------------------------------------------------------------
// Threads and the application object

class CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)
 public:
  CWinThread();
  ~CWinThread() override;

  CWnd* m_pMainWnd;       // main window: its destruction ends the message pump
  CWnd* m_pActiveWnd;     // active main window (not used for OLE here)
  BOOL m_bAutoDelete;     // delete the object when the thread ends
  HANDLE m_hThread;       // this thread
  DWORD m_nThreadID;      // its id
  MSG m_msgCur;           // message being pumped
  CPoint m_ptCursorLast;  // last mouse position seen by IsIdleMessage
  UINT m_nMsgLast;        // last message seen by IsIdleMessage

  virtual CWnd* GetMainWnd();

  // Overridables
  virtual BOOL InitInstance();
  virtual int Run();
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  virtual BOOL PumpMessage();
  // lCount 0: nothing to do here; 1: frees the temporary handle maps. TRUE: call again.
  virtual BOOL OnIdle(LONG lCount);
  virtual BOOL IsIdleMessage(MSG* pMsg);
  virtual int ExitInstance();
  virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);
};

class CWinApp : public CWinThread {
  DECLARE_DYNAMIC(CWinApp)
 public:
  explicit CWinApp(LPCTSTR lpszAppName = NULL);
  ~CWinApp() override;

  LPCTSTR m_pszAppName;       // application name (the exe's name without extension by default)
  HINSTANCE m_hInstance;      // the program's module
  HINSTANCE m_hPrevInstance;  // always NULL on Win32
  LPTSTR m_lpCmdLine;         // command line after the program name
  int m_nCmdShow;             // show state from WinMain
  LPCTSTR m_pszExeName;       // exe's name without extension
  LPCTSTR m_pszHelpFilePath;  // <exe>.HLP
  LPCTSTR m_pszProfileName;   // profile: the app name once SetRegistryKey ran, else <exe>.INI
  LPCTSTR m_pszRegistryKey;   // key under HKCU\Software, NULL until SetRegistryKey

  // Resources
  HCURSOR LoadCursor(LPCTSTR lpszResourceName) const;
  HCURSOR LoadCursor(UINT nIDResource) const;
  HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const;
  HCURSOR LoadOEMCursor(UINT nIDCursor) const;
  HICON LoadIcon(LPCTSTR lpszResourceName) const;
  HICON LoadIcon(UINT nIDResource) const;
  HICON LoadStandardIcon(LPCTSTR lpszIconName) const;
  HICON LoadOEMIcon(UINT nIDIcon) const;

  // Profile settings under HKCU\Software\<key>\<profile>\<section> once SetRegistryKey ran,
  // otherwise in the profile .INI file.
  UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
  BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
  CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = NULL);
  BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
  // *ppData is allocated with new BYTE[]; the caller deletes it.
  BOOL GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
  BOOL WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes);
  // The keys, opened (created) for read and write; the caller closes them.
  HKEY GetAppRegistryKey();
  HKEY GetSectionKey(LPCTSTR lpszSection);

  BOOL InitInstance() override;
  int ExitInstance() override;
  int Run() override;
  BOOL OnIdle(LONG lCount) override;
  virtual BOOL InitApplication();
  virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);
  // An exception that reached a window procedure: the user is told (unless it was a
  // CUserException, whose thrower told them), and a command counts as handled.
  LRESULT ProcessWndProcException(CException* e, const MSG* pMsg) override;
  virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
  void EnableModeless(BOOL bEnable) { (void)bEnable; }

 protected:
  // Makes the profile live in the registry under HKCU\Software\<lpszRegistryKey>; the profile
  // name becomes the application name.
  void SetRegistryKey(LPCTSTR lpszRegistryKey);
  void SetRegistryKey(UINT nIDRegistryKey);

  friend BOOL AFXAPI AfxWinInit(HINSTANCE, HINSTANCE, LPTSTR, int);
  void SetCurrentHandles();
};

// ---------------------------------------------------------------------------------------------
// Global functions

CWinApp* AFXAPI AfxGetApp();
CWinThread* AFXAPI AfxGetThread();
CWnd* AFXAPI AfxGetMainWnd();
// Sets the instance and resource handles and the application object's start-up fields.
BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine,
                       int nCmdShow);
// InitInstance, then Run; FALSE from InitInstance ends with ExitInstance's code.
int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine,
                      int nCmdShow);
void AFXAPI AfxWinTerm();
void AFXAPI AfxPostQuitMessage(int nExitCode);
// Message box owned by the main window (or the active one), titled with the app name.
int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
