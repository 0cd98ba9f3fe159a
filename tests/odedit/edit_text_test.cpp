// The edit's text rules over double-byte text: typed bytes, arrows, deletion and selections
// against a table, and clipboard blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ODEditText.h"

namespace {

// "中" D6 D0, "文" CE C4; "丂" 81 40 has an ASCII trail byte.
const char kZhong[] = "\xD6\xD0";
const char kWen[] = "\xCE\xC4";
// The trail byte 40 is also the code of '@', so the byte before the caret doesn't tell by itself
// whether it is a whole character or half of one.
const char kTrailAscii[] = "\x81\x40";

// The names with a leading S are the same moves with Shift held, which extend the selection; SEND
// is therefore Shift+End.
enum Op { TYPE, LEFT, RIGHT, SLEFT, SRIGHT, HOME, SHOME, END, SEND, BACK, DEL, SELALL, PLACE };
// The argument counts for TYPE (the byte) and PLACE (the position); the other operations ignore
// it.
struct Step { Op op; int arg; };

struct Row {
    const char* name;
    std::string text;  // set first, caret at its end
    std::vector<Step> steps;
    std::string wantText;
    // The selection's start is its lower end, and the sign of its length tells where the caret is:
    // negative at the start, positive at the end. Start 3 with length -2 covers bytes 3 and 4 with
    // the caret at 3. No selection is -1 with length 0.
    int wantCaret, wantSelStart, wantSelLength;
};

void Apply(CODEditText& e, const Step& s)
{
    switch (s.op) {
    // Typed without filter flags; the number filter has its own test below.
    case TYPE: e.TypeByte((unsigned char)s.arg, 0); break;
    case LEFT: e.Left(false); break;
    case RIGHT: e.Right(false); break;
    case SLEFT: e.Left(true); break;
    case SRIGHT: e.Right(true); break;
    case HOME: e.Home(false); break;
    case SHOME: e.Home(true); break;
    case END: e.End(false); break;
    case SEND: e.End(true); break;
    case BACK: e.Backspace(); break;
    case DEL: e.Delete(); break;
    case SELALL: e.SelectAll(); break;
    case PLACE: e.PlaceCaret(s.arg); break;
    }
}

TEST(ODEditText, DoubleByteEditingTable)
{
    const std::string zw = std::string(kZhong) + kWen;
    // Positions are bytes. With "a" and two double-byte characters, Shift+Left twice takes the
    // caret from 5 over 3 to 1, and Shift+Right brings it back to 3, which leaves the last
    // character selected. In the row where an arrow clears the selection, the caret also moves,
    // from 4 to 2.
    const Row rows[] = {
        {"lead and trail typed apart go in together", "a", {{TYPE, 0xD6}}, "a", 1, -1, 0},
        {"the trail completes the character", "a", {{TYPE, 0xD6}, {TYPE, 0xD0}}, std::string("a") + kZhong, 3, -1, 0},
        {"an ASCII trail byte completes it too", "", {{TYPE, 0x81}, {TYPE, 0x40}}, kTrailAscii, 2, -1, 0},
        {"a control byte drops the waiting lead", "", {{TYPE, 0xD6}, {TYPE, 0x08}, {TYPE, 'x'}}, "x", 1, -1, 0},
        {"backspace removes both bytes", zw, {{BACK, 0}}, kZhong, 2, -1, 0},
        {"backspace over an ASCII trail byte", std::string("a") + kTrailAscii, {{BACK, 0}}, "a", 1, -1, 0},
        {"left moves over the whole character", zw, {{LEFT, 0}}, zw, 2, -1, 0},
        {"left then right returns", zw, {{LEFT, 0}, {LEFT, 0}, {RIGHT, 0}}, zw, 2, -1, 0},
        {"left over an ASCII trail byte", std::string("a") + kTrailAscii, {{LEFT, 0}}, std::string("a") + kTrailAscii,
         1, -1, 0},
        {"delete at the caret removes both bytes", zw, {{HOME, 0}, {DEL, 0}}, kWen, 0, -1, 0},
        {"left at the start stays", "ab", {{HOME, 0}, {LEFT, 0}}, "ab", 0, -1, 0},
        {"right at the end stays", "ab", {{RIGHT, 0}}, "ab", 2, -1, 0},
        {"shift+left selects one character", std::string("a") + zw, {{SLEFT, 0}}, std::string("a") + zw, 3, 3, -2},
        {"shift+left twice, then shift+right", std::string("a") + zw, {{SLEFT, 0}, {SLEFT, 0}, {SRIGHT, 0}},
         std::string("a") + zw, 3, 3, -2},
        {"shift+home from the middle selects back", std::string("ab") + zw, {{LEFT, 0}, {SHOME, 0}},
         std::string("ab") + zw, 0, 0, -4},
        {"typing replaces that selection", std::string("ab") + zw, {{LEFT, 0}, {SHOME, 0}, {TYPE, 'x'}},
         std::string("x") + kWen, 1, -1, 0},
        {"a double-byte character replaces a selection", "ab", {{SELALL, 0}, {TYPE, 0xCE}, {TYPE, 0xC4}}, kWen, 2,
         -1, 0},
        {"shift+end from the start", zw, {{HOME, 0}, {SEND, 0}}, zw, 4, 0, 4},
        {"backspace deletes the selection", std::string("a") + zw, {{SLEFT, 0}, {SLEFT, 0}, {BACK, 0}}, "a", 1, -1, 0},
        {"a click inside a character lands on its start", zw, {{PLACE, 3}}, zw, 2, -1, 0},
        {"an arrow clears the selection", zw, {{SELALL, 0}, {LEFT, 0}}, zw, 2, -1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new object for each row, so that a lead byte left waiting can't join the first byte of
        // the next one.
        CODEditText e;
        e.SetText(row.text.c_str());
        for (const Step& s : row.steps)
            Apply(e, s);
        EXPECT_EQ(e.Text(), row.wantText);
        EXPECT_EQ(e.Caret(), row.wantCaret);
        EXPECT_EQ(e.SelStart(), row.wantSelStart);
        EXPECT_EQ(e.SelLength(), row.wantSelLength);
    }
}

TEST(ODEditText, SelectionsCoverWholeCharacters)
{
    CODEditText e;
    e.SetText((std::string("a") + kZhong + kWen).c_str());
    // The range covers bytes 2 and 3, and both of its ends lie inside a character. Each goes back
    // to that character's start, 2 to 1 and 4 to 3, so the second character stays out.
    e.SetSel(2, 2);  // inside the first character: widened to it
    EXPECT_EQ(e.SelText(), kZhong);
    EXPECT_EQ(e.Caret(), 3);
    e.SetSel(1, -1);
    EXPECT_EQ(e.SelText(), std::string(kZhong) + kWen);
    e.SetSel(0, 99);  // cut at the end
    EXPECT_EQ(e.SelLength(), 5);
    // A start of -1 removes the selection.
    e.SetSel(-1, 0);
    EXPECT_FALSE(e.HasSel());
    // Position 4 goes back to 3, and the caret ends at 1, left of where the drag began, so the
    // length is negative.
    e.DragTo(4, 1);  // from inside the second character back to the first
    EXPECT_EQ(e.SelStart(), 1);
    EXPECT_EQ(e.SelLength(), -2);
    EXPECT_EQ(e.SelText(), kZhong);
}

TEST(ODEditText, TypedBytesFollowTheFilters)
{
    // The same byte can pass or fail by the flags alone: 0xD6 can start a character in a plain
    // edit but is refused under CHAR_NUMBER, and so is the letter a.
    struct Case { unsigned char byte; int flags; bool accepted; } cases[] = {
        {'a', 0, true}, {'\r', 0, false}, {'\n', 0, false}, {0x1B, 0, false}, {0x7F, 0, false},
        {0x80, 0, false}, {'a', CODEditText::CHAR_NUMBER, false}, {'7', CODEditText::CHAR_NUMBER, true},
        {'-', CODEditText::CHAR_NUMBER, true}, {0xD6, CODEditText::CHAR_NUMBER, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        CODEditText e;
        EXPECT_EQ(e.TypeByte(c.byte, c.flags), c.accepted);
        // Holds because no accepted byte in the table is a lead byte; one of those would wait for
        // its trail and leave the length at 0.
        EXPECT_EQ(e.Length(), c.accepted ? 1 : 0);
    }
}

TEST(ODEditText, SetTextTrimsLineBreaksAtBothEndsOnly)
{
    CODEditText e;
    // Leaves a lead byte waiting, to show that SetText drops it. Otherwise the next typed byte
    // could be joined to a character begun in the old text.
    e.TypeByte(0xD6, 0);
    e.SetText("\r\nab\r\ncd\r\n");
    EXPECT_EQ(e.Text(), "ab\r\ncd");
    EXPECT_EQ(e.Caret(), 6);
    EXPECT_FALSE(e.HasPendingLead());
    e.SetText("\r\n");
    EXPECT_EQ(e.Text(), "");
    e.SetText(NULL);
    EXPECT_EQ(e.Caret(), 0);
}

TEST(ODEditText, ClipboardBlocks)
{
    // The text ends at the first NUL or at the block's size, whichever comes first, and a lead
    // byte without a trail is cut off. In "a\xCE\0\xC4" the NUL ends the text and is not taken as
    // the trail, so "a" is left.
    struct Case { const char* name; std::string block; std::string want; } cases[] = {
        {"terminated", std::string("ab\0zz", 5), "ab"},
        {"no terminator: the whole block", std::string("abc"), "abc"},
        {"cut after a lead byte", std::string("a") + kZhong + "\xCE", std::string("a") + kZhong},
        {"lone lead before the NUL", std::string("a\xCE\0\xC4", 4), "a"},
        {"empty", std::string(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CODEditText::ClipboardText(c.block.data(), c.block.size()), c.want);
    }
    // A null block gives an empty text whatever size is claimed.
    EXPECT_EQ(CODEditText::ClipboardText(NULL, 4), "");

    CODEditText e;
    e.SetText("xy");
    e.PlaceCaret(1);
    EXPECT_TRUE(e.Insert(CODEditText::ClipboardText(kZhong, 2)));
    EXPECT_EQ(e.Text(), std::string("x") + kZhong + "y");
    // Inserted at 1, two bytes long: the caret ends behind the new text at 3.
    EXPECT_EQ(e.Caret(), 3);
    // Inserting nothing reports false, so a caller can tell that the text didn't change.
    EXPECT_FALSE(e.Insert(""));
}

}  // namespace
