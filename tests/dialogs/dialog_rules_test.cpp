// The dialogs' portable rules: where the help page may come from, the key names, and which
// edit gives up a key pressed in another.
#include <gtest/gtest.h>

#include <string>

#include "HelpPage.h"
#include "KeyNames.h"

namespace {

TEST(HelpPage, OnlyAPlainRelativePathBelowTheFolderIsTaken)
{
    static const struct { const char* folder; const char* page; const char* path; } rows[] = {
        {"C:\\game", "help\\index.htm", "C:\\game\\help\\index.htm"},
        {"C:\\game\\", "help/index.htm", "C:\\game\\help\\index.htm"},
        {"C:\\game", "index.htm", "C:\\game\\index.htm"},
        {"C:\\game", "a..b\\.hidden.htm", "C:\\game\\a..b\\.hidden.htm"},
        {"C:\\game", "帮助\\页.htm", "C:\\game\\帮助\\页.htm"},
        // Refused: addresses, drives, rooted paths, steps out or empty, control characters.
        {"C:\\game", "http://www.example.com/help.htm", ""},
        {"C:\\game", "file:///C:/game/help.htm", ""},
        {"C:\\game", "javascript:alert(1)", ""},
        {"C:\\game", "C:\\other\\help.htm", ""},
        {"C:\\game", "\\\\server\\share\\help.htm", ""},
        {"C:\\game", "\\help.htm", ""},
        {"C:\\game", "/help.htm", ""},
        {"C:\\game", "..\\help.htm", ""},
        {"C:\\game", "help\\..\\..\\x.htm", ""},
        {"C:\\game", "help/../x.htm", ""},
        {"C:\\game", "help\\.\\x.htm", ""},
        {"C:\\game", "help\\\\x.htm", ""},
        {"C:\\game", "help\\", ""},
        {"C:\\game", "index.htm:stream", ""},
        {"C:\\game", "in\tdex.htm", ""},
        {"C:\\game", "", ""},
        {"", "index.htm", ""},
        {"\\", "index.htm", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.folder) + " + " + row.page);
        char out[260] = "x";
        EXPECT_EQ(HelpPagePath(row.folder, row.page, out, sizeof out), row.path[0] != 0);
        EXPECT_STREQ(out, row.path);
    }
}

TEST(HelpPage, APathThatDoesNotFitIsRefused)
{
    char out[20] = "x";
    EXPECT_TRUE(HelpPagePath("C:\\g", "help\\a.htm", out, 16));    // 15 bytes and the NUL
    EXPECT_STREQ(out, "C:\\g\\help\\a.htm");
    EXPECT_FALSE(HelpPagePath("C:\\g", "help\\ab.htm", out, 16));
    EXPECT_STREQ(out, "");
    EXPECT_FALSE(HelpPagePath("C:\\g", NULL, out, sizeof out));
    EXPECT_FALSE(HelpPagePath("C:\\g", "a.htm", NULL, 10));
}

TEST(HelpPage, TheHelpDialogTakesWebPagesAndPagesOfItsFolderOnly)
{
    static const struct { const char* page; const char* address; } rows[] = {
        // Web pages go as they are.
        {"http://www.example.com/help.htm", "http://www.example.com/help.htm"},
        {"https://help.example.com/game?id=3#keys", "https://help.example.com/game?id=3#keys"},
        {"HTTPS://Example.com/", "HTTPS://Example.com/"},
        {"http://host/a/../b.htm", "http://host/a/../b.htm"},
        // A page of the program's folder.
        {"help\\index.htm", "C:\\game\\help\\index.htm"},
        {"help/index.htm", "C:\\game\\help\\index.htm"},
        // Refused: other schemes, scripts, drives, steps out, rooted paths, a web address
        // without a host or with a blank or control character in it.
        {"file:///C:/game/help.htm", ""},
        {"file://C:\\game\\help.htm", ""},
        {"javascript:alert(1)", ""},
        {"JavaScript:alert(1)", ""},
        {"vbscript:msgbox(1)", ""},
        {"about:blank", ""},
        {"res://shdoclc.dll/help.htm", ""},
        {"mk:@MSITStore:help.chm::/a.htm", ""},
        {"C:\\other\\help.htm", ""},
        {"..\\help.htm", ""},
        {"help\\..\\..\\x.htm", ""},
        {"\\\\server\\share\\help.htm", ""},
        {"http:/host/help.htm", ""},
        {"http://", ""},
        {"http:///etc/passwd", ""},
        {"http://host/a b.htm", ""},
        {"http://host/a\tb.htm", ""},
        {"https//host/help.htm", ""},
        {" http://host/help.htm", ""},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.page);
        char out[260] = "x";
        EXPECT_EQ(HelpPageAddress("C:\\game", row.page, out, sizeof out), row.address[0] != 0);
        EXPECT_STREQ(out, row.address);
    }
    // An address is refused whole when it does not fit, never cut.
    char small[16] = "x";
    EXPECT_FALSE(HelpPageAddress("C:\\game", "http://example.com/", small, sizeof small));
    EXPECT_STREQ(small, "");
    EXPECT_TRUE(HelpPageAddress("C:\\game", "http://a.com/x", small, sizeof small));
    EXPECT_FALSE(HelpPageAddress("C:\\game", NULL, small, sizeof small));
    EXPECT_STREQ(small, "");
}

TEST(KeyNames, NamedKeysAndTheRest)
{
    static const struct { int code, modifier; const char* name; } rows[] = {
        {8, 0, "BACKSPACE"}, {13, 0, "ENTER"}, {32, 0, "SPACE"},
        {37, 0, "LEFT"}, {38, 0, "UP"}, {39, 0, "RIGHT"}, {40, 0, "DOWN"},
        {113, 0, "F2"}, {114, 0, "F3"}, {123, 0, "F12"},
        {96, 0, "NUM0"}, {101, 0, "NUM5"}, {105, 0, "NUM9"},
        {65, 0, "A"}, {90, 0, "Z"}, {48, 0, "0"}, {57, 0, "9"},
        {37, KEY_MODIFIER, "CTRL+LEFT"}, {83, 1, "CTRL+S"},
        // No name: F1, the keys between the ranges, and codes outside a byte.
        {112, 0, ""}, {112, KEY_MODIFIER, ""}, {0, 0, ""}, {9, 0, ""}, {16, 0, ""},
        {41, 0, ""}, {47, 0, ""}, {58, 0, ""}, {64, 0, ""}, {91, 0, ""}, {95, 0, ""},
        {106, 0, ""}, {124, 0, ""}, {160, 0, ""}, {255, 0, ""}, {-1, 0, ""}, {0x141, 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        char out[KEY_NAME_SIZE] = "x";
        EXPECT_EQ(KeyCodeToText(row.code, row.modifier, out), row.name[0] ? 1 : 0);
        EXPECT_STREQ(out, row.name);
    }
}

TEST(KeyNames, APressedKeyIsTakenFromTheFirstOtherEditInSearchOrder)
{
    //                       Left Right Launch Switch P1  P2  P3  P4  Emerg Start
    const int keys[GAME_KEYS] = {37, 39, 32, 83, 49, 50, 51, 52, 114, 113};
    const int twice[GAME_KEYS] = {65, 39, 65, 83, 49, 50, 51, 52, 65, 113};   // A in three edits
    const int packed[GAME_KEYS] = {37 + KEY_MODIFIER, 39, 32, 83, 49, 50, 51, 52, 114, 113};
    static const struct { const int* keys; int pressed, code, holder; } rows[] = {
        {keys, KEY_LAUNCH, 37, KEY_LEFT},       // Launch takes Left's key
        {keys, KEY_LEFT, 37, -1},               // its own key: nobody else holds it
        {keys, KEY_START, 50, KEY_PLAYER2},
        {keys, KEY_LEFT, 65, -1},               // a key nobody holds
        {twice, KEY_RIGHT, 65, KEY_EMERGENCY},  // Emergency is searched first
        {twice, KEY_EMERGENCY, 65, KEY_LAUNCH}, // then Launch, then Left
        {twice, KEY_LAUNCH, 65, KEY_EMERGENCY},
        {packed, KEY_RIGHT, 37, KEY_LEFT},      // the low byte is compared
        {keys, KEY_RIGHT, 37 + 256, KEY_LEFT},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "pressed " << row.pressed << " code " << row.code);
        EXPECT_EQ(KeyHolder(row.keys, row.pressed, row.code), row.holder);
    }
}

}  // namespace
