// CSoundManager: the application's list of playing sound items, stopped when the program
// ends, and the decoding tables it computes when it is built; GetFileStamp, which names a
// file by its content, its "Settings"/"Date" entry or its version.
#pragma once

#include <windows.h>

#include "GrowPtrArray.h"

// A playing sound: asked to stop, it takes itself out of the manager's list.
struct CSoundItem
{
    volatile LONG stopRequested;   // set by StopAll
};

class CSoundManager
{
public:
    CSoundManager();
    virtual ~CSoundManager();
    CSoundManager(const CSoundManager&) = delete;
    CSoundManager& operator=(const CSoundManager&) = delete;

// Operations
    // Asks every item to stop, then asks the remaining ones again until the list is empty
    // or StopWaitMs have passed.
    void StopAll();

    enum { StopWaitMs = 1500 };

// Data
    HANDLE mutex;          // guards items; unnamed, not owned at creation
    CGrowPtrArray items;   // CSoundItem pointers; the items remove themselves
    DWORD reserved1;       // 0
    DWORD reserved2;       // 0
    DWORD volume;          // 100
};

// mode 0: the content checksum, 0xFFFFFFFF when the file cannot be read; mode 1: the integer
// "Settings"/"Date" of the file read as a private profile, 0xFFFFFFFF when missing; mode 2:
// the file version as major << 24 | minor << 16 | build << 8 | revision (low byte of each),
// 0xFFFFFFFF without version information, 0 when memory for it is lacking; else 0xFFFFFFFF.
DWORD GetFileStamp(LPCSTR path, int mode);
