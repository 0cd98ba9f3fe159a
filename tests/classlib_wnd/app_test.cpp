// The application object: a program whose InitInstance answers FALSE ends with
// ExitInstance's code through the library's WinMain; the test program's own start-up (no
// WinMain) still gives an application object, a thread and the instance handle.
#include "afx_test_app.h"
#include "wnd_test_util.h"

namespace {

TEST(Application, TestProgramIsInitialisedWithoutWinMain) {
  ASSERT_NE(nullptr, AfxGetApp());
  EXPECT_EQ(AfxGetApp(), AfxGetThread());
  EXPECT_EQ(::GetModuleHandleA(nullptr), AfxGetInstanceHandle());
  EXPECT_EQ(::GetModuleHandleA(nullptr), AfxGetApp()->m_hInstance);
  EXPECT_STREQ("classlib_test", AfxGetAppName());
  EXPECT_NE(nullptr, AfxGetApp()->m_pszExeName);
}

TEST(Application, MainWindowOwnsMessageBoxes) {
  CTestWinApp* app = AfxGetTestApp();
  ASSERT_NE(nullptr, app);
  int before = app->m_nBoxCount;
  EXPECT_EQ(IDOK, AfxMessageBox("hello"));
  EXPECT_EQ(before + 1, app->m_nBoxCount);
  EXPECT_STREQ("hello", app->m_lastBoxText);
}

DWORD RunAndWait(const char* commandLine) {
  char exe[MAX_PATH];
  DWORD n = ::GetModuleFileNameA(nullptr, exe, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return 0xFFFFFFFF;
  char* slash = strrchr(exe, '\\');
  if (slash == nullptr) return 0xFFFFFFFF;
  strcpy(slash + 1, "classlib_initfail.exe");
  char cmd[MAX_PATH + 64];
  snprintf(cmd, sizeof cmd, "\"%s\" %s", exe, commandLine);
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  if (!::CreateProcessA(exe, cmd, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return 0xFFFFFFFF;
  ::WaitForSingleObject(pi.hProcess, 30000);
  DWORD code = 0xFFFFFFFF;
  ::GetExitCodeProcess(pi.hProcess, &code);
  ::CloseHandle(pi.hThread);
  ::CloseHandle(pi.hProcess);
  return code;
}

TEST(Application, InitInstanceFalseEndsWithExitInstancesCode) {
  EXPECT_EQ(37u, RunAndWait("37"));
  EXPECT_EQ(5u, RunAndWait("5"));
}

}  // namespace
