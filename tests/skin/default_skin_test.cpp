// The default skin in the program folder: every key the table window and the game view read
// is there, the pack and the folder hold the same pictures, and every sound file exists.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "IniFile.h"
#include "VnPackFile.h"

namespace {

// Checks the default skin against a table of required keys. AllKeys builds the table and the test
// walks it once: it looks each value up in the packed layout, compares it with the loose layout,
// splits it with Fields, and tries its leading fields as pictures in the pack and in the Skin
// folder. Items and sounds are not in the table, so they get checks of their own afterwards. Paths
// are relative, so the working directory must be the program folder.
struct SkinKey {
    const char* section;
    const char* key;
    int files;      // comma-separated fields that name pictures in the skin (from field 0)
    int fields;     // fields the value must have at least
};

std::vector<SkinKey> AllKeys()
{
    static std::vector<std::string> names;   // keeps the generated key texts alive
    std::vector<SkinKey> keys = {
        {"Pop", "Shooterbase", 1, 1}, {"Pop", "ShooterbaseAlpha", 1, 1}, {"Pop", "Shooter", 1, 1},
        {"Pop", "ShooterAlpha", 1, 1}, {"Pop", "ShooterRight", 1, 1}, {"Pop", "ShooterRightAlpha", 1, 1},
        {"Pop", "PoptrackOffset", 0, 2}, {"Pop", "PopRadius", 0, 1}, {"Pop", "SmallPopRadius", 0, 1},
        {"skin", "bkbmp", 1, 1}, {"skin", "bkBoard", 1, 1}, {"skin", "bkBoardAlpha", 1, 1},
        {"skin", "bkSmallBoard", 1, 1}, {"skin", "bkSmallBoardAlpha", 1, 1},
        {"GIF", "PopExplode", 1, 7}, {"GIF", "SmallExplode", 1, 7}, {"GIF", "PopBurn", 1, 7},
        {"GIF", "PopCut", 1, 7}, {"GIF", "PopCutEft", 1, 7}, {"GIF", "Shield", 1, 7},
        {"GIF", "Revenge", 1, 7}, {"GIF", "WeaponExplode", 1, 7},
        {"GIF", "Weapon1", 1, 7}, {"GIF", "Weapon2", 1, 1}, {"GIF", "Weapon3", 1, 1},
        {"skin", "CaptionHeight", 0, 1}, {"skin", "Indexpt", 0, 8}, {"skin", "chatrc", 0, 4},
        {"skin", "TitleRC", 0, 4}, {"skin", "HelpPic", 1, 1}, {"skin", "restore", 1, 1},
        {"skin", "CountDown", 1, 1}, {"pop", "ItemGap", 0, 1}, {"pop", "First", 0, 2},
        {"pop", "MidFrame", 3, 3}, {"pop", "LeftFrame", 3, 3}, {"pop", "RightFrame", 3, 3},
    };
    const char* buttons[] = {"close", "min", "max", "mouse", "setting", "help", "teamfree",
                             "teama", "teamb", "start", "emergency", "pet", "quit"};
    // The rows keep raw c_str() pointers into names, so the vector must not reallocate: that may
    // move the characters of a short string. One call adds 92 texts, 26 for the buttons and 66
    // from the loops, and the reserved room must stay above the total.
    names.reserve(200);
    auto add = [&](const char* section, std::string key, int files, int fields) {
        names.push_back(key);
        // Points at the copy stored in names, because key itself is gone when the lambda returns.
        keys.push_back({section, names.back().c_str(), files, fields});
    };
    for (const char* b : buttons) {
        add("skin", b, 1, 1);
        add("skin", std::string(b) + "Pt", 0, 2);
    }
    for (int n = 0; n <= 9; ++n)
        add("Pop", "PopPic" + std::to_string(n), 1, 1);
    for (int n = 0; n <= 8; ++n)
        add("Pop", "SmallPop" + std::to_string(n), 1, 1);
    for (int n = 0; n <= 7; ++n)
        add("Pop", "PopTrack" + std::to_string(n), 1, 1);
    for (int n = 1; n <= 3; ++n)
        add("GIF", "Pet" + std::to_string(n), 6, 6);
    for (int n = 1; n <= 4; ++n) {
        add("GIF", "PetPos" + std::to_string(n), 0, 2);
        add("skin", "Index" + std::to_string(n), 3, 3);
        add("skin", "BigOrder" + std::to_string(n), 4, 4);
        add("skin", "SmallOrder" + std::to_string(n), 4, 4);
    }
    for (int n = 0; n <= 3; ++n) {
        add("Pop", "User" + std::to_string(n), 0, 2);
        add("pop", "UserFrame" + std::to_string(n), 0, 2);
    }
    for (int n = 1; n <= 6; ++n) {
        add("GIF", "pathcount" + std::to_string(n), 0, 1);
        add("GIF", "path" + std::to_string(n), 0, 2);
    }
    return keys;
}

std::vector<std::string> Fields(const char* value)
{
    // Starting with one empty field means "" gives 1 field, "a,,b" gives 3, and a trailing comma
    // adds an empty one. value must not be null.
    std::vector<std::string> out(1);
    for (const char* p = value; *p; ++p) {
        if (*p == ',')
            out.emplace_back();
        else
            out.back() += *p;
    }
    return out;
}

bool FileExists(const std::string& path)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (f)
        fclose(f);
    return f != nullptr;
}

#ifdef _WIN32
const char kSep[] = "\\";
#else
const char kSep[] = "/";
#endif

TEST(DefaultSkin, PackAndFolderHoldEveryKeyAndPicture)
{
    CVnPackFile pack;
    ASSERT_TRUE(pack.Open("skin.vnr", FALSE)) << "run from the program folder";
    BYTE* text = nullptr;
    int size = 0;
    ASSERT_TRUE(pack.Extract("Skin.skn", &text, &size, nullptr, nullptr));
    CIniFile packed, folder;
    ASSERT_TRUE(packed.LoadFromMemory((const char*)text, size));
    free(text);
    ASSERT_TRUE(folder.Load("Skin.skn"));

    for (const SkinKey& k : AllKeys()) {
        SCOPED_TRACE(std::string(k.section) + "/" + k.key);
        const char* value = packed.FindValue(k.section, k.key);
        ASSERT_NE(value, nullptr);
        // A key that is absent from the folder's layout arrives here as null, which fails the
        // comparison without a crash.
        EXPECT_STREQ(folder.FindValue(k.section, k.key), value);
        std::vector<std::string> fields = Fields(value);
        EXPECT_GE((int)fields.size(), k.fields);
        // The second bound matters because a value with too few fields has only failed an EXPECT
        // above, so the loop still runs.
        for (int f = 0; f < k.files && f < (int)fields.size(); ++f) {
            // Null until Extract sets it, so the free below is harmless when the extraction fails.
            BYTE* data = nullptr;
            int n = 0;
            EXPECT_TRUE(pack.Extract(fields[f].c_str(), &data, &n, nullptr, nullptr)) << fields[f];
            free(data);
            EXPECT_TRUE(FileExists(std::string("Skin") + kSep + fields[f])) << fields[f];
        }
    }
    // A path holds two numbers per step: a count of 3 needs 6 fields. The loop above has already
    // stopped the test if path1 is missing, so Fields gets no null.
    EXPECT_EQ(packed.GetInt("GIF", "pathcount1", 0) * 2,
              (int)Fields(packed.FindValue("GIF", "path1")).size());
    // The default of 99 makes a missing count fail the limit.
    EXPECT_LE(packed.GetInt("GIF", "pathcount6", 99), 20);

    // Items: icon, text, second picture, sound.
    int items = 0;
    // Item numbers may have gaps, so an absent kind is skipped and not counted.
    for (int kind = 1; kind <= 255; ++kind) {
        const char* value = packed.FindValue("pop", ("item" + std::to_string(kind)).c_str());
        if (!value)
            continue;
        SCOPED_TRACE(value);
        ++items;
        std::vector<std::string> fields = Fields(value);
        // Must stop the test, since fields 2 and 3 are indexed below.
        ASSERT_EQ(fields.size(), 4u);
        for (int f : {0, 2}) {
            BYTE* data = nullptr;
            int n = 0;
            EXPECT_TRUE(pack.Extract(fields[f].c_str(), &data, &n, nullptr, nullptr));
            free(data);
        }
        EXPECT_TRUE(FileExists(std::string("sound") + kSep + fields[3]));
    }
    // Without a lower limit, a skin with no items at all would pass the loop unnoticed.
    EXPECT_GE(items, 1);
    EXPECT_LE(items, 20);

    const char* sounds[] = {"背景音乐", "背景音乐2", "发射", "反弹", "粘接", "消除",
                            "下坠", "发射道具", "倒计时", "鼠标滑过", "胜", "负"};
    for (const char* s : sounds) {
        const char* value = packed.FindValue("Sound", s);
        ASSERT_NE(value, nullptr);
        EXPECT_TRUE(FileExists(std::string("sound") + kSep + value)) << value;
    }
}

}  // namespace
