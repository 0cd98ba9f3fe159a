// CSize, CPoint and CRect: the operators and members that layout code leans on.
#include <gtest/gtest.h>
#include "afx.h"

namespace {
::testing::AssertionResult SameRect(const RECT& expected, const RECT& actual)
{
    if (EqualRect(&expected, &actual) || (expected.left == actual.left && expected.top == actual.top
                                          && expected.right == actual.right
                                          && expected.bottom == actual.bottom))
        return ::testing::AssertionSuccess();
    // The message gives both rectangles as left, top, right, bottom, so a failed check shows which
    // edge is off.
    return ::testing::AssertionFailure()
           << "expected {" << expected.left << "," << expected.top << "," << expected.right << ","
           << expected.bottom << "} got {" << actual.left << "," << actual.top << ","
           << actual.right << "," << actual.bottom << "}";
}
} // namespace

TEST(Geometry, RectCombinations)
{
    // both is the expected intersection, either the expected union, and intersects the return
    // value of IntersectRect. The second row's rectangles touch at x = 10, which lies outside the
    // first, so the intersection is empty and comes back as all zeros. In the third row the union
    // ignores the empty rectangle.
    struct Row { CRect a, b; CRect both, either; BOOL intersects; };
    const Row rows[] = {
        {CRect(0, 0, 10, 10), CRect(5, 5, 20, 20), CRect(5, 5, 10, 10), CRect(0, 0, 20, 20), TRUE},
        {CRect(0, 0, 10, 10), CRect(10, 0, 20, 10), CRect(0, 0, 0, 0), CRect(0, 0, 20, 10), FALSE},
        {CRect(0, 0, 10, 10), CRect(), CRect(0, 0, 0, 0), CRect(0, 0, 10, 10), FALSE},
        {CRect(-5, -5, 5, 5), CRect(-1, -2, 1, 2), CRect(-1, -2, 1, 2), CRect(-5, -5, 5, 5), TRUE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.a.left << "," << row.a.top << " & " << row.b.left);
        CRect r;
        EXPECT_EQ(r.IntersectRect(row.a, row.b), row.intersects);
        EXPECT_TRUE(SameRect(row.both, r));
        EXPECT_TRUE(SameRect(row.both, row.a & row.b));
        // UnionRect returns true in each row because at least one of the two rectangles has an
        // area.
        EXPECT_TRUE(r.UnionRect(row.a, row.b));
        EXPECT_TRUE(SameRect(row.either, r));
        EXPECT_TRUE(SameRect(row.either, row.a | row.b));
        CRect c = row.a;
        c &= row.b;
        EXPECT_TRUE(SameRect(row.both, c));
        // c holds the intersection by now, so it is reloaded before the union is tried.
        c = row.a;
        c |= row.b;
        EXPECT_TRUE(SameRect(row.either, c));
    }
    CRect rest;
    // A rectangle can be cut just where the remainder is still a rectangle: the cut spans the full
    // width and takes the top 4 rows, leaving 4 to 10.
    EXPECT_TRUE(rest.SubtractRect(CRect(0, 0, 10, 10), CRect(0, 0, 10, 4)));
    EXPECT_TRUE(SameRect(CRect(0, 4, 10, 10), rest));
}

TEST(Geometry, RectMembers)
{
    CRect r(10, 20, 50, 80);
    EXPECT_EQ(r.Width(), 40);
    EXPECT_EQ(r.Height(), 60);
    EXPECT_TRUE(r.Size() == CSize(40, 60));
    // The centre is (10 + 50) / 2 = 30 and (20 + 80) / 2 = 50.
    EXPECT_TRUE(r.CenterPoint() == CPoint(30, 50));
    EXPECT_TRUE(r.TopLeft() == CPoint(10, 20));
    EXPECT_TRUE(r.BottomRight() == CPoint(50, 80));
    // TopLeft and BottomRight return references into the rectangle, so writing through them moves
    // its edges. Setting x alone leaves the bottom at 80.
    r.TopLeft() = CPoint(0, 0);
    r.BottomRight().x = 5;
    EXPECT_TRUE(SameRect(CRect(0, 0, 5, 80), r));

    // Right and bottom edges are outside.
    CRect box(0, 0, 10, 10);
    EXPECT_TRUE(box.PtInRect(CPoint(0, 0)));
    EXPECT_TRUE(box.PtInRect(CPoint(9, 9)));
    EXPECT_FALSE(box.PtInRect(CPoint(10, 5)));
    EXPECT_FALSE(box.PtInRect(CPoint(5, 10)));

    // Empty means no area, null means all four coordinates are zero: a rectangle of zero width at
    // x = 5 is empty but not null.
    EXPECT_TRUE(CRect(5, 5, 5, 9).IsRectEmpty());
    EXPECT_FALSE(CRect(5, 5, 5, 9).IsRectNull());
    EXPECT_TRUE(CRect().IsRectNull());
    // The cast picks the constructor that takes a pointer; a null pointer gives the zero
    // rectangle.
    EXPECT_TRUE(CRect((LPCRECT)NULL).IsRectNull());
    // A right edge left of the left edge also counts as empty.
    EXPECT_TRUE(CRect(9, 0, 1, 5).IsRectEmpty());

    CRect n(10, 20, 0, 5);
    // Each reversed pair is swapped on its own: 10 and 0 become 0 and 10, 20 and 5 become 5 and
    // 20.
    n.NormalizeRect();
    EXPECT_TRUE(SameRect(CRect(0, 5, 10, 20), n));

    CRect g(10, 10, 20, 20);
    // The amounts apply to both sides, so the width grows by 4: 10 - 2 = 8 and 20 + 2 = 22.
    g.InflateRect(2, 3);
    EXPECT_TRUE(SameRect(CRect(8, 7, 22, 23), g));
    g.DeflateRect(2, 3);
    EXPECT_TRUE(SameRect(CRect(10, 10, 20, 20), g));
    // Four amounts move the edges separately, in the order left, top, right, bottom.
    g.InflateRect(1, 2, 3, 4);
    EXPECT_TRUE(SameRect(CRect(9, 8, 23, 24), g));
    // Here the rectangle is a set of four margins, not a position.
    g.DeflateRect(CRect(1, 2, 3, 4));
    EXPECT_TRUE(SameRect(CRect(10, 10, 20, 20), g));
    g.OffsetRect(-10, 5);
    EXPECT_TRUE(SameRect(CRect(0, 15, 10, 25), g));
    // Both operators shift the whole rectangle; together they move it by -1 in each direction.
    g += CPoint(1, 1);
    g -= CSize(2, 2);
    EXPECT_TRUE(SameRect(CRect(-1, 14, 9, 24), g));
    EXPECT_TRUE(SameRect(CRect(0, 15, 10, 25), g + CPoint(1, 1)));
    // Adding a rectangle inflates by its four values, so left and top move outward by 1 while
    // right and bottom stay.
    EXPECT_TRUE(SameRect(CRect(-2, 13, 9, 24), g + CRect(1, 1, 0, 0)));
    // The binary operators above returned new rectangles and left g as it was.
    EXPECT_TRUE(g == CRect(-1, 14, 9, 24));
    EXPECT_TRUE(g != CRect(-1, 14, 9, 25));
    EXPECT_TRUE(g.EqualRect(CRect(-1, 14, 9, 24)));

    g.SetRect(1, 2, 3, 4);
    RECT raw;
    ::CopyRect(&raw, g);  // converts to LPCRECT
    EXPECT_TRUE(SameRect(CRect(1, 2, 3, 4), raw));
    g.SetRectEmpty();
    EXPECT_TRUE(g.IsRectNull());
    g.CopyRect(&raw);
    EXPECT_TRUE(SameRect(raw, g));
    ::SetRect(g, 7, 7, 8, 8);  // converts to LPRECT
    EXPECT_TRUE(SameRect(CRect(7, 7, 8, 8), g));
}

TEST(Geometry, PointAndSize)
{
    // A packed mouse position carries signed 16-bit coordinates.
    CPoint packed((DWORD)MAKELONG(-5, 300));
    // The low word must be sign-extended; read as unsigned it would give 65531.
    EXPECT_EQ(packed.x, -5);
    EXPECT_EQ(packed.y, 300);
    CPoint p(3, 4);
    p.Offset(1, 1);
    p += CSize(10, 10);
    EXPECT_TRUE(p == CPoint(14, 15));
    // The difference of two points is a size, while a point plus a size is a point again.
    CSize d = p - CPoint(4, 5);
    EXPECT_TRUE(d == CSize(10, 10));
    EXPECT_TRUE(p + CSize(1, 1) == CPoint(15, 16));
    EXPECT_TRUE(-p == CPoint(-14, -15));
    CSize s(2, 3);
    s += CSize(1, 1);
    EXPECT_TRUE(s == CSize(3, 4));
    EXPECT_TRUE(s - CSize(3, 4) == CSize(0, 0));
    EXPECT_TRUE(s != CSize(0, 4));
    // The second argument is an extent, not a corner: right is 1 + 3 = 4 and bottom is 2 + 4 = 6.
    EXPECT_TRUE(CRect(CPoint(1, 2), CSize(3, 4)) == CRect(1, 2, 4, 6));
    // The classes may add no data and no virtual functions, because they are handed to Windows
    // calls in place of the plain structures.
    EXPECT_TRUE(sizeof(CRect) == sizeof(RECT) && sizeof(CPoint) == sizeof(POINT)
                && sizeof(CSize) == sizeof(SIZE));
}
