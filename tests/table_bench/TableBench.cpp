// Start-up benchmark: the lobby stand-in starts the client against the scripted game server;
// prints the time from the start to the first painted frame of the table window (the first
// moment a pixel of the table's face is drawn) and the client's resident memory (working
// set) once the table has run for three seconds. Run through run_table_bench.sh, which
// starts the scripted server and prints where the resident memory goes.
//   bench_table [program]     program beside this one, default Tessavune.exe
#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>

#include "net_peers.h"
#include "tvkit/Client.h"
#include "tvkit/Files.h"
#include "tvkit/Message.h"

namespace {

struct Search
{
    DWORD pid;
    HWND found;
};

// The table window: the client's largest visible top-level window (not the loading window).
BOOL CALLBACK Match(HWND hwnd, LPARAM lp)
{
    Search* s = (Search*)lp;
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    RECT r;
    if (pid == s->pid && IsWindowVisible(hwnd) && GetWindowRect(hwnd, &r) && r.right - r.left >= 400)
        s->found = hwnd;
    return !s->found;
}

bool Painted(HWND w)
{
    RECT r;
    GetWindowRect(w, &r);
    HDC dc = GetDC(NULL);
    bool drawn = false;
    for (int y = r.top + 40; y < r.bottom && !drawn; y += 37)
        for (int x = r.left + 10; x < r.right && !drawn; x += 41)
            drawn = (GetPixel(dc, x, y) & 0xFFFFFF) != 0;
    ReleaseDC(NULL, dc);
    return drawn;
}

// With TV_BENCH_MODULES naming a file: the client's modules as "base size path" lines, for
// run_table_bench.sh, which then reads the client's resident pages from outside and creates
// the file TV_BENCH_HOLD names when it is done (waited for, 30 seconds at most).
void ReportModules(HANDLE client)
{
    const char* out = getenv("TV_BENCH_MODULES");
    const char* hold = getenv("TV_BENCH_HOLD");
    if (!out || !*out)
        return;
    HMODULE modules[512];
    DWORD bytes = 0;
    std::string tmp = std::string(out) + ".tmp";
    FILE* f = fopen(tmp.c_str(), "w");
    if (!f)
        return;
    if (EnumProcessModules(client, modules, sizeof modules, &bytes)) {
        for (DWORD i = 0; i < bytes / sizeof(HMODULE) && i < 512; i++) {
            MODULEINFO info;
            char path[MAX_PATH];
            if (GetModuleInformation(client, modules[i], &info, sizeof info) &&
                GetModuleFileNameExA(client, modules[i], path, sizeof path))
                fprintf(f, "%lx %lx %s\n", (unsigned long)(ULONG_PTR)info.lpBaseOfDll,
                        (unsigned long)info.SizeOfImage, path);
        }
    }
    fclose(f);
    MoveFileExA(tmp.c_str(), out, MOVEFILE_REPLACE_EXISTING);
    for (int i = 0; hold && *hold && i < 300 && GetFileAttributesA(hold) == INVALID_FILE_ATTRIBUTES; i++)
        Sleep(100);
}

} // namespace

int main(int argc, char** argv)
{
    const char* program = argc > 1 ? argv[1] : "Tessavune.exe";
    WSADATA wsa;
    WSAStartup(MAKEWORD(2, 2), &wsa);
    PeerSession session;
    if (!session.Ok()) {
        fprintf(stderr, "bench_table: the scripted peers are not running (TV_NET_PEERS)\n");
        return 2;
    }
    std::string body = tvkit::LoginReplyBody(2, 7, tvkit::LoginEntry(2, "alice") + tvkit::LoginEntry(0, "bob"));
    session.Request("\"op\": \"answer\", \"id\": 512, \"reply\": " +
                    PeerSession::Msg(0x80000200, PeerSession::Hex(body), 1));
    const std::vector<std::string> args = tvkit::LaunchArgs(session.GamePort());
    PROCESS_INFORMATION lobby;
    LARGE_INTEGER freq, start, now;
    QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&start);
    if (!tvkit::StartClient(true, false, args, &lobby, program)) {
        fprintf(stderr, "bench_table: cannot start the lobby\n");
        return 2;
    }
    DWORD pid = 0;
    HWND table = NULL;
    double firstFrameMs = -1;
    for (int i = 0; i < 6000 && firstFrameMs < 0; i++) {
        if (!pid)
            pid = tvkit::ChildOf(lobby.dwProcessId);
        if (pid && !table) {
            Search s = {pid, NULL};
            EnumWindows(Match, (LPARAM)&s);
            table = s.found;
        }
        if (table && Painted(table)) {
            QueryPerformanceCounter(&now);
            firstFrameMs = 1000.0 * double(now.QuadPart - start.QuadPart) / double(freq.QuadPart);
        }
        Sleep(2);
    }
    HANDLE client = pid ? OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | PROCESS_TERMINATE | SYNCHRONIZE,
                                      FALSE, pid) : NULL;
    if (firstFrameMs < 0 || !client) {
        fprintf(stderr, "bench_table: %s showed no table window\n", program);
        if (client)
            TerminateProcess(client, 9);
        TerminateProcess(lobby.hProcess, 9);
        return 1;
    }
    Sleep(3000);
    PROCESS_MEMORY_COUNTERS mem;
    ZeroMemory(&mem, sizeof mem);
    mem.cb = sizeof mem;
    GetProcessMemoryInfo(client, &mem, sizeof mem);
    printf("%s: start-up to the first painted frame: %.0f ms (aim: under 1500 ms)\n", program, firstFrameMs);
    printf("%s: resident memory with the table running: %.1f MiB (peak %.1f MiB; aim: under 64 MiB)\n", program,
           mem.WorkingSetSize / 1048576.0, mem.PeakWorkingSetSize / 1048576.0);
    fflush(stdout);
    ReportModules(client);
    PostMessageA(table, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(client, 10000) != WAIT_OBJECT_0)
        TerminateProcess(client, 9);
    CloseHandle(client);
    WaitForSingleObject(lobby.hProcess, 5000);
    CloseHandle(lobby.hProcess);
    return 0;
}
