// The connection's byte-level pieces: framing and assembly, inflation of compressed
// bodies, the SOCKS messages and SHA-256 with the permitted-digest list.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>
#include <zlib.h>

#include "NetFraming.h"
#include "Sha256.h"
#include "SocksProto.h"

typedef std::vector<BYTE> Bytes;

static Bytes Frame(DWORD id, const Bytes& body, DWORD extra = 0)
{
    Bytes m(NetHeaderSize(id));
    NetPutU32(&m[0], id);
    NetPutU32(&m[4], DWORD(body.size()));
    if (m.size() == 12)
        NetPutU32(&m[8], extra);
    m.insert(m.end(), body.begin(), body.end());
    return m;
}

static int ZUncompress(BYTE* d, unsigned long* dl, const BYTE* s, unsigned long sl)
{
    uLongf n = *dl;
    int r = uncompress(d, &n, s, sl);
    *dl = n;
    return r;
}

// Body of a compressed message: raw length word, then zlib data.
static Bytes CompressedBody(const Bytes& raw)
{
    uLongf n = compressBound(raw.size());
    Bytes b(4 + n);
    NetPutU32(&b[0], DWORD(raw.size()));
    EXPECT_EQ(compress(&b[4], &n, raw.data(), raw.size()), Z_OK);
    b.resize(4 + n);
    return b;
}

TEST(NetFraming, BytesWantedStopsAtHeaderThenAtMessageEnd)
{
    Bytes plain = Frame(0x2D001, Bytes(5, 'x'));
    Bytes extra0 = Frame(0x80000200, Bytes());
    Bytes big = Frame(0x123, Bytes());
    NetPutU32(&big[4], NET_BODY_CAP + 1);
    Bytes atCap = Frame(0x123, Bytes());
    NetPutU32(&atCap[4], NET_BODY_CAP);
    struct Row { const char* what; const Bytes* msg; UINT have; int wanted; } rows[] = {
        {"empty buffer", &plain, 0, 8},
        {"three header bytes", &plain, 3, 5},
        {"header complete, body missing", &plain, 8, 5},
        {"body partly there", &plain, 10, 3},
        {"complete", &plain, 13, 0},
        {"12-byte header with length 0 needs the extra word", &extra0, 8, 4},
        {"12-byte header with length 0 complete", &extra0, 12, 0},
        {"body above the cap", &big, 8, -1},
        {"body exactly at the cap", &atCap, 8, int(NET_BODY_CAP)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(NetBytesWanted(r.msg->data(), r.have), r.wanted);
    }
}

TEST(NetFraming, AssemblerTakesOneMessageAtATimeFromAStream)
{
    // Two messages in one stretch, fed in awkward pieces, come out whole and unmixed.
    Bytes a = Frame(0x2D002, Bytes{1, 2, 3});
    Bytes b = Frame(0x8002D003, Bytes{9}, 0x77);
    Bytes stream = a;
    stream.insert(stream.end(), b.begin(), b.end());
    CNetFrameAssembler as;
    std::vector<Bytes> got;
    size_t pos = 0;
    const UINT pieces[] = {3, 5, 1, 100, 2, 7};
    for (size_t k = 0; pos < stream.size(); k++) {
        ASSERT_LT(k, 20u);
        UINT piece = pieces[k % 6];
        int want = as.Wanted();
        ASSERT_GT(want, 0);
        UINT n = std::min<UINT>(piece, UINT(want));
        n = std::min<UINT>(n, UINT(stream.size() - pos));
        BYTE* dst = as.Reserve(n);
        ASSERT_NE(dst, nullptr);
        memcpy(dst, &stream[pos], n);
        as.Commit(n);
        pos += n;
        if (as.Wanted() == 0) {
            UINT size = as.Size();
            BYTE* m = as.Detach();
            got.emplace_back(m, m + size);
            free(m);
        }
    }
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], a);
    EXPECT_EQ(got[1], b);
    EXPECT_EQ(as.Size(), 0u);
}

TEST(NetFraming, InflationRebuildsHeaderAndKeepsExtraWord)
{
    Bytes raw(3000);
    for (size_t i = 0; i < raw.size(); i++)
        raw[i] = BYTE(i * 7);
    Bytes m = Frame(0xC0000300, CompressedBody(raw), 0xABCD);
    NetMessageHeader* out = NetInflateMessage(m.data(), UINT(m.size()), ZUncompress);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->id, 0x80000300u);
    EXPECT_EQ(out->length, raw.size());
    EXPECT_EQ(out->extra, 0xABCDu);
    EXPECT_EQ(memcmp(NetBody(out), raw.data(), raw.size()), 0);
    free(out);
}

TEST(NetFraming, InflationFailures)
{
    Bytes raw(100, 'q');
    Bytes good = CompressedBody(raw);
    Bytes corrupt = good;
    corrupt[6] ^= 0x55;
    Bytes shortWord = Bytes{1, 0, 0};
    Bytes overCap = good;
    NetPutU32(&overCap[0], NET_BODY_CAP + 1);
    Bytes lyingSmall = good;                     // announces less than the data inflates to
    NetPutU32(&lyingSmall[0], 10);
    struct Row { const char* what; Bytes body; } rows[] = {
        {"body shorter than its length word", shortWord},
        {"empty body", Bytes()},
        {"announced length above the cap", overCap},
        {"corrupt zlib data", corrupt},
        {"announced length too small", lyingSmall},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Bytes m = Frame(0x40000301, r.body);
        EXPECT_EQ(NetInflateMessage(m.data(), UINT(m.size()), ZUncompress), nullptr);
    }
}

TEST(NetFraming, EmptyInflatedBodyIsAMessageOfItsOwn)
{
    Bytes m = Frame(0x40000302, CompressedBody(Bytes()));
    NetMessageHeader* out = NetInflateMessage(m.data(), UINT(m.size()), ZUncompress);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->id, 0x302u);
    EXPECT_EQ(out->length, 0u);
    free(out);
}

static std::string Hex(const BYTE* p, size_t n)
{
    std::string s;
    char b[3];
    for (size_t i = 0; i < n; i++) {
        snprintf(b, sizeof b, "%02x", p[i]);
        s += b;
    }
    return s;
}

TEST(Sha256, KnownVectors)
{
    struct Row { std::string input; const char* digest; } rows[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string(55, 'x'), nullptr},   // padding fits in the block
        {std::string(64, 'x'), nullptr},   // padding needs a block of its own
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.input.substr(0, 20));
        BYTE d[SHA256_SIZE];
        Sha256(r.input.data(), r.input.size(), d);
        if (r.digest) {
            EXPECT_EQ(Hex(d, sizeof d), r.digest);
        }
        // Fed in uneven pieces, the same digest.
        CSha256 h;
        for (size_t i = 0; i < r.input.size();) {
            size_t n = std::min<size_t>(1 + i % 97, r.input.size() - i);
            h.Update(r.input.data() + i, n);
            i += n;
        }
        BYTE d2[SHA256_SIZE];
        h.Final(d2);
        EXPECT_EQ(Hex(d2, sizeof d2), Hex(d, sizeof d));
    }
}

TEST(Sha256, PermittedList)
{
    BYTE d[SHA256_SIZE];
    Sha256("abc", 3, d);
    const char* abcLower = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    std::string upper = abcLower;
    for (char& c : upper)
        c = char(toupper(c));
    struct Row { std::string list; bool contains; } rows[] = {
        {"", false},
        {abcLower, true},
        {"  " + upper + "\r\n", true},
        {"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855," + std::string(abcLower), true},
        {std::string(abcLower) + "00", false},        // 66 digits is no digest
        {std::string(abcLower).substr(2), false},     // 62 digits
        {"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.list);
        EXPECT_EQ(bool(Sha256ListContains(r.list.c_str(), d)), r.contains);
    }
    EXPECT_FALSE(Sha256ListContains(nullptr, d));
}

static Bytes B(const BYTE* p, UINT n) { return Bytes(p, p + n); }

TEST(Socks, DottedAddressParsing)
{
    struct Row { const char* text; bool ok; BYTE a = 0, b = 0, c = 0, d = 0; } rows[] = {
        {"127.0.0.1", true, 127, 0, 0, 1},
        {"255.255.255.255", true, 255, 255, 255, 255},
        {"256.0.0.1", false},
        {"1.2.3", false},
        {"1.2.3.4.5", false},
        {"1..3.4", false},
        {"localhost", false},
        {"1.2.3.4 ", false},
        {"0001.2.3.4", false},
        {"", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        BYTE addr[4] = {};
        ASSERT_EQ(bool(NetParseDottedIPv4(r.text, addr)), r.ok);
        if (r.ok) {
            EXPECT_EQ(B(addr, 4), (Bytes{r.a, r.b, r.c, r.d}));
        }
    }
}

TEST(Socks, Socks4RequestsByAddressAndByName)
{
    BYTE buf[SOCKS_REQUEST_MAX];
    UINT n = Socks4BuildConnect(buf, sizeof buf, "10.1.2.3", 0x1F90, "bob");
    EXPECT_EQ(B(buf, n), (Bytes{4, 1, 0x1F, 0x90, 10, 1, 2, 3, 'b', 'o', 'b', 0}));
    n = Socks4BuildConnect(buf, sizeof buf, "game.example", 80, "");
    Bytes want{4, 1, 0, 80, 0, 0, 0, 1, 0};
    for (const char* p = "game.example"; *p; p++)
        want.push_back(BYTE(*p));
    want.push_back(0);
    EXPECT_EQ(B(buf, n), want);
    EXPECT_EQ(Socks4BuildConnect(buf, 10, "game.example", 80, ""), 0u);
    EXPECT_EQ(Socks4BuildConnect(buf, sizeof buf, "", 80, ""), 0u);

    const BYTE granted[8] = {0, 90};
    const BYTE refused[8] = {0, 91};
    EXPECT_TRUE(Socks4Granted(granted, 8));
    EXPECT_FALSE(Socks4Granted(refused, 8));
    EXPECT_FALSE(Socks4Granted(granted, 7));
}

TEST(Socks, Socks5Messages)
{
    BYTE buf[SOCKS_REQUEST_MAX];
    UINT n = Socks5BuildGreeting(buf, sizeof buf);
    EXPECT_EQ(B(buf, n), (Bytes{5, 2, 0, 2}));

    n = Socks5BuildAuth(buf, sizeof buf, "ab", "xyz");
    EXPECT_EQ(B(buf, n), (Bytes{1, 2, 'a', 'b', 3, 'x', 'y', 'z'}));
    EXPECT_EQ(Socks5BuildAuth(buf, sizeof buf, std::string(256, 'u').c_str(), ""), 0u);

    n = Socks5BuildConnect(buf, sizeof buf, "127.0.0.1", 0x1234);
    EXPECT_EQ(B(buf, n), (Bytes{5, 1, 0, 1, 127, 0, 0, 1, 0x12, 0x34}));
    n = Socks5BuildConnect(buf, sizeof buf, "ab.cd", 0x1234);
    EXPECT_EQ(B(buf, n), (Bytes{5, 1, 0, 3, 5, 'a', 'b', '.', 'c', 'd', 0x12, 0x34}));
    EXPECT_EQ(Socks5BuildConnect(buf, sizeof buf, std::string(256, 'h').c_str(), 1), 0u);

    struct Method { Bytes reply; int method; } methods[] = {
        {{5, 0}, 0}, {{5, 2}, 2}, {{5, 0xFF}, -1}, {{5, 1}, -1}, {{5}, -1},
    };
    for (const Method& m : methods) {
        SCOPED_TRACE(m.method);
        EXPECT_EQ(Socks5ChosenMethod(m.reply.data(), UINT(m.reply.size())), m.method);
    }
    const BYTE authOk[2] = {1, 0}, authBad[2] = {1, 1};
    EXPECT_TRUE(Socks5AuthAccepted(authOk, 2));
    EXPECT_FALSE(Socks5AuthAccepted(authBad, 2));
}

TEST(Socks, Socks5ReplyLengthFollowsAddressType)
{
    struct Row { const char* what; Bytes head; int size; int code; } rows[] = {
        {"IPv4", {5, 0, 0, 1, 127}, 10, 0},
        {"domain of 9", {5, 0, 0, 3, 9}, 16, 0},
        {"empty domain", {5, 0, 0, 3, 0}, 7, 0},
        {"IPv6", {5, 0, 0, 4, 0}, 22, 0},
        {"refused, IPv4", {5, 5, 0, 1, 0}, 10, 5},
        {"unknown type", {5, 0, 0, 7, 0}, -1, 0},
        {"too short", {5, 0, 0, 1}, -1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(Socks5ReplySize(r.head.data(), UINT(r.head.size())), r.size);
        EXPECT_EQ(Socks5ReplyCode(r.head.data(), UINT(r.head.size())), r.code);
    }
}
