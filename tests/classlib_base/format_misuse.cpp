// Compiled (never run) by the build's checks: each TV_MISUSE variant must be refused.
#include "afx.h"

void FormatName(CString& out, const CString& name)
{
#if TV_MISUSE == 1
    out.Format("%s", name);            // a CString through "..."
#elif TV_MISUSE == 2
    out.Format("%d", (LPCTSTR)name);   // argument does not match its conversion
#else
    out.Format("%s", (LPCTSTR)name);
#endif
}
