// Link mark-up of the framework's texts: the tokenizer as a table of texts, the layout into
// lines, the message box's text measure, the web-address rule and the cursor file reader.
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>

#include "VnCursorFile.h"
#include "VnLinkPolicy.h"
#include "VnLinkText.h"

namespace {

// Pieces written as T"run", L"caption"->address and / for a break.
std::string Describe(const std::string& text, const std::vector<VnTextPiece>& pieces)
{
    std::string out;
    for (const VnTextPiece& p : pieces) {
        // The space is only a separator between pieces; blanks that belong to a run stay inside
        // its quotes, as in T"visit ".
        if (!out.empty())
            out += ' ';
        if (p.kind == VN_PIECE_BREAK) {
            out += '/';
            continue;
        }
        out += p.kind == VN_PIECE_LINK ? "L\"" : "T\"";
        // Pieces hold offsets into the source text, not copies. substr throws when a start lies
        // past the end, so a wrong offset fails the test instead of reading stray bytes.
        out += text.substr(p.start, p.length) + '"';
        if (p.kind == VN_PIECE_LINK)
            out += "->" + text.substr(p.addrStart, p.addrLength);
    }
    return out;
}

std::string Split(const std::string& text)
{
    std::vector<VnTextPiece> pieces;
    // Describe must get the same string that was split here, because the offsets mean nothing
    // against another one.
    VnSplitLinkText(text.c_str(), pieces);
    return Describe(text, pieces);
}

// 6 pixels per byte, 12 high: a two-byte character is 12 x 12.
SIZE FixedMeasure(void*, const char*, int n)
{
    // Counts bytes, not characters, so expected widths can be worked out by hand: "two" is 18
    // wide.
    SIZE s = {6 * n, 12};
    return s;
}

TEST(LinkText, TokenizerTable)
{
    const std::string longAddress = "http://" + std::string(VN_LINK_ADDRESS_MAX - 7, 'a');
    const std::string tooLong = longAddress + "a";
    // A doubled \n gives one break just as \r\n does, while \r\n\r\n gives two. A break inside a
    // caption splits it into two links that share one address, and an empty caption leaves no
    // piece. A tag with a refused address stays in the text, mark-up included; a tag cut off
    // inside its address is text too, but the bare address in it still becomes a link.
    struct Row { std::string text, expected; } rows[] = {
        {"", ""},
        {"plain text", "T\"plain text\""},
        {"visit <A href=\"http://a.cn/x\">our site</a> now",
         "T\"visit \" L\"our site\"->http://a.cn/x T\" now\""},
        {"<a HREF=\"WWW.A.CN\">x</A>", "L\"x\"->WWW.A.CN"},
        {"see http://a.cn/p, then", "T\"see \" L\"http://a.cn/p\"->http://a.cn/p T\", then\""},
        {"(www.a.cn) \"www.b.cn\"",
         "T\"(\" L\"www.a.cn\"->www.a.cn T\") \"\" L\"www.b.cn\"->www.b.cn T\"\"\""},
        {"www.a.cn中文", "L\"www.a.cn\"->www.a.cn T\"中文\""},
        {"中http://a.cn", "T\"中\" L\"http://a.cn\"->http://a.cn"},
        {"xhttp://a.cn 1www.a.cn", "T\"xhttp://a.cn 1www.a.cn\""},
        {"http://a.cn\nnext", "L\"http://a.cn\"->http://a.cn / T\"next\""},
        {"a\nb", "T\"a\" / T\"b\""},
        {"a\\nb", "T\"a\" / T\"b\""},
        {"a\rb", "T\"a\" / T\"b\""},
        {"a\r\nb", "T\"a\" / T\"b\""},
        {"a\n\nb", "T\"a\" / T\"b\""},
        {"a\r\n\r\nb", "T\"a\" / / T\"b\""},
        {"\nb\\n", "/ T\"b\" /"},
        // 0x95 0x5C is one character whose second byte is a backslash: no break follows.
        {"\x95\x5cn", "T\"\x95\x5cn\""},
        {"<a href=\"www.a.cn\">two\nlines</a>!", "L\"two\"->www.a.cn / L\"lines\"->www.a.cn T\"!\""},
        {"<a href=\"www.a.cn\">rest", "L\"rest\"->www.a.cn"},
        {"a<a href=\"www.b.cn\"></a>c", "T\"a\" T\"c\""},
        {"<a href=\"http://a.cn", "T\"<a href=\"\" L\"http://a.cn\"->http://a.cn"},
        {"<a href=\"https://a.cn\">x</a>", "T\"<a href=\"https://a.cn\">x</a>\""},
        {"<a href=\"ftp://a.cn\">x</a>", "T\"<a href=\"ftp://a.cn\">x</a>\""},
        {"<a href=\"http://a.cn\"x</a>", "L\"x\"->http://a.cn"},
        {longAddress, "L\"" + longAddress + "\"->" + longAddress},
        {tooLong, "T\"" + tooLong + "\""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(Split(r.text), r.expected);
    }
    // The vector starts with three pieces, so the check below shows that a NULL text clears old
    // results.
    std::vector<VnTextPiece> pieces(3);
    VnSplitLinkText(NULL, pieces);
    EXPECT_TRUE(pieces.empty());
}

// piece is an index into the tokenizer's list, in which breaks count too; the rectangle is in
// pixels.
struct Placed { int piece, left, top, right, bottom; };

std::vector<Placed> Layout(const char* text, int width, int height)
{
    std::vector<VnTextPiece> pieces;
    VnSplitLinkText(text, pieces);
    std::vector<VnPlacedPiece> placed;
    // 14 is the line height, 2 more than FixedMeasure reports, so rectangles are 14 high. The NULL
    // is the measure's context, which FixedMeasure ignores.
    VnLayoutLinkText(text, pieces, FixedMeasure, NULL, width, height, 14, placed);
    std::vector<Placed> out;
    for (const VnPlacedPiece& p : placed)
        out.push_back({p.piece, int(p.rc.left), int(p.rc.top), int(p.rc.right), int(p.rc.bottom)});
    return out;
}

void ExpectPlaced(const std::vector<Placed>& got, const std::vector<Placed>& want)
{
    // Must be an ASSERT: it leaves this helper before the loop can index past the end of want. The
    // calling test still goes on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].piece, want[i].piece);
        EXPECT_EQ(got[i].left, want[i].left);
        EXPECT_EQ(got[i].top, want[i].top);
        EXPECT_EQ(got[i].right, want[i].right);
        EXPECT_EQ(got[i].bottom, want[i].bottom);
    }
}

TEST(LinkText, PiecesThatDoNotFitStartANewLine)
{
    // "aaaa " fills 30 of 60 pixels; the 78-pixel link does not fit the rest and starts a
    // line of its own (too wide even there, so it is cut at the edge); " end" follows it.
    ExpectPlaced(Layout("aaaa http://b.cn/x end", 60, 100),
                 {{0, 0, 0, 30, 14}, {1, 0, 14, 78, 28}, {2, 0, 28, 24, 42}});
    // An exact fit stays on its line.
    ExpectPlaced(Layout("aaaa www.b", 60, 100), {{0, 0, 0, 30, 14}, {1, 30, 0, 60, 14}});
}

TEST(LinkText, BackslashNBreaksExactlyLikeALineFeed)
{
    std::vector<Placed> lf = Layout("one\ntwo", 100, 100);
    // The break is piece 1. It gets no rectangle of its own, so the indexes go from 0 to 2.
    ExpectPlaced(lf, {{0, 0, 0, 18, 14}, {2, 0, 14, 18, 28}});
    ExpectPlaced(Layout("one\\ntwo", 100, 100), lf);
}

TEST(LinkText, TextLongerThanTheControlIsCutAtTheLastLineThatFits)
{
    // Lines of 14 in 30 pixels: the third line (28 to 42) would reach below.
    ExpectPlaced(Layout("a\nb\nc\nd", 100, 30), {{0, 0, 0, 6, 14}, {2, 0, 14, 6, 28}});
    // "aaaa " fills the 30 pixels, the link moves to the second line, and " cccc" would need the
    // line from 28 to 42, so it is dropped.
    ExpectPlaced(Layout("aaaa www.b cccc", 30, 30), {{0, 0, 0, 30, 14}, {1, 0, 14, 30, 28}});
    EXPECT_TRUE(Layout("a", 100, 13).empty());
}

TEST(LinkText, MessageBoxMeasureTable)
{
    // cx is the widest line and cy is 14 per line plus 10. "a\r\n\r\nb" has three lines, the
    // middle one empty: 3 * 14 + 10 = 52. The Chinese row needs two bytes per character in this
    // file's literals: 4 * 6 = 24.
    struct Row { const char* text; int cx, cy; } rows[] = {
        // two lines of 12 + 2, plus 10
        {"two\nwords", 30, 38},
        {"two\\nwords", 30, 38},
        {"two\r\nwords", 30, 38},
        {"single", 36, 24},
        {"", 6, 24},  // one empty line, measured as a blank
        {"a\r\n\r\nb", 6, 52},
        {"<a href=\"www.a.cn\">ab</a> c", 24, 24},  // the caption is what shows
        {"中文", 24, 24},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        SIZE s = VnMeasureLinkText(r.text, FixedMeasure, NULL);
        EXPECT_EQ(s.cx, r.cx);
        EXPECT_EQ(s.cy, r.cy);
    }
}

TEST(LinkPolicy, AcceptsOnlyWebAddresses)
{
    const std::string longest = "www." + std::string(VN_LINK_ADDRESS_MAX - 4, 'a');
    struct Row { std::string address; const char* opened; } rows[] = {
        {"http://a.cn/x?y=1&z=%20#top", "http://a.cn/x?y=1&z=%20#top"},
        {"HTTP://A.CN", "HTTP://A.CN"},
        {"https://a.cn:8443/p", "https://a.cn:8443/p"},
        {"www.a.cn/p", "http://www.a.cn/p"},
        {"WWW.a.cn", "http://WWW.a.cn"},
        {"http://[::1]/", "http://[::1]/"},
        {longest, NULL},  // accepted; checked below with its prefix
        {"", NULL},
        {"a.cn", NULL},
        {"calc.exe", NULL},
        {"C:\\Windows\\system32\\cmd.exe", NULL},
        {"\\\\server\\share\\x.exe", NULL},
        {"file:///C:/x.exe", NULL},
        {"javascript:alert(1)", NULL},
        {"mailto:a@a.cn", NULL},
        {"ftp://a.cn", NULL},
        {"http:a.cn", NULL},
        {"http://", NULL},
        {"http:///etc/passwd", NULL},
        {" http://a.cn", NULL},
        {"http://a.cn/\" -new-window \"x", NULL},
        {"http://a.cn/ x", NULL},
        {"http://a.cn/\r\nx", NULL},
        {"http://a.cn/\tx", NULL},
        {"http://a.cn/\x7f", NULL},
        {"http://a.cn/\xd6\xd0", NULL},
        {"http://a.cn\\..\\x", NULL},
        {"http://a.cn/<script>", NULL},
        {"http://a.cn/|x", NULL},
        {"www", NULL},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.address);
        char out[VN_LINK_OPEN_MAX];
        // Filled with a non-zero byte so that an empty string after a refusal can only come from
        // the function itself.
        memset(out, 'x', sizeof out);
        BOOL ok = VnCheckLinkAddress(r.address.c_str(), out, sizeof out);
        // Has to come before the test of r.opened, since this row holds NULL there and would be
        // taken for a refusal.
        if (r.address == longest) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(std::string(out), "http://" + longest);
        } else if (r.opened) {
            EXPECT_TRUE(ok);
            EXPECT_STREQ(out, r.opened);
        } else {
            EXPECT_FALSE(ok);
            EXPECT_STREQ(out, "");
        }
    }
}

TEST(LinkPolicy, OutputIsBoundedByItsBuffer)
{
    char out[12];
    EXPECT_TRUE(VnCheckLinkAddress("http://a.cn", out, sizeof out));  // 11 + NUL
    EXPECT_FALSE(VnCheckLinkAddress("http://ab.cn", out, sizeof out));
    EXPECT_FALSE(VnCheckLinkAddress("www.a.cn", out, 8));
    EXPECT_FALSE(VnCheckLinkAddress(NULL, out, sizeof out));
    EXPECT_FALSE(VnCheckLinkAddress("http://a.cn", NULL, 0));
}

class CursorFile : public ::testing::Test
{
protected:
    // One 32 x 32 monochrome image with its hot spot at (5, 1).
    void SetUp() override
    {
        // Header, two palette entries of 4 bytes, then two masks of 32 * 32 / 8 = 128 bytes each:
        // 304 in all.
        const DWORD image = 40 + 8 + 128 + 128;
        Put16(0), Put16(2), Put16(1);
        file.insert(file.end(), {32, 32, 0, 0});
        // Hot spot x and y, image size, and image offset: 22 is the 6-byte file header plus one
        // 16-byte directory entry.
        Put16(5), Put16(1), Put32(image), Put32(22);
        // The height is 64 because it counts both masks, one above the other.
        Put32(40), Put32(32), Put32(64);
        file.resize(22 + image, 0xAB);
    }
    void Put16(WORD v) { file.insert(file.end(), {BYTE(v), BYTE(v >> 8)}); }
    void Put32(DWORD v) { Put16(WORD(v)), Put16(WORD(v >> 16)); }
    // Overwrites four bytes in place, low byte first; at + 3 must lie inside the file.
    void Set32(size_t at, DWORD v) { for (int i = 0; i < 4; ++i) file[at + i] = BYTE(v >> (8 * i)); }
    std::vector<BYTE> file;
};

TEST_F(CursorFile, FirstImageComesWithItsHotSpotInFront)
{
    std::vector<BYTE> bits;
    ASSERT_TRUE(VnCursorResourceBits(file.data(), file.size(), bits));
    // The 22 bytes of directory are replaced by two 16-bit words, hot spot x and y: 4 + 304 = 308
    // bytes.
    ASSERT_EQ(bits.size(), 4u + file.size() - 22);
    EXPECT_EQ(bits[0], 5);
    EXPECT_EQ(bits[2], 1);
    EXPECT_TRUE(std::equal(bits.begin() + 4, bits.end(), file.begin() + 22));
}

TEST_F(CursorFile, RefusesWhatIsNoCursorOrLiesOutsideTheBytes)
{
    // Offset 0 patches reserved word and type, 2 type and count, 14 the image size, 18 the image
    // offset, 22 the first image bytes. In the wrap row 0xFFFFFFF0 + 304 gives 288 in 32 bits,
    // which is below the file's 326 bytes, so a check on the plain sum would let it through.
    struct Row { const char* what; size_t at; DWORD value; size_t cut; } rows[] = {
        {"an icon, not a cursor", 0, 0x00010000, 0},
        {"no image", 2, 0x00000002, 0},
        {"image runs past the end", 14, 40 + 8 + 128 + 128 + 1, 0},
        {"offset past the end", 18, 0x7FFFFFFF, 0},
        {"offset and size wrap around", 18, 0xFFFFFFF0, 0},
        {"image smaller than its header", 14, 39, 0},
        {"a PNG image", 22, 0x474E5089, 0},
        {"cut inside the directory", 0, 0, 10},
        {"cut inside the image", 0, 0, 100},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<BYTE> saved = file;
        // Zero means no patch; the rows that only cut the file rely on it.
        if (r.value)
            Set32(r.at, r.value);
        if (r.cut)
            file.resize(r.cut);
        std::vector<BYTE> bits(1);
        EXPECT_FALSE(VnCursorResourceBits(file.data(), file.size(), bits));
        EXPECT_TRUE(bits.empty());
        // SetUp runs once per test, not per row, so each row has to put the bytes back.
        file = saved;
    }
    std::vector<BYTE> bits;
    EXPECT_FALSE(VnCursorResourceBits(NULL, 0, bits));
}

}  // namespace
