// Rotation: the exact quarter and half turns, the sheared rows and columns, and free
// rotation of a marked picture, whose mark must land where turning about the centre puts it.
#include <gtest/gtest.h>

#include <math.h>

#include "SurfaceTestUtil.h"

namespace
{
const WORD A = 1, B = 2, C = 3, D = 4, E = 5, F = 6;

TEST(Rotate, QuarterAndHalfTurnsAreExact)
{
    // a b c
    // d e f
    const Image565 src = Grid565(3, 2, {A, B, C, D, E, F});
    struct Case { const char* what; int turn; Image565 expected; };
    const Case cases[] = {
        {"90: anticlockwise", 90, Grid565(2, 3, {C, F, B, E, A, D})},
        {"270: clockwise", 270, Grid565(2, 3, {D, A, E, B, F, C})},
        {"180", 180, Grid565(3, 2, {F, E, D, C, B, A})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSurface16 s, d;
        Fill(s, src);
        Fill(d, Image565(c.expected.width, c.expected.height, 0x7777));
        BOOL ok = c.turn == 90    ? d.BltRotate90(&s, NULL, 0, 0)
                  : c.turn == 270 ? d.BltRotate270(&s, NULL, 0, 0)
                                  : d.BltRotate180(&s, NULL, 0, 0);
        EXPECT_TRUE(ok);
        EXPECT_SAME_IMAGE(c.expected, Read(d));
        // BltRotate by the same angle (and by it plus or minus whole turns) is the same turn.
        for (double degrees : {(double)c.turn, c.turn + 360.0, c.turn - 720.0}) {
            SCOPED_TRACE(degrees);
            Fill(d, Image565(c.expected.width, c.expected.height, 0x7777));
            EXPECT_TRUE(d.BltRotate(degrees, &s, NULL, 0, 0, RGB(0, 0, 0)));
            EXPECT_SAME_IMAGE(c.expected, Read(d));
        }
    }
}

TEST(Rotate, TurnsOfAPartCutByTheDestination)
{
    const Image565 src = Numbered(6, 5);
    RECT part = {1, 1, 5, 4};  // 4 x 3
    struct Case { int turn, x, y; };
    const Case cases[] = {{90, 0, 0}, {90, -1, 2}, {270, 2, -2}, {180, -2, 1}, {180, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.turn << " at " << c.x << "," << c.y);
        CSurface16 s, d;
        Fill(s, src);
        Fill(d, Image565(5, 5, 0x7777));
        Image565 expected(5, 5, 0x7777);
        const int boxW = c.turn == 180 ? 4 : 3, boxH = c.turn == 180 ? 3 : 4;
        for (int k = 0; k < boxH; k++)
            for (int i = 0; i < boxW; i++) {
                int dx = c.x + i, dy = c.y + k;
                if (dx < 0 || dy < 0 || dx >= 5 || dy >= 5)
                    continue;
                int sx = c.turn == 90 ? part.right - 1 - k : c.turn == 270 ? part.left + k : part.right - 1 - i;
                int sy = c.turn == 90 ? part.top + i : c.turn == 270 ? part.bottom - 1 - i : part.bottom - 1 - k;
                expected.at(dx, dy) = src.at(sx, sy);
            }
        BOOL ok = c.turn == 90    ? d.BltRotate90(&s, &part, c.x, c.y)
                  : c.turn == 270 ? d.BltRotate270(&s, &part, c.x, c.y)
                                  : d.BltRotate180(&s, &part, c.x, c.y);
        EXPECT_TRUE(ok);
        EXPECT_SAME_IMAGE(expected, Read(d));
    }
}

TEST(Rotate, SkewRowCarriesAndFillsTheBackground)
{
    struct Case { const char* what; std::vector<WORD> src; int offset; double weight; WORD bg;
                  std::vector<WORD> expected; };
    const Case cases[] = {
        // 20 keeps 10 and gives 10 on; 10 keeps 5 plus the 10 it got, gives 5 on.
        {"half steps", {B5(20), B5(10)}, 1, 0.5, 0, {0, B5(10), B5(15), B5(5), 0}},
        {"negative offset", {B5(20), B5(10)}, -1, 0.5, 0, {B5(15), B5(5), 0, 0, 0}},
        {"every field", {0xFFFF}, 0, 0.25, 0, {(WORD)(R5(24) | G6(48) | B5(24)),
                                               (WORD)(R5(7) | G6(15) | B5(7)), 0, 0, 0}},
        {"offset past the end", {B5(20), B5(10)}, 4, 0.5, B5(1), {B5(1), B5(1), B5(1), B5(1), B5(11)}},
        {"background carried into the first pixel", {B5(8)}, 0, 0.25, B5(3),
         {B5(9), B5(2), B5(3), B5(3), B5(3)}},
        {"no weight", {G6(7), G6(9)}, 2, 0.0, B5(2),
         {B5(2), B5(2), (WORD)(G6(7) | B5(2)), G6(9), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<WORD> row(5, 0x7777);
        CSurface16::SkewRow565(row.data(), c.src.data(), 5, (int)c.src.size(), c.offset, c.weight,
                               c.bg);
        EXPECT_SAME_IMAGE(Row(c.expected), Row(row));
        // The same along a column of a buffer three pixels wide.
        std::vector<WORD> column(15, 0x7777), source(3 * c.src.size(), 0x5555);
        for (size_t i = 0; i < c.src.size(); i++)
            source[i * 3 + 1] = c.src[i];
        CSurface16::SkewColumn565(column.data() + 1, source.data() + 1, 5, (int)c.src.size(),
                                  c.offset, c.weight, c.bg, 3, 3);
        for (int i = 0; i < 5; i++) {
            row[i] = column[i * 3 + 1];
            EXPECT_EQ(column[i * 3], 0x7777);
        }
        EXPECT_SAME_IMAGE(Row(c.expected), Row(row));
    }
}

// A picture of 30 x 20 grey pixels with a white 3 x 3 mark, its centre at (mx, my).
const int kW = 30, kH = 20;
const WORD kGrey = (WORD)(R5(8) | G6(16) | B5(8));

void MakeMarked(CSurface16& s, int mx, int my)
{
    Image565 image(kW, kH, kGrey);
    for (int k = -1; k <= 1; k++)
        for (int i = -1; i <= 1; i++)
            image.at(mx + i, my + k) = 0xFFFF;
    Fill(s, image);
}

// Centre of the mark: the brightness above grey, weighted, over the whole surface.
bool MarkCentre(const CSurface16& s, double* x, double* y)
{
    double sum = 0, sx = 0, sy = 0;
    for (int k = 0; k < s.GetHeight(); k++)
        for (int i = 0; i < s.GetWidth(); i++) {
            int green = (s.GetRow(k)[i] >> 5) & 63;
            if (green > 16) {
                sum += green - 16;
                sx += (green - 16) * (i + 0.5);
                sy += (green - 16) * (k + 0.5);
            }
        }
    if (sum == 0)
        return false;
    *x = sx / sum;
    *y = sy / sum;
    return true;
}

// The box a rotation fills: every pixel that is not the destination's fill.
bool Box(const CSurface16& s, WORD fill, RECT* box)
{
    *box = RECT{s.GetWidth(), s.GetHeight(), 0, 0};
    for (int k = 0; k < s.GetHeight(); k++)
        for (int i = 0; i < s.GetWidth(); i++)
            if (s.GetRow(k)[i] != fill) {
                box->left = i < box->left ? i : box->left;
                box->top = k < box->top ? k : box->top;
                box->right = i + 1 > box->right ? i + 1 : box->right;
                box->bottom = k + 1 > box->bottom ? k + 1 : box->bottom;
            }
    return box->left < box->right;
}

TEST(Rotate, FreeRotationPutsTheMarkWhereTheTurnDoes)
{
    const double angles[] = {10, 30, 45, 46, 80, 100, 135, 136, 200, 225, 260, 300, 315, 316,
                             350, -10, -30, -100, -200, 390, 725.5, 1000};
    const WORD kFill = (WORD)(R5(3) | B5(3));  // no green: the mark is found by its green
    const int mx = 22, my = 5;  // right of and above the centre (15, 10)
    for (double degrees : angles) {
        SCOPED_TRACE(testing::Message() << degrees << " degrees");
        CSurface16 s, d;
        MakeMarked(s, mx, my);
        Fill(d, Image565(60, 60, kFill));
        ASSERT_TRUE(d.BltRotate(degrees, &s, NULL, 7, 9, RGB(0, 0, 0)));
        RECT box;
        ASSERT_TRUE(Box(d, kFill, &box));
        // The box starts at the given position; its corners lie outside the turned picture.
        EXPECT_EQ(box.left, 7);
        EXPECT_EQ(box.top, 9);
        EXPECT_EQ(d.GetPixel16(box.left, box.top), 0);
        EXPECT_EQ(d.GetPixel16(box.right - 1, box.bottom - 1), 0);
        // The box holds the turned picture: about w|cos| + h|sin| by h|cos| + w|sin|.
        const double rad = degrees * 3.14159265358979323846 / 180, c = fabs(cos(rad)), sn = fabs(sin(rad));
        EXPECT_NEAR(box.right - box.left, kW * c + kH * sn, 2.0);
        EXPECT_NEAR(box.bottom - box.top, kH * c + kW * sn, 2.0);
        // Anticlockwise on screen (y down) about the centres of picture and box.
        const double dx = mx + 0.5 - kW / 2.0, dy = my + 0.5 - kH / 2.0;
        const double ex = (box.left + box.right) / 2.0 + dx * cos(rad) + dy * sin(rad);
        const double ey = (box.top + box.bottom) / 2.0 - dx * sin(rad) + dy * cos(rad);
        double gx, gy;
        ASSERT_TRUE(MarkCentre(d, &gx, &gy));
        EXPECT_NEAR(gx, ex, 1.5);
        EXPECT_NEAR(gy, ey, 1.5);
    }
}

TEST(Rotate, AngleNormalisation)
{
    CSurface16 s;
    MakeMarked(s, 20, 12);
    auto rotate = [&](double degrees, bool shearOnly) {
        CSurface16 d;
        Fill(d, Image565(50, 50, 0x1234));
        EXPECT_TRUE(shearOnly ? d.BltRotateShear(degrees, &s, NULL, 3, 4, RGB(0, 0, 0))
                              : d.BltRotate(degrees, &s, NULL, 3, 4, RGB(0, 0, 0)));
        return Read(d);
    };
    // -30 is 330 (and so are 690 and -390), sheared directly.
    for (double degrees : {-30.0, 690.0, -390.0}) {
        SCOPED_TRACE(degrees);
        EXPECT_SAME_IMAGE(rotate(330, true), rotate(degrees, false));
    }
    EXPECT_SAME_IMAGE(rotate(30, true), rotate(-330, false));
    // The shear by 330 is the shear by -30, but for the rounding of sin and cos of the two
    // angles in radians, which can move a carry: no field more than two steps apart.
    Image565 a = rotate(330, true), b = rotate(-30, true);
    int worst = 0;
    for (size_t i = 0; i < a.pixels.size(); i++)
        for (auto field : {std::make_pair(0, 31), std::make_pair(5, 63), std::make_pair(11, 31)}) {
            int d = abs(((a.pixels[i] >> field.first) & field.second) -
                        ((b.pixels[i] >> field.first) & field.second));
            worst = d > worst ? d : worst;
        }
    EXPECT_LE(worst, 2);
    // 0, 360 and -360 are a plain copy at the position.
    CSurface16 copy;
    Fill(copy, Image565(50, 50, 0x1234));
    copy.Blt(&s, NULL, 3, 4);
    for (double degrees : {0.0, 360.0, -360.0, 3600.0}) {
        SCOPED_TRACE(degrees);
        EXPECT_SAME_IMAGE(Read(copy), rotate(degrees, false));
    }
    // Angles without a value are refused and draw nothing.
    CSurface16 d;
    Fill(d, Image565(50, 50, 0x1234));
    EXPECT_FALSE(d.BltRotate(NAN, &s, NULL, 0, 0, 0));
    EXPECT_FALSE(d.BltRotate(INFINITY, &s, NULL, 0, 0, 0));
    EXPECT_FALSE(d.BltRotateShear(-INFINITY, &s, NULL, 0, 0, 0));
    EXPECT_SAME_IMAGE(Image565(50, 50, 0x1234), Read(d));
    // A huge angle is reduced at once.
    EXPECT_TRUE(d.BltRotate(1e300, &s, NULL, 0, 0, 0));
}

TEST(Rotate, BoxBeyondTheDestinationWritesOnlyTheInside)
{
    CSurface16 s, whole, part;
    MakeMarked(s, 8, 8);
    Fill(whole, Image565(60, 60, 0x1234));
    Fill(part, Image565(12, 10, 0x1234));
    for (double degrees : {33.0, -140.0}) {
        SCOPED_TRACE(degrees);
        ASSERT_TRUE(whole.BltRotate(degrees, &s, NULL, 0, 0, RGB(0, 0, 0)));
        ASSERT_TRUE(part.BltRotate(degrees, &s, NULL, -5, -3, RGB(0, 0, 0)));
        Image565 expected(12, 10);
        for (int k = 0; k < 10; k++)
            for (int i = 0; i < 12; i++)
                expected.at(i, k) = whole.GetRow(k + 3)[i + 5];
        EXPECT_SAME_IMAGE(expected, Read(part));
        // Entirely outside: TRUE, nothing written.
        CSurface16 away;
        Fill(away, Image565(4, 4, 0x1234));
        EXPECT_TRUE(away.BltRotate(degrees, &s, NULL, 100, -100, 0));
        EXPECT_SAME_IMAGE(Image565(4, 4, 0x1234), Read(away));
    }
}

TEST(Rotate, MissingPixelsAreRefused)
{
    CSurface16 s, d, empty;
    Fill(s, Image565(4, 4, 1));
    Fill(d, Image565(4, 4, 1));
    EXPECT_FALSE(d.BltRotate(10, NULL, NULL, 0, 0, 0));
    EXPECT_FALSE(d.BltRotate(100, &empty, NULL, 0, 0, 0));
    EXPECT_FALSE(empty.BltRotate(10, &s, NULL, 0, 0, 0));
    EXPECT_FALSE(d.BltRotate90(NULL, NULL, 0, 0));
    EXPECT_FALSE(empty.BltRotate180(&s, NULL, 0, 0));
    EXPECT_FALSE(d.BltRotate270(&empty, NULL, 0, 0));
    RECT outside = {10, 10, 12, 12};
    EXPECT_TRUE(d.BltRotate(30, &s, &outside, 0, 0, 0));
    EXPECT_SAME_IMAGE(Image565(4, 4, 1), Read(d));
}
} // namespace
