// The game's connection to the game server, on the framework's connection. The game's
// handler table and its callbacks come with the game's message handlers; the log-in from the
// launch record is not part of this build yet, so it fails and the connection stays closed:
// every send then fails and nothing goes out.
#pragma once

#include "VnGameSocket.h"

class CGameSocket : public CVnGameSocket
{
public:
// Operations
    BOOL LoginFromLaunchRecord() { return FALSE; }  // no log-in without the launch record

// Accessors: the last login reply's player entries.
    int GetPlayerCount() const { return m_nPlayerCount; }
    const BYTE* GetPlayerEntries() const { return (const BYTE*)m_pPlayerEntries; }
};
