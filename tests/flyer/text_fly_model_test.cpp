// The text flyer's rules: the queue of ten, texts cut at a character boundary, the default
// duration, and a text's rise with the moment it lets the next one start.
#include <gtest/gtest.h>

#include <string>

#include "TextFlyModel.h"

namespace {

std::string Chinese(int chars)
{
    std::string s;
    for (int i = 0; i < chars; ++i)
        s += "\xD6\xD0";  // one double-byte character of code page 936
    return s;
}

TEST(TextFlyQueue, TenWaitAndTheEleventhIsRefused)
{
    CTextFlyQueue q;
    for (int i = 0; i < VN_FLY_SLOTS; ++i)
        EXPECT_TRUE(q.Enqueue(("text " + std::to_string(i)).c_str())) << i;
    EXPECT_EQ(q.Count(), 10);
    EXPECT_FALSE(q.Enqueue("eleventh"));
    ASSERT_NE(q.Peek(), nullptr);
    EXPECT_STREQ(q.Peek(), "text 0");
    q.Pop();
    EXPECT_TRUE(q.Enqueue("eleventh"));  // a slot was taken
    EXPECT_FALSE(q.Enqueue("twelfth"));
    for (int i = 1; i < VN_FLY_SLOTS; ++i) {
        ASSERT_NE(q.Peek(), nullptr);
        q.Pop();
    }
    EXPECT_STREQ(q.Peek(), "eleventh");
    q.Pop();
    EXPECT_EQ(q.Peek(), nullptr);
    q.Pop();  // nothing waits: stays where it is
    EXPECT_TRUE(q.Enqueue("again"));
    EXPECT_STREQ(q.Peek(), "again");
}

TEST(TextFlyQueue, EmptyTextsAreRefused)
{
    CTextFlyQueue q;
    EXPECT_FALSE(q.Enqueue(NULL));
    EXPECT_FALSE(q.Enqueue(""));
    EXPECT_EQ(q.Count(), 0);
}

TEST(TextFlyQueue, LongTextsAreCutAtACharacterBoundary)
{
    struct { const char* what; std::string text; size_t want; } cases[] = {
        {"300 single bytes", std::string(300, 'x'), 255},
        {"odd start, then double bytes", "a" + Chinese(150), 255},
        {"double bytes only", Chinese(150), 254},
        {"exactly 255", std::string(255, 'y'), 255},
        {"short", "hello", 5},
        {"lead byte at the very end", std::string("ab\xD6"), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VnFlyCutLength(c.text.c_str(), VN_FLY_TEXT_MAX), c.want);
        CTextFlyQueue q;
        ASSERT_TRUE(q.Enqueue(c.text.c_str()));
        EXPECT_EQ(std::string(q.Peek()), c.text.substr(0, c.want));
    }
}

TEST(TextFlyMotion, RisesOverItsTicksAndLetsTheNextStartPastItsHeight)
{
    EXPECT_EQ(VnFlyDuration(0), 7000);
    EXPECT_EQ(VnFlyDuration(-3), 7000);
    EXPECT_EQ(VnFlyDuration(1500), 1500);

    CTextFlyMotion m;
    EXPECT_TRUE(m.IsDone());
    EXPECT_TRUE(m.IsReady());  // never started
    m.Begin(400, 30, 500, 80, 20, 0);
    EXPECT_EQ(m.Ticks(), 71);  // (7000 + 100) / 100
    EXPECT_DOUBLE_EQ(m.PixelsPerTick(), 500.0 * 60 / 100 / 71);
    EXPECT_FALSE(m.IsReady());
    // Ready once risen by more than 30 + (30 + 5) / 5 = 37 pixels: 8 ticks give 33, 9 give 38.
    for (int t = 1; t <= 8; ++t)
        ASSERT_TRUE(m.Step());
    EXPECT_EQ(m.Risen(), 33);
    EXPECT_EQ(m.Top(), 400 - 33);
    EXPECT_FALSE(m.IsReady());
    ASSERT_TRUE(m.Step());
    EXPECT_EQ(m.Risen(), 38);
    EXPECT_TRUE(m.IsReady());
    int steps = 9;
    while (m.Step())
        ++steps;
    EXPECT_EQ(steps, 71);
    EXPECT_TRUE(m.IsDone());
    EXPECT_EQ(m.Risen(), 300);  // from 80 % to 20 % of 500
    EXPECT_FALSE(m.Step());
}

}  // namespace
