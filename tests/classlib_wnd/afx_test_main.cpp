// main() for googletest programs that use the class library's windows (see afx_test_app.h):
// a console program has no WinMain, so the library is started here the way AfxWinMain does.
#include "afx_test_app.h"

#include <gtest/gtest.h>

int CTestWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT) {
  m_lastBoxText = lpszPrompt;
  m_lastBoxType = nType;
  ++m_nBoxCount;
  return m_nBoxAnswer;
}

CTestWinApp* AfxGetTestApp() { return dynamic_cast<CTestWinApp*>(AfxGetApp()); }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  CTestWinApp* pOwnApp = AfxGetApp() == nullptr ? new CTestWinApp : nullptr;
  if (!AfxWinInit(::GetModuleHandleA(nullptr), nullptr, ::GetCommandLineA(), SW_SHOWNORMAL))
    return 2;
  int rc = RUN_ALL_TESTS();
  AfxWinTerm();
  delete pOwnApp;
  return rc;
}
