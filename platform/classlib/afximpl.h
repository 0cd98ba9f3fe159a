// Internal helpers shared by the class library's own sources; not for callers.
#pragma once

#include "afx.h"

// String nID's UTF-16 text inside its loaded string-table block (not NUL-terminated).
// FALSE when no module has the block or the block does not hold the string.
BOOL AFXAPI AfxGetStringResource(UINT nID, LPCWSTR* ppText, int* pnLength);
