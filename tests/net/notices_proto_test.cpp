// Reading the framework messages' bodies: fields within the body only, texts ended by their
// NUL or the body's end, the server's box types and count-downs, the popup's size, and the
// bytes of the two answers.
#include <gtest/gtest.h>
#include <string>

#include "NetFraming.h"
#include "NetNotices.h"

namespace {

std::string U32(DWORD v)
{
    std::string s(4, '\0');
    NetPutU32((BYTE*)&s[0], v);
    return s;
}

const BYTE* B(const std::string& s) { return (const BYTE*)s.data(); }
DWORD L(const std::string& s) { return DWORD(s.size()); }

std::string Notice(DWORD text, DWORD area, const std::string& bytes)
{
    return U32(text) + U32(0x21) + U32(1) + U32(0) + U32(1) + U32(0) + U32(area) + bytes;
}

TEST(NetNotices, FieldsBeyondTheBodyAreZeroAndTextsEndWithIt)
{
    std::string body = U32(0x11223344) + "ab";
    EXPECT_EQ(NetFieldU32(B(body), L(body), 0), 0x11223344u);
    EXPECT_EQ(NetFieldU32(B(body), L(body), 3), 0u);
    EXPECT_EQ(NetFieldU32(B(body), L(body), 0xFFFFFFFEu), 0u);
    EXPECT_EQ(NetFieldText(B(body), L(body), 4), "ab");
    EXPECT_EQ(NetFieldText(B(body), L(body), 6), "");
    EXPECT_EQ(NetFieldText(B(body), L(body), 100), "");
    std::string z = std::string("x\0y", 3);
    EXPECT_EQ(NetFieldText(B(z), L(z), 0), "x");
    EXPECT_EQ(NetFieldText(B(body), L(body), 4, 1), "a");
}

TEST(NetNotices, NoticeAreaHoldsTextThenLinkAndMayBeFollowedByACodePage)
{
    struct Row { const char* what; std::string body; BOOL ok; std::string text, link; UINT codePage; } rows[] = {
        {"text and link", Notice(0, 6, std::string("hi\0u\0", 6) + "z"), TRUE, "hi", "u", 936},
        {"code page after the area", Notice(0, 5, std::string("hi\0u\0", 5) + U32(950)), TRUE, "hi", "u", 950},
        {"numbered text: the area is the link", Notice(29999, 4, std::string("lnk\0", 4)), TRUE, "", "lnk", 936},
        {"area longer than the body", Notice(0, 0x7FFFFFFF, "text-only"), TRUE, "text-only", "", 936},
        {"area length at its largest", Notice(0, 0xFFFFFFFF, std::string("a\0b", 3)), TRUE, "a", "b", 936},
        {"text without NUL ends the area", Notice(0, 3, "abc" + U32(950)), TRUE, "abc", "", 950},
        {"27 bytes", Notice(0, 0, "").substr(0, 27), FALSE, "", "", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        NetNotice n;
        ASSERT_EQ(NetParseNotice(B(r.body), L(r.body), &n), r.ok);
        if (!r.ok)
            continue;
        EXPECT_EQ(n.text, r.text);
        EXPECT_EQ(n.link, r.link);
        EXPECT_EQ(n.codePage, r.codePage);
        EXPECT_EQ(n.boxType, 0x21u);
        EXPECT_TRUE(n.closeAfter);
        EXPECT_FALSE(n.quitAfter);
    }
}

TEST(NetNotices, ServerBoxTypesAndSecondsAreMadeSafe)
{
    struct Row { DWORD in; UINT type; } types[] = {
        {0x0, 0x0}, {0x5, 0x5}, {0x6, 0x0}, {0x4F, 0x40}, {0x1236, 0x1230}, {0xFFFFFFFF, 0xFFFFFFF0},
    };
    for (const Row& r : types) {
        SCOPED_TRACE(r.in);
        EXPECT_EQ(NetServerBoxType(r.in), r.type);
    }
    EXPECT_EQ(NetServerSeconds(30), 30);
    EXPECT_EQ(NetServerSeconds(0xFFFFFFFF), 0);
    EXPECT_EQ(NetServerSeconds(0x80000000), 0);
}

TEST(NetNotices, FixedBodiesAreReadWhenWhole)
{
    NetBoxRequest b;
    std::string box = U32(9) + U32(0x18) + U32(0xFFFFFFFF) + U32(2) + "q";
    ASSERT_TRUE(NetParseBoxRequest(B(box), L(box), &b));
    EXPECT_EQ(b.tag, 9u);
    EXPECT_EQ(b.boxType, 0x10u);
    EXPECT_EQ(b.seconds, 0);
    EXPECT_TRUE(b.wantInput);
    EXPECT_EQ(b.text, "q");
    EXPECT_FALSE(NetParseBoxRequest(B(box), 16, &b));

    NetAutoPlay a;
    std::string ap = std::string("\x02\x01\x07\x09", 4) + "Nm";
    ASSERT_TRUE(NetParseAutoPlay(B(ap), L(ap), &a));
    EXPECT_EQ(a.mode, 0x102);
    EXPECT_EQ(a.valueA, 7);
    EXPECT_EQ(a.valueB, 9);
    EXPECT_EQ(a.name, "Nm");
    EXPECT_FALSE(NetParseAutoPlay(B(ap), 3, &a));

    std::string entry = std::string(20, 'n') + U32(3) + U32(0xFFFFFFFE);
    std::string list = entry + std::string("ab\0", 3) + std::string(17, 'x') + U32(1) + U32(2) + "rest";
    std::vector<NetScoreEntry> scores = NetParseScoreList(B(list), L(list));
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].name, std::string(20, 'n'));
    EXPECT_EQ(scores[0].chatValue, 3);
    EXPECT_EQ(scores[0].shownValue, -2);
    EXPECT_EQ(scores[1].name, "ab");

    std::string popup = std::string(128, 't') + "http://x/" + std::string(503, '\0') + U32(5000) + U32(200);
    NetPopupNotice p;
    ASSERT_TRUE(NetParsePopupNotice(B(popup), L(popup), &p));
    EXPECT_EQ(p.title, std::string(128, 't'));
    EXPECT_EQ(p.link, "http://x/");
    EXPECT_EQ(p.width, 5000u);
    EXPECT_FALSE(NetParsePopupNotice(B(popup), L(popup) - 1, &p));

    std::string seat = std::string("Me\0", 3) + std::string(41, '\x7f');
    EXPECT_EQ(NetSeatRecordName(B(seat), L(seat)), "Me");
    EXPECT_EQ(NetSeatRecordName(B(seat), 43), "");
}

TEST(NetNotices, TransformRoutinesMustLieInsideTheBody)
{
    const std::string states = U32(0x11) + U32(0x22);
    struct Row { const char* what; std::string body; bool ok; };
    const Row rows[] = {
        {"two routines filling the body", states + U32(2) + U32(3) + "ssrrr", true},
        {"bytes after the routines", states + U32(1) + U32(1) + "sr--", true},
        {"shorter than its fixed part", states + U32(1), false},
        {"empty send routine", states + U32(0) + U32(1) + "r", false},
        {"empty receive routine", states + U32(1) + U32(0) + "s", false},
        {"send routine past the end", states + U32(6) + U32(1) + "sr", false},
        {"receive routine past the end", states + U32(1) + U32(2) + "sr", false},
        {"lengths that wrap around", states + U32(1) + U32(0xFFFFFFFF) + "sr", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        NetTransformBody t = {};
        ASSERT_EQ(NetParseTransformBody(B(r.body), L(r.body), &t) != FALSE, r.ok);
        if (!r.ok)
            continue;
        EXPECT_EQ(t.sendState, 0x11u);
        EXPECT_EQ(t.recvState, 0x22u);
        EXPECT_EQ(std::string((const char*)t.send, t.sendLen), r.body.substr(16, t.sendLen));
        EXPECT_EQ(t.recv, t.send + t.sendLen);
    }
}

TEST(NetNotices, PopupSizeIsClampedToTheWorkArea)
{
    SIZE work = {1024, 738};
    struct Row { DWORD w, h; LONG cx, cy; } rows[] = {
        {400, 300, 400, 300}, {5000, 300, 1024, 300}, {400, 0xFFFFFFFF, 400, 738}, {0x80000000, 0x80000000, 1024, 738},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.w);
        SIZE s = NetClampPopupSize(r.w, r.h, work);
        EXPECT_EQ(s.cx, r.cx);
        EXPECT_EQ(s.cy, r.cy);
    }
}

TEST(NetNotices, AnswersHaveTheirWireBytes)
{
    std::string box = NetBoxAnswer(0x01020304, 6, "ok");
    EXPECT_EQ(box, U32(0x80000230) + U32(11) + U32(0) + U32(0x01020304) + U32(6) + std::string("ok\0", 3));
    EXPECT_EQ(NetBoxAnswer(1, 2, ""), U32(0x80000230) + U32(8) + U32(0) + U32(1) + U32(2));
    EXPECT_EQ(NetBoxAnswer(1, 2, NULL), NetBoxAnswer(1, 2, ""));
    BYTE ip[4] = {192, 168, 1, 20};
    DWORD addr;
    memcpy(&addr, ip, 4);
    EXPECT_EQ(NetLocalAddressAnswer(addr, 0x1F90),
              U32(0x80000231) + U32(8) + U32(0) + std::string("\xc0\xa8\x01\x14\x1f\x90\x00\x00", 8));
}

}  // namespace
