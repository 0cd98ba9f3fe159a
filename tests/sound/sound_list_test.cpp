// The wave sound list under Wine on the null sound device: a sound overlaps itself up to
// nine times, a finished sound is dropped and loaded again, the name is found in any letter
// case, and malformed or non-PCM waves play nothing and leave no sound behind.
#include <gtest/gtest.h>
#include <stdio.h>
#include <string>

#include "VnSoundList.h"
#include "WaveBuild.h"
#include "afx_test_app.h"
#include "tvkit/Files.h"

using namespace wavebuild;

namespace {

std::string WriteFile(const char* name, const std::string& bytes)
{
    std::string path = tvkit::ProgramFolder() + name;
    FILE* f = fopen(path.c_str(), "wb");
    if (f) {
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    return path;
}

// The sounds need the application's main window.
class SoundList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(main.CreateEx(0, "STATIC", "sound test", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        AfxGetApp()->m_pMainWnd = &main;
    }
    void TearDown() override
    {
        AfxGetApp()->m_pMainWnd = NULL;
        main.DestroyWindow();
    }
    CWnd main;
};

} // namespace

TEST_F(SoundList, OverlapsASoundNineTimesAndDropsTheTenth)
{
    // Two seconds: long enough to still play while the test asks.
    std::string path = WriteFile("tv_sound_long.wav", Pcm(22050, 1, 16, 22050 * 2 * 2));
    CVnSoundList list;
    for (int i = 0; i < 10; i++)
        list.Play(path.c_str(), 0);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0)->PlayingCount(), 9);
    EXPECT_FALSE(list.GetAt(0)->Play(0));

    // Another letter case names the same playing sound: no second sound is made.
    std::string upper = path;
    for (char& c : upper)
        c = (char)toupper((unsigned char)c);
    list.Play(upper.c_str(), 0);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST_F(SoundList, AFinishedSoundIsDroppedAndLoadedAgain)
{
    std::string shortPath = WriteFile("tv_sound_short.wav", Pcm(8000, 1, 8, 400));   // 50 ms
    std::string longPath = WriteFile("tv_sound_long2.wav", Pcm(8000, 1, 8, 16000));  // 2 s
    CVnSoundList list;
    list.Play(shortPath.c_str(), 0);
    ASSERT_EQ(list.GetCount(), 1);
    CVnWaveSound* first = list.GetAt(0);
    for (int i = 0; i < 100 && first->PlayingCount() > 0; i++)
        Sleep(20);
    ASSERT_EQ(first->PlayingCount(), 0) << "the short sound never ended";
    // The next request of any sound purges the finished one first.
    list.Play(longPath.c_str(), 0);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(lstrcmpiA(list.GetAt(0)->m_szPath, longPath.c_str()), 0);
    list.Play(shortPath.c_str(), 0);
    EXPECT_EQ(list.GetCount(), 2);
}

TEST_F(SoundList, MalformedAndCompressedWavesPlayNothing)
{
    std::string good = Pcm(8000, 1, 8, 8000);
    std::string longData = good;
    longData.replace(good.size() - 8000 - 4, 4, U32(0x7FFFFFFF));
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"tv_sound_adpcm.wav", Riff(Fmt(2, 1, 8000, 4) + Chunk("data", std::string(400, '\x11')))},
        {"tv_sound_cut.wav", longData},
        {"tv_sound_text.wav", "not a wave at all"},
        {"tv_sound_empty.wav", ""},
    };
    CVnSoundList list;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list.Play(WriteFile(c.name, c.bytes).c_str(), 0);
        EXPECT_EQ(list.GetCount(), 0);
    }
    list.Play((tvkit::ProgramFolder() + "tv_sound_missing.wav").c_str(), 0);
    EXPECT_EQ(list.GetCount(), 0);
    // The list still plays a good sound afterwards.
    list.Play(WriteFile("tv_sound_good.wav", good).c_str(), 0);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0)->PlayingCount(), 1);
}

TEST(SoundListNoWindow, WithoutAMainWindowNothingIsKept)
{
    ASSERT_EQ(AfxGetMainWnd(), nullptr);
    CVnSoundList list;
    list.Play(WriteFile("tv_sound_nowin.wav", Pcm(8000, 1, 8, 800)).c_str(), 0);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(SoundList, ASoundWithoutItsLastPadBytePlays)
{
    // One second of 8-bit mono samples, an odd count: the RIFF size counts a pad byte that
    // the file lacks.
    std::string padded = Riff(Fmt(1, 1, 8001, 8) + Chunk("data", std::string(8001, '\x70')));
    CVnSoundList list;
    list.Play(WriteFile("tv_sound_nopad.wav", padded.substr(0, padded.size() - 1)).c_str(), 0);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0)->PlayingCount(), 1);
}
