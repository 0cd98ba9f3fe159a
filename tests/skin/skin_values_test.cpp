// Skin value forms: bounded fields, points, effect records, item paths and safe names.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "SkinValues.h"

namespace {

TEST(SkinValues, GetFieldIsBoundedAndReportsMissingFields)
{
    struct Case {
        const char* value;
        int n;
        int size;
        BOOL ok;
        const char* out;
    };
    // size counts the terminator: "abcdef" fits 7 and is refused at 6. An empty field between
    // commas is still a field, and so is field 0 of an empty string; one past the last comma, or a
    // negative one, is missing.
    static const Case cases[] = {
        {"icon.bmp,名字,pic.bmp,snd.wav", 0, 64, TRUE, "icon.bmp"},
        {"icon.bmp,名字,pic.bmp,snd.wav", 1, 64, TRUE, "名字"},
        {"icon.bmp,名字,pic.bmp,snd.wav", 3, 64, TRUE, "snd.wav"},
        {"icon.bmp,名字,pic.bmp,snd.wav", 4, 64, FALSE, ""},
        {"a,,c", 1, 64, TRUE, ""},
        {"abcdef", 0, 7, TRUE, "abcdef"},
        {"abcdef", 0, 6, FALSE, ""},     // one character too long: refused, not cut
        {"", 0, 4, TRUE, ""},
        {"x", -1, 4, FALSE, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " field " + std::to_string(c.n));
        // One byte more than the largest size in the table, so out[c.size] exists as a guard even
        // for 64.
        char out[65];
        memset(out, '#', sizeof out);
        EXPECT_EQ(GetField(out, c.size, c.value, c.n), c.ok);
        EXPECT_STREQ(out, c.out);
        EXPECT_EQ(out[c.size], '#');
    }
    char tiny[1];
    EXPECT_FALSE(GetField(tiny, 0, "a", 0));
    EXPECT_FALSE(GetField(tiny, 1, nullptr, 0));
    std::string longName(300, 'a');
    char path[kSkinMaxPath];
    EXPECT_FALSE(GetField(path, sizeof path, longName.c_str(), 0));
    EXPECT_EQ(CountFields("a,b,,d"), 4);
}

TEST(SkinValues, PointsAndIntegerLists)
{
    POINT pt = {7, 7};
    EXPECT_TRUE(ParsePoint("12,-34", &pt));
    EXPECT_EQ(pt.x, 12);
    EXPECT_EQ(pt.y, -34);
    // Spaces around the numbers are accepted, and so are further fields after the second.
    EXPECT_TRUE(ParsePoint(" 5 , 6 ,9", &pt));
    EXPECT_EQ(pt.x, 5);
    EXPECT_EQ(pt.y, 6);
    pt = {7, 7};
    // Each fails for its own reason: one field, an empty second, letters, a letter after a number,
    // nothing at all, and a number beyond 32 bits. pt is not reset between them; x is checked once
    // after the loop.
    for (const char* bad : {"12", "12,", "a,b", "1,2x", "", "99999999999,1"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParsePoint(bad, &pt));
    }
    EXPECT_EQ(pt.x, 7);   // a failed parse leaves the point
    int v[8];
    EXPECT_TRUE(ParseInts("1,2,3,4,5,6,7,8", v, 8));
    EXPECT_EQ(v[7], 8);
    EXPECT_FALSE(ParseInts("1,2,3,4,5,6,7", v, 8));
}

TEST(SkinValues, EffectFieldsAreCheckedAndClamped)
{
    SkinEffect e;
    // The fields are file, x, y, mode, a, b and c. Here a and b are clamped to 0..255, so -20
    // gives 0 and 300 gives 255, while y may be negative.
    ASSERT_TRUE(ParseSkinEffect("boom.gif,3,-4,2,-20,300,15", 7, &e));
    EXPECT_STREQ(e.file, "boom.gif");
    EXPECT_EQ(e.x, 3);
    EXPECT_EQ(e.y, -4);
    EXPECT_EQ(e.mode, 2);
    EXPECT_EQ(e.a, 0);
    EXPECT_EQ(e.b, 255);
    EXPECT_EQ(e.c, 15);
    // The count asked for sets how many fields must be there: one is enough for a bare file name,
    // but six of seven fail.
    EXPECT_TRUE(ParseSkinEffect("weapon2.gif", 1, &e));
    EXPECT_FALSE(ParseSkinEffect("boom.gif,3,4,2,0,255", 7, &e));
    EXPECT_FALSE(ParseSkinEffect(",3,4,2,0,255,1", 7, &e));
    EXPECT_FALSE(ParseSkinEffect("boom.gif,3,4,two,0,255,1", 7, &e));
    EXPECT_FALSE(ParseSkinEffect(nullptr, 1, &e));
}

TEST(SkinValues, ItemPathsHoldAtMostTwentyPoints)
{
    SkinPath path;
    // Three points use the first six numbers; the 7 and 8 left over do no harm.
    ASSERT_TRUE(ParseItemPath(3, "1,2,3,4,5,6,7,8", &path));
    EXPECT_EQ(path.count, 3);
    EXPECT_EQ(path.points[2].x, 5);
    EXPECT_EQ(path.points[2].y, 6);
    // With no points wanted, no valid list is needed, so NULL and "x" both do.
    EXPECT_TRUE(ParseItemPath(0, nullptr, &path));
    EXPECT_EQ(path.count, 0);
    EXPECT_TRUE(ParseItemPath(-2, "x", &path));
    EXPECT_FALSE(ParseItemPath(3, "1,2,3,4,5", &path));
    std::string twentyOne;
    for (int i = 0; i < 42; ++i)
        twentyOne += std::to_string(i) + ",";
    twentyOne.pop_back();
    // Point 19 is made of numbers 38 and 39 of the list 0 to 41. Asking for 21 points fails
    // although the numbers are there, and the count drops from 20 to 0.
    EXPECT_TRUE(ParseItemPath(20, twentyOne.c_str(), &path));
    EXPECT_EQ(path.points[19].y, 39);
    EXPECT_FALSE(ParseItemPath(21, twentyOne.c_str(), &path));
    EXPECT_EQ(path.count, 0);
}

TEST(SkinValues, NamesStayInsideTheSkin)
{
    struct Case {
        const char* name;
        BOOL safe;
    };
    // ".." is refused only as a whole part of the path; "..name.bmp" and "a..\b.bmp" pass. The
    // names with a colon are refused, whether it follows a drive letter or a file name. 0xB1 0x5C
    // is one character, so the ".." after it is the tail of a longer part.
    static const Case cases[] = {
        {"pop1.bmp", TRUE},
        {"pets\\cat.gif", TRUE},
        {"pets/cat.gif", TRUE},
        {"..name.bmp", TRUE},
        {"a..\\b.bmp", TRUE},
        {"\xb1\x5c.bmp", TRUE},        // 0x5C as a trail byte is no separator
        {"\xb1\x5c..\\x.bmp", TRUE},
        {"", FALSE},
        {"..\\secret.bmp", FALSE},
        {"pets\\..\\..\\x.bmp", FALSE},
        {"pets/../x.bmp", FALSE},
        {"..", FALSE},
        {"a\\..", FALSE},
        {"\\windows\\x.bmp", FALSE},
        {"/etc/passwd", FALSE},
        {"\\\\server\\share\\x.bmp", FALSE},
        {"C:\\x.bmp", FALSE},
        {"c:x.bmp", FALSE},
        {"pop.bmp:stream", FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsSafeSkinName(c.name), c.safe);
    }
    EXPECT_FALSE(IsSafeSkinName(nullptr));
    EXPECT_FALSE(IsSafeSkinName(std::string(300, 'a').c_str()));
}

}  // namespace
