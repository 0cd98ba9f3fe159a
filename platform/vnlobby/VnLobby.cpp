// VnLobby.exe: the lobby's hand-over, for starting the client by hand and in tests. It
// builds the launch record from its arguments and starts the client with it, either as the
// same 13 or 14 arguments or as a named 496-byte file mapping that lives until the client
// ends. Its exit code is the client's (100 and up: the lobby's own failures).
//   VnLobby.exe [/map] client.exe seat name second textC number textB gameHost gamePort
//               lobbyText chatHost chatPort chatText chatNumber [lobbyNumber]
#include <windows.h>
#include <stdio.h>
#include <string.h>
#include <string>

#include "LobbyRecord.h"

namespace {

int Run(std::string cmd)
{
    STARTUPINFOA si;
    ZeroMemory(&si, sizeof si);
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    if (!CreateProcessA(NULL, &cmd[0], NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi)) {
        fprintf(stderr, "VnLobby: cannot start the client (error %lu)\n", GetLastError());
        return 101;
    }
    CloseHandle(pi.hThread);
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 102;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);
    return int(code);
}

} // namespace

int main(int argc, char** argv)
{
    int first = 1;
    BOOL useMapping = argc > 1 && strcmp(argv[1], "/map") == 0;
    if (useMapping)
        ++first;
    // argv[first] is the client; the launch arguments follow it.
    int launchArgc = argc - first;
    unsigned char block[kLobbyBlockSize];
    if (launchArgc < 1 || !BuildLobbyBlock(launchArgc - 1, argv + first + 1, block)) {
        fprintf(stderr, "usage: VnLobby [/map] client.exe seat name second textC number textB "
                        "gameHost gamePort lobbyText chatHost chatPort chatText chatNumber "
                        "[lobbyNumber]\n(seat 1 or more, ports 1 to 65535)\n");
        return 100;
    }
    std::string cmd;
    AppendQuotedArg(cmd, argv[first]);
    cmd.erase(0, 1);
    if (!useMapping) {
        for (int i = first + 1; i < argc; ++i)
            AppendQuotedArg(cmd, argv[i]);
        return Run(cmd);
    }

    char name[64];
    snprintf(name, sizeof name, "VnLaunch.%lu", GetCurrentProcessId());
    HANDLE h = CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, DWORD(kLobbyBlockSize), name);
    void* view = h ? MapViewOfFile(h, FILE_MAP_WRITE, 0, 0, kLobbyBlockSize) : NULL;
    if (!view) {
        fprintf(stderr, "VnLobby: cannot create the shared record (error %lu)\n", GetLastError());
        if (h)
            CloseHandle(h);
        return 103;
    }
    memcpy(view, block, sizeof block);
    UnmapViewOfFile(view);
    AppendQuotedArg(cmd, name);
    int code = Run(cmd);
    CloseHandle(h);
    return code;
}
