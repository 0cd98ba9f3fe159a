// The application object: a program whose InitInstance answers FALSE ends with
// ExitInstance's code through the library's WinMain; the test program's own start-up (no
// WinMain) still gives an application object, a thread and the instance handle.
#include "afx_test_app.h"
#include "wnd_test_util.h"

namespace {

TEST(Application, TestProgramIsInitialisedWithoutWinMain) {
  ASSERT_NE(nullptr, AfxGetApp());
  // The application object is also the thread object of the main thread, so both calls give the
  // same pointer.
  EXPECT_EQ(AfxGetApp(), AfxGetThread());
  // This is the module handle that main() passed to AfxWinInit.
  EXPECT_EQ(::GetModuleHandleA(nullptr), AfxGetInstanceHandle());
  EXPECT_EQ(::GetModuleHandleA(nullptr), AfxGetApp()->m_hInstance);
  EXPECT_STREQ("classlib_test", AfxGetAppName());
  EXPECT_NE(nullptr, AfxGetApp()->m_pszExeName);
}

TEST(Application, MainWindowOwnsMessageBoxes) {
  CTestWinApp* app = AfxGetTestApp();
  ASSERT_NE(nullptr, app);
  // One application object serves all tests of the program, so the count is compared with its
  // earlier value and not with zero.
  int before = app->m_nBoxCount;
  EXPECT_EQ(IDOK, AfxMessageBox("hello"));
  EXPECT_EQ(before + 1, app->m_nBoxCount);
  EXPECT_STREQ("hello", app->m_lastBoxText);
}

// The main window of the pump: its PreTranslateMessage sees the messages of its tree, and
// destroying it ends the pump.
class CMainProbe : public CWnd {
 public:
  // The child writes to this log too, so the order of calls across both windows can be checked.
  CallLog log;
  BOOL PreTranslateMessage(MSG* pMsg) override {
    // Recording key presses alone keeps the other messages a window receives out of the exact
    // comparison.
    if (pMsg->message == WM_KEYDOWN)
      log.push_back(pMsg->hwnd == m_hWnd ? "main:PreTranslateMessage" : "main:PreTranslateMessage(child)");
    // FALSE means not consumed: the walk goes on and the message is dispatched as usual.
    return FALSE;
  }
};

class CChildProbe : public CWnd {
 public:
  // Has to be set before a key message arrives; it is used without a null check.
  CallLog* pLog = nullptr;
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message == WM_KEYDOWN) pLog->push_back("child:PreTranslateMessage");
    return FALSE;
  }
};

TEST(Application, RunWalksToTheMainWindowAndEndsWithIt) {
  CWinApp* app = AfxGetApp();
  ASSERT_NE(nullptr, app);
  CMainProbe main;
  ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), "main", WS_POPUP, 0, 0, 80, 80, nullptr,
                            nullptr));
  CChildProbe child;
  child.pLog = &main.log;
  ASSERT_TRUE(child.Create(nullptr, "child", 0, MakeRect(0, 0, 10, 10), &main, 5));
  app->m_pMainWnd = &main;
  EXPECT_EQ(&main, AfxGetMainWnd());
  // Posted, not sent: a sent message would go straight to the window procedure and miss
  // PreTranslateMessage. WM_CLOSE is queued last, so both keys are handled before the window goes.
  main.PostMessage(WM_KEYDOWN, 'A', 1);
  child.PostMessage(WM_KEYDOWN, 'B', 1);
  main.PostMessage(WM_CLOSE);  // the default closing destroys it
  int code = app->Run();
  EXPECT_EQ(0, code);
  EXPECT_EQ(nullptr, app->m_pMainWnd) << "the destroyed main window is forgotten";
  EXPECT_EQ(nullptr, main.m_hWnd);
  // The first key is seen once, by main itself. The second starts at the child and then reaches
  // main, which sees the child's handle in the message. The extra parentheses keep the commas from
  // splitting the macro argument.
  EXPECT_LOG((CallLog{"main:PreTranslateMessage", "child:PreTranslateMessage",
                      "main:PreTranslateMessage(child)"}),
             main.log);
}

TEST(Application, SafeOwnerIsTheMainWindowsTopLevel) {
  CWinApp* app = AfxGetApp();
  CWnd main;
  ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), "main", WS_POPUP, 0, 0, 80, 80, nullptr,
                            nullptr));
  CWnd child;
  ASSERT_TRUE(child.Create(nullptr, "child", 0, MakeRect(0, 0, 10, 10), &main, 5));
  app->m_pMainWnd = nullptr;
  EXPECT_EQ(nullptr, CWnd::GetSafeOwner(nullptr, nullptr));
  app->m_pMainWnd = &main;
  EXPECT_EQ(main.m_hWnd, CWnd::GetSafeOwner(nullptr, nullptr)->GetSafeHwnd());
  EXPECT_EQ(main.m_hWnd, CWnd::GetSafeOwner(&child, nullptr)->GetSafeHwnd())
      << "a child cannot own: its top-level window does";
  // Cleared before the window is destroyed: destroying the main window posts WM_QUIT, which would
  // stay queued and end the loop of a later test. It also keeps the application from pointing at a
  // dead local object.
  app->m_pMainWnd = nullptr;
  main.DestroyWindow();
}

// Handlers that throw: the exception stops at the window procedure.
class CThrowingWnd : public CWnd {
 public:
  int kind = 0;  // 1 not supported, 2 user exception, 3 a C++ exception of another kind

 protected:
  // Does not return, whatever kind is: the first two calls throw, and all other values reach the
  // int.
  void Throw() {
    if (kind == 1) AfxThrowNotSupportedException();
    if (kind == 2) AfxThrowUserException();
    throw 5;
  }
  afx_msg LRESULT OnApp(WPARAM, LPARAM) {
    Throw();
    // Not reached. A result of 7 in the table would mean that the handler had finished normally.
    return 7;
  }
  afx_msg void OnCommandOne() { Throw(); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
  ON_MESSAGE(WM_APP, OnApp)
  ON_COMMAND(100, OnCommandOne)
END_MESSAGE_MAP()

TEST(Application, ExceptionsStopAtTheWindowProcedure) {
  CTestWinApp* app = AfxGetTestApp();
  ASSERT_NE(nullptr, app);
  CThrowingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "thrower", WS_POPUP, 0, 0, 10, 10, nullptr,
                           nullptr));
  // A stopped WM_APP answers 0, a stopped WM_COMMAND 1, that is, handled. Just the not-supported
  // exception shows a box; the user exception and the int stay silent.
  struct Row {
    int kind;
    UINT msg;
    WPARAM w;
    LRESULT result;
    int boxes;  // message boxes the user sees
  };
  const Row rows[] = {
      {1, WM_APP, 0, 0, 1},      {2, WM_APP, 0, 0, 0},       {3, WM_APP, 0, 0, 0},
      {1, WM_COMMAND, 100, 1, 1}, {2, WM_COMMAND, 100, 1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "kind " << row.kind << " message 0x" << std::hex << row.msg);
    wnd.kind = row.kind;
    int before = app->m_nBoxCount;
    EXPECT_EQ(row.result, wnd.SendMessage(row.msg, row.w, 0));
    EXPECT_EQ(before + row.boxes, app->m_nBoxCount);
  }
  wnd.DestroyWindow();
}

// Runs classlib_initfail.exe from the test program's own folder and returns its exit code, or
// 0xFFFFFFFF when it cannot be started.
DWORD RunAndWait(const char* commandLine) {
  char exe[MAX_PATH];
  DWORD n = ::GetModuleFileNameA(nullptr, exe, MAX_PATH);
  // A return value equal to the buffer size means the path was cut off.
  if (n == 0 || n >= MAX_PATH) return 0xFFFFFFFF;
  char* slash = strrchr(exe, '\\');
  if (slash == nullptr) return 0xFFFFFFFF;
  strcpy(slash + 1, "classlib_initfail.exe");
  char cmd[MAX_PATH + 64];
  // The quotes keep a path with spaces together as the first word of the command line.
  snprintf(cmd, sizeof cmd, "\"%s\" %s", exe, commandLine);
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  if (!::CreateProcessA(exe, cmd, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return 0xFFFFFFFF;
  ::WaitForSingleObject(pi.hProcess, 30000);
  // Stays in place if the exit code cannot be read. A process still running after 30 seconds
  // reports STILL_ACTIVE (259), which matches neither expected code.
  DWORD code = 0xFFFFFFFF;
  ::GetExitCodeProcess(pi.hProcess, &code);
  ::CloseHandle(pi.hThread);
  ::CloseHandle(pi.hProcess);
  return code;
}

TEST(Application, InitInstanceFalseEndsWithExitInstancesCode) {
  // Two different numbers show that the exit code follows the argument and is not a fixed value.
  EXPECT_EQ(37u, RunAndWait("37"));
  EXPECT_EQ(5u, RunAndWait("5"));
}

}  // namespace
