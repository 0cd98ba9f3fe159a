// The held bar, the queue of active effects, the pace of uses, the item-use table and the
// expressions' count-down.
#include <gtest/gtest.h>

#include <string>

#include "ItemRules.h"

namespace {

// The bar as "record/state" per slot, "-" for an empty slot.
std::string Bar(const CHeldItems& bar)
{
    std::string s;
    for (const HeldItem& h : bar.slots)
        s += (s.empty() ? "" : " ") + (h.record < 0 ? std::string("-") :
                                      std::to_string(h.record) + "/" + std::to_string(h.state));
    return s;
}

// Entries of kind 0 are skipped, so the text gives the order of the effects but hides gaps between
// them; a test that cares about a position reads q[i] itself.
std::string Queue(const ActiveEffect* q)
{
    std::string s;
    for (int i = 0; i < ACTIVE_EFFECTS; i++)
        if (q[i].kind)
            s += (s.empty() ? "" : " ") + std::to_string(q[i].kind) + "x" + std::to_string(q[i].count);
    return s;
}

}  // namespace

TEST(HeldItems, AddPushesTheLastOutAndKeepsOneFront)
{
    CHeldItems bar;
    bar.Add(1, 0);
    bar.Add(2, 0);
    // A new record enters slot 0 in state 3, and the record that was in front drops to state 1 as
    // it moves one slot on.
    EXPECT_EQ(Bar(bar), "2/3 1/1 - - - - - -");
    for (int i = 3; i <= 9; i++)
        bar.Add(i, 0);
    EXPECT_TRUE(bar.Full());
    EXPECT_EQ(Bar(bar), "9/3 8/1 7/1 6/1 5/1 4/1 3/1 2/1");   // 1 was pushed out
    // Record 6 sits in slot 3 here. After Remove(0) it is in slot 2 and still prints state 2, so
    // states travel with their records, while record 8 is raised to 3 on becoming the front.
    bar.slots[3].state = HELD_HOVER;
    bar.Remove(0);
    EXPECT_EQ(Bar(bar), "8/3 7/1 6/2 5/1 4/1 3/1 2/1 -");
    // Slot 7 is empty by now, and -1 and 8 lie outside the eight slots; the bar must come through
    // these three calls unchanged.
    bar.Remove(7);
    bar.Remove(-1);
    bar.Remove(8);
    EXPECT_EQ(Bar(bar), "8/3 7/1 6/2 5/1 4/1 3/1 2/1 -");
}

TEST(HeldItems, RotateMovesTheFrontBehindTheLastOccupied)
{
    struct Case { int count; const char* after; };
    // Each bar is filled with records 0 to count - 1, so the highest is in front before the call.
    // With three, "2/3 1/1 0/1" becomes "1/3 0/1 2/1": the old front goes behind the last occupied
    // slot, not to the end of the bar.
    static const Case cases[] = {
        {0, "- - - - - - - -"},
        {1, "0/3 - - - - - - -"},
        {2, "0/3 1/1 - - - - - -"},
        {3, "1/3 0/1 2/1 - - - - -"},
        {8, "6/3 5/1 4/1 3/1 2/1 1/1 0/1 7/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        CHeldItems bar;
        for (int i = 0; i < c.count; i++)
            bar.Add(i, 0);
        bar.Rotate();
        EXPECT_EQ(Bar(bar), c.after);
    }
}

TEST(EffectQueue, FullDropsAndClearingKindsKeepsTheRestInOrder)
{
    ActiveEffect q[ACTIVE_EFFECTS] = {};
    static const ActiveEffect added[] = {{3, 1}, {55, 2}, {40, 1}, {3, 4}, {107, 1}};
    for (const ActiveEffect& e : added)
        EXPECT_TRUE(PushEffect(q, e.kind, e.count));
    q[1] = ActiveEffect{0, 0};   // a free entry in the middle is filled first
    EXPECT_TRUE(PushEffect(q, 50, 3));
    EXPECT_EQ(Queue(q), "3x1 50x3 40x1 3x4 107x1");
    PushEffect(q, 55, 2);
    // The queue holds 3, 50, 40, 3, 107, 55 at this point. The range 1 to 50 includes both ends,
    // so the first four go and the other two close up to the start, which the check of q[0]
    // confirms.
    RemoveEffectKinds(q, 1, 50);
    EXPECT_EQ(Queue(q), "107x1 55x2");
    EXPECT_EQ(q[0].kind, 107);
    for (int i = 2; i < ACTIVE_EFFECTS; i++)
        EXPECT_TRUE(PushEffect(q, 7, 1));
    EXPECT_FALSE(PushEffect(q, 8, 1));
    EXPECT_EQ(q[ACTIVE_EFFECTS - 1].kind, 7);
}

TEST(ItemUse, PaceOfUses)
{
    struct Case { DWORD last, now; BOOL taken; };
    // More than 100 ticks must lie between two uses: 1100 - 1000 is refused, 1101 - 1000 is taken.
    // The difference is unsigned, so across the wrap 0x60 - 0xFFFFFFF0 is 0x70, or 112, and is
    // taken.
    static const Case cases[] = {
        {1000, 1100, FALSE}, {1000, 1101, TRUE}, {1000, 1000, FALSE},
        {0xFFFFFFF0u, 0x60, TRUE},   // the tick count wrapped
    };
    for (const Case& c : cases) {
        DWORD last = c.last;
        EXPECT_EQ(TakeItemUse(&last, c.now), c.taken) << c.last << " " << c.now;
        // A refused use leaves the stored time alone, so repeated tries don't prolong the wait.
        EXPECT_EQ(last, c.taken ? c.now : c.last);
    }
}

TEST(ItemUse, WhatEachRangeShows)
{
    struct Case { DWORD kind; int weapon, user, target; };
    // The rows sit on the range edges: 1 to 50 give weapon 2, 51 to 100 weapon 0, 101 to 150
    // weapon 1, and kinds outside give -1. Within the last range, 103 has a different target
    // expression from 101 and 150.
    static const Case cases[] = {
        {1, 2, 5, 2}, {50, 2, 5, 2}, {51, 0, 5, 2}, {100, 0, 5, 2}, {101, 1, 1, 1},
        {103, 1, 1, 2}, {150, 1, 1, 1}, {0, -1, 0, 0}, {151, -1, 0, 0}, {0xFFFFFFFF, -1, 0, 0},
    };
    for (const Case& c : cases) {
        ItemUseShow s = ItemUseShowFor(c.kind);
        EXPECT_EQ(s.weapon, c.weapon) << c.kind;
        if (c.weapon >= 0) {
            EXPECT_EQ(s.userExpression, c.user) << c.kind;
            EXPECT_EQ(s.targetExpression, c.target) << c.kind;
        }
    }
    static const BYTE kinds[] = {5, 0, 54, 54};
    // The first of two equal kinds wins. Kind 0 is not found even though entry 1 holds it.
    EXPECT_EQ(FindItemKind(kinds, 4, 54), 2);
    EXPECT_EQ(FindItemKind(kinds, 4, 0), -1);
    EXPECT_EQ(FindItemKind(kinds, 4, 9), -1);
}

TEST(Expressions, AThreeSecondFaceShowsForThreeToFourTicks)
{
    CExpressions e;
    e.SetTimed(5, 3);
    // Counting starts at 1 because the call that ends the loop doesn't reach the increment: Tick
    // returns FALSE three times, then TRUE.
    int ticks = 1;
    while (!e.Tick())
        ticks++;
    EXPECT_EQ(ticks, 4);   // the fourth tick finds it at 0 and brings the status face back
    int kind = -1;
    EXPECT_TRUE(e.SetByStatus(3, 2, FALSE, &kind));
    EXPECT_EQ(kind, 0);
    EXPECT_FALSE(e.Tick());   // unlimited
}

TEST(Expressions, ByStatusAndBoardHeight)
{
    struct Case { DWORD status; int height; BOOL shown; int kind; };
    // Height decides only in status 3, where 8 still gives kind 0 and 9 gives kind 2; status 2
    // ignores a height of 12. When nothing is shown, kind keeps the caller's -1.
    static const Case cases[] = {
        {0, 0, FALSE, -1}, {1, 0, TRUE, 0}, {2, 12, TRUE, 0}, {3, 8, TRUE, 0}, {3, 9, TRUE, 2},
        {4, 0, TRUE, 3}, {5, 0, TRUE, 4}, {6, 0, FALSE, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status * 100 + c.height);
        CExpressions e;
        int kind = -1;
        EXPECT_EQ(e.SetByStatus(c.status, c.height, FALSE, &kind), c.shown);
        EXPECT_EQ(kind, c.kind);
        if (c.shown) {
            EXPECT_FALSE(e.SetByStatus(c.status, c.height, FALSE, &kind));   // already current
            // TRUE as the third argument reports the face again although it is already the current
            // one.
            EXPECT_TRUE(e.SetByStatus(c.status, c.height, TRUE, &kind));
        }
    }
}
