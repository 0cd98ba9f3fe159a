// See SoundManager.h.
#include "SoundManager.h"

#include <stdlib.h>

#include "DecoderTables.h"
#include "FileStamp.h"

// Keeps the list of playing sounds, asks them to stop at the end, and separately gives files a
// 32-bit stamp. The constructor fills the decoding tables. StopAll only raises flags under the
// mutex; the sounds take themselves off the list, so a count of 0 means that all have gone.
// GetFileStamp picks one of three sources by mode and does not use the manager.
CSoundManager::CSoundManager() : items(10), reserved1(0), reserved2(0), volume(100)
{
    ComputeMp3Tables();
    mutex = CreateMutexA(NULL, FALSE, NULL);
}

CSoundManager::~CSoundManager()
{
    // StopAll takes the mutex, so the handle is closed only after it returns.
    StopAll();
    if (mutex)
        CloseHandle(mutex);
    items.RemoveAll();
}

void CSoundManager::StopAll()
{
    DWORD start = GetTickCount();
    for (;;) {
        if (mutex)
            WaitForSingleObject(mutex, INFINITE);
        int left = items.GetCount();
        for (int i = 0; i < left; i++) {
            CSoundItem* item = (CSoundItem*)items.GetAt(i);
            if (item)
                InterlockedExchange(&item->stopRequested, 1);
        }
        // The lock is given up before the sleep; otherwise the items could not remove themselves
        // meanwhile.
        if (mutex)
            ReleaseMutex(mutex);
        // The unsigned difference stays right even when the tick count wraps during the wait.
        if (left == 0 || GetTickCount() - start >= StopWaitMs)
            return;
        Sleep(10);
    }
}

static DWORD VersionStamp(LPCSTR path)
{
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(path, &handle);
    if (size == 0)
        return 0xFFFFFFFFu;
    void* info = malloc(size);
    if (!info)
        return 0;
    DWORD stamp = 0xFFFFFFFFu;
    VS_FIXEDFILEINFO* fixed = NULL;
    UINT len = 0;
    if (GetFileVersionInfoA(path, handle, size, info)
        && VerQueryValueA(info, "\\", (void**)&fixed, &len) && fixed && len >= sizeof *fixed) {
        stamp = (DWORD)(HIWORD(fixed->dwFileVersionMS) & 0xFF) << 24
              | (DWORD)(LOWORD(fixed->dwFileVersionMS) & 0xFF) << 16
              | (DWORD)(HIWORD(fixed->dwFileVersionLS) & 0xFF) << 8
              | (DWORD)(LOWORD(fixed->dwFileVersionLS) & 0xFF);
    }
    free(info);
    return stamp;
}

DWORD GetFileStamp(LPCSTR path, int mode)
{
    if (!path)
        return 0xFFFFFFFFu;
    switch (mode) {
    case 0:
        return FileContentStamp(path);
    case 1:
        // A missing key and a stored -1 look alike, as the caller expects.
        return (DWORD)GetPrivateProfileIntA("Settings", "Date", -1, path);
    case 2:
        return VersionStamp(path);
    }
    return 0xFFFFFFFFu;
}
