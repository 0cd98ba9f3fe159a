// A program whose InitInstance refuses to start: the process must end with ExitInstance's
// code. The code is the number on the command line, plus 1000 when the application name is
// not the exe's name (the default it must have).
#include <afxwin.h>

#include <cstdlib>
#include <cstring>

class CInitFailApp : public CWinApp {
 public:
  BOOL InitInstance() override { return FALSE; }
  int ExitInstance() override {
    int code = atoi(m_lpCmdLine != nullptr ? m_lpCmdLine : "");
    if (m_pszAppName == nullptr || strcmp(m_pszAppName, "classlib_initfail") != 0) code += 1000;
    return code;
  }
};

CInitFailApp theApp;
