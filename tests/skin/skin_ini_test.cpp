// CIniFile: parsing rules, lookups and bounded copies.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>

#include "IniFile.h"

namespace {

struct Lookup {
    const char* section;    // NULL: the unnamed section
    const char* key;
    const char* expected;   // NULL: not found
};

// Looks up every row in ini. A value that is missing where one is wanted ends this function
// through ASSERT_NE, so the later rows go unchecked while the calling test carries on.
void ExpectLookups(CIniFile& ini, const Lookup* rows, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const Lookup& r = rows[i];
        SCOPED_TRACE(std::string(r.section ? r.section : "(unnamed)") + "/" + r.key);
        const char* got = ini.FindValue(r.section, r.key);
        if (!r.expected) {
            EXPECT_EQ(got, nullptr) << got;
        } else {
            ASSERT_NE(got, nullptr);
            EXPECT_STREQ(got, r.expected);
        }
    }
}

TEST(IniFile, ParsesHeadersKeysCommentsAndCase)
{
    // Several lines test where a key lands. The unclosed "[broken" and the empty "[]" leave Pop in
    // force, so PopPic2 and PopPic4 belong to it, and the later "[pop]" adds small to the same
    // section. A lone \r ends the "[skin]" line, and the length passed in ends the last one.
    const char text[] =
        "early = before ; any header\r\n"
        "  [  Pop  ]  \r\n"
        "PopPic0 = a.bmp ; comment\r\n"
        "PopTrack3=dot.bmp\n"
        "empty =   \r\n"
        " = nokey\r\n"
        "no equals sign here\r\n"
        "; PopPic1 = commented.bmp\r\n"
        "[broken\r\n"
        "PopPic2=still pop\r\n"
        "[]\r\n"
        "PopPic4=after empty header\r\n"
        "PopPic0=later wins\r\n"
        "[pop]\r\n"
        "small = merged\r\n"
        "[skin]\r"
        "bkbmp=table.bmp\r\n"
        "\xb1\xb3\xbe\xb0=\xd2\xf4\xc0\xd6.wav\r\n"
        "[Sound]\r\n"
        "last=no line break";
    CIniFile ini;
    ASSERT_TRUE(ini.LoadFromMemory(text, (int)strlen(text)));
    // Keys before the first header are no fallback for a named section: early is found under NULL
    // but not under Pop. An empty value counts as not found.
    static const Lookup rows[] = {
        {nullptr, "early", "before"},
        {"Pop", "early", nullptr},
        {"pop", "poppic0", "later wins"},
        {"POP", "Poptrack3", "dot.bmp"},
        {"Pop", "empty", nullptr},
        {"Pop", "", nullptr},
        {"Pop", "PopPic1", nullptr},
        {"Pop", "PopPic2", "still pop"},
        {"Pop", "PopPic4", "after empty header"},
        {"Pop", "small", "merged"},
        {"SKIN", "BKBMP", "table.bmp"},
        {"skin", "\xb1\xb3\xbe\xb0", "\xd2\xf4\xc0\xd6.wav"},
        {"sound", "last", "no line break"},
        {"missing", "last", nullptr},
    };
    ExpectLookups(ini, rows, sizeof rows / sizeof rows[0]);
}

TEST(IniFile, DoubleByteNamesMatchOnlyExactly)
{
    // 0xC1 0x61 and 0xC1 0x41 differ in the trail byte only; folding it would join them.
    // A trail byte of 0x5D (']') does not close a header.
    const char text[] = "[\xc1\x61]\nk=lower\n[\xc1\x41]\nk=upper\n[\xb5\x5d]\nk=bracket\n";
    CIniFile ini;
    ASSERT_TRUE(ini.LoadFromMemory(text, (int)strlen(text)));
    // The trail bytes keep the three sections apart, while "K" still finds k because ASCII letters
    // fold.
    static const Lookup rows[] = {
        {"\xc1\x61", "k", "lower"},
        {"\xc1\x41", "K", "upper"},
        {"\xb5\x5d", "k", "bracket"},
    };
    ExpectLookups(ini, rows, sizeof rows / sizeof rows[0]);
    EXPECT_NE(CIniFile::CompareNoCase("\xc1\x61", "\xc1\x41"), 0);
    EXPECT_EQ(CIniFile::CompareNoCase("PopPic", "popPIC"), 0);
    EXPECT_NE(CIniFile::CompareNoCase("Pop", "Pop1"), 0);
    // A lead byte right before the terminator has no trail byte to pair with, so it must not match
    // the full character.
    EXPECT_NE(CIniFile::CompareNoCase("\xc1", "\xc1\x41"), 0);
}

TEST(IniFile, GetStringIsBoundedAndCountsTheTerminator)
{
    const char text[] = "[s]\nsix=abcdef\nn=42\nbad=x7\n";
    CIniFile ini;
    ASSERT_TRUE(ini.LoadFromMemory(text, (int)strlen(text)));
    char out[8];
    // The filler shows writes past the given size: after the call with size 4, out[4] must still
    // be '#'.
    memset(out, '#', sizeof out);
    // Size 4 holds three characters and the terminator, and the result counts both: "abc" gives 4,
    // and the whole "abcdef" gives 7 below.
    EXPECT_EQ(ini.GetString("s", "six", nullptr, out, 4), 4);
    EXPECT_STREQ(out, "abc");
    EXPECT_EQ(out[4], '#');
    EXPECT_EQ(ini.GetString("s", "six", nullptr, out, sizeof out), 7);
    EXPECT_STREQ(out, "abcdef");
    EXPECT_EQ(ini.GetString("s", "six", nullptr, out, 0), 0);
    EXPECT_EQ(ini.GetString("s", "none", nullptr, out, sizeof out), 0);
    EXPECT_EQ(ini.GetString("s", "none", "dflt", out, sizeof out), 5);
    EXPECT_STREQ(out, "dflt");
    EXPECT_EQ(ini.GetInt("s", "n", -1), 42);
    // A value that is present but not a number reads as 0; the caller's default is for missing
    // keys and sections.
    EXPECT_EQ(ini.GetInt("s", "bad", -1), 0);
    EXPECT_EQ(ini.GetInt("t", "n", -1), -1);
}

TEST(IniFile, LeavesTheCallersTextAndReadsLongLastLines)
{
    // The last line has no break, so the length passed in has to end the 10000-character value.
    std::string text = "[s]\r\nk=v\r\nlong=" + std::string(10000, 'x');
    std::string before = text;
    CIniFile ini;
    ASSERT_TRUE(ini.LoadFromMemory(text.data(), (int)text.size()));
    EXPECT_EQ(text, before);
    const char* v = ini.FindValue("s", "long");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(strlen(v), 10000u);

    // A reload replaces the store.
    ASSERT_TRUE(ini.LoadFromMemory("[t]\nk=w", 7));
    EXPECT_EQ(ini.FindValue("s", "k"), nullptr);
    EXPECT_STREQ(ini.FindValue("t", "k"), "w");
}

TEST(IniFile, LoadsAFileAndFailsOnAMissingOne)
{
    std::string path = testing::TempDir() + "ini_file_test.skn";
    // Binary mode keeps \r\n as written; text mode would make it \r\r\n on Windows.
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("[skin]\r\nCaptionHeight=28\r\n", f);
    fclose(f);
    CIniFile ini;
    ASSERT_TRUE(ini.Load(path.c_str()));
    // The default of 30 differs from the stored 28, so a failed lookup cannot pass for a found
    // one.
    EXPECT_EQ(ini.GetInt("Skin", "captionheight", 30), 28);
    EXPECT_TRUE(ini.Save());    // not dirty: nothing written
    remove(path.c_str());
    EXPECT_FALSE(ini.Load((path + ".none").c_str()));
}

}  // namespace
