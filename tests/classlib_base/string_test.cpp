// CString: double-byte behaviour over GBK texts whose trail bytes look like ASCII
// ('\x81\x41' ends in 'A', '\xB0\x5C' ends in '\\'), formatting, string resources,
// the buffer protocol and copy independence.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "afx.h"

namespace {

// The length comes from GetLength, not from a search for the terminator, so a CString whose stored
// length disagrees with its text fails the comparison.
std::string Bytes(const CString& s)
{
    return std::string((LPCTSTR)s, (size_t)s.GetLength());
}

// Printable form of a byte string for failure messages.
std::string Show(const std::string& s)
{
    std::string out;
    char buf[8];
    // Unsigned on purpose: as a negative char, 0xB0 would be widened for %02X to FFFFFFB0 and no
    // longer fit buf.
    for (unsigned char c : s) {
        // The backslash is escaped as well, so a trail byte 0x5C prints as \x5C and cannot be
        // mistaken for the start of another escape.
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += char(c);
        } else {
            snprintf(buf, sizeof(buf), "\\x%02X", c);
            out += buf;
        }
    }
    return out;
}

// Both sides go through Show, so a mismatch prints readable hex instead of raw GBK. An expected
// literal becomes a std::string and therefore ends at its first NUL.
#define EXPECT_BYTES(expected, actual) \
    EXPECT_EQ(Show(expected), Show(Bytes(actual)))

} // namespace

TEST(CStringDbcs, FindCharacter)
{
    // Literals are split, as in "\x81\x41" "A", because a hex escape swallows every hex digit
    // after it: "\x41A" would be one oversized escape.
    struct Row { const char* text; char ch; int start; int expected; };
    static const Row rows[] = {
        {"\x81\x41" "A", 'A', 0, 2},      // the trail 0x41 is not an 'A'
        {"\x81\x41", 'A', 0, -1},
        {"\xB0\x5C" "\\", '\\', 0, 2},    // nor is 0x5C a backslash
        {"a\xB0\x5C", '\\', 0, -1},
        {"\x81\x41" "A", 'A', 1, 2},      // a start on a trail byte still skips it
        {"\x81\x41" "AA", 'A', 3, 3},
        {"abcabc", 'c', 3, 5},
        {"abc", 'a', 3, -1},
        {"abc", 'a', -4, 0},
        {"ab\x81", '\x81', 0, 2},         // a lead byte without its trail stands alone
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Show(row.text) + " find " + Show(std::string(1, row.ch)));
        // Results are byte offsets, not character counts: in 81 41 41 the pair fills 0 and 1, so
        // the real 'A' is at 2. A negative start counts as 0, and a start equal to the length
        // finds nothing.
        EXPECT_EQ(CString(row.text).Find(row.ch, row.start), row.expected);
    }
}

TEST(CStringDbcs, FindTextReverseFindAndFindOneOf)
{
    // find, reverse and oneOf are the results expected from Find(sub), ReverseFind(ch) and
    // FindOneOf(set). In 81 41 42 the bytes "AB" do occur at offset 1, but 41 is a trail, so Find
    // gives -1 while FindOneOf still reaches the 'B' at 2. A pair in the set counts as one
    // character, and a lone A1 matches no trail byte.
    struct Row { const char* text; const char* sub; int find; char ch; int reverse; const char* set; int oneOf; };
    static const Row rows[] = {
        {"\x81\x41" "B", "AB", -1, 'A', -1, "AB", 2},
        {"\x81\x41" "AB", "AB", 2, 'A', 2, "BA", 2},
        {"\\\xB0\x5C", "\\", 0, '\\', 0, "/\\", 0},
        {"x\xB0\x5C/\\", "/\\", 3, '\\', 4, "\\/", 3},
        {"\xB0\xA1\xB0\xA1", "\xB0\xA1", 0, '\xA1', -1, "\xA1", -1},
        {"a\xB0\xA1\xB0\xA1", "\xA1\xB0", -1, 'a', 0, "\xB0\xA1", 1},
        {"plain text", "text", 6, 't', 9, "xyz", 8},
        {"", "a", -1, 'a', -1, "a", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Show(row.text));
        CString s(row.text);
        EXPECT_EQ(s.Find(row.sub), row.find);
        EXPECT_EQ(s.ReverseFind(row.ch), row.reverse);
        EXPECT_EQ(s.FindOneOf(row.set), row.oneOf);
    }
    // A start of 2 is already past the match at 1, so the second "bc" at 4 is found. An empty
    // needle matches right at a valid start; a start beyond the length fails.
    EXPECT_EQ(CString("abcabc").Find("bc", 2), 4);
    EXPECT_EQ(CString("abc").Find("", 1), 1);
    EXPECT_EQ(CString("abc").Find("c", 4), -1);
}

TEST(CStringDbcs, ReplaceAndRemove)
{
    struct Row { const char* text; char chOld; char chNew; int count; const char* expected; };
    static const Row rows[] = {
        {"\x81\x41" "A", 'A', 'b', 1, "\x81\x41" "b"},
        {"\xB0\x5C\\\\", '\\', '/', 2, "\xB0\x5C//"},
        {"aaa", 'a', 'a', 0, "aaa"},
        {"\x81\x41\x81\x41", 'A', 'z', 0, "\x81\x41\x81\x41"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Show(row.text));
        CString s(row.text);
        // The count is of characters really changed: replacing 'a' by 'a' in "aaa" reports 0
        // although three match.
        EXPECT_EQ(s.Replace(row.chOld, row.chNew), row.count);
        EXPECT_BYTES(row.expected, s);
    }

    // The rows cover replacements that grow, shrink and keep the length. Matches do not overlap
    // and replaced text is not searched again: "aaaa" with "aa" to "b" gives two hits and "bb". An
    // empty search text replaces nothing, which also keeps the search from matching forever.
    struct TextRow { const char* text; const char* from; const char* to; int count; const char* expected; };
    static const TextRow textRows[] = {
        {"\x81\x41" "A\x81\x41", "A", "zz", 1, "\x81\x41" "zz\x81\x41"},
        {"\xB0\x5C" "\\n", "\\n", "\r\n", 1, "\xB0\x5C\r\n"},
        {"a.b.c", ".", "", 2, "abc"},
        {"aaaa", "aa", "b", 2, "bb"},
        {"abc", "", "x", 0, "abc"},
        {"\xD6\xD0\xCE\xC4", "\xCE\xC4", "\xD7\xD6", 1, "\xD6\xD0\xD7\xD6"},
    };
    for (const TextRow& row : textRows) {
        SCOPED_TRACE(Show(row.text) + " -> " + Show(row.to));
        CString s(row.text);
        EXPECT_EQ(s.Replace(row.from, row.to), row.count);
        EXPECT_BYTES(row.expected, s);
    }

    // Bytes are B0 5C 5C 61 5C. The 5C at offset 1 belongs to the pair and stays; those at 2 and 4
    // go, so Remove returns 2.
    CString s("\xB0\x5C\\a\\");
    EXPECT_EQ(s.Remove('\\'), 2);
    EXPECT_BYTES("\xB0\x5C" "a", s);
}

TEST(CStringDbcs, CaseFoldsOnlySingleByteLetters)
{
    // Folding a trail byte would turn one character into another: 81 61 must not become 81 41,
    // although 61 is the code of 'a'.
    struct Row { const char* text; const char* upper; const char* lower; };
    static const Row rows[] = {
        {"\x81\x61" "a", "\x81\x61" "A", "\x81\x61" "a"},
        {"\x81\x41" "A", "\x81\x41" "A", "\x81\x41" "a"},
        {"Mixed \xC4\xE3\xBA\xC3 Text", "MIXED \xC4\xE3\xBA\xC3 TEXT", "mixed \xC4\xE3\xBA\xC3 text"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Show(row.text));
        // Two copies are needed because MakeUpper and MakeLower change the string in place.
        CString up(row.text), low(row.text);
        up.MakeUpper();
        low.MakeLower();
        EXPECT_BYTES(row.upper, up);
        EXPECT_BYTES(row.lower, low);
    }

    // The row "a" against "B" shows that folding comes before comparing: as raw bytes 61 is
    // greater than 42, yet the result must be negative.
    struct CmpRow { const char* a; const char* b; int sign; };
    static const CmpRow cmpRows[] = {
        {"ABC", "abc", 0},
        {"\x81\x41" "A", "\x81\x41" "a", 0},
        {"\x81\x41", "\x81\x61", -1},     // trail bytes compared as they are
        {"\x81\x61", "\x81\x41", 1},
        {"a", "B", -1},
        {"abc", "ab", 1},
        {"", "", 0},
    };
    for (const CmpRow& row : cmpRows) {
        SCOPED_TRACE(Show(row.a) + " vs " + Show(row.b));
        int r = CString(row.a).CompareNoCase(row.b);
        // CompareNoCase is held to the sign of its result, not its size, so the value is reduced
        // to -1, 0 or 1 first.
        EXPECT_EQ(r < 0 ? -1 : (r > 0 ? 1 : 0), row.sign);
    }
}

TEST(CStringDbcs, TrimKeepsDoubleByteCharacters)
{
    // The columns after text are the results of TrimRight(), TrimRight('\\'), TrimRight("\\/") and
    // TrimLeft(). For "\\/x\xB0\x5C/" the set trim drops the last slash, then meets 5C as a trail
    // byte and stops. Looking at the last byte alone is not enough to decide this; the character
    // boundaries must be known.
    struct Row { const char* text; const char* right; const char* rightChar; const char* rightSet; const char* left; };
    // Trim by char '\\', by set "\\/"; the plain trims remove white space.
    static const Row rows[] = {
        {"\xB0\x5C", "\xB0\x5C", "\xB0\x5C", "\xB0\x5C", "\xB0\x5C"},
        {"\xB0\x5C\\\\", "\xB0\x5C\\\\", "\xB0\x5C", "\xB0\x5C", "\xB0\x5C\\\\"},
        {"  a b \t\r\n", "  a b", "  a b \t\r\n", "  a b \t\r\n", "a b \t\r\n"},
        {"\\/x\xB0\x5C/", "\\/x\xB0\x5C/", "\\/x\xB0\x5C/", "\\/x\xB0\x5C", "\\/x\xB0\x5C/"},
        {"", "", "", "", ""},
        {" \t ", "", " \t ", " \t ", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Show(row.text));
        CString a(row.text), b(row.text), c(row.text), d(row.text);
        a.TrimRight();
        b.TrimRight('\\');
        c.TrimRight("\\/");
        d.TrimLeft();
        EXPECT_BYTES(row.right, a);
        EXPECT_BYTES(row.rightChar, b);
        EXPECT_BYTES(row.rightSet, c);
        EXPECT_BYTES(row.left, d);
    }
    // Trimming by one character stops at the '/', so the second backslash survives. The set trim
    // then removes both, whatever the order of the characters in the set.
    CString s("\\/\\x");
    s.TrimLeft('\\');
    EXPECT_BYTES("/\\x", s);
    s.TrimLeft("/\\");
    EXPECT_BYTES("x", s);
    // A leading double-byte character whose trail is in the set stays.
    CString t("\x81\x41" "A");
    t.TrimLeft("A");
    EXPECT_BYTES("\x81\x41" "A", t);
}

TEST(CStringDbcs, ReverseAndSpans)
{
    // Characters change places but the two bytes of a pair keep their order. Reversing plain bytes
    // would turn B0 A1 into A1 B0, a different character.
    struct Row { const char* text; const char* reversed; };
    static const Row rows[] = {
        {"ab\xB0\xA1" "c", "c\xB0\xA1" "ba"},
        {"\xD6\xD0\xCE\xC4", "\xCE\xC4\xD6\xD0"},
        {"\x81\x41", "\x81\x41"},
        {"x", "x"},
        {"", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Show(row.text));
        CString s(row.text);
        s.MakeReverse();
        EXPECT_BYTES(row.reversed, s);
    }
    // The span ends at once, since the first character is the whole pair 81 41 and not an 'A'. In
    // the SpanExcluding cases the trail byte likewise does not end the span; the single-byte
    // character after it does.
    EXPECT_BYTES("", CString("\x81\x41" "A").SpanIncluding("A"));
    EXPECT_BYTES("ab", CString("abc").SpanIncluding("ba"));
    EXPECT_BYTES("a\x81\x41", CString("a\x81\x41" "Ab").SpanExcluding("A"));
    EXPECT_BYTES("\xB0\x5C", CString("\xB0\x5C\\").SpanExcluding("\\"));
}

TEST(CString, ExtractionClampsItsRange)
{
    CString s("hello");
    struct Row { int first; int count; const char* mid; };
    // A negative first is raised to 0 without shortening the count, so (-2, 2) gives "he" and not
    // an empty text. A negative count, or a start at or past the end, gives an empty string.
    static const Row rows[] = {
        {1, 3, "ell"}, {0, 99, "hello"}, {-2, 2, "he"}, {4, -1, ""}, {5, 1, ""}, {9, 2, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.first << "," << row.count);
        EXPECT_BYTES(row.mid, s.Mid(row.first, row.count));
    }
    EXPECT_BYTES("llo", s.Mid(2));
    EXPECT_BYTES("he", s.Left(2));
    EXPECT_BYTES("hello", s.Left(10));
    EXPECT_BYTES("", s.Left(-1));
    EXPECT_BYTES("lo", s.Right(2));
    EXPECT_BYTES("hello", s.Right(10));
}

TEST(CString, ConstructionConcatenationAndComparison)
{
    EXPECT_BYTES("xxx", CString('x', 3));
    EXPECT_BYTES("", CString('x', 0));
    EXPECT_BYTES("ab", CString("abcdef", 2));
    // The cast picks the narrow constructor; a bare NULL would fit the wide one as well. A null
    // pointer makes an empty string.
    EXPECT_BYTES("", CString((LPCSTR)NULL));
    // Wide texts are converted with the ANSI code page, 936 here.
    EXPECT_BYTES("\xD6\xD0\xCE\xC4", CString(L"\x4E2D\x6587"));
    // The count is in wide characters, so 1 yields one GBK character of two bytes.
    EXPECT_BYTES("\xD6\xD0", CString(L"\x4E2D\x6587", 1));

    CString s = CString("ab") + 'c' + "de" + CString("f");
    EXPECT_BYTES("abcdef", s);
    s = 'g' + s;
    EXPECT_BYTES("gabcdef", s);
    // Source and target share one buffer here. The seven bytes must still be readable if the
    // append moves the string to a larger block.
    s += s;  // appending itself
    EXPECT_BYTES("gabcdefgabcdef", s);
    // The source points into the middle of the buffer being assigned. Freeing or overwriting that
    // buffer before the copy would lose the text; the second half of the 14 bytes must arrive
    // whole.
    s = (LPCTSTR)s + 7;  // assigning from its own buffer
    EXPECT_BYTES("gabcdef", s);

    CString grow;
    // Growing by one character at a time passes through many reallocations, each of which has to
    // keep the length right.
    for (int i = 0; i < 1000; ++i)
        grow += 'a';
    EXPECT_EQ(grow.GetLength(), 1000);

    // Insert and Delete return the new length: 7 + 2 = 9. An index past the end appends on Insert
    // and removes nothing on Delete, while a count past the end is cut, so Delete(6, 99) takes the
    // last two of eight characters.
    EXPECT_EQ(s.Insert(1, "XY"), 9);
    EXPECT_BYTES("gXYabcdef", s);
    EXPECT_EQ(s.Insert(99, '!'), 10);
    EXPECT_EQ(s.Delete(1, 2), 8);
    EXPECT_BYTES("gabcdef!", s);
    EXPECT_EQ(s.Delete(6, 99), 6);
    EXPECT_EQ(s.Delete(99), 6);

    // Literals stand on both sides because each operator needs overloads for either operand order.
    CString a("abc"), b("abd");
    EXPECT_TRUE(a == "abc");
    EXPECT_TRUE("abc" == a);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE("abd" > a);
    EXPECT_TRUE(a <= "abc");
    EXPECT_TRUE("abc" >= a);
    EXPECT_FALSE("abd" < a);
    // Bytes compare unsigned: a GBK text sorts after ASCII.
    EXPECT_LT(CString("z").Compare("\xB0\xA1"), 0);
    EXPECT_LT(CString("apple").Collate("banana"), 0);
    EXPECT_EQ(CString("same").Collate("same"), 0);
    EXPECT_EQ(CString("ABC").CollateNoCase("abc"), 0);
    EXPECT_GT(CString("b").CollateNoCase("A"), 0);
    EXPECT_EQ(a.GetAt(1), 'b');
    EXPECT_EQ(a[2], 'c');
    a.SetAt(0, 'X');
    EXPECT_BYTES("Xbc", a);
}

TEST(CString, FormatChecksAndGrows)
{
    CString s;
    // 2.25 lies exactly halfway and is expected to round to 2.2; the width of 5 includes the
    // point, hence 002.2.
    s.Format("%s=%d, %05.1f, %X", "key", -12, 2.25, 0xBEEFu);
    EXPECT_BYTES("key=-12, 002.2, BEEF", s);
    CString name("\xD5\xC5\xC8\xFD");
    // Format takes variable arguments, so the CString is cast to hand %s a plain character
    // pointer.
    s.Format("[%s]", (LPCTSTR)name);
    EXPECT_BYTES("[\xD5\xC5\xC8\xFD]", s);
    std::string big(5000, 'q');
    s.Format("%s%d", big.c_str(), 7);
    EXPECT_EQ(s.GetLength(), 5001);
    EXPECT_EQ(s.Right(2), CString("q7"));
    s.Format("%s", "");
    EXPECT_TRUE(s.IsEmpty());
    // The format from the string table.
    s.Format(17u, "Tom", 3);
    EXPECT_BYTES("Tom has 3 points", s);
}

TEST(CString, LoadStringReadsWholeResources)
{
    // Each part has 13 characters (three digits, a colon, eight letters, a semicolon), so 40 parts
    // make 520. The text has to match string resource 18 exactly.
    std::string longText;
    for (int i = 0; i < 40; ++i) {
        char part[32];
        snprintf(part, sizeof(part), "%03d:abcdefgh;", i);
        longText += part;
    }
    // String resources are stored in blocks of 16 ids. Ids 1 and 2 share the first block, 18 and
    // 31 the second, where 31 is the last slot; reaching it means stepping over all the strings
    // before it.
    struct Row { UINT id; BOOL found; std::string text; };
    const Row rows[] = {
        {1, TRUE, "short"},
        {2, FALSE, ""},          // a hole in a present block
        {18, TRUE, longText},    // 520 characters, longer than any fixed buffer
        {31, TRUE, "last of its block"},
        {40, TRUE, "\xD6\xD0\xCE\xC4 text"},  // stored as UTF-16, loaded as code page 936
        {4000, FALSE, ""},       // no such block
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // Starting from a non-empty text shows that a failed load clears the string rather than
        // leaving the old contents.
        CString s("stale");
        EXPECT_EQ(s.LoadString(row.id), row.found);
        EXPECT_EQ(Bytes(s), row.text);
    }
    // MAKEINTRESOURCEA packs the id into a pointer value. The constructor must recognise it and
    // load the string instead of reading memory at address 1.
    EXPECT_BYTES("short", CString(MAKEINTRESOURCEA(1)));

    char small[8];
    // The size includes the terminator: eight bytes hold seven characters, and the return value
    // leaves the NUL out.
    EXPECT_EQ(AfxLoadString(18, small, sizeof(small)), 7);
    EXPECT_STREQ(small, "000:abc");
    // The buffer still holds "000:abc", so the empty result proves that a missing id writes a
    // terminator.
    EXPECT_EQ(AfxLoadString(2, small, sizeof(small)), 0);
    EXPECT_STREQ(small, "");
}

TEST(CString, BufferProtocol)
{
    CString s;
    // Writing through the pointer bypasses the stored length. ReleaseBuffer without an argument
    // sets it again from the terminator strcpy wrote.
    char* p = s.GetBuffer(10);
    strcpy(p, "hello");
    s.ReleaseBuffer();
    EXPECT_BYTES("hello", s);
    // Asking for 0 keeps the present text, and the explicit length then cuts it to three
    // characters.
    s.GetBuffer(0);
    s.ReleaseBuffer(3);
    EXPECT_BYTES("hel", s);
    // The length is 5 before anything is written. memcpy brings no terminator, so the following
    // ReleaseBuffer relies on one already standing behind the fifth character.
    p = s.GetBufferSetLength(5);
    EXPECT_EQ(s.GetLength(), 5);
    memcpy(p, "world", 5);
    s.ReleaseBuffer();
    EXPECT_BYTES("world", s);
    // A length past the buffer is cut to the buffer.
    CString cut;
    p = cut.GetBuffer(6);
    memset(p, 'z', 6);
    cut.ReleaseBuffer(100);
    EXPECT_BYTES("zzzzzz", cut);
    s.FreeExtra();
    EXPECT_BYTES(std::string((LPCTSTR)s, (size_t)s.GetLength()), s);
    s.Empty();
    s.FreeExtra();
    EXPECT_TRUE(s.IsEmpty());

    // The string is empty at this point, and locking must still give a usable pointer.
    char* locked = s.LockBuffer();
    ASSERT_NE(locked, nullptr);
    s.UnlockBuffer();

    // Three GBK bytes become two UTF-16 units. The caller owns the BSTR and has to free it.
    BSTR wide = CString("\xD6\xD0" "a").AllocSysString();
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(SysStringLen(wide), 2u);
    EXPECT_EQ(wide[0], 0x4E2D);
    SysFreeString(wide);
}

TEST(CString, CopiesAndEmptyStringsAreIndependent)
{
    CString a("abc");
    // Whether or not the copy shares storage, a write through SetAt or the buffer pointer must
    // reach b alone.
    CString b = a;
    b.SetAt(0, 'X');
    b.GetBuffer(10)[1] = 'Y';
    b.ReleaseBuffer();
    EXPECT_BYTES("abc", a);
    EXPECT_BYTES("XYc", b);

    CString e1, e2;
    // Even a request for 0 characters must give e1 memory of its own. If empty strings shared one
    // block, the 'q' written below would appear in e2 too.
    char* p = e1.GetBuffer(0);
    ASSERT_NE(p, (LPCTSTR)e2);
    p = e1.GetBuffer(1);
    p[0] = 'q';
    p[1] = '\0';
    e1.ReleaseBuffer();
    EXPECT_BYTES("q", e1);
    EXPECT_TRUE(e2.IsEmpty());
    EXPECT_STREQ((LPCTSTR)e2, "");

    // The cast does what std::move does. The source is left empty but usable, and giving it a new
    // text must not disturb the string that took the old one.
    CString moved(static_cast<CString&&>(a));
    EXPECT_BYTES("abc", moved);
    EXPECT_TRUE(a.IsEmpty());
    a = "again";
    EXPECT_BYTES("abc", moved);
    EXPECT_BYTES("again", a);
}
