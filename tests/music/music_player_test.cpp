// The music player control with the stand-in player under Wine: the player's window is found
// by its title within the started process only, the start waits for it, play and stop reach
// it, a path too long for the record is not sent, nothing is sent or started after the close,
// and the player ends when its owner window goes.
#include <gtest/gtest.h>
#include <stdio.h>
#include <string>

#include "MusicPlayer.h"
#include "tvkit/Files.h"

namespace {

void Pump(DWORD ms)
{
    DWORD start = GetTickCount();
    do {
        MSG m;
        while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE))
            DispatchMessageA(&m);
        Sleep(20);
    } while (GetTickCount() - start < ms);
}

HWND Popup(const char* title)
{
    return CreateWindowA("STATIC", title, WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
}

std::string WaveFile()
{
    std::string path = tvkit::ProgramFolder() + "tv_music_test.wav";
    EXPECT_TRUE(tvkit::WriteSilentWave(path));
    return path;
}

} // namespace

TEST(MusicPlayer, FindsTheWindowByItsTitlePrefixInTheGivenProcessOnly)
{
    const struct
    {
        const char* title;
        bool found;
    } cases[] = {
        {"VnMusic", true}, {"VnMusic Player 2.0", true}, {"vnmusic player", false}, {"VNMUSIC", false},
        {"VnMusi", false}, {" VnMusic", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        HWND w = Popup(c.title);
        ASSERT_TRUE(w);
        EXPECT_EQ(FindMusicWindow(GetCurrentProcessId()) == w, c.found);
        // A window of the right title in another process is never the player.
        EXPECT_EQ(FindMusicWindow(GetCurrentProcessId() + 4), (HWND)NULL);
        DestroyWindow(w);
    }
}

TEST(MusicPlayer, PlaysAndStopsThroughTheStandInAndEndsWithItsOwner)
{
    std::string log = tvkit::ProgramFolder() + "tv_music_log.txt";
    DeleteFileA(log.c_str());
    SetEnvironmentVariableA("TV_MUSIC_LOG", log.c_str());
    std::string wave = WaveFile();
    HWND owner = Popup("owner");
    ASSERT_TRUE(owner);

    // Before the start there is no owner: nothing is started.
    EXPECT_FALSE(PlayMusic(wave.c_str(), TRUE));
    std::string folder = tvkit::ProgramFolder();
    folder.pop_back();  // the player takes the folder without its separator
    ASSERT_TRUE(StartMusicPlayer(folder.c_str(), owner));
    DWORD pid = MusicPlayerProcessId();
    ASSERT_NE(pid, 0u);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
    ASSERT_TRUE(process);

    // The start returns with the player ready: the first request reaches it.
    ASSERT_TRUE(PlayMusic(wave.c_str(), TRUE)) << "the player's window is not there after the start";
    EXPECT_EQ(MusicPlayerProcessId(), pid);
    EXPECT_EQ(StopMusic(), 1);

    std::string longPath = tvkit::ProgramFolder() + std::string(MUSIC_MAX_PATH, 'a') + ".wav";
    EXPECT_FALSE(PlayMusic(longPath.c_str(), TRUE));
    EXPECT_EQ(tvkit::ReadTextFile(log), "play ok " + wave + "\nstop ok -\n");

    // The close stops the music; after it nothing is sent and nothing is started.
    CloseMusic();
    EXPECT_FALSE(PlayMusic(wave.c_str(), TRUE));
    EXPECT_EQ(MusicPlayerProcessId(), pid);
    Pump(200);
    EXPECT_EQ(tvkit::ReadTextFile(log), "play ok " + wave + "\nstop ok -\nstop ok -\n");

    // The owner goes: the player ends by itself.
    DestroyWindow(owner);
    EXPECT_EQ(WaitForSingleObject(process, 5000), WAIT_OBJECT_0);
    CloseHandle(process);
    SetEnvironmentVariableA("TV_MUSIC_LOG", NULL);
}

TEST(MusicPlayer, APlayerStartedForAnOwnerEndsWithItWithoutACommand)
{
    HWND owner = Popup("owner");
    ASSERT_TRUE(owner);
    std::string folder = tvkit::ProgramFolder();
    folder.pop_back();
    ASSERT_TRUE(StartMusicPlayer(folder.c_str(), owner));
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, MusicPlayerProcessId());
    ASSERT_TRUE(process);
    // No command came: the player still knows its owner, waits while it lives and goes with it.
    EXPECT_EQ(WaitForSingleObject(process, 1000), (DWORD)WAIT_TIMEOUT);
    DestroyWindow(owner);
    EXPECT_EQ(WaitForSingleObject(process, 5000), WAIT_OBJECT_0);
    CloseHandle(process);
    CloseMusic();
}
