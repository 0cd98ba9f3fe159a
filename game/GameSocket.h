// The game's connection to the game server. The framework's connection class is not part of
// this build yet, so this stand-in has no socket: every call fails and nothing is sent.
// It keeps the calls the application object makes, to be replaced by the subclass of the
// framework's connection with its handler table.
#pragma once

#include "vntypes.h"
#include "NetFraming.h"

class CGameSocket
{
public:
// Operations
    BOOL SendAndWait(const NetMessageHeader* msg, NetMessageHeader** reply, DWORD awaitedId)
    {
        return FALSE;  // not connected
    }
    BOOL LoginFromLaunchRecord() { return FALSE; }  // no log-in without a connection
    void SuspendReceive() {}                        // no socket open: nothing to pause
    void ResumeReceive() {}
    void SendKeepAlive() {}                         // sends only on an open socket

// Accessors: the last login reply's player entries (none).
    int GetPlayerCount() const { return 0; }
    const BYTE* GetPlayerEntries() const { return NULL; }
};
