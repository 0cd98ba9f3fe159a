// The hand-over under Wine: the lobby stand-in starts a probe client in both forms, and
// the probe reads what the lobby meant; mappings too small, missing or with a bad seat are
// refused.
#include <windows.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>

#include "LaunchRecord.h"
#include "tvkit/Files.h"

namespace {

using tvkit::ProgramFolder;

// Starts programs as child processes and compares the launch record they decode with one decoded
// in this process. The child reports through a file named in an environment variable, since an
// exit code could not carry a whole record. One argument table feeds both the quoted command line
// and the expected record, so a difference points at quoting or transfer. The refusal test leaves
// the lobby out and builds the named mappings itself.
struct ProbeResult { DWORD exitCode; int err; LaunchRecord rec; };

// Runs `cmd` and reads what the probe wrote.
ProbeResult RunProbe(const std::string& cmd)
{
    ProbeResult r = {};
    std::string out = ProgramFolder() + "launch_probe.out";
    // An old output file must go first, or a probe that writes nothing would pass with the
    // previous run's result.
    DeleteFileA(out.c_str());
    // The child inherits this, because CreateProcessA gets no environment block of its own.
    SetEnvironmentVariableA("TV_PROBE_OUT", out.c_str());
    STARTUPINFOA si;
    ZeroMemory(&si, sizeof si);
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    std::string line = cmd;
    if (!CreateProcessA(NULL, &line[0], NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi)) {
        ADD_FAILURE() << "cannot start " << cmd;
        return r;
    }
    // After a timeout the exit code reads STILL_ACTIVE (259), which fails a comparison with 0 or
    // 1.
    WaitForSingleObject(pi.hProcess, 20000);
    GetExitCodeProcess(pi.hProcess, &r.exitCode);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    FILE* f = fopen(out.c_str(), "rb");
    if (!f) {
        ADD_FAILURE() << "the probe wrote nothing for " << cmd;
        return r;
    }
    // The probe writes the error and then the raw record, so both programs must be built with the
    // same LaunchRecord layout.
    EXPECT_EQ(fread(&r.err, sizeof r.err, 1, f), 1u);
    EXPECT_EQ(fread(&r.rec, sizeof r.rec, 1, f), 1u);
    fclose(f);
    return r;
}

// Bytes above 127, spaces, inner quotes and a backslash right before a closing quote are the cases
// that quoting can break.
const char* const kArgs[] = {"3", "\xD5\xC5\xC8\xFD", "second text", "C \"quoted\"", "77", "B\\",
                             "127.0.0.1", "9000", "lobby text", "chat.host", "9100", "chat",
                             "4242", "65"};

std::string Quoted(const char* a)
{
    std::string s;
    AppendLaunchArg(s, a);
    return s;
}

LaunchRecord Expected()
{
    // Parsing skips the program name, so a dummy one fills argv[0].
    std::vector<const char*> argv = {"client"};
    argv.insert(argv.end(), std::begin(kArgs), std::end(kArgs));
    LaunchRecord rec;
    EXPECT_EQ(ParseLaunchArgs(int(argv.size()), argv.data(), &rec), LAUNCH_OK);
    return rec;
}

std::string LobbyCommand(BOOL map)
{
    std::string cmd = "\"" + ProgramFolder() + "VnLobby.exe\"";
    if (map)
        cmd += " /map";
    // No space is added here; AppendLaunchArg has to separate the arguments itself.
    cmd += Quoted((ProgramFolder() + "launch_probe.exe").c_str());
    for (const char* a : kArgs)
        cmd += Quoted(a);
    return cmd;
}

} // namespace

TEST(LaunchHandOver, TheLobbyStartsTheClientWithTheRecordInBothForms)
{
    LaunchRecord want = Expected();
    for (BOOL map : {FALSE, TRUE}) {
        SCOPED_TRACE(map ? "shared memory" : "command line");
        ProbeResult r = RunProbe(LobbyCommand(map));
        EXPECT_EQ(r.exitCode, 0u);
        EXPECT_EQ(r.err, LAUNCH_OK);
        EXPECT_EQ(r.rec.seatWord, 2u);
        EXPECT_STREQ(r.rec.name, "\xD5\xC5\xC8\xFD");
        EXPECT_STREQ(r.rec.textC, "C \"quoted\"");
        EXPECT_STREQ(r.rec.textB, "B\\");
        EXPECT_EQ(r.rec.lobbyNumber, 65u);
        // This compares the bytes behind each text's terminator too, so both forms must fill the
        // unused space alike.
        EXPECT_EQ(memcmp(&r.rec, &want, sizeof want), 0);
    }
}

TEST(LaunchHandOver, RefusesMappingsThatAreSmallMissingOrBad)
{
    LaunchRecord good = Expected();
    good.seatWord += 1;
    struct Row { const char* what; DWORD size; DWORD seat; BOOL create; int want; } rows[] = {
        // Where the system rounds the mapping's size up to a page (Wine does), the bytes
        // after the lobby's are zero and the record fails on its ports instead.
        {"464 bytes, no chat port", 464, 3, TRUE, -1},
        {"100 bytes", 100, 3, TRUE, -1},
        {"no such mapping", 496, 3, FALSE, LAUNCH_NO_MAPPING},
        {"seat 0", 496, 0, TRUE, LAUNCH_BAD_SEAT},
        {"496 bytes", 496, 3, TRUE, LAUNCH_OK},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        char name[64];
        // The number is unique per size and seat, except that the missing and the good row share
        // 4963 (496 * 10 + 3). The missing row creates nothing and runs first, so they do not
        // collide.
        snprintf(name, sizeof name, "TvLaunchTest.%lu.%lu", GetCurrentProcessId(), r.size * 10 + r.seat);
        HANDLE h = NULL;
        if (r.create) {
            h = CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, r.size, name);
            ASSERT_TRUE(h != NULL);
            BYTE* v = (BYTE*)MapViewOfFile(h, FILE_MAP_WRITE, 0, 0, r.size);
            ASSERT_TRUE(v != NULL);
            LaunchRecord rec = good;
            // A mapping counts seats from 1: the 3 here is read back as 2, and 0 has no seat to
            // stand for.
            rec.seatWord = r.seat;
            memcpy(v, &rec, r.size < sizeof rec ? r.size : sizeof rec);
            // Only the view goes; the handle stays open until the probe has ended, because a named
            // mapping disappears with its last handle.
            UnmapViewOfFile(v);
        }
        ProbeResult res = RunProbe("\"" + ProgramFolder() + "launch_probe.exe\"" + Quoted(name));
        if (r.want < 0) {
            EXPECT_TRUE(res.err == LAUNCH_SHORT_BLOCK || res.err == LAUNCH_BAD_PORT) << res.err;
        } else {
            EXPECT_EQ(res.err, r.want);
        }
        EXPECT_EQ(res.exitCode, r.want == LAUNCH_OK ? 0u : 1u);
        if (r.want == LAUNCH_OK) {
            EXPECT_EQ(res.rec.seatWord, 2u);
        }
        if (h)
            CloseHandle(h);
    }
    // Neither form: no record, no failure to read anything.
    ProbeResult none = RunProbe("\"" + ProgramFolder() + "launch_probe.exe\" a b");
    EXPECT_EQ(none.err, LAUNCH_NO_RECORD);
}
