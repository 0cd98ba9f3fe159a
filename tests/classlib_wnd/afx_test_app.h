// The application object of googletest programs that use the class library's windows.
// classlib_gtest_main provides main(): it makes this object (unless the program defines an
// application object of its own), runs AfxWinInit on the program's module and then the tests.
#pragma once

#include <afxwin.h>

class CTestWinApp : public CWinApp {
 public:
  explicit CTestWinApp(LPCTSTR lpszAppName = "classlib_test") : CWinApp(lpszAppName) {}

  // Tests may point the profile at a key of their own.
  using CWinApp::SetRegistryKey;

  // No modal message box in a test: the prompt is recorded and IDOK (or m_nBoxAnswer) comes back.
  int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt) override;

  CString m_lastBoxText;  // prompt of the last AfxMessageBox
  UINT m_lastBoxType = 0; // its MB_ flags
  int m_nBoxCount = 0;    // how many were asked for
  int m_nBoxAnswer = IDOK;  // what they answer
};

// The test application object (NULL when the program has its own CWinApp of another class).
CTestWinApp* AfxGetTestApp();
