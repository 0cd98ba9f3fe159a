// The chat control's frames with its chat server: what may go out, and how frames are taken
// off a stream that arrives in pieces, with lengths over the limit and relayed lines that do
// not hold a name and a text.
#include <gtest/gtest.h>

#include <string>

#include "ChatWire.h"

using namespace chatwire;

namespace {

std::string Bytes(int kind, const std::string& payload)
{
    return std::string(1, char(kind)) + char(payload.size() & 0xFF) + char(payload.size() >> 8) + payload;
}

}  // namespace

TEST(ChatWire, PutsOnlyTextsWithinTheLimits)
{
    struct Row
    {
        bool line;  // a line, else a log-in
        std::string text;
        bool put;
    } rows[] = {
        {false, "alice", true},
        {false, std::string(kMaxName, 'n'), true},
        {false, std::string(kMaxName + 1, 'n'), false},
        {false, "", false},
        {true, "\xc4\xe3\xba\xc3", true},  // code page 936 bytes are text
        {true, std::string(kMaxText, 'x'), true},
        {true, std::string(kMaxText + 1, 'x'), false},
        {true, "", false},
        {true, "two\nlines", false},
        {true, std::string("nul\0inside", 10), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE((r.line ? "line " : "log-in ") + std::to_string(r.text.size()) + " bytes");
        std::string out = "before";
        EXPECT_EQ(r.line ? PutLine(out, r.text) : PutLogin(out, r.text), r.put);
        EXPECT_EQ(out, r.put ? "before" + Bytes(r.line ? kLine : kLogin, r.text) : "before");
    }
}

TEST(ChatWire, TakesFramesAsTheyArriveInPieces)
{
    const std::string stream = Bytes(kAnswer, "\x01") + Bytes(kRelayed, std::string("bob\0hi", 6)) +
                               Bytes(kRelayed, std::string(kMaxPayload, 'y'));
    // Byte by byte: a frame comes out only when its last byte is in.
    std::string buf;
    std::string got;
    for (char c : stream) {
        buf += c;
        Frame f;
        while (TakeFrame(buf, &f) == kTook)
            got += Bytes(f.kind, f.payload);
    }
    EXPECT_EQ(got, stream);
    EXPECT_EQ(buf, "");

    Frame f;
    std::string empty = Bytes(kRelayed, "");
    EXPECT_EQ(TakeFrame(empty, &f), kTook);
    EXPECT_EQ(f.payload, "");
    // The length alone says a frame is too long: nothing is waited for, nothing is taken.
    std::string tooLong = std::string(1, char(kRelayed)) + char((kMaxPayload + 1) & 0xFF) +
                          char((kMaxPayload + 1) >> 8);
    EXPECT_EQ(TakeFrame(tooLong, &f), kTooLong);
    EXPECT_EQ(tooLong.size(), size_t(kHeader));
    std::string most = "\x82\xff\xff";
    EXPECT_EQ(TakeFrame(most, &f), kTooLong);
}

TEST(ChatWire, SplitsARelayedLineIntoNameAndText)
{
    struct Row
    {
        std::string payload;
        bool ok;
        const char* name;
        const char* text;
    } rows[] = {
        {std::string("bob\0hello", 9), true, "bob", "hello"},
        {std::string("bob\0a\0b", 7), false, "", ""},  // a NUL in the text
        {"bob hello", false, "", ""},                   // no NUL
        {std::string("\0hello", 6), false, "", ""},     // no name
        {std::string("bob\0", 4), false, "", ""},       // no text
        {std::string(kMaxName + 1, 'n') + '\0' + "t", false, "", ""},
        {std::string(kMaxName, 'n') + '\0' + std::string(kMaxText, 't'), true, nullptr, nullptr},
        {std::string("b\tb\0t", 5), false, "", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.payload);
        std::string name = "kept", text = "kept";
        EXPECT_EQ(SplitRelayed(r.payload, &name, &text), r.ok);
        if (r.ok && r.name) {
            EXPECT_EQ(name, r.name);
            EXPECT_EQ(text, r.text);
        } else if (!r.ok) {
            EXPECT_EQ(name + text, "keptkept");
        }
    }
}
