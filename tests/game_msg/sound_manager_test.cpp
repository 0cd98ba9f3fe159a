// The sound manager and the file stamp under Wine: stopping an empty list and a list whose
// item never leaves, and the stamp's three modes on real files.
#include <gtest/gtest.h>
#include <windows.h>
#include <stdio.h>
#include <string>

#include "FileStamp.h"
#include "SoundManager.h"
#include "tvkit/Files.h"

namespace {

using tvkit::ProgramFolder;

DWORD WINAPI TryMutex(LPVOID p)
{
    DWORD r = WaitForSingleObject(*(HANDLE*)p, 0);
    if (r == WAIT_OBJECT_0)
        ReleaseMutex(*(HANDLE*)p);
    return r;
}

TEST(SoundManager, BuiltAsTheApplicationExpects)
{
    CSoundManager m;
    EXPECT_NE(m.mutex, (HANDLE)NULL);
    EXPECT_EQ(m.items.GetCount(), 0);
    EXPECT_EQ(m.reserved1, 0u);
    EXPECT_EQ(m.reserved2, 0u);
    EXPECT_EQ(m.volume, 100u);
    // The mutex is not owned: another thread takes it at once.
    HANDLE h = m.mutex;
    DWORD got = WAIT_FAILED;
    HANDLE th = CreateThread(NULL, 0, TryMutex, &h, 0, NULL);
    WaitForSingleObject(th, 5000);
    GetExitCodeThread(th, &got);
    CloseHandle(th);
    EXPECT_EQ(got, (DWORD)WAIT_OBJECT_0);
}

TEST(SoundManager, StopAllAsksEveryItemAndGivesUp)
{
    CSoundManager m;
    DWORD t0 = GetTickCount();
    m.StopAll();
    EXPECT_LT(GetTickCount() - t0, 500u);   // an empty list ends the first pass

    CSoundItem stuck = {0}, other = {0};
    m.items.Add(&stuck);
    m.items.Add(&other);
    t0 = GetTickCount();
    m.StopAll();
    DWORD took = GetTickCount() - t0;
    EXPECT_EQ(stuck.stopRequested, 1);
    EXPECT_EQ(other.stopRequested, 1);
    EXPECT_GE(took, 1400u);
    EXPECT_LT(took, 3000u);
    m.items.RemoveAll();
}

TEST(FileStamp, EveryMode)
{
    std::string folder = ProgramFolder();
    std::string ini = folder + "stamp_test.ini";
    FILE* f = fopen(ini.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("[Settings]\r\nDate=20261218\r\n", f);
    fclose(f);
    std::string noDate = folder + "stamp_nodate.ini";
    f = fopen(noDate.c_str(), "wb");
    fputs("[Settings]\r\nOther=1\r\n", f);
    fclose(f);

    EXPECT_EQ(GetFileStamp(ini.c_str(), 0), FileContentStamp(ini.c_str()));
    EXPECT_NE(GetFileStamp(ini.c_str(), 0), 0xFFFFFFFFu);
    EXPECT_EQ(GetFileStamp(ini.c_str(), 1), 20261218u);
    EXPECT_EQ(GetFileStamp(noDate.c_str(), 1), 0xFFFFFFFFu);
    // The resource library carries version 1.0.0.1; a file without version information -1.
    std::string dll = folder + "Tessavune_Res.dll";
    ASSERT_NE(GetFileAttributesA(dll.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileStamp(dll.c_str(), 2), 0x01000001u);
    EXPECT_EQ(GetFileStamp(ini.c_str(), 2), 0xFFFFFFFFu);
    EXPECT_EQ(GetFileStamp((folder + "missing.bin").c_str(), 0), 0xFFFFFFFFu);
    EXPECT_EQ(GetFileStamp(ini.c_str(), 3), 0xFFFFFFFFu);
    EXPECT_EQ(GetFileStamp(ini.c_str(), -1), 0xFFFFFFFFu);
    DeleteFileA(ini.c_str());
    DeleteFileA(noDate.c_str());
}

}  // namespace
