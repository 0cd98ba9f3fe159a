// The scroll bar's model: range and page, thumb sizes and positions, hit tests and drags,
// short bars and extreme ranges (UBSan watches the arithmetic on the host).
#include <gtest/gtest.h>

#include <limits.h>

#include "ScrollBarModel.h"

namespace
{
RECT R(LONG l, LONG t, LONG r, LONG b) { return RECT{l, t, r, b}; }
::testing::AssertionResult SameRect(const char*, const char*, const RECT& a, const RECT& b)
{
    if (a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << b.left << "," << b.top << "," << b.right << ","
                                         << b.bottom << "), expected (" << a.left << "," << a.top << ","
                                         << a.right << "," << a.bottom << ")";
}
#define EXPECT_RECT(a, b) EXPECT_PRED_FORMAT2(SameRect, a, b)
} // namespace

TEST(ScrollBarModel, RangeAndPageKeepTheHighestPosition)
{
    struct Row
    {
        const char* what;
        int min, max, page, pos;  // applied as SetRange, SetPage, SetPos (page -1: skipped)
        BOOL rangeOk;
        int highest, gotMax, gotPage, gotPos, mode, size;
    } rows[] = {
        {"plain", 0, 99, 10, 50, TRUE, 90, 99, 10, 50, CScrollBarModel::THUMB_PERCENT, 10},
        {"position clamped to the highest", 0, 99, 10, 95, TRUE, 90, 99, 10, 90, 2, 10},
        {"position below the minimum", 5, 50, 6, 1, TRUE, 45, 50, 6, 5, 2, 13},
        {"page larger than the range", 0, 9, 30, 4, TRUE, -20, 9, 30, 0, 2, 100},
        {"page equal to the range", 0, 9, 10, 4, TRUE, 0, 9, 10, 0, 2, 100},
        {"empty range hides", 0, 0, -1, 0, FALSE, 1, 0, 0, 0, CScrollBarModel::THUMB_SYSTEM, 0},
        {"reversed range hides", 10, 3, -1, 7, FALSE, 4, 3, 0, 10, 0, 0},
        {"negative range", -50, -1, 5, -3, TRUE, -5, -1, 5, -5, 2, 10},
        {"widest range", INT_MIN, INT_MAX, 1 << 30, 0, TRUE, INT_MAX - (1 << 30) + 1, INT_MAX, 1 << 30, 0, 2, 25},
        {"page 0", 0, 99, 0, 99, TRUE, 100, 99, 0, 99, 2, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CScrollBarModel m;
        EXPECT_EQ(m.SetRange(row.min, row.max), row.rangeOk);
        if (row.page >= 0)
            m.SetPage(row.page);
        m.SetPos(row.pos);
        EXPECT_EQ(m.GetHighest(), row.highest);
        EXPECT_EQ(m.GetMax(), row.gotMax);
        EXPECT_EQ(m.GetPage(), row.gotPage);
        EXPECT_EQ(m.GetPos(), row.gotPos);
        EXPECT_EQ(m.GetThumbMode(), row.mode);
        EXPECT_EQ(m.GetThumbSizeValue(), row.size);
    }
}

TEST(ScrollBarModel, PageChangesMoveTheHighestPositionAndPullThePositionIn)
{
    CScrollBarModel m;
    m.SetRange(0, 99);  // with the first page of 10
    m.SetPos(90);
    m.SetPage(30);
    EXPECT_EQ(m.GetHighest(), 70);
    EXPECT_EQ(m.GetPos(), 70);
    EXPECT_EQ(m.GetMax(), 99);
    m.SetPage(5);
    EXPECT_EQ(m.GetHighest(), 95);
    EXPECT_EQ(m.GetPos(), 70);  // a smaller page never moves the position
    m.SetFixedSliderSize(24);
    m.SetPage(6);
    EXPECT_EQ(m.GetThumbMode(), CScrollBarModel::THUMB_PIXELS);
    EXPECT_EQ(m.GetThumbSizeValue(), 24);
    // A page near the int limits does not wrap the highest position.
    m.SetPage(INT_MIN);
    EXPECT_EQ(m.GetHighest(), INT_MAX);
    m.SetPage(INT_MAX);
    EXPECT_LE(m.GetHighest(), 0);
}

TEST(ScrollBarModel, TrackPositionClampsWithTheMinimumWinning)
{
    struct Row
    {
        int min, max, page, track, want;
    } rows[] = {
        {0, 99, 10, 50, 50}, {0, 99, 10, 1000, 90}, {0, 99, 10, -4, 0}, {0, 5, 100, 3, 0}, {-10, 10, 1, INT_MIN, -10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.track);
        CScrollBarModel m;
        m.SetRange(row.min, row.max);
        m.SetPage(row.page);
        m.SetTrackPos(row.track);
        EXPECT_EQ(m.GetTrackPos(), row.want);
    }
}

TEST(ScrollBarModel, ThumbLengths)
{
    struct Row
    {
        const char* what;
        int mode, size, minThumb, barLength;  // arrows 18 at each end
        int thumb;
    } rows[] = {
        {"half of a 200-pixel track is 99", 2, 50, 8, 236, 99},
        {"a quarter", 2, 25, 8, 236, 49},
        {"never below the minimum", 2, 1, 8, 236, 8},
        {"pixels", 1, 30, 8, 236, 30},
        {"pixels below the minimum", 1, 3, 8, 236, 8},
        {"negative pixels", 1, -40, 8, 236, 8},
        {"the system's width", 0, 0, 8, 236, 16},
        {"longer than the track", 1, 500, 8, 236, 200},
        {"minimum longer than the track", 2, 10, 50, 76, 40},
        {"a full track", 2, 100, 8, 236, 199},
        {"no track", 2, 50, 8, 30, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CScrollBarModel m;
        m.SetThumbSize(row.mode, row.size);
        m.SetMinThumbSize(row.minThumb);
        ScrollBarGeometry g;
        m.Layout(R(0, 0, 15, row.barLength), true, false, &g);
        EXPECT_EQ(g.thumbLength, row.thumb);
        EXPECT_GE(g.thumb.top, g.track.top);
        EXPECT_LE(g.thumb.bottom, g.track.bottom);
    }
}

TEST(ScrollBarModel, PartsAlongTheBar)
{
    // Horizontal bar 236 x 15, arrows 18, range 0..99 page 10 (thumb 10 % of 200 -> 19 pixels).
    struct Row
    {
        int pos;
        bool atTrack;
        int thumbLeft;
    } rows[] = {
        {0, false, 18}, {90, false, 199}, {45, false, 108}, {30, true, 78}, {-5, false, 18},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pos);
        CScrollBarModel m;
        m.SetRange(0, 99);
        m.SetPos(row.atTrack ? 0 : row.pos);
        if (row.atTrack)
            m.SetTrackPos(row.pos);
        ScrollBarGeometry g;
        m.Layout(R(0, 0, 236, 15), false, row.atTrack, &g);
        EXPECT_RECT(R(0, 0, 18, 15), g.firstArrow);
        EXPECT_RECT(R(218, 0, 236, 15), g.secondArrow);
        EXPECT_RECT(R(18, 0, 218, 15), g.track);
        EXPECT_RECT(R(row.thumbLeft, 0, row.thumbLeft + 19, 15), g.thumb);
        EXPECT_RECT(R(18, 0, row.thumbLeft, 15), g.pageBefore);
        EXPECT_RECT(R(row.thumbLeft + 19, 0, 218, 15), g.pageAfter);
    }
}

TEST(ScrollBarModel, NoRoomToMoveKeepsTheThumbAtTheStart)
{
    // The highest position equal to the minimum, and a thumb as long as the track.
    CScrollBarModel m;
    m.SetRange(0, 9);
    m.SetPage(10);
    ScrollBarGeometry g;
    m.Layout(R(0, 0, 15, 100), true, false, &g);
    EXPECT_EQ(g.thumb.top, 18);
    EXPECT_EQ(m.DragPos(g, 60, 5), 0);
    m.SetRange(0, 99);
    m.SetPage(10);
    m.SetThumbSize(CScrollBarModel::THUMB_PIXELS, 64);
    m.Layout(R(0, 0, 15, 100), true, false, &g);
    ASSERT_EQ(g.thumbLength, 64);
    for (int y : {0, 18, 50, 99, 5000}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(m.DragPos(g, y, 0), 0);
    }
}

TEST(ScrollBarModel, ShortBars)
{
    struct Row
    {
        int length;
        RECT first, second, track;
    } rows[] = {
        {36, R(0, 0, 15, 18), R(0, 18, 15, 36), R(0, 18, 15, 18)},
        {20, R(0, 0, 15, 18), R(0, 2, 15, 20), R(0, 18, 15, 18)},
        {5, R(0, 0, 15, 5), R(0, 0, 15, 5), R(0, 5, 15, 5)},
        {0, R(0, 0, 15, 0), R(0, 0, 15, 0), R(0, 0, 15, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.length);
        CScrollBarModel m;
        m.SetRange(0, 50);
        m.SetPos(25);
        ScrollBarGeometry g;
        m.Layout(R(0, 0, 15, row.length), true, false, &g);
        EXPECT_RECT(row.first, g.firstArrow);
        EXPECT_RECT(row.second, g.secondArrow);
        EXPECT_RECT(row.track, g.track);
        EXPECT_EQ(g.thumbLength, 0);
        EXPECT_EQ(m.DragPos(g, row.length / 2, 0), 0);
        EXPECT_EQ(m.HitTest(g, true, 7, row.length + 1), SBHT_NOWHERE);
    }
}

TEST(ScrollBarModel, HitTests)
{
    CScrollBarModel m;
    m.SetRange(0, 99);
    m.SetPos(45);  // thumb 108..127 along the bar
    ScrollBarGeometry h, v;
    m.Layout(R(0, 0, 236, 15), false, false, &h);
    m.Layout(R(0, 0, 15, 236), true, false, &v);
    struct Row
    {
        int along;
        int horz, vert;
    } rows[] = {
        {0, SBHT_LEFT, SBHT_UP},          {17, SBHT_LEFT, SBHT_UP},
        {18, SBHT_PAGELEFT, SBHT_PAGEUP}, {107, SBHT_PAGELEFT, SBHT_PAGEUP},
        {108, SBHT_THUMB, SBHT_THUMB},    {126, SBHT_THUMB, SBHT_THUMB},
        {127, SBHT_PAGERIGHT, SBHT_PAGEDOWN}, {217, SBHT_PAGERIGHT, SBHT_PAGEDOWN},
        {218, SBHT_RIGHT, SBHT_DOWN},     {235, SBHT_RIGHT, SBHT_DOWN},
        {236, SBHT_NOWHERE, SBHT_NOWHERE}, {-1, SBHT_NOWHERE, SBHT_NOWHERE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.along);
        EXPECT_EQ(m.HitTest(h, false, row.along, 7), row.horz);
        EXPECT_EQ(m.HitTest(v, true, 7, row.along), row.vert);
    }
    EXPECT_EQ(m.HitTest(h, false, 100, 15), SBHT_NOWHERE);
}

TEST(ScrollBarModel, Drags)
{
    // Vertical bar 15 x 236 (track 18..218), thumb 20: room 180 pixels for 0..90.
    struct Row
    {
        const char* what;
        int min, max, page;
        int cursor, offset;
        int want;
    } rows[] = {
        {"at the start", 0, 99, 10, 18, 0, 0},
        {"a third of the way", 0, 99, 10, 78, 0, 30},
        {"offset into the thumb", 0, 99, 10, 83, 5, 30},
        {"truncated, not rounded", 0, 99, 10, 79, 0, 30},
        {"at the end", 0, 99, 10, 198, 0, 90},
        {"far beyond the end", 0, 99, 10, INT_MAX, 0, 90},
        {"far before the start", 0, 99, 10, INT_MIN, 100, 0},
        {"offset beyond the int range", 0, 99, 10, INT_MIN, INT_MAX, 0},
        {"shifted range", -100, -1, 10, 108, 0, -55},
        {"wide range", INT_MIN, INT_MAX, 1 << 30, 198, 0, INT_MAX - (1 << 30) + 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CScrollBarModel m;
        m.SetRange(row.min, row.max);
        m.SetPage(row.page);
        m.SetThumbSize(CScrollBarModel::THUMB_PIXELS, 20);
        ScrollBarGeometry g;
        m.Layout(R(0, 0, 15, 236), true, true, &g);
        ASSERT_EQ(g.thumbLength, 20);
        EXPECT_EQ(m.DragPos(g, row.cursor, row.offset), row.want);
    }
}
