// The tooltip mark-up's two passes on a canvas with fixed metrics: 7 pixels a character (9 in
// bold), 16 high, average width 7 (tab stops every 28 pixels). Icon 5 is 32 x 32, bitmap 7 is
// 20 x 10, image-list entry 1 is 12 x 12; nothing else loads.
#include <gtest/gtest.h>

#include <stdarg.h>
#include <stdio.h>
#include <string>
#include <vector>

#include "ODTipMarkup.h"

namespace {

class FakeCanvas : public ODTipCanvas
{
public:
    void GetBaseMetrics(int* height, int* ave, LONG* weight) override
    {
        *height = 16;
        *ave = 7;
        *weight = 400;
    }
    void SelectFont(const ODTipFontStyle& s) override
    {
        style = s;
        // The heaviest weight is kept apart because the style is back at 400 by the end of a text
        // whose bold was closed.
        if (s.weight > maxWeight)
            maxWeight = s.weight;
        selects++;
    }
    void RestoreFont() override { restores++; }
    SIZE TextExtent(const char* t, int n) override
    {
        // Only the weight changes a width: "<b>ab</b>c" measures 2 * 9 + 7 = 25.
        SIZE s = {n * (style.weight > 400 ? 9 : 7), 16};
        return s;
    }
    // The run is given by pointer and length, so exactly n characters are copied before they are
    // formatted as a terminated string.
    void DrawText(int x, int y, const char* t, int n) override { Log("T%d,%d:%s", x, y, std::string(t, n).c_str()); }
    void SetTextColor(COLORREF c) override { Log("C%06X", (unsigned)c); }
    void SetBackground(BOOL opaque, COLORREF c) override { Log("B%d:%06X", opaque, (unsigned)c); }
    void DrawRule(int x0, int x1, int y) override { Log("R%d-%d,%d", x0, x1, y); }
    SIZE ImageSize(const ODTipImageRef& img) override
    {
        // An unknown image stays 0 x 0 even when the mark-up gives a size: cx and cy replace only
        // a size that is already non-zero.
        SIZE s = {0, 0};
        if (img.kind == ODTIP_ICON && img.id == 5)
            s.cx = s.cy = 32;
        else if (img.kind == ODTIP_BMP && img.id == 7)
            s.cx = 20, s.cy = 10;
        else if (img.kind == ODTIP_ILST && img.id == 1)
            s.cx = s.cy = 12;
        if (s.cx && img.cx)
            s.cx = img.cx;
        if (s.cy && img.cy)
            s.cy = img.cy;
        return s;
    }
    void DrawImage(const ODTipImageRef& img, int x, int y, SIZE s) override
    {
        // The id runs straight into the six colour digits unless an "m" for the mask parts them:
        // "I2#5FF00FF@17,20:32x32" is kind 2, id 5, colour FF00FF.
        Log("I%d#%u%s%06X@%d,%d:%dx%d", img.kind, img.id, img.mask ? "m" : "", (unsigned)img.maskColor, x, y,
            (int)s.cx, (int)s.cy);
    }

    // The implicit object counts as the first argument, hence format 2 and variadic arguments from
    // 3.
    void Log(const char* fmt, ...) __attribute__((format(printf, 2, 3)))
    {
        char buf[128];
        va_list ap;
        va_start(ap, fmt);
        vsnprintf(buf, sizeof buf, fmt, ap);
        va_end(ap);
        if (!log.empty())
            log += ' ';
        log += buf;
    }

    ODTipFontStyle style = {400, FALSE, FALSE, FALSE};
    LONG maxWeight = 0;
    int selects = 0, restores = 0;
    std::string log;
};

COLORREF* Colors()
{
    // Static, so the returned pointer outlives the call; the entries are written again at each
    // call.
    static COLORREF c[ODTIP_COLORS];
    static const COLORREF base[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
                                      0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xC0C0C0, 0xFFFFFF};
    for (int i = 0; i < 16; i++)
        c[i] = base[i];
    // Entry 16 becomes 001000 and entry 17 becomes 001100, the values that the drawing log shows
    // for a bare ct and a bare cb.
    for (int i = 16; i < ODTIP_COLORS; i++)
        c[i] = 0x100 * (COLORREF)i;  // recognisable entries 16..24
    return c;
}

// No records give "", while one record of zero gives "0", so the two cases stay distinct.
std::string Join(const std::vector<UINT>& v)
{
    std::string s;
    for (size_t i = 0; i < v.size(); i++)
        s += (i ? "," : "") + std::to_string(v[i]);
    return s;
}

// The corner is away from the origin, so a position taken for a size shows up in the results.
RECT Area(int width)
{
    RECT r = {10, 20, 10 + width, 500};
    return r;
}

TEST(TipMarkup, MeasuredSizesAndLines)
{
    // Tabs go to multiples of 28: "ab\tx" moves from 14 to 28, then adds 7. A br count multiplies
    // the advance but not the recorded height: "a<br=2>b" is 2 * 16 + 16 = 48 high with records
    // 16,16. A percent rule is measured against the widest line, so 50% of 70 records 35. Unknown
    // tags and images that do not load take no room, and a "<" at the very end is plain text.
    struct Case { const char* text; int cx, cy; const char* widths; const char* heights; } cases[] = {
        {"", 0, 0, "", ""},
        {"abc", 21, 16, "21", "16"},
        {"a<<b", 21, 16, "21", "16"},
        {"ab<", 21, 16, "21", "16"},
        {"a\r\nb", 7, 32, "7,7", "16,16"},
        {"a<br=2>b", 7, 48, "7,7", "16,16"},
        {"a<br=0>b", 7, 32, "7,7", "16,16"},
        {"a<BR>", 7, 32, "7,0", "16,16"},
        {"<b>ab</b>c", 25, 16, "25", "16"},
        {"a<B>b", 16, 16, "16", "16"},
        {"<t>x", 35, 16, "35", "16"},
        {"ab\tx", 35, 16, "35", "16"},
        {"<t=2>x", 63, 16, "63", "16"},
        {"<hr>", 100, 16, "100", "16"},
        {"<hr=0x10>", 16, 16, "16", "16"},
        {"abcdefghij<br><hr=50%>", 70, 32, "70,35", "16,16"},
        {"<icon=5>a", 39, 32, "39", "32"},
        {"<icon=5 cx=16 cy=16>", 16, 16, "16", "16"},
        {"<icon=0>a", 7, 16, "7", "16"},
        {"<icon>a", 7, 16, "7", "16"},
        {"<img=none>a", 7, 16, "7", "16"},
        {"<ilst=1>a<ilst=2>", 19, 16, "19", "16"},
        {"<bmp=7 mask=0xFF>", 20, 16, "20", "16"},
        {"<foo=1>a<>b", 14, 16, "14", "16"},
        {"<ct=0xFF>a</ct><cti=30>b<cb>c</cb>", 21, 16, "21", "16"},
        {"<b\n>x", 9, 16, "9", "16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FakeCanvas canvas;
        // The stale 99 must be gone after measuring, even for the empty text, which expects no
        // records at all.
        std::vector<UINT> w = {99}, h = {99};
        SIZE out;
        LayoutTipMarkup(&out, &canvas, Area(200), c.text, TRUE, &w, &h, Colors());
        EXPECT_EQ(out.cx, c.cx);
        EXPECT_EQ(out.cy, c.cy);
        EXPECT_EQ(Join(w), c.widths);
        EXPECT_EQ(Join(h), c.heights);
        // Empty text returns without a font restore; other text restores exactly once.
        EXPECT_EQ(canvas.restores, *c.text ? 1 : 0);
    }
}

std::string Repeat(const std::string& piece, int n)
{
    std::string s;
    for (int i = 0; i < n; i++)
        s += piece;
    return s;
}

// Numbers of the mark-up are cut to a bound before they are summed, and a pen position stops
// at 2^24 pixels however long the text: none of these may overflow (the host build traps it).
TEST(TipMarkup, HugeNumbersAreBounded)
{
    // Two rules cut to 32767 add up to 65534. 600 such rules would reach 19660200, so the pen
    // stops at 16777216, and less the left corner of 10 that leaves 16777206. Percents work on the
    // widest line of 7: 1000% is 70, and with the letter the record is 77.
    struct Case { std::string text; int cx, cy; const char* widths; } cases[] = {
        {"<hr=2000000000><hr=2000000000>", 65534, 16, "65534"},
        {"<hr=-1>", 32767, 16, "32767"},
        {"<hr=0x7FFFFFFF>", 32767, 16, "32767"},
        {"<br=4294967295>", 0, 16 * 1000 + 16, "0,0"},
        {"<t=99999>", 28 * 1000, 16, "28000"},
        // A percent counts up to 1000 a rule and a line; the rule does not widen the block.
        {"a<hr=4294967295%>", 7, 16, "77"},
        {"a<hr=600%><hr=600%>", 7, 16, "77"},
        // The area's corner is (10, 20).
        {Repeat("<hr=32767>", 600), (1 << 24) - 10, 16, "16777206"},
        {Repeat("<t=1000>", 700), (1 << 24) - 10, 16, "16777206"},
        {Repeat("<bmp=7 cy=2000000000><br=1000>", 3), 20, (1 << 24) - 20, "20,20,20,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        FakeCanvas canvas;
        std::vector<UINT> w, h;
        SIZE measured, drawn;
        LayoutTipMarkup(&measured, &canvas, Area(200), c.text, TRUE, &w, &h, Colors());
        EXPECT_EQ(measured.cx, c.cx);
        EXPECT_EQ(measured.cy, c.cy);
        EXPECT_EQ(Join(w), c.widths);
        // Drawing reads the records the measuring pass left in w and h, and its height has to
        // agree even where the bounds cut in.
        LayoutTipMarkup(&drawn, &canvas, Area(200), c.text, FALSE, &w, &h, Colors());
        EXPECT_EQ(drawn.cy, measured.cy);
    }
}

// The second <b> does not double 800 again, and a single </b> returns to 400. RestoreFont leaves
// the style alone here, so the final 400 comes from a SelectFont call.
TEST(TipMarkup, BoldIsTwiceTheBaseWeightAtMost)
{
    FakeCanvas canvas;
    std::vector<UINT> w, h;
    SIZE out;
    LayoutTipMarkup(&out, &canvas, Area(200), "<b><b>a</b>", TRUE, &w, &h, Colors());
    EXPECT_EQ(canvas.maxWeight, 800);
    EXPECT_EQ(canvas.style.weight, 400);
}

// Alignment and line bottoms need the measured records, so measuring comes first; clearing the log
// then leaves only what drawing adds.
std::string DrawAfterMeasure(const char* text, int width = 200)
{
    FakeCanvas canvas;
    std::vector<UINT> w, h;
    SIZE measured, drawn;
    LayoutTipMarkup(&measured, &canvas, Area(width), text, TRUE, &w, &h, Colors());
    canvas.log.clear();
    LayoutTipMarkup(&drawn, &canvas, Area(width), text, FALSE, &w, &h, Colors());
    EXPECT_EQ(drawn.cy, measured.cy) << text;
    return canvas.log;
}

TEST(TipMarkup, DrawingPass)
{
    struct Case { const char* text; const char* log; } cases[] = {
        {"ab\ncd", "T10,20:ab T10,36:cd"},
        // Text and icons sit on the line's bottom; image-list images at its top.
        {"a<icon=5>b", "T10,36:a I2#5FF00FF@17,20:32x32 T49,36:b"},
        {"<ilst=1><icon=5>", "I1#1FF00FF@10,20:12x12 I2#5FF00FF@22,20:32x32"},
        {"<bmp=7 mask=0xFF>", "I3#7m0000FF@10,26:20x10"},
        {"<al_c>ab\n<al_r>c", "T103,20:ab T203,36:c"},
        // An alignment after the line's first run acts from the next line on.
        {"a<al_c>b\nc", "T10,20:a T17,20:b T106,36:c"},
        {"<hr=50%>", "R10-110,28"},
        // The line's percents stop at 1000 when drawn as when measured.
        {"<hr=600%><hr=600%>", "R10-1210,28 R1210-2010,28"},
        {"x<hr=20>", "T10,20:x R17-37,28"},
        {"<ct>a</ct><ct=0x123>b<cti=3>c<cti=30>d", "C001000 T10,20:a C001000 C000123 T17,20:b C808000 T24,20:c T31,20:d"},
        {"<cb>a</cb><cbi=1>b</cbi>", "B1:001100 T10,20:a B0:001100 B1:800000 T17,20:b B0:001100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DrawAfterMeasure(c.text), c.log);
    }
}

// With no recorded width a line counts as 0 wide, so right alignment starts the text at the edge,
// 10 + 200. Each line advances by 16: "b" is at 36 and br=3 puts "c" at 36 + 48 = 84. Drawing adds
// no records of its own.
TEST(TipMarkup, DrawingWithoutRecordsUsesTheFontHeight)
{
    FakeCanvas canvas;
    std::vector<UINT> w, h;  // no measuring pass ran
    SIZE out;
    LayoutTipMarkup(&out, &canvas, Area(200), "<al_r>a\nb<br=3>c", FALSE, &w, &h, Colors());
    EXPECT_EQ(canvas.log, "T210,20:a T210,36:b T210,84:c");
    EXPECT_EQ(out.cy, 16 * 5);
    EXPECT_TRUE(w.empty());
}

// Halves round away from zero, 3.5 to 4 and -3.5 to -4, and a zero divisor yields -1.
TEST(TipMarkup, MulDivRounds)
{
    EXPECT_EQ(TipMulDiv(200, 50, 100), 100);
    EXPECT_EQ(TipMulDiv(7, 1, 2), 4);
    EXPECT_EQ(TipMulDiv(-7, 1, 2), -4);
    EXPECT_EQ(TipMulDiv(5, 5, 0), -1);
}

}  // namespace
