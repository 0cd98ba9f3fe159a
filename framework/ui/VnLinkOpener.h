// The one place where the program opens an address taken from a text, the server or the
// skin: only web addresses (VnLinkPolicy.h) reach the shell, through its "open" verb.
#pragma once

#include <windows.h>

// What hands an accepted address to the shell; tests put their own in its place.
typedef BOOL (*VnShellOpenFn)(LPCSTR url);

// Opens a web address in the user's browser. FALSE when the address is refused or the shell
// fails; nothing is shown either way.
BOOL VnOpenLink(LPCSTR address);

// Replaces the shell call (null puts ShellExecuteA back); returns the one it replaced.
VnShellOpenFn VnSetShellOpen(VnShellOpenFn fn);
