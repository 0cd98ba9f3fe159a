// The list control's input rules: hit tests of rows and cell parts, range selection with the
// parent's veto, the click and key state machine, the wheel's count and its registry text.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ODListInput.h"

namespace {

int ExtraOfRow2(int display, void*)
{
    return display == 2 ? 10 : 0;
}

int HugeExtra(int, void*)
{
    return 0x7FFFFFF0;
}

// Rows area (0,20)-(200,100), new-item row (0,0)-(200,18), 16-pixel rows from display row 1.
ODListRowGeometry Geometry()
{
    ODListRowGeometry g = {};
    g.rowsArea = {0, 20, 200, 100};
    g.newItemArea = {0, 0, 200, 18};
    g.firstShown = 1;
    g.displayCount = 6;
    g.rowHeight = 16;
    g.variableHeight = TRUE;
    g.extraHeight = ExtraOfRow2;
    return g;
}

}  // namespace

TEST(ODListHitTest, RowsNewItemRowExtraAreaAndOutside)
{
    struct Case
    {
        int x, y;
        UINT flags;
        int display;
        int top, bottom;
    } cases[] = {
        {5, 5, ODLVHT_ONNEWITEM, -1, 0, 18},
        {5, 19, ODLVHT_ABOVE, -2, 0, 0},             // between the new-item row and the rows
        {5, 20, 0, 1, 20, 36},                       // first shown row is display row 1
        {5, 35, 0, 1, 20, 36},
        {5, 36, 0, 2, 36, 62},                       // row 2 is 26 high (10 extra)
        {5, 52, ODLVHT_ONEXTRA, 2, 36, 62},
        {5, 62, 0, 3, 62, 78},
        {5, 99, 0, 5, 94, 110},                      // partly shown last row
        {250, 50, ODLVHT_TORIGHT, -2, 0, 0},
        {-1, 50, ODLVHT_TOLEFT, -2, 0, 0},
        {-1, 120, ODLVHT_TOLEFT | ODLVHT_BELOW, -2, 0, 0},
    };
    ODListRowGeometry g = Geometry();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        int display = 99;
        RECT r = {};
        EXPECT_EQ(ODListHitRow(g, POINT{c.x, c.y}, &display, &r), c.flags);
        EXPECT_EQ(display, c.display);
        if (c.display != -2) {
            EXPECT_EQ(r.top, c.top);
            EXPECT_EQ(r.bottom, c.bottom);
        }
    }
    // Below the last row but inside the area; rows with no variable height have no extra part.
    g.displayCount = 3;
    int display;
    EXPECT_EQ(ODListHitRow(g, POINT{5, 90}, &display, NULL), (UINT)ODLVHT_NOWHERE);
    EXPECT_EQ(display, -2);
    g.displayCount = 6;
    g.variableHeight = FALSE;
    EXPECT_EQ(ODListHitRow(g, POINT{5, 52}, &display, NULL), 0u);
    EXPECT_EQ(display, 3);
    // No new-item row: its band is above the rows.
    g.newItemArea = {0, 0, 0, 0};
    EXPECT_EQ(ODListHitRow(g, POINT{5, 5}, &display, NULL), (UINT)ODLVHT_ABOVE);
}

TEST(ODListHitTest, HugeExtraHeightsDoNotWrap)
{
    ODListRowGeometry g = Geometry();
    g.extraHeight = HugeExtra;
    int display;
    EXPECT_EQ(ODListHitRow(g, POINT{5, 99}, &display, NULL), (UINT)ODLVHT_ONEXTRA);
    EXPECT_EQ(display, 1);
    EXPECT_EQ(ODListLastFullyShown(g), 1);
}

TEST(ODListHitTest, LastFullyShownRow)
{
    ODListRowGeometry g = Geometry();  // rows 1 (16), 2 (26), 3, 4 (16 each) fill 74 of 80
    EXPECT_EQ(ODListLastFullyShown(g), 4);
    g.variableHeight = FALSE;  // five rows of 16 fit exactly
    EXPECT_EQ(ODListLastFullyShown(g), 5);
    g.firstShown = 5;
    EXPECT_EQ(ODListLastFullyShown(g), 5);
    g.rowsArea.bottom = 25;  // not even one row fits: the first shown row
    EXPECT_EQ(ODListLastFullyShown(g), 5);
    g.displayCount = 0;
    EXPECT_EQ(ODListLastFullyShown(g), -2);
}

TEST(ODListHitTest, ColumnsAndCellParts)
{
    const int lefts[] = {-30, 50, 120}, rights[] = {50, 120, 121};
    EXPECT_EQ(ODListHitColumn(lefts, rights, 3, -30), 0);
    EXPECT_EQ(ODListHitColumn(lefts, rights, 3, 50), 1);
    EXPECT_EQ(ODListHitColumn(lefts, rights, 3, 120), 2);
    EXPECT_EQ(ODListHitColumn(lefts, rights, 3, 121), -1);

    // Cell 0..120, indent 32 (level 2 of 16-pixel rows), margin 6, image 16, check 14.
    ODListCellParts cell = {0, 120, 32, TRUE, 16, 6, 16, 14};
    struct Case
    {
        int x;
        UINT part;
    } cases[] = {
        {15, ODLVHT_NOWHERE},     {16, ODLVHT_ONEXPANDBOX}, {31, ODLVHT_ONEXPANDBOX},
        {32, ODLVHT_NOWHERE},     {38, ODLVHT_ONITEMIMAGE}, {53, ODLVHT_ONITEMIMAGE},
        {54, ODLVHT_NOWHERE},     {60, ODLVHT_ONITEMCHECK}, {73, ODLVHT_ONITEMCHECK},
        {80, ODLVHT_ONITEMTEXT},  {113, ODLVHT_ONITEMTEXT}, {114, ODLVHT_NOWHERE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(ODListHitCellPart(cell, c.x), c.part);
    }
    cell.expandBox = FALSE;
    EXPECT_EQ(ODListHitCellPart(cell, 20), (UINT)ODLVHT_NOWHERE);
    ODListCellParts plain = {0, 100, 0, FALSE, 16, 6, 0, 0};
    EXPECT_EQ(ODListHitCellPart(plain, 6), (UINT)ODLVHT_ONITEMTEXT);
    EXPECT_EQ(ODListHitCellPart(plain, 5), (UINT)ODLVHT_NOWHERE);
}

namespace {

// Display rows 0..n-1 and the new-item row -1, a selected set, a veto and a log.
class Host : public ODListSelectHost
{
public:
    explicit Host(int n) : states(n + 1, 0) {}
    DWORD GetRowState(int d) override { return states[d + 1]; }
    void SetRowState(int d, DWORD value, DWORD mask) override
    {
        states[d + 1] = (states[d + 1] & ~mask) | (value & mask);
    }
    void SetSelectedState(int d, DWORD value, DWORD mask) override
    {
        if (value & mask & 2)
            selected.insert(d);
        else
            selected.erase(d);
        SetRowState(d, value, mask);
    }
    void GetSelectedRows(std::vector<int>* out) override { out->assign(selected.begin(), selected.end()); }
    intptr_t NotifySelect(int code, int d, DWORD state) override
    {
        log += (code == ODLVN_ITEMCHANGING ? "?" : "!") + std::to_string(d) + ((state & 2) ? "+ " : "- ");
        return (code == ODLVN_ITEMCHANGING && vetoed.count(d)) ? 1 : 0;
    }
    int GetFocusRow() override { return focus; }
    void SetFocusRow(int d) override { focus = d; }
    void RedrawRows(int, int) override {}
    void InvalidateAll() override {}
    void UpdateNow() override {}

    std::string Selected() const
    {
        std::string s;
        for (int d : selected)
            s += std::to_string(d) + " ";
        return s;
    }
    std::string Focused() const
    {
        std::string s;
        for (size_t i = 0; i < states.size(); ++i) {
            if (states[i] & 1)
                s += std::to_string((int)i - 1) + " ";
        }
        return s;
    }

    std::vector<DWORD> states;
    std::set<int> selected;
    std::set<int> vetoed;
    std::string log;
    int focus = -2;
};

void Apply(Host& h, const ODListSelectPlan& p, BOOL single = FALSE)
{
    ASSERT_TRUE(p.act);
    ODListSelectRange(h, p.first, p.last, p.select, p.keepOthers, p.toggle, TRUE, single);
}

}  // namespace

TEST(ODListSelection, RangesNotifyAroundEachChangeAndDeselectOthers)
{
    Host h(8);
    ODListSelectRange(h, 2, 4, TRUE, FALSE, FALSE, TRUE, FALSE);
    EXPECT_EQ(h.log, "?2+ !2+ ?3+ !3+ ?4+ !4+ ");
    EXPECT_EQ(h.Selected(), "2 3 4 ");
    EXPECT_EQ(h.Focused(), "2 ");
    h.log.clear();
    // Backwards range, others dropped; rows already selected send nothing.
    ODListSelectRange(h, 5, 3, TRUE, FALSE, FALSE, TRUE, FALSE);
    EXPECT_EQ(h.log, "?5+ !5+ ?2- !2- ");
    EXPECT_EQ(h.Selected(), "3 4 5 ");
    EXPECT_EQ(h.Focused(), "5 ");
    h.log.clear();
    // Toggle keeps the others; without notify nothing is sent.
    ODListSelectRange(h, 4, 4, TRUE, TRUE, TRUE, FALSE, FALSE);
    EXPECT_EQ(h.log, "");
    EXPECT_EQ(h.Selected(), "3 5 ");
    // select FALSE only moves the focus.
    ODListSelectRange(h, 7, 7, FALSE, FALSE, FALSE, TRUE, FALSE);
    EXPECT_EQ(h.Selected(), "3 5 ");
    EXPECT_EQ(h.Focused(), "7 ");
}

TEST(ODListSelection, TheParentsVetoKeepsRowsAsTheyAre)
{
    Host h(8);
    h.vetoed = {3};
    ODListSelectRange(h, 1, 4, TRUE, FALSE, FALSE, TRUE, FALSE);
    EXPECT_EQ(h.Selected(), "1 2 4 ");
    EXPECT_EQ(h.log, "?1+ !1+ ?2+ !2+ ?3+ ?4+ !4+ ");
    // A vetoed deselection: row 1 stays selected though the new range leaves it out.
    h.vetoed = {1};
    ODListSelectRange(h, 6, 6, TRUE, FALSE, FALSE, TRUE, FALSE);
    EXPECT_EQ(h.Selected(), "1 6 ");
    // Every click and key path goes through the same veto.
    h.vetoed = {5};
    Apply(h, ODListClickPlan(5, FALSE, FALSE, 0));
    Apply(h, ODListClickPlan(5, FALSE, TRUE, 0));
    EXPECT_EQ(h.selected.count(5), 0u);
    ODListKeyState k = {ODVK_DOWN, FALSE, FALSE, 4, 4, 8, FALSE, 0, 7, FALSE};
    Apply(h, ODListKeyRule(k).sel);
    k.key = ODVK_SPACE;
    k.focusRow = 5;
    Apply(h, ODListKeyRule(k).sel);
    EXPECT_EQ(h.selected.count(5), 0u);
    EXPECT_EQ(h.Focused(), "5 ");
}

TEST(ODListSelection, SingleSelectionCollapsesToTheFirstRow)
{
    Host h(6);
    h.selected = {0, 1};
    h.states[1] = h.states[2] = 2;
    ODListSelectRange(h, 3, 5, TRUE, TRUE, FALSE, TRUE, TRUE);
    EXPECT_EQ(h.Selected(), "3 ");
    EXPECT_EQ(h.log, "?3+ !3+ ");  // the others leave without notifications
}

TEST(ODListSelection, ClicksByModifier)
{
    struct Case
    {
        const char* what;
        BOOL shift, ctrl;
        const char* selected;
        int anchor;
    } cases[] = {
        {"plain", 0, 0, "5 ", 5},
        {"shift", 1, 0, "2 3 4 5 ", 2},
        {"ctrl toggles", 0, 1, "1 3 5 ", 5},
        {"shift and ctrl add", 1, 1, "1 2 3 4 5 ", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host h(8);
        ODListSelectRange(h, 1, 1, TRUE, FALSE, FALSE, FALSE, FALSE);
        ODListSelectRange(h, 3, 3, TRUE, TRUE, FALSE, FALSE, FALSE);  // 1 and 3 selected, focus 3
        ODListSelectPlan p = ODListClickPlan(5, c.shift, c.ctrl, 2);
        Apply(h, p);
        EXPECT_EQ(h.Selected(), c.selected);
        EXPECT_EQ(p.anchor == ODLIST_KEEP ? 2 : p.anchor, c.anchor);
        EXPECT_EQ(h.Focused(), "5 ");
    }
}

TEST(ODListKeys, StateMachine)
{
    // Rows 0..19, rows 4..11 fully shown, anchor 6.
    struct Case
    {
        const char* what;
        UINT key;
        BOOL shift, ctrl, newItem;
        int focus;
        int scroll;
        BOOL act;
        int first, last;
        BOOL select, keep, toggle;
        int anchor;
    } cases[] = {
        {"down", ODVK_DOWN, 0, 0, 0, 7, -1, 1, 8, 8, 1, 0, 0, 8},
        {"down at the end", ODVK_DOWN, 0, 0, 0, 19, -1, 0, 0, 0, 0, 0, 0, 0},
        {"down without focus", ODVK_DOWN, 0, 0, 0, -2, -1, 1, 0, 0, 1, 0, 0, 0},
        {"down without focus, new-item row", ODVK_DOWN, 0, 0, 1, -2, -1, 1, -1, -1, 1, 0, 0, -1},
        {"shift down", ODVK_DOWN, 1, 0, 0, 7, -1, 1, 8, 6, 1, 0, 0, ODLIST_KEEP},
        {"ctrl down moves only the focus", ODVK_DOWN, 0, 1, 0, 7, -1, 1, 8, 8, 0, 1, 0, ODLIST_KEEP},
        {"up", ODVK_UP, 0, 0, 0, 7, -1, 1, 6, 6, 1, 0, 0, 6},
        {"up at row 0", ODVK_UP, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0},
        {"up from row 0 to the new-item row", ODVK_UP, 0, 0, 1, 0, -1, 1, -1, -1, 1, 0, 0, -1},
        {"up on the new-item row", ODVK_UP, 0, 0, 1, -1, -1, 0, 0, 0, 0, 0, 0, 0},
        {"space", ODVK_SPACE, 0, 0, 0, 7, -1, 1, 7, 7, 1, 1, 0, ODLIST_KEEP},
        {"ctrl space toggles", ODVK_SPACE, 0, 1, 0, 7, -1, 1, 7, 7, 1, 1, 1, ODLIST_KEEP},
        {"space without focus", ODVK_SPACE, 0, 0, 0, -2, -1, 0, 0, 0, 0, 0, 0, 0},
        {"page down", ODVK_NEXT, 0, 0, 0, 7, -1, 1, 11, 11, 1, 0, 0, 11},
        {"page down on the last shown row scrolls", ODVK_NEXT, 0, 0, 0, 11, 3, 0, 0, 0, 0, 0, 0, 0},
        {"page up", ODVK_PRIOR, 0, 0, 0, 7, -1, 1, 4, 4, 1, 0, 0, 4},
        {"page up on the first shown row scrolls", ODVK_PRIOR, 0, 0, 0, 4, 2, 0, 0, 0, 0, 0, 0, 0},
        {"shift page up", ODVK_PRIOR, 1, 0, 0, 7, -1, 1, 4, 6, 1, 0, 0, ODLIST_KEEP},
        {"ctrl page up: focus and anchor", ODVK_PRIOR, 0, 1, 0, 7, -1, 1, 4, 4, 0, 1, 0, 4},
        {"home", ODVK_HOME, 0, 0, 0, 7, 6, 1, 0, 0, 1, 0, 0, 0},
        {"home on row 0", ODVK_HOME, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0},
        {"shift home", ODVK_HOME, 1, 0, 0, 7, 6, 1, 0, 6, 1, 0, 0, ODLIST_KEEP},
        {"ctrl end", ODVK_END, 0, 1, 0, 7, 7, 1, 19, 19, 0, 0, 0, 19},
        {"end", ODVK_END, 0, 0, 0, 7, 7, 1, 19, 19, 1, 0, 0, 19},
        {"escape", ODVK_ESCAPE, 0, 0, 0, 7, -1, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ODListKeyState s = {c.key, c.shift, c.ctrl, c.focus, 6, 20, c.newItem, 4, 11, FALSE};
        ODListKeyPlan k = ODListKeyRule(s);
        EXPECT_EQ(k.scroll, c.scroll);
        EXPECT_EQ(k.again, c.scroll == 2 || c.scroll == 3);
        ASSERT_EQ(k.sel.act, c.act);
        if (!c.act)
            continue;
        EXPECT_EQ(k.sel.first, c.first);
        EXPECT_EQ(k.sel.last, c.last);
        EXPECT_EQ(k.sel.select, c.select);
        EXPECT_EQ(k.sel.keepOthers, c.keep);
        EXPECT_EQ(k.sel.toggle, c.toggle);
        EXPECT_EQ(k.sel.anchor, c.anchor);
    }
}

TEST(ODListKeys, PageKeysPlanAgainOnTheNewPageAndOtherKeys)
{
    // After the page scrolled, the focus (still 11) goes to the new last shown row.
    ODListKeyState s = {ODVK_NEXT, FALSE, FALSE, 11, 0, 20, FALSE, 11, 18, TRUE};
    ODListKeyPlan k = ODListKeyRule(s);
    EXPECT_EQ(k.scroll, -1);
    ASSERT_TRUE(k.sel.act);
    EXPECT_EQ(k.sel.first, 18);
    // At the last page nothing scrolls any more, and the key keeps the row.
    s.scrolled = FALSE;
    s.focusRow = 19;
    s.lastShown = 19;
    k = ODListKeyRule(s);
    EXPECT_EQ(k.scroll, -1);
    EXPECT_EQ(k.sel.first, 19);
    // An empty list does nothing on any key.
    for (UINT key : {ODVK_NEXT, ODVK_PRIOR, ODVK_HOME, ODVK_END, ODVK_UP, ODVK_DOWN, ODVK_SPACE}) {
        ODListKeyState e = {key, FALSE, FALSE, -2, 0, 0, FALSE, 0, -2, FALSE};
        SCOPED_TRACE(key);
        EXPECT_FALSE(ODListKeyRule(e).sel.act);
        EXPECT_EQ(ODListKeyRule(e).scroll, -1);
    }
    // Left and Right go back to the caller; letters set the type-ahead flag unless Ctrl.
    s.key = ODVK_LEFT;
    EXPECT_TRUE(ODListKeyRule(s).horizontal);
    s.key = 'A';
    EXPECT_TRUE(ODListKeyRule(s).typeAhead);
    s.ctrl = TRUE;
    EXPECT_FALSE(ODListKeyRule(s).typeAhead);
}

TEST(ODListKeys, FocusColumnSkipsColumnsThatCannotTakeIt)
{
    const BOOL takes[] = {TRUE, FALSE, TRUE, FALSE};
    EXPECT_EQ(ODListNextFocusColumn(takes, 4, -1, TRUE), 0);
    EXPECT_EQ(ODListNextFocusColumn(takes, 4, 0, TRUE), 2);
    EXPECT_EQ(ODListNextFocusColumn(takes, 4, 2, TRUE), 2);  // right end: unchanged
    EXPECT_EQ(ODListNextFocusColumn(takes, 4, 2, FALSE), 0);
    EXPECT_EQ(ODListNextFocusColumn(takes, 4, 0, FALSE), -1);
    EXPECT_EQ(ODListNextFocusColumn(takes, 4, 9, FALSE), 2);
}

TEST(ODListWheel, NotchesBecomeLinesOrPages)
{
    struct Case
    {
        int delta;
        UINT lines;
        int count, code;
    } cases[] = {
        {120, 3, 3, 0},                  // one notch up: three SB_LINEUP
        {-120, 3, 3, 1},
        {240, 3, 6, 0},
        {60, 3, 1, 0},                   // toward zero
        {-60, 1, 0, 1},
        {120, ODLIST_PAGESCROLL, 1, 2},  // page setting: SB_PAGEUP
        {-360, ODLIST_PAGESCROLL, 3, 3},
        {120, 40, 40, 0},                // more lines than a page shows: still lines
        {-240, ODLIST_MAXWHEELLINES, 200, 1},  // the most a setting offers
        {120, ODLIST_MAXWHEELLINES + 1, 1, 2}, // past any setting: a page
        {120, 0xFFFFFFFEu, 1, 2},        // absurd: no overflow, one page
        {-32768, 0x7FFFFFFFu, 273, 3},
        {30, 0x7FFFFFFFu, 1, 2},         // a part notch of an absurd count still one page
        {120, 0, 0, 0},                  // no lines: nothing
        {0, 3, 0, 1},
        {0, 0x7FFFFFFFu, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delta << " x " << c.lines);
        int code = -1;
        EXPECT_EQ(ODListWheelScroll(c.delta, c.lines, &code), c.count);
        EXPECT_EQ(code, c.code);
    }
}

TEST(ODListWheel, RegistryTextMustBeATerminatedNumber)
{
    struct Case
    {
        const char* bytes;
        size_t size;
        BOOL ok;
        UINT lines;
    } cases[] = {
        {"3", 2, 1, 3},
        {"12", 2, 1, 12},                 // unterminated: the size ends it
        {"12\0" "99", 5, 1, 12},
        {"-1", 3, 1, ODLIST_PAGESCROLL},
        {"4294967295", 11, 1, 0xFFFFFFFFu},
        {"4294967296", 11, 0, 0},
        {"99999999999", 12, 0, 0},
        {"", 1, 0, 0},
        {"3 ", 3, 0, 0},
        {" 3", 3, 0, 0},
        {"+3", 3, 0, 0},
        {"-2", 3, 0, 0},
        {"0x10", 5, 0, 0},
        {"3", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        UINT lines = 77;
        EXPECT_EQ(ODListParseWheelLines(c.bytes, c.size, &lines), c.ok);
        EXPECT_EQ(lines, c.ok ? c.lines : 77u);
    }
    EXPECT_FALSE(ODListParseWheelLines(NULL, 4, NULL));
}
