// The lobby's launch record. Reading it (from the command line or the lobby's shared
// memory) is not part of this build yet: no record is ever found, and the game runs
// stand-alone, without a connection. The record reader replaces this file.
#pragma once

#include "vntypes.h"

struct LaunchRecord
{
    DWORD seatWord;  // the lobby's 1-based seat minus one once read
    BYTE rest[492];  // names, log-in texts, the game and chat servers
};

extern LaunchRecord g_launchRecord;

BOOL ReadLaunchRecord();  // FALSE: no launch record
