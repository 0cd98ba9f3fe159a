// The theme's value forms, image descriptions, the splitter, and the checks of packed dialog
// templates and cursor files.
#include "ODResFormats.h"
#include "ODThemeText.h"

#include <gtest/gtest.h>

#include <string.h>
#include <string>
#include <vector>

namespace {

// A leading # means bytes packed from the low end: "#1#2" is 1 + 2 * 256 = 0x000201. A part keeps
// only its low eight bits, so 256 gives 0 and -1 gives 255. Other text is read as a decimal number
// that wraps at 32 bits: 4294967297 is 2^32 + 1 and gives 1. "0x10" stops at the x and gives 0.
TEST(ThemeText, Values) {
    struct Row {
        const char* value;
        int def;
        int want;
    } rows[] = {
        {"#255#0#0", 7, 255},           {"#0#0#255", 7, 0xFF0000},
        {"#1#2", 7, 0x000201},          {"#256#0#0", 7, 0},
        {"#-1#0#0", 7, 255},            {"#", 7, 0},
        {"#x#5#5", 7, 0},               {"12abc", 7, 12},
        {"-1", 7, -1},                  {"  +42", 7, 42},
        {"abc", 7, 0},                  {"", 7, 7},
        {"4294967297", 7, 1},           {"0x10", 7, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        EXPECT_EQ(r.want, ODParseThemeInt(r.value, r.def));
    }
    // A null value counts as an empty one and gives the default.
    EXPECT_EQ(9, ODParseThemeInt(NULL, 9));
}

// Text that is not empty succeeds, with 0 for a coordinate that cannot be read, so "junk" gives
// (0,0). 65535 stays positive and is not folded to 16 bits.
TEST(ThemeText, Points) {
    struct Row {
        const char* value;
        BOOL ok;
        LONG x, y;
    } rows[] = {{"(3,4)", TRUE, 3, 4},       {"(3,x)", TRUE, 3, 0},   {"(-2,65535)", TRUE, -2, 65535},
                {"junk", TRUE, 0, 0},        {"", FALSE, 11, 22}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        // Values no row expects after success, so the empty row proves that a failure leaves the
        // point alone.
        POINT p = {11, 22};
        EXPECT_EQ(r.ok, ODParseThemePoint(r.value, &p));
        EXPECT_EQ(r.x, p.x);
        EXPECT_EQ(r.y, p.y);
    }
}

// The order is kind, id, transparent, columns, rows, frames, delay. Fields missing at the end take
// -1, 1, 1, 1, 0, while an empty field in the middle reads as 0. Fields past the seventh are
// ignored, the id keeps its blanks, and a description without an id is refused.
TEST(ThemeText, ImageDescriptions) {
    struct Row {
        const char* text;
        BOOL ok;
        int kind;
        const char* id;
        int transparent, columns, rows, frames, delay;
    } rows[] = {
        {"0,101", TRUE, 0, "101", -1, 1, 1, 1, 0},
        {"0,101,1,3,2,3,120", TRUE, 0, "101", 1, 3, 2, 3, 120},
        {"0,101,#255#0#255,4", TRUE, 0, "101", 0, 4, 1, 1, 0},   // atoi: a colour reads 0
        {"0,101,,2", TRUE, 0, "101", 0, 2, 1, 1, 0},             // empty field inside: 0
        {"0,101,16711935", TRUE, 0, "101", 16711935, 1, 1, 1, 0},
        {"1, c:\\a b.gif ", TRUE, 1, " c:\\a b.gif ", -1, 1, 1, 1, 0},
        {"2,5", TRUE, 2, "5", -1, 1, 1, 1, 0},
        {"0,1,2,3,4,5,6,7,8", TRUE, 0, "1", 2, 3, 4, 5, 6},
        {"0", FALSE, 0, "", 0, 0, 0, 0, 0},
        {"", FALSE, 0, "", 0, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        ODImageDesc d;
        memset(&d, 0, sizeof(d));
        ASSERT_EQ(r.ok, ODParseImageDesc(r.text, &d));
        // After a refusal only the result is checked, not what the struct holds.
        if (!r.ok)
            continue;
        EXPECT_EQ(r.kind, d.kind);
        EXPECT_STREQ(r.id, d.id);
        EXPECT_EQ(r.transparent, d.transparent);
        EXPECT_EQ(r.columns, d.columns);
        EXPECT_EQ(r.rows, d.rows);
        EXPECT_EQ(r.frames, d.frames);
        EXPECT_EQ(r.delay, d.delay);
    }
    // A field longer than its buffer is cut, never overrun.
    std::string longId = "0," + std::string(2000, '7');
    ODImageDesc d;
    ASSERT_TRUE(ODParseImageDesc(longId.c_str(), &d));
    // The id of 2000 digits fills the buffer up to its last byte, which holds the terminator.
    EXPECT_EQ((size_t)ODIMAGE_FIELD_SIZE - 1, strlen(d.id));
}

// Stricter than image descriptions: one bad, empty or surplus field refuses the whole text. The
// height must be from -1000 to 1000 and not 0, the weight from 0 to 1000 (400 if left out), the
// charset from 0 to 255 (134 if left out). The face is trimmed and may have 31 bytes, which with
// the terminator fills the 32 of a LOGFONT face name.
TEST(ThemeText, FontDescriptions) {
    struct Row {
        const char* text;
        BOOL ok;
        const char* face;
        int height, weight, charset;
    } rows[] = {
        {"Arial,-12", TRUE, "Arial", -12, 400, 134},
        {" 宋体 , 14 ,700, 0 ", TRUE, "宋体", 14, 700, 0},
        {"Courier New,+9,0", TRUE, "Courier New", 9, 0, 134},
        {"Arial,-1000,1000,255", TRUE, "Arial", -1000, 1000, 255},
        {"0123456789012345678901234567890,12", TRUE, "0123456789012345678901234567890", 12, 400, 134},
        {"01234567890123456789012345678901,12", FALSE, "", 0, 0, 0},  // a face of 32 bytes
        {"Arial 12", FALSE, "", 0, 0, 0},
        {"Arial", FALSE, "", 0, 0, 0},
        {"", FALSE, "", 0, 0, 0},
        {",12", FALSE, "", 0, 0, 0},
        {"Arial,0", FALSE, "", 0, 0, 0},
        {"Arial,1001", FALSE, "", 0, 0, 0},
        {"Arial,12px", FALSE, "", 0, 0, 0},
        {"Arial,-", FALSE, "", 0, 0, 0},
        {"Arial,12,-400", FALSE, "", 0, 0, 0},
        {"Arial,12,1001", FALSE, "", 0, 0, 0},
        {"Arial,12,400,256", FALSE, "", 0, 0, 0},
        {"Arial,12,400,134,1", FALSE, "", 0, 0, 0},
        {"Arial,12,,134", FALSE, "", 0, 0, 0},
        {"Arial,99999999999", FALSE, "", 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        // Prefilled so that a refusal can be seen to leave the caller's face name in place.
        ODFontDesc d = {"untouched", 1, 2, 3};
        ASSERT_EQ(r.ok, ODParseFontDesc(r.text, &d));
        if (!r.ok) {
            EXPECT_STREQ("untouched", d.face);
            continue;
        }
        EXPECT_STREQ(r.face, d.face);
        EXPECT_EQ(r.height, d.height);
        EXPECT_EQ(r.weight, d.weight);
        EXPECT_EQ(r.charset, d.charset);
    }
    EXPECT_FALSE(ODParseFontDesc(NULL, NULL));
}

// The arguments after the text are the number of buffers and one size shared by them all, so that
// size must fit the smallest buffer passed.
TEST(ThemeText, SplitString) {
    char a[8], b[8], c[4];
    // The dashes tell a field stored as empty from a buffer that was not written.
    strcpy(a, "-");
    strcpy(b, "-");
    strcpy(c, "-");
    // The result counts the fields in the text, not those stored: three are found, two are kept.
    EXPECT_EQ(3, ODSplitString(',', "a,b,c", 2, 8, a, b));
    EXPECT_STREQ("a", a);
    EXPECT_STREQ("b", b);
    // The size drops to 4 because c has only four bytes. The fourth field is counted but has no
    // buffer.
    EXPECT_EQ(4, ODSplitString(',', "x,,yy,abcdefgh", 3, 4, a, b, c));
    EXPECT_STREQ("x", a);
    EXPECT_STREQ("", b);
    EXPECT_STREQ("yy", c);
    EXPECT_EQ(3, ODSplitString(',', ",,", 3, 4, a, b, c));
    EXPECT_STREQ("", c);
    EXPECT_EQ(1, ODSplitString(',', "abcdefgh", 1, 4, c));
    EXPECT_STREQ("abc", c);   // cut to the buffer
    // With no buffers the result is 0, although the text has two fields.
    EXPECT_EQ(0, ODSplitString(',', "a,b", 0, 4));
}

// Little-endian builders for templates.
struct Bytes {
    std::vector<BYTE> b;
    // Appends 16 bits, low byte first; higher bits are dropped. Returning the object lets calls be
    // chained in file order.
    Bytes& W(unsigned v) {
        b.push_back((BYTE)v);
        b.push_back((BYTE)(v >> 8));
        return *this;
    }
    Bytes& D(unsigned v) { return W(v & 0xFFFF).W(v >> 16); }
    // Widens plain ASCII to UTF-16 and adds the 16-bit terminator.
    Bytes& Text(const char* s) {
        for (; *s; ++s)
            W((BYTE)*s);
        return W(0);
    }
    // Pads to a multiple of four from the template's start, where dialog items have to begin.
    Bytes& Align() {
        while (b.size() % 4)
            b.push_back(0);
        return *this;
    }
};

std::vector<BYTE> PlainTemplate(bool font, int items) {
    Bytes t;
    // Style bit 0x40 is DS_SETFONT: the point size and face name may follow the title only when it
    // is set. The item count comes after two 32-bit values, so it starts at byte 8.
    t.D(font ? 0x40 | 0x80000000u : 0x80000000u).D(0).W(items).W(0).W(0).W(100).W(50);
    t.W(0).W(0).Text("Title");
    if (font)
        t.W(9).Text("SimSun");
    for (int i = 0; i < items; ++i) {
        t.Align().D(0x50000000).D(0).W(1).W(2).W(30).W(10).W(100 + i);
        // 0xFFFF announces a class given by number, here 0x0080 for a button. The last word is the
        // length of the creation data, none.
        t.W(0xFFFF).W(0x0080).Text("OK").W(0);
    }
    return t.b;
}

std::vector<BYTE> ExTemplate(int items) {
    Bytes t;
    // Version 1 and the signature 0xFFFF mark the extended form, in which the help id and extended
    // style come before the style.
    t.W(1).W(0xFFFF).D(0).D(0).D(0x40 | 0x80000000u).W(items).W(0).W(0).W(100).W(50);
    t.W(0).Text("MyClass").Text("Caption").W(9).W(400).W(0).Text("SimSun");
    for (int i = 0; i < items; ++i) {
        // Extended items begin with a help id and have a 32-bit control id, unlike the plain ones.
        t.Align().D(0).D(0).D(0x50000000).W(1).W(2).W(30).W(10).D(200 + i);
        // Here the class is a name and the title a number, the reverse of the plain items. Two
        // bytes of creation data follow their length, so a checker must step over them to find the
        // next item.
        t.Text("BUTTON").W(0xFFFF).W(7).W(2).W(0xABCD);
    }
    return t.b;
}

TEST(ResFormats, DialogTemplates) {
    struct Row {
        const char* name;
        std::vector<BYTE> bytes;
        BOOL whole;
    } rows[] = {
        {"plain, no font", PlainTemplate(false, 0), TRUE},
        {"plain with font and items", PlainTemplate(true, 3), TRUE},
        {"extended with items", ExTemplate(2), TRUE},
        {"too short", std::vector<BYTE>(10, 0), FALSE},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.whole, ODCheckDialogTemplate(r.bytes.data(), r.bytes.size()));
    }
    // Every cut of a good template is refused.
    for (const std::vector<BYTE>& good : {PlainTemplate(true, 2), ExTemplate(2)}) {
        // The buffer stays whole and only the stated length shrinks, so the check has to go by n.
        for (size_t n = 0; n + 2 < good.size(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_FALSE(ODCheckDialogTemplate(good.data(), n));
        }
    }
    // An item count beyond the items present is refused.
    std::vector<BYTE> lying = PlainTemplate(false, 1);
    // Low byte of the item count: five items are claimed and one is there.
    lying[8] = 5;
    EXPECT_FALSE(ODCheckDialogTemplate(lying.data(), lying.size()));
}

TEST(ResFormats, CursorFiles) {
    Bytes f;
    // Reserved word, type 2 for a cursor, and one image.
    f.W(0).W(2).W(1);
    f.b.push_back(32);
    f.b.push_back(0);   // height 0 means 256
    f.b.push_back(0);
    f.b.push_back(0);
    // In a cursor file the hot spot stands where an icon has planes and bit count. Then come the
    // image size, 48, and its offset: 6 bytes of header plus one 16-byte entry make 22.
    f.W(3).W(4).D(48).D(22);
    f.b.resize(22 + 48, 0x11);
    ODCursorImage img;
    ASSERT_TRUE(ODParseCursorFile(f.b.data(), f.b.size(), &img));
    EXPECT_EQ(32, img.width);
    EXPECT_EQ(256, img.height);
    EXPECT_EQ(3, img.hotX);
    EXPECT_EQ(4, img.hotY);
    EXPECT_EQ(22u, img.offset);
    EXPECT_EQ(48u, img.size);
    EXPECT_FALSE(ODParseCursorFile(f.b.data(), f.b.size() - 1, &img));   // image cut short
    std::vector<BYTE> icon = f.b;
    // The type's low byte; 1 means icon, and the rest of the file stays valid.
    icon[2] = 1;                                                          // an icon file
    EXPECT_FALSE(ODParseCursorFile(icon.data(), icon.size(), &img));
    // Ten bytes hold the header but not the whole entry.
    EXPECT_FALSE(ODParseCursorFile(f.b.data(), 10, &img));
}

}  // namespace
