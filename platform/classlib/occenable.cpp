// Control-container start-up flag (see afxdisp.h).
#include "afxdisp.h"

namespace {
bool g_containerEnabled = false;  // set once by AfxEnableControlContainer
}

void AFXAPI AfxEnableControlContainer() { g_containerEnabled = true; }
BOOL AFXAPI AfxIsControlContainerEnabled() { return g_containerEnabled; }
