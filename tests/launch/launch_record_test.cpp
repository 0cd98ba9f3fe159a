// The launch record in both forms and the log-in reply: cuts, refusals, the seat rule,
// entries checked against the body, blocks, and nickname conversion at character bounds.
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>

#include "LaunchRecord.h"
#include "LobbyRecord.h"
#include "LoginReply.h"

// Feeds command-line arguments, 496-byte lobby blocks and log-in reply bodies, all built in
// memory, to the parsers and checks the result codes, the kept fields and what a refusal leaves
// behind. GoodArgs is the valid starting point from which most launch tests change one thing;
// Parse turns it into a record, and GoodBlock turns that record back into the lobby's byte form.
// ReplyBody and AddBlock build log-in replies, whose entries EntryName and EntryNick then read by
// offset. Each test keeps the body's vector alive for as long as it reads the parsed reply.
typedef std::vector<std::string> Args;

// Puts a program name in front, so args[n] reaches the parser as argv[n + 1]. The pointers borrow
// the strings of args, which must stay unchanged during the call.
static LaunchRecordError Parse(const Args& args, LaunchRecord* rec)
{
    std::vector<const char*> argv;
    argv.push_back("Tessavune.exe");
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    return ParseLaunchArgs(int(argv.size()), argv.data(), rec);
}

// Thirteen arguments, the smallest accepted count; the fourteenth, the lobby number, is optional.
// The tests address them by position: 0 is the seat, 7 the game port and 10 the chat port, so a
// change of order here breaks their tables.
static Args GoodArgs()
{
    return {"3", "alice", "second", "textC", "77", "textB", "127.0.0.1", "9000", "lobby",
            "chat.host", "9100", "chatText", "4242"};
}

// Compares the raw bytes of the whole record, so one field left over from a refused parse is
// enough to fail.
static BOOL IsZero(const LaunchRecord& rec)
{
    static const LaunchRecord zero = {};
    return memcmp(&rec, &zero, sizeof rec) == 0;
}

TEST(LaunchArgs, FillsEveryFieldAndStoresTheSeatMinusOne)
{
    LaunchRecord rec;
    ASSERT_EQ(Parse(GoodArgs(), &rec), LAUNCH_OK);
    EXPECT_EQ(rec.seatWord, 2u);
    EXPECT_STREQ(rec.name, "alice");
    EXPECT_STREQ(rec.secondText, "second");
    EXPECT_STREQ(rec.textC, "textC");
    EXPECT_EQ(rec.loginNumber, 77);
    EXPECT_STREQ(rec.textB, "textB");
    EXPECT_STREQ(rec.gameHost, "127.0.0.1");
    EXPECT_EQ(rec.gamePort, 9000);
    EXPECT_STREQ(rec.lobbyText, "lobby");
    EXPECT_STREQ(rec.chatHost, "chat.host");
    EXPECT_EQ(rec.chatPort, 9100);
    EXPECT_STREQ(rec.chatText, "chatText");
    EXPECT_EQ(rec.chatNumber, 4242u);
    // With thirteen arguments the lobby number must come out as 0, not as whatever rec held.
    EXPECT_EQ(rec.lobbyNumber, 0u);

    Args with14 = GoodArgs();
    with14.push_back("65");
    ASSERT_EQ(Parse(with14, &rec), LAUNCH_OK);
    EXPECT_EQ(rec.lobbyNumber, 65u);
}

TEST(LaunchArgs, CutsEveryTextToItsFieldMinusOne)
{
    // arg is the position in GoodArgs, offset the field's place in the record, and size the whole
    // field with its terminator.
    struct Row { int arg; size_t offset, size; } rows[] = {
        {1, offsetof(LaunchRecord, name), 20},      {2, offsetof(LaunchRecord, secondText), 20},
        {3, offsetof(LaunchRecord, textC), 40},     {5, offsetof(LaunchRecord, textB), 40},
        {6, offsetof(LaunchRecord, gameHost), 40},  {8, offsetof(LaunchRecord, lobbyText), 256},
        {9, offsetof(LaunchRecord, chatHost), 40},  {11, offsetof(LaunchRecord, chatText), 16},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.arg);
        Args args = GoodArgs();
        // Five characters more than the field holds: for the 20-byte name, 25 letters go in and
        // the first 19 must come back. The running alphabet makes a shifted copy visible, which
        // one repeated letter would not.
        std::string longText(r.size + 5, 'a');
        for (size_t i = 0; i < longText.size(); ++i)
            longText[i] = char('a' + i % 26);
        args[r.arg] = longText;
        LaunchRecord rec;
        ASSERT_EQ(Parse(args, &rec), LAUNCH_OK);
        const char* field = (const char*)&rec + r.offset;
        EXPECT_EQ(std::string(field), longText.substr(0, r.size - 1));
    }
}

TEST(LaunchArgs, RefusesBadCountsSeatsAndPorts)
{
    // Values on both sides of each limit: seats 0 and 1, game ports 65535 and 65536. The
    // twenty-digit port checks that a number too large for an integer is refused and not wrapped
    // into range.
    struct Row { const char* what; int arg; const char* value; LaunchRecordError want; } rows[] = {
        {"seat 0", 0, "0", LAUNCH_BAD_SEAT},
        {"negative seat", 0, "-2", LAUNCH_BAD_SEAT},
        {"seat not a number", 0, "x", LAUNCH_BAD_SEAT},
        {"game port 0", 7, "0", LAUNCH_BAD_PORT},
        {"game port 65536", 7, "65536", LAUNCH_BAD_PORT},
        {"game port negative", 7, "-1", LAUNCH_BAD_PORT},
        {"chat port 0", 10, "0", LAUNCH_BAD_PORT},
        {"chat port huge", 10, "99999999999999999999", LAUNCH_BAD_PORT},
        {"game port 65535", 7, "65535", LAUNCH_OK},
        {"seat 1", 0, "1", LAUNCH_OK},
        {"seat 6 watches", 0, "6", LAUNCH_OK},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Args args = GoodArgs();
        args[r.arg] = r.value;
        LaunchRecord rec;
        EXPECT_EQ(Parse(args, &rec), r.want);
        // A refusal must clear the record, so that a caller never finds the fields read before the
        // bad one.
        if (r.want != LAUNCH_OK) {
            EXPECT_TRUE(IsZero(rec));
        }
    }
    // The counts just outside the accepted 13 and 14, and the two smallest.
    for (size_t n : {0u, 1u, 12u, 15u}) {
        SCOPED_TRACE(n);
        Args args = GoodArgs();
        // Cuts the list or pads it with "1", a value that is valid as a number, so only the count
        // can be the reason for the refusal.
        args.resize(n, "1");
        LaunchRecord rec;
        EXPECT_EQ(Parse(args, &rec), LAUNCH_NO_RECORD);
    }
}

// Relies on the record's layout in memory being the block's layout, since the struct is copied as
// it is.
static std::vector<BYTE> GoodBlock()
{
    std::vector<BYTE> b(LAUNCH_RECORD_SIZE, 0);
    LaunchRecord rec;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so compiles
    // only in a function returning void.
    EXPECT_EQ(Parse(GoodArgs(), &rec), LAUNCH_OK);
    // Parse stored seat "3" as 2; the block carries 3 again, and ParseLaunchBlock takes one off to
    // give 2.
    rec.seatWord += 1;  // the lobby writes its own 1-based seat
    memcpy(b.data(), &rec, sizeof rec);
    return b;
}

TEST(LaunchBlock, ReadsTheLobbysBytesAndStoresTheSeatMinusOne)
{
    std::vector<BYTE> b = GoodBlock();
    b.resize(4096, 0xEE);  // a mapping larger than the record: the rest is not read
    LaunchRecord rec;
    ASSERT_EQ(ParseLaunchBlock(b.data(), b.size(), &rec), LAUNCH_OK);
    EXPECT_EQ(rec.seatWord, 2u);
    EXPECT_STREQ(rec.name, "alice");
    EXPECT_EQ(rec.gamePort, 9000);
    EXPECT_EQ(rec.chatNumber, 4242u);
}

TEST(LaunchBlock, TerminatesEveryTextWithinItsField)
{
    std::vector<BYTE> b = GoodBlock();
    // Fill every text field to its last byte with letters, as a faulty lobby might.
    struct Field { size_t offset, size; } fields[] = {
        {offsetof(LaunchRecord, name), 20},      {offsetof(LaunchRecord, secondText), 20},
        {offsetof(LaunchRecord, textC), 40},     {offsetof(LaunchRecord, textB), 40},
        {offsetof(LaunchRecord, gameHost), 40},  {offsetof(LaunchRecord, lobbyText), 256},
        {offsetof(LaunchRecord, chatHost), 40},  {offsetof(LaunchRecord, chatText), 16},
    };
    for (const Field& f : fields)
        memset(&b[f.offset], 'z', f.size);
    LaunchRecord rec;
    ASSERT_EQ(ParseLaunchBlock(b.data(), b.size(), &rec), LAUNCH_OK);
    for (const Field& f : fields) {
        SCOPED_TRACE(f.offset);
        const char* text = (const char*)&rec + f.offset;
        // Equality checks both sides: the last byte became the terminator, and nothing before it
        // was lost. A 20-byte name gives 19.
        EXPECT_EQ(strnlen(text, f.size), f.size - 1);
    }
}

TEST(LaunchBlock, RefusesShortBlocksBadSeatsAndPorts)
{
    // Each row writes the low width bytes of value at offset, then cuts the block to size. A width
    // of 0 leaves the good block's contents, so only the length can be at fault.
    struct Row { const char* what; size_t size; size_t offset; DWORD value, width; LaunchRecordError want; } rows[] = {
        {"495 bytes", 495, 0, 0, 0, LAUNCH_SHORT_BLOCK},
        {"empty", 0, 0, 0, 0, LAUNCH_SHORT_BLOCK},
        {"seat 0", 496, 0, 0, 4, LAUNCH_BAD_SEAT},
        {"seat above the signed range", 496, 0, 0x80000000u, 4, LAUNCH_BAD_SEAT},
        {"game port 0", 496, offsetof(LaunchRecord, gamePort), 0, 2, LAUNCH_BAD_PORT},
        {"chat port 0", 496, offsetof(LaunchRecord, chatPort), 0, 2, LAUNCH_BAD_PORT},
        {"exactly 496 bytes", 496, 0, 1, 4, LAUNCH_OK},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<BYTE> b = GoodBlock();
        // Written while the block still has its full size; after the cut, the offset could lie
        // outside the vector.
        memcpy(&b[r.offset], &r.value, r.width);
        b.resize(r.size);
        LaunchRecord rec;
        EXPECT_EQ(ParseLaunchBlock(r.size ? b.data() : NULL, r.size, &rec), r.want);
        if (r.want != LAUNCH_OK) {
            EXPECT_TRUE(IsZero(rec));
        }
    }
}

// ---- log-in reply -------------------------------------------------------------------------

struct Entry { WORD seat, cp; std::string name, nick; DWORD value; };

// Lays out the count and the log-in word, then 48 bytes per entry: seat at 0, code page at 2, name
// at 4, nickname at 24, value at 44. The zero fill terminates short texts, while a text of 20
// bytes or more fills its field and leaves no terminator. The numbers are copied in the machine's
// byte order, little-endian here.
static std::vector<BYTE> ReplyBody(WORD loginWord, const std::vector<Entry>& entries)
{
    std::vector<BYTE> b(4 + entries.size() * LOGIN_ENTRY_SIZE, 0);
    WORD count = WORD(entries.size());
    memcpy(&b[0], &count, 2);
    memcpy(&b[2], &loginWord, 2);
    for (size_t i = 0; i < entries.size(); ++i) {
        BYTE* e = &b[4 + i * LOGIN_ENTRY_SIZE];
        memcpy(e, &entries[i].seat, 2);
        memcpy(e + 2, &entries[i].cp, 2);
        memcpy(e + 4, entries[i].name.data(), std::min<size_t>(20, entries[i].name.size()));
        memcpy(e + 24, entries[i].nick.data(), std::min<size_t>(20, entries[i].nick.size()));
        memcpy(e + 44, &entries[i].value, 4);
    }
    return b;
}

// The declared length is separate from the bytes, so a test can announce more than it appends.
static void AddBlock(std::vector<BYTE>& b, const std::string& bytes, DWORD declared)
{
    size_t at = b.size();
    b.resize(at + 4);
    memcpy(&b[at], &declared, 4);
    b.insert(b.end(), bytes.begin(), bytes.end());
}

// The index counts the entries kept by the parser, not those sent: after dropped seats, entry 1
// may be the fourth one in the body.
static const char* EntryName(const LoginReply& r, int i) { return (const char*)r.entries + i * 48 + 4; }
static const char* EntryNick(const LoginReply& r, int i) { return (const char*)r.entries + i * 48 + 24; }

// The lobby writes its block on its own; the client must read from it exactly what it reads
// from the same arguments on its command line.
TEST(LobbyBlock, ReadsBackAsTheSameArgumentsOnTheCommandLine)
{
    // Each text is longer than its field allows: 30 characters for 19, 300 for 255 and 16 for 15.
    Args longTexts = GoodArgs();
    longTexts[1] = std::string(30, 'n');
    longTexts[8] = std::string(300, 'l');
    longTexts[11] = std::string(16, 'c');
    Args with14 = GoodArgs();
    // Above the signed 32-bit maximum but within the unsigned range, so a signed conversion on one
    // side only would show.
    with14.push_back("4000000000");
    Args bigNumbers = GoodArgs();
    // 70000 modulo 65536 is 4464; the test asks only that both forms reduce the number alike.
    bigNumbers[4] = "70000";   // the log-in number is 16 bits
    bigNumbers[12] = "-1";
    Args badSeat = GoodArgs();
    badSeat[0] = "0";
    Args badPort = GoodArgs();
    badPort[10] = "65536";
    Args shortArgs = GoodArgs();
    shortArgs.pop_back();
    const struct {
        const char* what;
        Args args;
        bool good;
    } cases[] = {
        {"plain", GoodArgs(), true},       {"cut texts", longTexts, true},
        {"lobby number", with14, true},    {"wrapped numbers", bigNumbers, true},
        {"seat 0", badSeat, false},        {"port 65536", badPort, false},
        {"12 arguments", shortArgs, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No program name here: BuildLobbyBlock takes the seat as its first argument, while Parse
        // adds a name for the client's parser.
        std::vector<const char*> argv;
        for (const std::string& a : c.args)
            argv.push_back(a.c_str());
        unsigned char block[kLobbyBlockSize];
        // A non-zero fill, so any byte that BuildLobbyBlock leaves unwritten shows up in the
        // comparisons below, on refusal as well as on success.
        memset(block, 0xCC, sizeof block);
        ASSERT_EQ(BuildLobbyBlock(int(argv.size()), argv.data(), block), c.good);
        LaunchRecord fromArgs, fromBlock;
        LaunchRecordError argsError = Parse(c.args, &fromArgs);
        if (!c.good) {
            EXPECT_NE(argsError, LAUNCH_OK);
            EXPECT_EQ(std::string((char*)block, sizeof block), std::string(sizeof block, '\0'));
            continue;
        }
        ASSERT_EQ(argsError, LAUNCH_OK);
        ASSERT_EQ(ParseLaunchBlock(block, sizeof block, &fromBlock), LAUNCH_OK);
        EXPECT_EQ(memcmp(&fromArgs, &fromBlock, sizeof fromArgs), 0);
        // Bytes 492 to 495 must be zero in every accepted case, the one with a lobby number
        // included.
        EXPECT_EQ(std::string((char*)block + 492, 4), std::string(4, '\0'));
    }
}

TEST(LoginReply, ChecksTheCountAgainstTheLength)
{
    // Two entries make 4 + 2 * 48 = 100 bytes, so a length of 99 must be refused.
    std::vector<BYTE> b = ReplyBody(9, {{0, 0, "a", "x", 1}, {1, 0, "b", "y", 2}});
    struct Row { const char* what; size_t length; BOOL ok; } rows[] = {
        {"whole body", b.size(), TRUE},
        {"last entry one byte short", b.size() - 1, FALSE},
        {"only the count", 2, FALSE},
        {"nothing", 0, FALSE},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The copy keeps all its bytes in every row and only the length passed shrinks, so a
        // refusal must come from that length. A fresh copy also keeps one parse from affecting the
        // next.
        std::vector<BYTE> copy = b;
        LoginReply reply;
        EXPECT_EQ(ParseLoginReply(copy.data(), DWORD(r.length), TRUE, &reply), r.ok);
        if (r.ok) {
            EXPECT_EQ(reply.count, 2);
            EXPECT_EQ(reply.loginWord, 9);
            EXPECT_STREQ(EntryName(reply, 1), "b");
            EXPECT_EQ(reply.block1Len, 0u);  // the body ends right after the entries
            EXPECT_EQ(reply.block2Len, 0u);
        }
    }
    // A count far above what the body holds.
    std::vector<BYTE> huge = ReplyBody(0, {});
    // A count of 65535 would need 4 + 65535 * 48 = 3145684 bytes, and the body has 4.
    huge[0] = huge[1] = 0xFF;
    LoginReply reply;
    EXPECT_FALSE(ParseLoginReply(huge.data(), DWORD(huge.size()), TRUE, &reply));
}

TEST(LoginReply, TerminatesTextsAndSkipsSeatsAboveThree)
{
    // Dropped and kept seats alternate, so the kept entries must close up: "dave", sent fourth,
    // becomes entry 1. The 20-letter texts arrive without a terminator and lose their last letter
    // to it.
    std::vector<BYTE> b = ReplyBody(0, {{5, 0, "watcher", "w", 1},
                                        {0, 0, std::string(20, 'N'), std::string(20, 'K'), 2},
                                        {4, 0, "other", "o", 3},
                                        {3, 0, "dave", "d", 4}});
    // The block starts at 4 + 4 * 48 = 196. A parser that stepped by the two kept entries would
    // look at 100, in the middle of the entries.
    AddBlock(b, "abc", 3);
    LoginReply reply;
    ASSERT_TRUE(ParseLoginReply(b.data(), DWORD(b.size()), TRUE, &reply));
    ASSERT_EQ(reply.count, 2);
    EXPECT_EQ(std::string(EntryName(reply, 0)), std::string(19, 'N'));
    EXPECT_EQ(std::string(EntryNick(reply, 0)), std::string(19, 'K'));
    EXPECT_STREQ(EntryName(reply, 1), "dave");
    EXPECT_EQ(reply.entries[1 * 48], 3);
    // The blocks follow the entries as sent, dropped ones included.
    ASSERT_EQ(reply.block1Len, 3u);
    EXPECT_EQ(std::string((const char*)reply.block1, 3), "abc");
}

TEST(LoginReply, ReadsBlocksOnlyWhereTheyFit)
{
    // A block that does not fit never fails the reply; it only gets length 0. When the first one
    // is too long, the start of the second is unknown, so both are given up.
    struct Row { const char* what; DWORD len1; std::string bytes1; DWORD len2; std::string bytes2; BOOL want;
                 DWORD got1, got2; } rows[] = {
        {"both blocks", 2, "hi", 3, "abc", TRUE, 2, 3},
        {"second block longer than the body", 2, "hi", 9, "abc", TRUE, 2, 0},
        {"first block longer than the body: neither", 50, "hi", 3, "abc", TRUE, 0, 0},
        {"empty first block", 0, "", 1, "z", TRUE, 0, 1},
        {"blocks not wanted", 2, "hi", 3, "abc", FALSE, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<BYTE> b = ReplyBody(0, {{1, 0, "a", "b", 0}});
        AddBlock(b, r.bytes1, r.len1);
        AddBlock(b, r.bytes2, r.len2);
        LoginReply reply;
        ASSERT_TRUE(ParseLoginReply(b.data(), DWORD(b.size()), r.want, &reply));
        EXPECT_EQ(reply.block1Len, r.got1);
        EXPECT_EQ(reply.block2Len, r.got2);
        // The block is read only when it has a length, as its pointer need not be set otherwise.
        if (r.got2) {
            EXPECT_EQ(std::string((const char*)reply.block2, r.got2), r.bytes2);
        }
    }
    // Three bytes after the entries are no length word.
    std::vector<BYTE> b = ReplyBody(0, {{1, 0, "a", "b", 0}});
    b.insert(b.end(), {1, 0, 0});
    LoginReply reply;
    ASSERT_TRUE(ParseLoginReply(b.data(), DWORD(b.size()), TRUE, &reply));
    EXPECT_EQ(reply.block1Len, 0u);
}

// A converter that turns every byte into the two-byte GBK character 0xB0A1, or copies.
static int Widen(const char* src, char* dst, int dstSize, UINT fromCp, UINT toCp, void* calls)
{
    // The context pointer given to ConvertLoginNicknames arrives here, and carries the call count
    // back to the test.
    ++*(int*)calls;
    // Nicknames already in the client's code page must not reach the converter.
    EXPECT_NE(fromCp, toCp);
    int n = 0;
    // Writes whole pairs and leaves room for the terminator: with a dstSize of 20 the last pair
    // goes in at 16, and the loop stops at n = 18.
    for (; *src && n + 2 < dstSize; ++src, n += 2) {
        dst[n] = char(0xB0);
        dst[n + 1] = char(0xA1);
    }
    dst[n] = 0;
    return n;
}

TEST(LoginReply, ConvertsForeignNicknamesAndCutsAtACharacterBoundary)
{
    std::vector<BYTE> b = ReplyBody(0, {{0, 950, "a", "0123456789abc", 0},  // 13 -> 26 bytes
                                        {1, 936, "b", "own", 0},            // the client's own
                                        {2, 0, "c", "none", 0}});           // 0: the client's own
    LoginReply reply;
    ASSERT_TRUE(ParseLoginReply(b.data(), DWORD(b.size()), FALSE, &reply));
    int calls = 0;
    ConvertLoginNicknames(&reply, 936, Widen, &calls);
    // Of the three entries only the one marked 950 differs from the client's 936; a code page of 0
    // counts as the client's own.
    EXPECT_EQ(calls, 1);
    std::string nick = EntryNick(reply, 0);
    EXPECT_EQ(nick.size(), 18u);  // nine whole characters; the tenth would not fit in 19
    for (size_t i = 0; i < nick.size(); i += 2)
        EXPECT_EQ(BYTE(nick[i]), 0xB0);
    EXPECT_STREQ(EntryNick(reply, 1), "own");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The code-page word is cleared in every entry, converted or not. As 0 means the client's
        // own, a later pass would leave the texts alone.
        EXPECT_EQ(reply.entries[i * 48 + 2], 0);
        EXPECT_EQ(reply.entries[i * 48 + 3], 0);
    }

    // Without a converter nothing changes, the code-page words included.
    std::vector<BYTE> b2 = ReplyBody(0, {{0, 950, "a", "abc", 0}});
    ASSERT_TRUE(ParseLoginReply(b2.data(), DWORD(b2.size()), FALSE, &reply));
    ConvertLoginNicknames(&reply, 936, NULL, NULL);
    EXPECT_STREQ(EntryNick(reply, 0), "abc");
    // 950 is 0x03B6, so the low byte still in place is 0xB6.
    EXPECT_EQ(reply.entries[2], 950 & 0xFF);
}

TEST(CopyAtCharBoundary, KeepsTwoByteCharactersWhole)
{
    // size counts the terminator, so 4 leaves at most three bytes of text. Whether a byte starts a
    // pair depends on the code page: the same source keeps its 0xB0 under 1252 and loses it under
    // 936.
    struct Row { const char* src; size_t size; UINT cp; const char* want; } rows[] = {
        {"abcdef", 4, 936, "abc"},
        {"a\xB0\xA1\xB0\xA1", 4, 936, "a\xB0\xA1"},
        {"ab\xB0\xA1", 4, 936, "ab"},          // the character would need bytes 2 and 3 of 3
        {"ab\xB0\xA1", 4, 1252, "ab\xB0"},     // single-byte code page: cut anywhere
        {"a\x82\xA0\x82", 4, 932, "a\x82\xA0"},
        {"\xB0", 4, 936, "\xB0"},              // a lone lead byte at the end stays one byte
        {"", 4, 936, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.src);
        char dst[32];
        // The fill makes a missing terminator show as extra letters after the text.
        memset(dst, 'X', sizeof dst);
        CopyAtCharBoundary(dst, r.size, r.src, r.cp);
        EXPECT_STREQ(dst, r.want);
    }
}
