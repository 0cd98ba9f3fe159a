// The message box's rules: button sets, icons and default buttons by type, and its layout.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "VnMsgBoxLayout.h"

namespace {

// Checks the box's rules without a window: a type word gives a button set or an icon, and a set of
// sizes gives rectangles. The rule tests run through tables, while the layout tests start from the
// sizes of Input() and compare rectangles with each other.
TEST(MsgBoxRules, ButtonSetsByType)
{
    // The low four bits pick the set and the next hex digit but one picks the default. In 0x202
    // that digit is 2, so the third button answers 5; in 0x201 there is no third button and index
    // 0 stays. 0x303 gives index -1, yet defResult is still the first button's 6.
    struct Row { UINT type; int count; UINT text[3]; int result[3]; int defIndex, defResult; } rows[] = {
        {0x00, 1, {29700}, {1}, 0, 1},
        {0x01, 2, {29700, 29706}, {1, 2}, 0, 1},
        {0x02, 3, {29701, 29702, 29703}, {3, 4, 5}, 0, 3},
        {0x03, 3, {29704, 29705, 29706}, {6, 7, 2}, 0, 6},
        {0x24, 2, {29704, 29705}, {6, 7}, 0, 6},
        {0x05, 2, {29702, 29706}, {4, 2}, 0, 4},
        {0x06, 1, {29700}, {1}, 0, 1},   // outside the table: a single OK
        {0x0F, 1, {29700}, {1}, 0, 1},
        {0x101, 2, {29700, 29706}, {1, 2}, 1, 2},
        {0x100, 1, {29700}, {1}, 0, 1},  // no second button: the first stays the default
        {0x201, 2, {29700, 29706}, {1, 2}, 0, 1},
        {0x202, 3, {29701, 29702, 29703}, {3, 4, 5}, 2, 5},
        {0x303, 3, {29704, 29705, 29706}, {6, 7, 2}, -1, 6},
        {0x80000104, 2, {29704, 29705}, {6, 7}, 1, 7},  // bit 31 chooses the input edit only
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "type 0x" << std::hex << r.type);
        VnMsgBoxButtons set;
        VnMsgBoxButtonSet(r.type, &set);
        ASSERT_EQ(set.count, r.count);
        for (int i = 0; i < 3; ++i) {
            // set starts uninitialised, so the call has to zero the slots past count as well.
            EXPECT_EQ(set.text[i], i < r.count ? r.text[i] : 0u) << i;
            EXPECT_EQ(set.result[i], i < r.count ? r.result[i] : 0) << i;
        }
        EXPECT_EQ(set.defIndex, r.defIndex);
        EXPECT_EQ(set.defResult, r.defResult);
    }
}

TEST(MsgBoxRules, IconsByType)
{
    // The second hex digit decides and the low one has no effect: 0x21 is a question. 0, 5 and 15
    // there all give the exclamation mark.
    struct Row { UINT type; int icon; } rows[] = {
        {0x10, VN_MSGBOX_ICON_STOP}, {0x21, VN_MSGBOX_ICON_QUESTION},
        {0x30, VN_MSGBOX_ICON_EXCLAMATION}, {0x44, VN_MSGBOX_ICON_INFORMATION},
        {0x00, VN_MSGBOX_ICON_EXCLAMATION}, {0x50, VN_MSGBOX_ICON_EXCLAMATION},
        {0xF0, VN_MSGBOX_ICON_EXCLAMATION},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        EXPECT_EQ(VnMsgBoxIcon(r.type), r.icon);
    }
}

// The input line and the count-down stay off through the zeroed struct until a test turns them on.
VnMsgBoxLayoutIn Input(int buttons, LONG textWidth, LONG textHeight)
{
    VnMsgBoxLayoutIn in = {};
    in.icon.cx = in.icon.cy = 32;
    in.text.cx = textWidth;
    in.text.cy = textHeight;
    in.edit.cx = 200;
    in.edit.cy = 20;
    in.button.cx = 75;
    in.button.cy = 23;
    in.countdown.cx = 18;
    in.countdown.cy = 13;
    in.buttons = buttons;
    return in;
}

TEST(MsgBoxLayout, ButtonRowIsCentredUnderEverything)
{
    for (int n = 1; n <= 3; ++n) {
        // With 20 the button row sets the least width, with 400 the text does: three buttons need
        // 245 + 54 = 299 pixels, the wide text more.
        for (LONG width : {20L, 400L}) {
            SCOPED_TRACE(testing::Message() << n << " buttons, text " << width);
            VnMsgBoxLayoutOut out;
            VnMsgBoxLayout(Input(n, width, 60), &out);
            LONG row = out.button[n - 1].right - out.button[0].left;
            EXPECT_EQ(row, n * 75 + (n - 1) * 10);
            for (int i = 1; i < n; ++i)
                EXPECT_EQ(out.button[i].left - out.button[i - 1].right, 10);
            // An odd remainder cannot be halved evenly, so the margins may differ by one.
            EXPECT_LE(abs(out.button[0].left - (out.client.cx - out.button[n - 1].right)), 1);
            EXPECT_GE(out.client.cx, row + 54);
            EXPECT_GE(out.client.cx, out.text.right + 8);
            EXPECT_EQ(out.button[0].top, out.text.bottom + 8);
            EXPECT_EQ(out.client.cy, out.button[0].bottom + 8);
            // icon at the top left, the text beside it, centres aligned
            EXPECT_EQ(out.icon.left, 8);
            EXPECT_EQ(out.text.left, out.icon.right + 8);
            // Comparing top + bottom compares doubled centres and avoids rounding.
            EXPECT_EQ(out.icon.top + out.icon.bottom, out.text.top + out.text.bottom);
        }
    }
}

TEST(MsgBoxLayout, InputLineGoesUnderTheText)
{
    VnMsgBoxLayoutIn in = Input(2, 300, 24);
    in.input = TRUE;
    VnMsgBoxLayoutOut out;
    VnMsgBoxLayout(in, &out);
    EXPECT_EQ(out.edit.left, out.text.left);
    EXPECT_EQ(out.edit.right, out.text.right);
    EXPECT_EQ(out.edit.top, out.icon.bottom + 8);  // the icon is the taller of the two
    EXPECT_EQ(out.edit.bottom - out.edit.top, 20);
    EXPECT_EQ(out.button[0].top, out.edit.bottom + 8);
    in.text.cx = 30;  // a short question still gets a usable line
    VnMsgBoxLayout(in, &out);
    EXPECT_EQ(out.edit.right - out.edit.left, VN_MSGBOX_MIN_EDIT_WIDTH);
    EXPECT_GE(out.client.cx, out.edit.right + 8);
}

TEST(MsgBoxLayout, CountdownSitsBesideTheButtonsInsideTheBox)
{
    // A centred button in a box of 75 + 54 pixels has 27 to its right, but the count-down needs 10
    // + 18 + 8 = 36, so the least width is not enough here.
    VnMsgBoxLayoutIn in = Input(1, 10, 13);
    in.countdownShown = TRUE;
    VnMsgBoxLayoutOut out;
    VnMsgBoxLayout(in, &out);
    EXPECT_EQ(out.countdown.left, out.button[0].right + 10);
    EXPECT_LE(out.countdown.right + 8, out.client.cx);
    EXPECT_GE(out.countdown.top, out.button[0].top);
    EXPECT_LE(out.countdown.bottom, out.button[0].bottom);
}

}  // namespace
