// The chat control's log-in to the chat server from the launch record: the server's address,
// then a record of field labels and one of values (u32 total size, u32 field count n, n u32
// field sizes, then the fields, each a NUL-terminated text in its field).
#pragma once

#include <afxwin.h>

// Fields: name (20), second text (20), then, when given, the chat text (16, label string A),
// the chat number in decimal (16, label string B) and textC (20, label 29927). Returns the
// control's answer to the log-in.
BOOL LoginChatControl(CWnd* pChat, UINT idA, UINT idB, LPCSTR textC);
