// Per-thread state of the socket classes: the hidden notification window, the map from
// handles to objects, and the notifications deferred while a blocking call runs.
#pragma once

#include "afxsock.h"

#include <deque>
#include <map>

struct AFX_SOCKET_STATE
{
    HWND m_hSocketWindow = NULL;                  // created on first use on this thread
    std::map<SOCKET, CAsyncSocket*> m_mapSockets; // open sockets of this thread
    std::deque<MSG> m_queueAux;                   // deferred notifications, in arrival order
    UINT m_nNextNotify = WM_SOCKET_NOTIFY_FIRST;  // message the next Attach takes
    int m_nBlocking = 0;                          // blocking calls running on this thread
};

AFX_SOCKET_STATE* AfxGetSocketState();
HWND AfxGetSocketWindow();   // creates the window when needed; NULL on failure
