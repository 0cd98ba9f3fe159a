// Private helpers shared by the connection's source files.
#pragma once

#include "VnGameSocket.h"
#include "VnMsgBox.h"

// Shows a string directly, without the cancel-mode step: the show-id callback with
// (number, type, -1) when set, else a box without count-down.
int VnShowIdDirect(VnShowIdFn pfnShowId, UINT nStringId, UINT nType);

// The program's file name: its path after the last backslash.
void VnProgramFileName(char* pszOut, DWORD nSize);

// The permitted transform digests from the registry (empty when unset).
void VnReadPermittedTransforms(char* pszOut, DWORD nSize);

// One connect attempt, shared by the interface thread and its worker and freed by the last
// of them: an abandoned worker closes only its own socket and writes only this record.
struct VnConnectAttempt
{
    volatile LONG refs;       // owners: the connection, Connect's wait, the worker
    CRITICAL_SECTION lock;    // guards sock and abandoned
    SOCKET sock;              // the worker's socket until handed over or closed
    BOOL abandoned;           // the interface thread gave the attempt up
    volatile LONG state;      // 1 running, 2 connected, 0 failed (written last)
    volatile LONG error;      // the worker's error when it failed
    BOOL proxy;               // the target is the proxy (its failure is 10201)
    char host[256];           // target host
    int port;                 // target port
};
