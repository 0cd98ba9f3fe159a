// The text rules of the resource and profile readers: numbers, version texts, profile
// colour and pair values, and searches in code page 936 text.
#include <gtest/gtest.h>
#include <string.h>
#include <string>

#include "VnTextParse.h"

TEST(ParseNumber, DecimalAndHexadecimal)
{
    // Reading stops at the first character that does not fit, so "12abc" is 12 and "0x12z9" is
    // 0x12. The hexadecimal prefix counts only at the start: "00x10" is 0. Too large decimals
    // stick at the int limits, while 0xFFFFFFFF keeps its bits and becomes -1.
    static const struct { const char* text; int value; } rows[] = {
        {"0", 0}, {"42", 42}, {"-7", -7}, {"  15", 15}, {"12abc", 12}, {"", 0}, {"abc", 0},
        {"0x1F", 31}, {"0X1f", 31}, {"0xff0000", 0xFF0000}, {"0x", 0}, {"0xg1", 0},
        {"0x12z9", 0x12}, {"0xFFFFFFFF", -1}, {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1}, {"x10", 0}, {"00x10", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ParseNumber(row.text), row.value);
    }
    EXPECT_EQ(ParseNumber(NULL), 0);
}

TEST(NextNumber, WalksNumbersSeparatedByBlanksAndCommas)
{
    // A number's field ends at a blank or comma, not at the first odd character: in "10x 20" the x
    // is passed over and 20 comes next. Trailing separators do not add a number, so " ,,7  8,,"
    // gives two.
    static const struct { const char* text; int count; int values[5]; } rows[] = {
        {"1,0,0,1", 4, {1, 0, 0, 1}},
        {"1, 2 ,3", 3, {1, 2, 3}},
        {" ,,7  8,,", 2, {7, 8}},
        {"10x 20", 2, {10, 20}},
        {"-3,4", 2, {-3, 4}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const char* p = row.text;
        int got[5] = {}, n = 0;
        // The returned pointer feeds the next call until NULL ends the walk; the limit of 5 keeps
        // the writes inside got.
        while (n < 5 && (p = NextNumber(p, &got[n])) != NULL)
            ++n;
        // The last call that returns the empty rest still read a number; the one after is NULL.
        ASSERT_EQ(n, row.count);
        for (int i = 0; i < row.count; ++i)
            EXPECT_EQ(got[i], row.values[i]) << "number " << i;
    }
}

TEST(NextNumber, EmptyOrNullTextGivesNullAndLeavesTheNumber)
{
    // 99 is a marker that none of these calls may overwrite.
    int v = 99;
    EXPECT_EQ(NextNumber(NULL, &v), nullptr);
    EXPECT_EQ(NextNumber("", &v), nullptr);
    EXPECT_EQ(v, 99);
    // A result other than NULL does not prove that a number was read: here the rest is empty and v
    // keeps its old value, so callers must preset it.
    const char* rest = NextNumber(" , ", &v);  // only separators: nothing read
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(*rest, 0);
    EXPECT_EQ(v, 99);
}

TEST(Version, ParseVersionText)
{
    // Without a "." the comma separates the parts. Missing parts become 0 and a fifth part is
    // dropped.
    static const struct { const char* text; WORD parts[4]; } rows[] = {
        {"2.7.0.0", {2, 7, 0, 0}}, {"1,0,0,1", {1, 0, 0, 1}}, {"2.10", {2, 10, 0, 0}},
        {"3", {3, 0, 0, 0}}, {"", {0, 0, 0, 0}}, {"1.2.3.4.5", {1, 2, 3, 4}},
        {"1,2.3", {1, 3, 0, 0}},  // a "." anywhere makes "." the separator: "1,2" reads as 1
        {"65535.1.1.1", {65535, 1, 1, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // The parts start at 9 so that a part the parser forgot to set would differ from the
        // expected 0.
        WORD parts[4] = {9, 9, 9, 9};
        ParseVersionText(row.text, parts);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(parts[i], row.parts[i]) << "part " << i;
    }
}

TEST(Version, ParseVersionTextReadsOnlySixtyThreeCharacters)
{
    std::string text = std::string(62, '0') + "1.5";  // the "." is the 64th character
    WORD parts[4] = {9, 9, 9, 9};
    ParseVersionText(text.c_str(), parts);
    EXPECT_EQ(parts[0], 1);  // "000...01" cut before the ".": ',' separator, one part
    // With the whole text read, the "." would be the separator and this part would be 5.
    EXPECT_EQ(parts[1], 0);
}

TEST(Version, AtLeastComparesFromMajorDown)
{
    static const struct { WORD have[4]; const char* want; BOOL atLeast; } rows[] = {
        {{2, 7, 0, 0}, "2.7.0.0", TRUE},  {{2, 10, 0, 0}, "2.7.0.0", TRUE},
        {{2, 6, 9, 9}, "2.7.0.0", FALSE}, {{3, 0, 0, 0}, "2.7.0.0", TRUE},
        {{1, 9, 9, 9}, "2.7.0.0", FALSE}, {{2, 7, 0, 1}, "2.7", TRUE},
        {{0, 0, 0, 0}, "", TRUE},         {{1, 0, 0, 0}, "1,0,0,1", FALSE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.want);
        WORD want[4];
        ParseVersionText(row.want, want);
        EXPECT_EQ(VersionAtLeast(row.have, want), row.atLeast);
    }
}

TEST(Version, MinimumNumbersAsOneValue)
{
    // Each part takes 16 bits with the major number on top, so plain integer comparison orders
    // versions correctly. For "1 0 2 0" the 2 lands in bits 16 to 31, and missing parts are 0.
    EXPECT_EQ(VersionFromNumbers("1,0,0,1"), 0x0001000000000001ull);
    EXPECT_EQ(VersionFromNumbers("1 0 2 0"), 0x0001000000020000ull);
    EXPECT_EQ(VersionFromNumbers("2,7"), 0x0002000700000000ull);
    EXPECT_EQ(VersionFromNumbers(""), 0ull);
    EXPECT_LT(VersionFromNumbers("1,0,0,0"), VersionFromNumbers("1,0,0,1"));
    EXPECT_GT(VersionFromNumbers("1,0,2,0"), VersionFromNumbers("1,0,0,1"));
}

TEST(IniValues, Colour)
{
    const COLORREF def = RGB(1, 2, 3);
    // The default is used only for an empty or NULL value; unreadable text such as "x" gives
    // black. A single decimal can carry the whole colour: 16711680 is 0xFF0000 and gives red.
    // Components left out are 0, as in "10,20".
    static const struct { const char* value; COLORREF colour; } rows[] = {
        {"", def}, {"255,0,0", RGB(255, 0, 0)}, {"0xFF0000", RGB(255, 0, 0)},
        {"0XFF0000", RGB(255, 0, 0)}, {"0xff0000", RGB(255, 0, 0)}, {"0x00FF00", RGB(0, 255, 0)},
        {"0x0000ff", RGB(0, 0, 255)}, {"16711680", RGB(255, 0, 0)}, {"10,20", RGB(10, 20, 0)},
        {"1,2,3", RGB(1, 2, 3)}, {"7", 7}, {"x", 0}, {"12,,", RGB(12, 0, 0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(ColorFromIniValue(row.value, def), row.colour);
    }
    EXPECT_EQ(ColorFromIniValue(NULL, def), def);
}

TEST(IniValues, Pair)
{
    // The comma decides about the second number: "12" leaves it at -1, while "5," sets it to 0. An
    // empty value changes neither, and a third number is ignored.
    static const struct { const char* value; int a, b; } rows[] = {
        {"12", 12, -1}, {"12,34", 12, 34}, {"", -1, -1}, {"5,", 5, 0}, {",9", 0, 9},
        {"1,2,3", 1, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        int pair[2] = {-1, -1};
        PairFromIniValue(row.value, pair);
        EXPECT_EQ(pair[0], row.a);
        EXPECT_EQ(pair[1], row.b);
    }
}

// The start index is the highest position where a match may begin, with -1 meaning the end of the
// text. In "abcabc" a start of 3 skips the "bc" at 4 and finds the one at 1. A start past the end,
// such as 100, acts like the end, and -2 finds nothing.
TEST(Mbcs, ReverseFind)
{
    // "中" is D6 D0; "\xD6\x5C" is one character whose second byte is a backslash.
    static const struct { const char* text; const char* pattern; int start; int index; } rows[] = {
        {"a\\b\\c", "\\", -1, 3},
        {"a\\b\\c", "\\", 2, 1},
        {"a\\b\\c", "\\", 1, 1},
        {"a\\b\\c", "\\", 0, -1},
        {"\\abc", "\\", -1, -1},            // index 0 is never examined
        {"ab\xD6\x5C" "c", "\\", -1, -1},   // the backslash is a second byte
        {"ab\xD6\x5C\\c", "\\", -1, 4},
        {"\xD6\xD0\xD6\xD0", "\xD0\xD6", -1, -1},  // straddles two characters
        {"x\xD6\xD0\xD6\xD0", "\xD6\xD0", -1, 3},
        {"abcabc", "bc", -1, 4},
        {"abcabc", "bc", 3, 1},
        {"abc", "", -1, -1},
        {"", "a", -1, -1},
        {"abc", "abcd", -1, -1},
        {"abc", "c", 100, 2},
        {"abc", "c", -2, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " / " + row.pattern + " / " + std::to_string(row.start));
        EXPECT_EQ(ReverseFindMbcs(row.text, row.pattern, row.start), row.index);
    }
}

// An offset of -1 stands for not found. An empty pattern matches at the start of the text, and a
// second byte is compared as it is: B0 41 and B0 61 are different characters although 41 and 61
// are "A" and "a".
TEST(Mbcs, StrStrNoCase)
{
    static const struct { const char* text; const char* pattern; int offset; } rows[] = {
        {"Hello World", "world", 6}, {"ABC", "abc", 0}, {"abc", "ABC", 0}, {"abc", "d", -1},
        {"abc", "", 0},
        // "\xB0\x41" is one character; its second byte 'A' is no letter to find or fold.
        {"\xB0\x41" "a", "a", 2}, {"\xB0\x41", "A", -1}, {"\xB0\x41", "\xB0\x61", -1},
        {"x\xD6\xD0Y", "\xD6\xD0y", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " / " + row.pattern);
        const char* found = StrStrNoCase(row.text, row.pattern);
        if (row.offset < 0)
            EXPECT_EQ(found, nullptr);
        else
            EXPECT_EQ(found, row.text + row.offset);
    }
    EXPECT_EQ(StrStrNoCase(NULL, "a"), nullptr);
}

TEST(Mbcs, StrStrNoCaseLooksAtTheFirst1023Characters)
{
    std::string text(1023, 'a');
    // X is the 1024th character, just beyond the part that is searched.
    text += "XYZ";
    EXPECT_EQ(StrStrNoCase(text.c_str(), "xyz"), nullptr);
    // This leaves 1021 letters a, so X is at index 1021, Y at 1022 and Z at 1023. "xy" lies inside
    // the limit, while "xyz" needs the 1024th character.
    text.erase(1020, 2);  // "XY" now ends at the 1023rd character
    EXPECT_EQ(StrStrNoCase(text.c_str(), "xy"), text.c_str() + 1021);
    EXPECT_EQ(StrStrNoCase(text.c_str(), "xyz"), nullptr);
}

TEST(Paths, StripFileName)
{
    // The cut is made at the last backslash or colon, which is removed too: "C:x.exe" leaves "C",
    // and a bare name leaves nothing. In the last row the second 5C is the second byte of a
    // character, so the cut falls after "d".
    static const struct { const char* path; const char* folder; } rows[] = {
        {"C:\\game\\Tessavune.exe", "C:\\game"}, {"C:x.exe", "C"}, {"x.exe", ""},
        {"\\x", ""}, {"a\\b\\", "a\\b"}, {"d\\\xD6\x5C" "file", "d"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        char buf[64];
        // StripFileName shortens the text in place, so it needs a writable copy of the literal.
        strcpy(buf, row.path);
        StripFileName(buf);
        EXPECT_STREQ(buf, row.folder);
    }
}

TEST(Names, ResourceLibraryBelongsToProgram)
{
    // The library name must start with the program name and end in "Resource", both with exact
    // case; what stands between them is free, as in "Tessavune Chinese Resource".
    static const struct { const char* program; const char* library; BOOL belongs; } rows[] = {
        {"Tessavune", "TessavuneResource", TRUE},
        {"Tessavune", "Tessavune Chinese Resource", TRUE},
        {"Tessavune", "TessavuneRes", FALSE},
        {"Tessavune", "OtherResource", FALSE},
        {"Tessavune", "tessavuneResource", FALSE},
        {"Tessavune", "Tessavuneresource", FALSE},
        {"Tessavune", "Resource", FALSE},
        {"Tessavune", "", FALSE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.program) + " / " + row.library);
        EXPECT_EQ(IsResourceNameOf(row.program, row.library), row.belongs);
    }
}
