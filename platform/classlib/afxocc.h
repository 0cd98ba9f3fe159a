// The argument kinds of CWnd::InvokeHelper: each VTS_ is one byte, the VARTYPE of the
// argument (by-reference kinds with 0x40 for VT_BYREF), listed in a string.
#pragma once

#define VTS_I2 "\x02"      // short
#define VTS_I4 "\x03"      // long
#define VTS_BOOL "\x0B"    // BOOL, passed as VARIANT_BOOL
#define VTS_BSTR "\x08"    // LPCSTR, converted from the ANSI code page
#define VTS_PI2 "\x42"     // short*
#define VTS_PI4 "\x43"     // long*
#define VTS_PVARIANT "\x4C"  // VARIANT* (NULL passes a missing argument)
#define VTS_NONE ""        // no arguments
