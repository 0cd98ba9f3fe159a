// See MusicPlayer.h.
#include "MusicPlayer.h"

#include <string.h>

namespace {

char g_playerPath[MAX_PATH];   // folder + "\vnmusic.exe", empty before the first start
HWND g_playerWnd;              // the player's window once found
HWND g_owner;                  // the table window; NULL while the player is not in use
PROCESS_INFORMATION g_process; // the started player (handles kept to tell it is alive)

struct FindState
{
    DWORD pid;
    HWND found;
};

BOOL CALLBACK MatchPlayer(HWND hwnd, LPARAM lp)
{
    FindState* s = (FindState*)lp;
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hwnd, &pid);
    if (pid != s->pid)
        return TRUE;
    char title[257];
    int n = ::GetWindowTextA(hwnd, title, sizeof title);
    if (n >= 7 && memcmp(title, "VnMusic", 7) == 0) {
        s->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

BOOL PlayerRunning()
{
    return g_process.hProcess && ::WaitForSingleObject(g_process.hProcess, 0) == WAIT_TIMEOUT;
}

void ForgetProcess()
{
    if (g_process.hProcess)
        ::CloseHandle(g_process.hProcess);
    memset(&g_process, 0, sizeof g_process);
}

BOOL LaunchPlayer()
{
    if (!g_playerPath[0] || PlayerRunning())
        return FALSE;
    ForgetProcess();
    // The full path, quoted, and no search: a program of the same name elsewhere never runs.
    // The owner rides along, so that the player lives as long as the owner window.
    char cmd[MAX_PATH + 32];
    wsprintfA(cmd, "\"%s\" /owner %lu", g_playerPath, (unsigned long)(ULONG_PTR)g_owner);
    STARTUPINFOA si;
    memset(&si, 0, sizeof si);
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_SHOW;
    PROCESS_INFORMATION pi;
    if (!::CreateProcessA(g_playerPath, cmd, NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi))
        return FALSE;
    ::CloseHandle(pi.hThread);
    pi.hThread = NULL;
    g_process = pi;
    // Back once the player reads its messages and its window is there (bounded), so that
    // the first request finds it.
    ::WaitForInputIdle(pi.hProcess, MUSIC_READY_MS);
    for (DWORD start = ::GetTickCount(); ::GetTickCount() - start < MUSIC_READY_MS; ::Sleep(10)) {
        if (!PlayerRunning())
            break;
        g_playerWnd = FindMusicWindow(pi.dwProcessId);
        if (g_playerWnd)
            break;
    }
    return TRUE;
}

// The found window stays only while it is alive and still the player's.
BOOL FindWindowIfNeeded()
{
    DWORD pid = 0;
    if (g_playerWnd && ::GetWindowThreadProcessId(g_playerWnd, &pid) && pid == g_process.dwProcessId)
        return TRUE;
    g_playerWnd = g_process.dwProcessId ? FindMusicWindow(g_process.dwProcessId) : NULL;
    return g_playerWnd != NULL;
}

LRESULT Send(DWORD command, const void* data, DWORD size)
{
    COPYDATASTRUCT cd;
    cd.dwData = command;
    cd.cbData = size;
    cd.lpData = (void*)data;
    return ::SendMessageA(g_playerWnd, WM_COPYDATA, 0, (LPARAM)&cd);
}

} // namespace

HWND FindMusicWindow(DWORD pid)
{
    FindState s = {pid, NULL};
    ::EnumWindows(MatchPlayer, (LPARAM)&s);
    return s.found;
}

DWORD MusicPlayerProcessId()
{
    return g_process.dwProcessId;
}

BOOL StartMusicPlayer(LPCSTR folder, HWND owner)
{
    g_owner = owner;
    g_playerWnd = NULL;
    g_playerPath[0] = 0;
    if (!folder || strlen(folder) + sizeof "\\vnmusic.exe" > sizeof g_playerPath)
        return FALSE;
    strcpy(g_playerPath, folder);
    strcat(g_playerPath, "\\vnmusic.exe");
    return LaunchPlayer();
}

BOOL PlayMusic(LPCSTR path, BOOL play)
{
    // After CloseMusic nothing is sent or started until the next StartMusicPlayer.
    if (!g_owner || !path || strlen(path) > MUSIC_MAX_PATH)
        return FALSE;
    if (!FindWindowIfNeeded()) {
        LaunchPlayer();
        return FALSE;
    }
    struct
    {
        DWORD owner;
        char path[MUSIC_MAX_PATH + 1];
    } record;
    record.owner = (DWORD)(ULONG_PTR)g_owner;
    size_t n = strlen(path);
    memcpy(record.path, path, n + 1);
    Send(play ? MUSIC_CMD_PLAY_LOOP : MUSIC_CMD_PLAY, &record, DWORD(4 + n + 1));
    return TRUE;
}

LRESULT StopMusic()
{
    if (!FindWindowIfNeeded())
        return 0;
    DWORD owner = (DWORD)(ULONG_PTR)g_owner;
    return Send(MUSIC_CMD_STOP, &owner, sizeof owner);
}

void CloseMusic()
{
    StopMusic();
    g_playerWnd = NULL;
    g_owner = NULL;
}
