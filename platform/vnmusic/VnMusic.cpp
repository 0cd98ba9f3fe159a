// vnmusic.exe: plays one background-music file at a time for the game. Its window, titled
// "VnMusic Player", takes commands by WM_COPYDATA (wParam 0):
//   dwData 0x10001 (looping) or 1 (once): u32 owner window, then the file path and its NUL;
//   dwData 0x80000: u32 owner window; stops.
// Wave files go to the system's wave player, anything else to MCI. The player ends itself
// when the owner window of the last command is gone; started with "/owner <handle>" that
// window is the owner from the start, otherwise the player also ends when no command came in
// its first 30 seconds. With TV_MUSIC_LOG set, each command and its outcome are appended to that file.
#include <windows.h>
#include <mmsystem.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

const char kClass[] = "VnMusicPlayerWnd";
const char kTitle[] = "VnMusic Player";
const DWORD kCmdPlayLoop = 0x10001, kCmdPlayOnce = 1, kCmdStop = 0x80000;
const UINT_PTR kWatchTimer = 1;
const UINT kWatchMs = 250;
const DWORD kFirstCommandMs = 30000;

HWND g_owner;          // the owner of the last command, or NULL
DWORD g_startTick;     // when the player started
BOOL g_mciOpen;        // the MCI device "vnbgm" is open
BOOL g_mciLoop;        // the MCI file starts again when it ends
HWND g_wnd;

void Log(const char* what, const char* path, BOOL ok)
{
    char log[MAX_PATH];
    DWORD n = GetEnvironmentVariableA("TV_MUSIC_LOG", log, sizeof log);
    if (n == 0 || n >= sizeof log)
        return;
    FILE* f = fopen(log, "ab");
    if (!f)
        return;
    fprintf(f, "%s %s %s\n", what, ok ? "ok" : "failed", path ? path : "-");
    fclose(f);
}

BOOL IsWaveFile(const char* path)
{
    HANDLE f = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (f == INVALID_HANDLE_VALUE)
        return FALSE;
    char head[12];
    DWORD got = 0;
    BOOL wave = ReadFile(f, head, sizeof head, &got, NULL) && got == sizeof head &&
                memcmp(head, "RIFF", 4) == 0 && memcmp(head + 8, "WAVE", 4) == 0;
    CloseHandle(f);
    return wave;
}

void StopAll()
{
    PlaySoundA(NULL, NULL, SND_PURGE);
    if (g_mciOpen) {
        mciSendStringA("close vnbgm", NULL, 0, NULL);
        g_mciOpen = FALSE;
    }
}

BOOL PlayFile(const char* path, BOOL loop)
{
    StopAll();
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
        return FALSE;
    if (IsWaveFile(path))
        return PlaySoundA(path, NULL, SND_FILENAME | SND_ASYNC | SND_NODEFAULT | (loop ? SND_LOOP : 0));
    // A quote would end the MCI command's file name early.
    if (strchr(path, '"'))
        return FALSE;
    char cmd[400];
    _snprintf(cmd, sizeof cmd, "open \"%s\" alias vnbgm", path);
    cmd[sizeof cmd - 1] = 0;
    if (mciSendStringA(cmd, NULL, 0, NULL) != 0)
        return FALSE;
    g_mciOpen = TRUE;
    g_mciLoop = loop;
    return mciSendStringA("play vnbgm from 0 notify", NULL, 0, g_wnd) == 0;
}

LRESULT OnCopyData(const COPYDATASTRUCT* cd)
{
    if (!cd || !cd->lpData || cd->cbData < 4)
        return 0;
    const BYTE* data = (const BYTE*)cd->lpData;
    HWND owner = (HWND)(ULONG_PTR) * (const DWORD*)data;
    if (!IsWindow(owner))
        return 0;
    g_owner = owner;
    if (cd->dwData == kCmdStop) {
        StopAll();
        Log("stop", NULL, TRUE);
        return 1;
    }
    if (cd->dwData != kCmdPlayLoop && cd->dwData != kCmdPlayOnce)
        return 0;
    // The path must end inside the record.
    const char* path = (const char*)data + 4;
    DWORD room = cd->cbData - 4;
    if (room == 0 || !memchr(path, 0, room))
        return 0;
    BOOL ok = PlayFile(path, cd->dwData == kCmdPlayLoop);
    Log("play", path, ok);
    return ok;
}

LRESULT CALLBACK PlayerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_COPYDATA:
        return OnCopyData((const COPYDATASTRUCT*)lp);
    case MM_MCINOTIFY:
        if (wp == MCI_NOTIFY_SUCCESSFUL && g_mciOpen && g_mciLoop)
            mciSendStringA("play vnbgm from 0 notify", NULL, 0, hwnd);
        return 0;
    case WM_TIMER:
        if (g_owner ? !IsWindow(g_owner) : GetTickCount() - g_startTick > kFirstCommandMs)
            DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        StopAll();
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// The window named by "/owner <decimal handle>" on the command line, or NULL.
HWND OwnerArgument(const char* cmd)
{
    const char* at = cmd ? strstr(cmd, "/owner ") : NULL;
    if (!at)
        return NULL;
    unsigned long v = strtoul(at + 7, NULL, 10);
    HWND owner = (HWND)(ULONG_PTR)v;
    return v && IsWindow(owner) ? owner : NULL;
}

} // namespace

int WINAPI WinMain(HINSTANCE inst, HINSTANCE, LPSTR cmdLine, int)
{
    g_startTick = GetTickCount();
    g_owner = OwnerArgument(cmdLine);
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = PlayerProc;
    wc.hInstance = inst;
    wc.lpszClassName = kClass;
    if (!RegisterClassA(&wc))
        return 1;
    // Never shown: the player has no face of its own.
    g_wnd = CreateWindowA(kClass, kTitle, WS_OVERLAPPED, 0, 0, 0, 0, NULL, NULL, inst, NULL);
    if (!g_wnd)
        return 1;
    SetTimer(g_wnd, kWatchTimer, kWatchMs, NULL);
    MSG m;
    while (GetMessageA(&m, NULL, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    return 0;
}
