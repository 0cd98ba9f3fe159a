// The skinned dialog's rules: joined paths that must fit, the section name cut at a character
// boundary, skin sizes never below 0, the frame's hit codes and the WM_COPYDATA commands.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "VnSkinRules.h"

namespace {

TEST(SkinRules, PathsAreJoinedOnlyWhenTheyFit)
{
    char out[MAX_PATH];
    EXPECT_TRUE(VnJoinSkinPath(out, sizeof out, "C:\\skin\\", "bg.bmp"));
    EXPECT_STREQ(out, "C:\\skin\\bg.bmp");
    EXPECT_TRUE(VnJoinSkinPath(out, sizeof out, "", "bg.bmp"));
    EXPECT_STREQ(out, "bg.bmp");
    std::string folder(250, 'f');
    // 250 and 9 characters plus the terminator are 260 bytes, which fills MAX_PATH exactly. The
    // ten-digit name needs 261, so it is refused, and the result is emptied instead of keeping the
    // path joined before it.
    EXPECT_TRUE(VnJoinSkinPath(out, sizeof out, folder.c_str(), "123456789"));  // 259 and the end
    EXPECT_EQ(strlen(out), 259u);
    EXPECT_FALSE(VnJoinSkinPath(out, sizeof out, folder.c_str(), "1234567890"));
    EXPECT_STREQ(out, "");
    char small[8];
    // Eight characters need nine bytes with the terminator; the seven of the next call fill the
    // buffer of 8.
    EXPECT_FALSE(VnJoinSkinPath(small, sizeof small, "abcd", "efgh"));
    EXPECT_TRUE(VnJoinSkinPath(small, sizeof small, "abc", "efgh"));
}

TEST(SkinRules, SectionNamesAreCutAtACharacterBoundary)
{
    char out[VN_SKIN_SECTION_MAX];
    VnSkinSectionName("MsgBox", out);
    EXPECT_STREQ(out, "VNDLG_MsgBox");
    VnSkinSectionName("", out);
    EXPECT_STREQ(out, "");
    VnSkinSectionName(NULL, out);
    EXPECT_STREQ(out, "");
    // The prefix takes 6 bytes and the result at most 255. With pairs alone, 6 + 2 * 124 = 254,
    // and one more byte would split a pair; with a single byte first, 6 + 1 + 2 * 124 = 255 comes
    // out even.
    struct { const char* what; std::string name; size_t want; } cases[] = {
        {"single bytes", std::string(400, 'a'), 255},
        {"double bytes", [] { std::string s; for (int i = 0; i < 200; ++i) s += "\xD6\xD0"; return s; }(), 254},
        {"odd then double", [] { std::string s = "a"; for (int i = 0; i < 200; ++i) s += "\xD6\xD0"; return s; }(), 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VnSkinSectionName(c.name.c_str(), out);
        EXPECT_EQ(strlen(out), c.want);
        EXPECT_EQ(std::string(out), ("VNDLG_" + c.name).substr(0, c.want));
    }
}

TEST(SkinRules, SizesAreNeverNegative)
{
    EXPECT_EQ(VnSkinSize(-5), 0);
    EXPECT_EQ(VnSkinSize(0), 0);
    EXPECT_EQ(VnSkinSize(24), 24);
}

TEST(SkinRules, FrameHitCodes)
{
    // A corner reaches 20 pixels along both edges but is only B deep: 3, 19 is the corner, while
    // 4, 4 already belongs to the system menu square, which ends before 20, 20. On the far sides
    // the same limits are 300 - 20 = 280 and 200 - 4 = 196.
    const int W = 300, H = 200, B = 4;
    struct { int x, y; int want; } cases[] = {
        {0, 0, VN_HT_TOPLEFT}, {3, 19, VN_HT_TOPLEFT}, {19, 3, VN_HT_TOPLEFT},
        {0, 199, VN_HT_BOTTOMLEFT}, {19, 197, VN_HT_BOTTOMLEFT},
        {299, 0, VN_HT_TOPRIGHT}, {280, 3, VN_HT_TOPRIGHT},
        {299, 199, VN_HT_BOTTOMRIGHT}, {280, 196, VN_HT_BOTTOMRIGHT},
        {0, 100, VN_HT_LEFT}, {296, 100, VN_HT_RIGHT}, {150, 3, VN_HT_TOP}, {150, 196, VN_HT_BOTTOM},
        {4, 4, VN_HT_SYSMENU}, {19, 19, VN_HT_SYSMENU}, {20, 20, VN_HT_NOWHERE},
        {150, 100, VN_HT_NOWHERE}, {150, 4, VN_HT_NOWHERE},
    };
    for (const auto& c : cases) {
        POINT p = {c.x, c.y};
        EXPECT_EQ(VnSkinFrameHit(W, H, B, p, TRUE, FALSE), c.want) << c.x << ", " << c.y;
        // Without grips, or maximised, the frame is not hit.
        EXPECT_EQ(VnSkinFrameHit(W, H, B, p, FALSE, FALSE), VN_HT_NOWHERE);
        EXPECT_EQ(VnSkinFrameHit(W, H, B, p, TRUE, TRUE), VN_HT_NOWHERE);
    }
    // The band's lower end is exclusive: of 24 rows, row 23 is the last. A height of 0 leaves no
    // band.
    POINT inBand = {150, 23}, below = {150, 24};
    EXPECT_EQ(VnSkinCaptionHit(W, 24, inBand), VN_HT_CAPTION);
    EXPECT_EQ(VnSkinCaptionHit(W, 24, below), VN_HT_CLIENT);
    EXPECT_EQ(VnSkinCaptionHit(W, 0, inBand), VN_HT_CLIENT);
}

TEST(SkinRules, CopyDataCommands)
{
    // The upper three bytes must match before the low byte counts; then 0 gives 1, 1 gives 2 and
    // other values give 3.
    struct { DWORD word; int want; } cases[] = {
        {0xEBEBEB00u, 1}, {0xEBEBEB01u, 2}, {0xEBEBEB02u, 3}, {0xEBEBEBFFu, 3},
        {0xEBEBEA00u, 0}, {0x00000000u, 0}, {0x10001u, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VnSkinCopyDataAction(c.word), c.want) << std::hex << c.word;
}

}  // namespace
