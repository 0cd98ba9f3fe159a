// The text mover's mark-up and plain lines, read into a recording sink and written back as a
// short description per row: [gap align speed wrap] then each cell.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string>
#include <vector>

#include "ODTxtMovText.h"

namespace {

class Recorder : public ODTxtMovSink
{
public:
    int AddParsedRow(const ODTxtMovRowAttrs& row) override
    {
        char buf[96];
        snprintf(buf, sizeof buf, "%s[%d %d %g %d]", out.empty() ? "" : " | ", row.gap, row.align, row.speed,
                 row.wrapExtra);
        out += buf;
        return rows++;
    }
    void AddParsedCell(int row, const ODTxtMovCellAttrs& c) override
    {
        EXPECT_EQ(row, rows - 1);
        out += " \"" + c.text + "\"";
        if (!c.link.empty())
            out += "->" + c.link;
        if (!c.tooltip.empty())
            out += " tip=" + c.tooltip;
        if (c.gap)
            out += " gap=" + std::to_string(c.gap);
        char buf[64];
        if (c.textColor != ODTXTMOV_NOCOLOR || c.hoverColor != ODTXTMOV_NOCOLOR || c.visitedColor != ODTXTMOV_NOCOLOR) {
            snprintf(buf, sizeof buf, " col=%X/%X/%X", (unsigned)c.textColor, (unsigned)c.hoverColor,
                     (unsigned)c.visitedColor);
            out += buf;
        }
    }
    std::string out;
    int rows = 0;
};

std::string Parse(const char* text, int gap = 0, int align = 0)
{
    Recorder r;
    int n = ParseTxtMovMarkup(text, &r, gap, align);
    EXPECT_EQ(n, r.rows) << text;
    return r.out;
}

TEST(TxtMovMarkup, RowsCellsAndAttributes)
{
    struct Case { const char* text; const char* expected; } cases[] = {
        {"<TR><TD>a</TD><TD Pos=3>b</TD></TR>", "[0 0 0 0] \"a\" \"b\" gap=3"},
        // Without a Pos of its own the gap is read from MovingPos.
        {"<TR Align=CENTER MovingPos=1.5><TD>x</TD></TR>", "[1 1 1.5 0] \"x\""},
        // Align values are compared without case, tag names with it.
        {"<TR Align=right><TD>x</TD></TR>", "[0 2 0 0] \"x\""},
        {"<TR Align=middle><TD>x</TD></TR>", "[0 0 0 0] \"x\""},
        {"<tr><td>x</td></tr>", "[0 0 0 0] \"<tr><td>x</td></tr>\""},
        // Pos is found inside MovingPos when that comes first.
        {"<TR MovingPos=2.7 Pos=9><TD>x</TD></TR>", "[2 0 2.7 0] \"x\""},
        {"<TR Pos=9 MovingPos=2.7><TD>x</TD></TR>", "[9 0 2.7 0] \"x\""},
        {"<TR Pos = 4 MaxOffset=30><TD>x</TD></TR>", "[4 0 0 30] \"x\""},
        {"<TR Pos=><TD>x</TD></TR>", "[0 0 0 0] \"x\""},
        {"<TR><TD href=http://a.b/c ToolTip=hello>go</TD></TR>", "[0 0 0 0] \"go\"->http://a.b/c tip=hello"},
        {"<TR><TD TextColor=255,0,0>r</TD></TR>", "[0 0 0 0] \"r\" col=FF/FFFFFFFF/FFFFFFFF"},
        {"<TR><TD TextColor=255,0 FocusColor=1,2,3 VisitedColor=256,257,-1>r</TD></TR>",
         "[0 0 0 0] \"r\" col=FFFFFFFF/30201/FF0100"},
        {"<TR><TD TextColor=1,2,3,4>r</TD></TR>", "[0 0 0 0] \"r\""},
        // A cell without ">" is skipped, its row stays.
        {"<TR><TD</TD><TD>b</TD></TR>", "[0 0 0 0] \"b\""},
        {"<TR><TD>a</TD><TD>b</TR>", "[0 0 0 0] \"a\""},
        {"<TR><TD>1</TD></TR><TR Pos=2><TD>2</TD></TR>", "[0 0 0 0] \"1\" | [2 0 0 0] \"2\""},
        {"<TR></TR>", "[0 0 0 0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Parse(c.text), c.expected);
    }
}

TEST(TxtMovMarkup, PlainLinesAndLinkWords)
{
    struct Case { const char* text; const char* expected; } cases[] = {
        {"one", "[5 1 0 0] \"one\""},
        {"a\nb", "[5 1 0 0] \"a\" | [5 1 0 0] \"b\""},
        {"a\r\nb\n\rc\r\rd", "[5 1 0 0] \"a\" | [5 1 0 0] \"b\" | [5 1 0 0] \"c\" | [5 1 0 0] \" \" | [5 1 0 0] \"d\""},
        {"a\\nb", "[5 1 0 0] \"a\" | [5 1 0 0] \"b\""},
        {"a\n", "[5 1 0 0] \"a\" | [5 1 0 0] \" \""},
        {"see www.x.cn, now", "[5 1 0 0] \"see \" \"www.x.cn\"->www.x.cn \", now\""},
        {"HTTP://Q.com)x", "[5 1 0 0] \"HTTP://Q.com\"->HTTP://Q.com \")x\""},
        // Four characters left are not enough for a word.
        {"go http", "[5 1 0 0] \"go http\""},
        {"www.a www.b", "[5 1 0 0] \"www.a\"->www.a \" \" \"www.b\"->www.b"},
        // A row without ">" adds no row, so the text falls back to plain lines.
        {"<TR</TR>", "[5 1 0 0] \"<TR</TR>\""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Parse(c.text, 5, 1), c.expected);
    }
}

TEST(TxtMovMarkup, TwoByteCharactersHoldNoLineEndOrLink)
{
    // 0xD5 0x5C is one character whose trail byte is a backslash; "\xB0\x68" ends in 'h'.
    EXPECT_EQ(Parse("\xD5\\n"), "[0 0 0 0] \"\xD5\\n\"");
    EXPECT_EQ(Parse("\xB0http://x"), "[0 0 0 0] \"\xB0http://x\"");
}

TEST(TxtMovMarkup, AttributeLookupAndColours)
{
    std::string v;
    EXPECT_FALSE(TxtMovFindAttr("Pos 3", "Pos", &v));
    EXPECT_TRUE(TxtMovFindAttr("  Pos=  12 x", "Pos", &v));
    EXPECT_EQ(v, "12");
    EXPECT_EQ(TxtMovParseColor("255,0,0"), 0x0000FFu);
    EXPECT_EQ(TxtMovParseColor("0,0,255"), 0xFF0000u);
    EXPECT_EQ(TxtMovParseColor(",,"), 0u);
    EXPECT_EQ(TxtMovParseColor("255,0"), ODTXTMOV_NOCOLOR);
    EXPECT_EQ(TxtMovParseColor(std::string(256, '1') + ",0,0"), ODTXTMOV_NOCOLOR);
    EXPECT_EQ(TxtMovParseColor(std::string(255, '0') + "7,0,0"), ODTXTMOV_NOCOLOR);
    EXPECT_EQ(TxtMovParseColor(std::string(254, '0') + "7,0,0"), 7u);
}

TEST(TxtMovPlainText, LinesCutAtLineFeeds)
{
    struct Case { const char* text; std::vector<std::string> lines; } cases[] = {
        {"two\nwords", {"two", "words"}},
        {"end\n", {"end", ""}},
        {"\n\nx", {" ", " ", "x"}},
        {"", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SplitTxtMovPlainText(c.text), c.lines);
    }
}

TEST(TxtMovLayout, RowStartAndWrap)
{
    // rect 10..110, row 40 wide
    EXPECT_EQ(TxtMovRowStart(0, 10, 10, 110, 40), 10);
    EXPECT_EQ(TxtMovRowStart(1, 10, 10, 110, 40), 40);
    EXPECT_EQ(TxtMovRowStart(2, 10, 10, 110, 40), 70);
    EXPECT_EQ(TxtMovRowStart(1, 10, 10, 110, 141), 10 + (100 - 141) / 2);  // toward zero: -20
    EXPECT_FLOAT_EQ(TxtMovWrapOffset(100.9f, 100), 100.9f);
    EXPECT_FLOAT_EQ(TxtMovWrapOffset(101.0f, 100), 0.0f);
    EXPECT_FLOAT_EQ(TxtMovWrapOffset(-101.5f, 100), 0.0f);
}

}  // namespace
