// Opens accepted web addresses with ShellExecuteA's "open" verb.
#include "VnLinkOpener.h"

#include <shellapi.h>

#include "VnLinkPolicy.h"

namespace {

BOOL ShellOpen(LPCSTR url)
{
    // ShellExecute reports success as a value above 32.
    return (INT_PTR)ShellExecuteA(NULL, "open", url, NULL, NULL, SW_SHOW) > 32;
}

VnShellOpenFn g_shellOpen = ShellOpen;

}  // namespace

BOOL VnOpenLink(LPCSTR address)
{
    char url[VN_LINK_OPEN_MAX];
    if (!VnCheckLinkAddress(address, url, sizeof url))
        return FALSE;
    return g_shellOpen(url);
}

VnShellOpenFn VnSetShellOpen(VnShellOpenFn fn)
{
    VnShellOpenFn old = g_shellOpen;
    g_shellOpen = fn ? fn : ShellOpen;
    return old;
}
