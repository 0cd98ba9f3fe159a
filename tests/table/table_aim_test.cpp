// The table window's aiming and launching on its own sources with the default skin, no window
// made: the turn keys frame by frame, the configured keys in their order, and the conditions
// and queue of the local launch (the flights it starts are read from the view's list); a
// spectator's replay, dropped players' portraits and the score panel.
#include <gtest/gtest.h>
#include <string.h>
#include <string>

#include "GameApp.h"
#include "GameDlg.h"
#include "LocalRound.h"
#include "RoundRules.h"
#include "ViewSprites.h"
#include "tvkit/BoardPicture.h"

namespace {

const BYTE kDefaultKeys[10] = {37, 39, 32, 83, 49, 50, 51, 52, 114, 113};

class TableAim : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dlg.LoadSkin("skin.vnr"));
        memcpy(theApp.keys, kDefaultKeys, sizeof kDefaultKeys);
        StartLocalRound(dlg);
    }
    void Effect(BYTE kind, int count)
    {
        dlg.activeEffects[0].kind = kind;
        dlg.activeEffects[0].count = count;
    }
    BOOL Key(UINT message, WPARAM code)
    {
        MSG m;
        ZeroMemory(&m, sizeof m);
        m.message = message;
        m.wParam = code;
        return dlg.PreTranslateMessage(&m);
    }
    // The pop flights in the view's flight list, newest last.
    std::vector<FlyAnimation*> Flights()
    {
        std::vector<FlyAnimation*> out;
        for (int i = 0; i < dlg.view.m_lists[2].GetCount(); i++) {
            FlyAnimation* f = (FlyAnimation*)dlg.view.m_lists[2].GetAt(i);
            if (f && (f->kind & ViewFx::kFlightTag))
                out.push_back(f);
        }
        return out;
    }

    int FlightsOfKind(int kind)
    {
        int n = 0;
        for (const FlyAnimation* f : Flights())
            n += int((f->lParam >> 16) & 0xFF) == kind;
        return n;
    }
    void Land(int slot, int colour, int angle, int kind, int row, int column)
    {
        dlg.OnEngineEvent(ViewFx::PackPopW(slot, colour), ViewFx::PackPopL(angle, kind, row, column));
    }

    CGameDlg dlg;
};

// Row 0 all 1s, row 1 (short) 2s but for the cell above the shooter.
const char* const kTwoRows[14] = {"11111111", "222.222.", "........", "........", "........",
                                  "........", "........", "........", "........", "........",
                                  "........", "........", "........", "........"};

// A peer's launch message as it arrives: 8-byte header, then the body.
std::vector<BYTE> LaunchMessage(DWORD angle, DWORD colourWord, DWORD row, DWORD col,
                                const std::vector<WORD>& cleared, const std::vector<WORD>& fallen)
{
    std::vector<BYTE> m(8 + 28 + 2 * (cleared.size() + fallen.size()));
    const DWORD fields[] = {0x0002D005u, DWORD(m.size() - 8), 0, angle, colourWord, row, col,
                            DWORD(cleared.size()), DWORD(fallen.size())};
    memcpy(&m[0], fields, sizeof fields);
    size_t at = 36;
    for (const std::vector<WORD>* list : {&cleared, &fallen})
        for (WORD w : *list) {
            memcpy(&m[at], &w, 2);
            at += 2;
        }
    return m;
}

TEST_F(TableAim, TurnKeysMoveThreeDegreesAFrameWithinTheirLimits)
{
    struct Case { BYTE effect; bool right; int start, frames, expected; } cases[] = {
        {0, true, 90, 23, 21},    // 90 - 69
        {0, true, 90, 24, 20},    // 21 is not below 21: one more step, held at 20
        {0, true, 90, 40, 20},
        {0, false, 90, 23, 159},
        {0, false, 90, 24, 160},
        {3, true, 90, 30, 65},    // the narrow effect keeps 65..115
        {3, false, 90, 30, 115},
        {3, true, 60, 1, 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << int(c.effect) << (c.right ? " right " : " left ")
                                        << c.start << " x" << c.frames);
        Effect(c.effect, c.effect ? 5 : 0);
        dlg.aimAngle = c.start;
        dlg.turnRight = c.right;
        dlg.turnLeft = !c.right;
        for (int i = 0; i < c.frames; i++)
            dlg.ApplyKeyTurn();
        EXPECT_EQ(dlg.aimAngle, c.expected);
        EXPECT_EQ(dlg.lastKeyAngle, c.expected);
        EXPECT_EQ(dlg.view.m_shooter[0].angle, c.expected);
    }
}

TEST_F(TableAim, NoTurnOutsideTheRoundOrAfterAFailedSend)
{
    dlg.turnRight = TRUE;
    dlg.aimAngle = 90;
    dlg.roundRunning = FALSE;
    dlg.ApplyKeyTurn();
    dlg.roundRunning = TRUE;
    theApp.sendFailed = TRUE;
    dlg.ApplyKeyTurn();
    theApp.sendFailed = FALSE;
    theApp.players[0].status = 4;
    dlg.ApplyKeyTurn();
    EXPECT_EQ(dlg.aimAngle, 90);
}

TEST_F(TableAim, ConfiguredKeysAreMatchedRightFirstAsUnsignedBytes)
{
    // Right under no effect, under the reversing effect, and stopped by effect 6.
    EXPECT_FALSE(Key(WM_KEYDOWN, VK_RIGHT));
    EXPECT_TRUE(dlg.turnRight && !dlg.turnLeft && dlg.keyAiming);
    Effect(1, 2);
    Key(WM_KEYDOWN, VK_RIGHT);
    EXPECT_TRUE(dlg.turnLeft && !dlg.turnRight);
    Key(WM_KEYDOWN, VK_LEFT);
    EXPECT_TRUE(dlg.turnRight && !dlg.turnLeft);
    Key(WM_KEYUP, VK_LEFT);
    EXPECT_FALSE(dlg.turnLeft || dlg.turnRight);
    Effect(6, 2);
    Key(WM_KEYDOWN, VK_RIGHT);
    EXPECT_FALSE(dlg.turnLeft || dlg.turnRight);

    // One code for both turns: Right wins. A code above 127 still matches.
    Effect(0, 0);
    theApp.keys[0] = theApp.keys[1] = 'A';
    Key(WM_KEYDOWN, 'A');
    EXPECT_TRUE(dlg.turnRight && !dlg.turnLeft);
    theApp.keys[0] = 200;
    Key(WM_KEYDOWN, 200);
    EXPECT_TRUE(dlg.turnLeft && !dlg.turnRight);
    // A code one byte away (200 + 256) is a different key.
    dlg.turnLeft = FALSE;
    Key(WM_KEYDOWN, 200 + 256);
    EXPECT_FALSE(dlg.turnLeft);

    // The launch key launches.
    Key(WM_KEYDOWN, VK_SPACE);
    EXPECT_EQ(dlg.shotsInFlight, 1);
}

TEST_F(TableAim, LaunchReplacesABadAngleMovesTheQueueAndShootsOnce)
{
    dlg.aimAngle = 70;
    dlg.Launch(0, NULL, 15);
    ASSERT_EQ(Flights().size(), 1u);
    const FlyAnimation* f = Flights()[0];
    EXPECT_EQ(f->lParam >> 24, 70u);                 // the aim, not 15
    EXPECT_EQ((f->lParam >> 16) & 0xFF, 1u);         // a plain shot
    EXPECT_EQ(f->wParam & 0xFF, 3u);                 // the current colour
    EXPECT_EQ(dlg.boards[0].m_queue[0], 4);
    EXPECT_EQ(dlg.boards[0].m_queue[1], dlg.colourSequence[2]);
    EXPECT_EQ(theApp.players[0].popIndex, 1u);
    EXPECT_EQ(dlg.shotsInFlight, 1);
    EXPECT_EQ(dlg.shotTimer, 10);

    // One shot at a time.
    dlg.Launch(0, NULL, 90);
    EXPECT_EQ(Flights().size(), 1u);
    EXPECT_EQ(theApp.players[0].popIndex, 1u);
}

TEST_F(TableAim, LaunchIsRefusedUnlessEveryConditionHolds)
{
    struct Case { const char* what; void (*spoil)(CGameDlg&); } cases[] = {
        {"not playing", [](CGameDlg&) { theApp.players[0].status = 2; }},
        {"spectating", [](CGameDlg&) { theApp.spectator = TRUE; }},
        {"send failed", [](CGameDlg&) { theApp.sendFailed = TRUE; }},
        {"round not running", [](CGameDlg& d) { d.roundRunning = FALSE; }},
        {"before the first round", [](CGameDlg& d) { d.shotsInFlight = -1; }},
        {"board 12 rows high", [](CGameDlg& d) { d.boards[0].m_cells[11][0].colour = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.spoil(dlg);
        const int before = (int)Flights().size();
        dlg.Launch(0, NULL, 90);
        EXPECT_EQ((int)Flights().size(), before);
        EXPECT_EQ(theApp.players[0].popIndex, 0u);
        theApp.spectator = FALSE;
        theApp.sendFailed = FALSE;
        dlg.boards[0].m_cells[11][0].colour = 0;
    }
}

TEST_F(TableAim, MultiShotShootsUpToThreeAndTheRefillWraps)
{
    struct Case { int count; size_t pops; } cases[] = {{2, 2}, {7, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        dlg.view.ClearLists();
        dlg.shotsInFlight = 0;
        Effect(55, c.count);
        dlg.Launch(0, NULL, 90);
        const std::vector<FlyAnimation*> flights = Flights();
        ASSERT_EQ(flights.size(), c.pops);
        for (const FlyAnimation* f : flights)
            EXPECT_EQ((f->lParam >> 16) & 0xFF, 5u);
        EXPECT_EQ(dlg.shotsInFlight, (int)c.pops);
    }

    // popIndex 253: the refill reads colourSequence[0].
    dlg.view.ClearLists();
    Effect(0, 0);
    dlg.shotsInFlight = 0;
    theApp.players[0].popIndex = 253;
    dlg.colourSequence[0] = 6;
    dlg.Launch(0, NULL, 90);
    EXPECT_EQ(dlg.boards[0].m_queue[1], 6);
    EXPECT_EQ(theApp.players[0].popIndex, 254u);
}

TEST_F(TableAim, LocalLandingClearsTheGroupAndDropsWhatHangs)
{
    tvkit::LoadBoardPicture(dlg.boards[0], kTwoRows);
    dlg.shotsInFlight = 1;
    Land(0, 1, 89, 1, 1, 3);
    EXPECT_EQ(dlg.shotsInFlight, 0);
    EXPECT_EQ(tvkit::BoardPicture(dlg.boards[0]), tvkit::BoardPicture(CGameBoard()));
    EXPECT_EQ(FlightsOfKind(4), 6) << "one fall flight per hanging pop";
    for (int c = 0; c < 8; c++)
        EXPECT_EQ(dlg.boards[0].m_cells[1][c].flightTag, 0u);

    // After the round ended the pop is placed and nothing else happens.
    dlg.view.ClearLists();
    tvkit::LoadBoardPicture(dlg.boards[0], kTwoRows);
    theApp.players[0].status = 4;
    Land(0, 1, 89, 1, 1, 3);
    EXPECT_EQ(dlg.boards[0].m_cells[1][3].colour, 1);
    EXPECT_EQ(dlg.boards[0].m_cells[0][0].colour, 1);
    EXPECT_EQ(FlightsOfKind(4), 0);
}

TEST_F(TableAim, ReplayTagsTheListedCellsAndItsLandingReproducesThePeersBoard)
{
    theApp.players[1].status = 3;
    theApp.players[1].popIndex = 0;
    tvkit::LoadBoardPicture(dlg.boards[1], kTwoRows);
    const std::vector<BYTE> m = LaunchMessage(89, 0x00010001, 1, 3,
        {0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0103},
        {0x0100, 0x0101, 0x0102, 0x0104, 0x0105, 0x0106});
    dlg.Launch(1, (const NetMessageHeader*)m.data(), 0);
    const CGameBoard& b = dlg.boards[1];
    // The pop's own cell is among the cleared ones: its tag says so.
    EXPECT_EQ(b.m_cells[1][3].flightTag, 0x01030002u);
    EXPECT_EQ(b.m_cells[0][5].flightTag, 0x01030002u);
    EXPECT_EQ(b.m_cells[1][6].flightTag, 0x01030004u);
    EXPECT_EQ(b.m_cells[2][0].flightTag, 0u);
    EXPECT_EQ(theApp.players[1].popIndex, 1u);
    ASSERT_EQ(FlightsOfKind(8), 1);

    Land(1, 1, 89, 8, 1, 3);
    EXPECT_EQ(tvkit::BoardPicture(b), tvkit::BoardPicture(CGameBoard()));
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 8; c++)
            EXPECT_EQ(b.m_cells[r][c].flightTag, 0u) << r << "," << c;
    EXPECT_EQ(FlightsOfKind(4), 6);

    // Where the local copy differs at the target, the peer's colour is written over it.
    const char* copy[14];
    memcpy(copy, kTwoRows, sizeof copy);
    copy[1] = "2224222.";
    tvkit::LoadBoardPicture(dlg.boards[1], copy);
    const std::vector<BYTE> plain = LaunchMessage(89, 0x00030001, 1, 3, {}, {});
    dlg.Launch(1, (const NetMessageHeader*)plain.data(), 0);
    EXPECT_EQ(b.m_cells[1][3].flightTag, 0x01030001u);
    Land(1, 3, 89, 8, 1, 3);
    EXPECT_EQ(b.m_cells[1][3].colour, 3);
    EXPECT_EQ(b.m_cells[1][3].flightTag, 0u);
    EXPECT_EQ(b.m_cells[0][0].colour, 1);
}

TEST_F(TableAim, BadPeerLaunchesAndCompletionMessagesChangeNothing)
{
    theApp.players[1].status = 3;
    tvkit::LoadBoardPicture(dlg.boards[1], kTwoRows);
    const std::string before = tvkit::BoardPicture(dlg.boards[1]);
    std::vector<std::vector<BYTE>> bad = {
        LaunchMessage(89, 0x00010001, 1, 7, {}, {}),          // the missing cell of a short row
        LaunchMessage(89, 0x00010001, 14, 0, {}, {}),         // off the board
        LaunchMessage(89, 0x00010001, 2, 3, {0x0107}, {}),    // a listed missing cell
        LaunchMessage(5000, 0x00010001, 2, 3, {}, {}),        // no angle
        LaunchMessage(89, 0x00010001, 13, 3, {}, {}),         // no path reaches it
    };
    std::vector<BYTE> cut = LaunchMessage(89, 0x00010001, 2, 3, {0x0000, 0x0001}, {});
    cut.resize(cut.size() - 2);
    cut[4] = BYTE(cut.size() - 8);
    bad.push_back(cut);                                     // shorter than its counts
    for (const std::vector<BYTE>& m : bad)
        dlg.Launch(1, (const NetMessageHeader*)m.data(), 0);
    EXPECT_EQ(tvkit::BoardPicture(dlg.boards[1]), before);
    EXPECT_EQ(Flights().size(), 0u);
    for (int r = 0; r < 14; r++)
        for (int c = 0; c < 8; c++)
            ASSERT_EQ(dlg.boards[1].m_cells[r][c].flightTag, 0u);

    // Completion messages with a view, row or column out of range.
    Land(4, 1, 89, 8, 1, 3);
    Land(1, 1, 89, 8, 14, 3);
    Land(1, 1, 89, 3, 1, 9);
    dlg.OnItemArrived(5 << 8 | 55, 0);
    dlg.OnItemArrived(1 << 8 | 254, 100 << 16 | 100);   // no record has that kind
    EXPECT_EQ(tvkit::BoardPicture(dlg.boards[1]), before);
}

TEST_F(TableAim, APeersAddedPopWaitsTaggedAndTakesItsColourOnArrival)
{
    tvkit::LoadBoardPicture(dlg.boards[1], tvkit::kEmptyBoard);
    theApp.localSeat = 0;
    const DWORD seat = theApp.ViewToSeat(1);
    BYTE m[20] = {0x26, 0xD0, 0x02, 0x80, 8, 0, 0, 0, 0, 0, 0, 0};
    memcpy(&m[12], &seat, 4);
    m[16] = 5;   // colour
    m[17] = 0;   // row
    m[18] = 2;   // column
    dlg.OnPopAdded((const NetMessageHeader*)m);
    EXPECT_EQ(dlg.boards[1].m_cells[0][2].flightTag, 0x00020003u);
    EXPECT_EQ(dlg.boards[1].m_cells[0][2].colour, 0);
    ASSERT_EQ(FlightsOfKind(3), 1);
    Land(1, 5, 255, 3, 0, 2);
    EXPECT_EQ(dlg.boards[1].m_cells[0][2].colour, 5);
    EXPECT_EQ(dlg.boards[1].m_cells[0][2].flightTag, 0u);
}

void CtrlKey(bool up)
{
    INPUT in;
    ZeroMemory(&in, sizeof in);
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = VK_CONTROL;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof(INPUT));
}

TEST_F(TableAim, CtrlTurnsOneDegreeAFrame)
{
    CtrlKey(false);
    for (int i = 0; i < 50 && GetAsyncKeyState(VK_CONTROL) >= 0; i++)
        Sleep(10);
    ASSERT_LT(GetAsyncKeyState(VK_CONTROL), 0) << "Ctrl is not seen as held";
    const struct { bool right; int start, frames, expected; } cases[] = {
        {true, 90, 5, 85}, {false, 90, 5, 95}, {true, 21, 3, 20}, {false, 159, 3, 160}, {true, 20, 1, 20},
    };
    for (const auto& c : cases) {
        dlg.aimAngle = c.start;
        dlg.turnRight = c.right;
        dlg.turnLeft = !c.right;
        for (int i = 0; i < c.frames; i++)
            dlg.ApplyKeyTurn();
        EXPECT_EQ(dlg.aimAngle, c.expected) << (c.right ? "right from " : "left from ") << c.start;
    }
    CtrlKey(true);
    for (int i = 0; i < 50 && GetAsyncKeyState(VK_CONTROL) < 0; i++)
        Sleep(10);
    dlg.aimAngle = 90;
    dlg.ApplyKeyTurn();
    EXPECT_EQ(dlg.aimAngle, 87) << "three degrees again once Ctrl is up";
}

TEST_F(TableAim, ASpectatorsReplayOnViewZeroTurnsItsShooterAndWearsTheEffectOff)
{
    theApp.spectator = TRUE;
    tvkit::LoadBoardPicture(dlg.boards[0], tvkit::kEmptyBoard);
    Effect(3, 2);
    const std::vector<BYTE> m = LaunchMessage(70, 0x00010001, 0, 5, {}, {});
    dlg.Launch(0, (const NetMessageHeader*)m.data(), 0);
    ASSERT_EQ(FlightsOfKind(8), 1) << "no replay on view 0";
    EXPECT_EQ(dlg.view.m_shooter[0].angle, 70);
    Land(0, 1, 70, 8, 0, 5);
    EXPECT_EQ(dlg.boards[0].m_cells[0][5].colour, 1);
    EXPECT_EQ(dlg.activeEffects[0].count, 1) << "the watched player's effect wears off by one";

    // A player's peer on view 1: its shooter stays, and the local effect is the player's own;
    // the flight's kind follows the local head effect (area 9, row 10, else 8).
    theApp.spectator = FALSE;
    theApp.players[1].status = 3;
    tvkit::LoadBoardPicture(dlg.boards[1], tvkit::kEmptyBoard);
    dlg.view.SetShooterAngle(90, 1);
    dlg.Launch(1, (const NetMessageHeader*)m.data(), 0);
    EXPECT_EQ(dlg.view.m_shooter[1].angle, 90);
    Land(1, 1, 70, 8, 0, 5);
    EXPECT_EQ(dlg.activeEffects[0].count, 1);
    const struct { BYTE effect; int count; int kind; } cases[] = {
        {108, 1, 9}, {107, 2, 10}, {108, 0, 8}, {55, 1, 8},
    };
    for (const auto& c : cases) {
        tvkit::LoadBoardPicture(dlg.boards[1], tvkit::kEmptyBoard);
        Effect(c.effect, c.count);
        const int before = FlightsOfKind(c.kind);
        dlg.Launch(1, (const NetMessageHeader*)m.data(), 0);
        EXPECT_EQ(FlightsOfKind(c.kind), before + 1) << "effect " << int(c.effect) << " x" << c.count;
        Land(1, 1, 70, c.kind, 0, 5);
        EXPECT_EQ(dlg.activeEffects[0].count, c.count) << "a peer's landing leaves the local effect";
    }
}

// A framework notice carrying a name (no terminating NUL).
std::vector<BYTE> Notice(DWORD id, const char* name)
{
    std::vector<BYTE> m(8 + strlen(name));
    const DWORD head[2] = {id, DWORD(strlen(name))};
    memcpy(&m[0], head, 8);
    memcpy(&m[8], name, strlen(name));
    return m;
}

TEST_F(TableAim, ADroppedPlayersPortraitTurnsGreyAndTheKeptCopyComesBack)
{
    strcpy(theApp.players[1].name, "bob");
    strcpy(theApp.players[2].name, "bobby");
    theApp.players[1].status = 3;
    theApp.players[2].status = 3;
    CSurface16& pic = dlg.smallPortraitPics[1];
    ASSERT_TRUE(pic.Create(3, 1));
    const WORD original[3] = {0xF81F, CSurface16::ColorTo565(RGB(200, 100, 48)), CSurface16::ColorTo565(RGB(0, 0, 248))};
    memcpy(pic.GetRow(0), original, sizeof original);

    // "bo" and "bobb" name nobody; "bob" is view 1, not the "bobby" after it.
    for (const char* other : {"bo", "bobb"}) {
        dlg.OnPlayerDropped((const NetMessageHeader*)Notice(0x229, other).data());
        EXPECT_EQ(memcmp(pic.GetRow(0), original, sizeof original), 0) << other;
    }
    EXPECT_EQ(theApp.players[1].status, 3u);
    dlg.OnPlayerDropped((const NetMessageHeader*)Notice(0x229, "bob").data());
    EXPECT_EQ(theApp.players[1].status, 4u);
    EXPECT_EQ(theApp.players[2].status, 3u);
    EXPECT_EQ(pic.GetRow(0)[0], 0xF81F) << "the key stays";
    for (int x = 1; x < 3; x++) {
        const COLORREF c = CSurface16::ColorFrom565(pic.GetRow(0)[x]);
        EXPECT_EQ(GetRValue(c) >> 3, GetBValue(c) >> 3) << x;
        EXPECT_EQ(pic.GetRow(0)[x], RoundGreyPixel(original[x])) << x;
    }
    // A second drop greys the grey picture but keeps the first copy; back brings it.
    dlg.OnPlayerDropped((const NetMessageHeader*)Notice(0x229, "bob").data());
    dlg.OnPlayerBack((const NetMessageHeader*)Notice(0x22A, "bob").data());
    EXPECT_EQ(memcmp(pic.GetRow(0), original, sizeof original), 0);
    EXPECT_EQ(theApp.players[1].status, 4u) << "back does not change the status";
    // Back for a player never dropped changes nothing.
    dlg.OnPlayerBack((const NetMessageHeader*)Notice(0x22A, "bobby").data());
    EXPECT_EQ(dlg.smallPortraitPics[2].GetWidth(), 0);
}

TEST_F(TableAim, TheSmallPortraitShowsTheKeyWhereItsPartLiesOutsideTheCapture)
{
    // A 64 x 88 capture, all blue: the part from (49, 20), 64 x 158, covers only its corner.
    HDC screen = GetDC(NULL);
    ASSERT_TRUE(screen);
    HBITMAP captured = CreateCompatibleBitmap(screen, 64, 88);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, captured);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 248));
    RECT all = {0, 0, 64, 88};
    FillRect(dc, &all, blue);
    DeleteObject(blue);
    SelectObject(dc, old);
    DeleteDC(dc);
    CSurface16 small;
    const SIZE size = {64, 88};
    ASSERT_TRUE(CGameDlg::SmallPortrait(screen, captured, size, &small));
    DeleteObject(captured);
    ReleaseDC(NULL, screen);
    ASSERT_EQ(small.GetWidth(), 42);
    ASSERT_EQ(small.GetHeight(), 105);
    COLORREF key = 0;
    ASSERT_TRUE(small.GetColorKey(&key));
    EXPECT_EQ(key, RGB(255, 0, 255));
    const WORD magenta = CSurface16::ColorTo565(RGB(255, 0, 255));
    const WORD inside = CSurface16::ColorTo565(RGB(0, 0, 248));
    // Columns 0 to 9 and rows 0 to 44 come from the capture; the rest lies beyond it.
    const struct { int x, y; WORD expected; const char* where; } cases[] = {
        {0, 0, inside, "the capture's corner"},     {8, 40, inside, "still inside"},
        {12, 10, magenta, "right of the capture"},  {41, 0, magenta, "the far right"},
        {2, 50, magenta, "below the capture"},      {41, 104, magenta, "the bottom right"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(small.GetPixel16(c.x, c.y), c.expected) << c.where << " (" << c.x << ", " << c.y << ")";
}

// White pixels of the surface within the rectangle.
int WhiteIn(const CSurface16& s, int x0, int y0, int w, int h)
{
    int n = 0;
    for (int y = y0; y < y0 + h && y < s.GetHeight(); y++)
        for (int x = x0; x < x0 + w && x < s.GetWidth(); x++)
            n += x >= 0 && y >= 0 && s.GetPixel16(x, y) == 0xFFFF;
    return n;
}

TEST_F(TableAim, TheScorePanelShowsNameNicknameAndScoreOfEveryOccupiedView)
{
    for (int v = 0; v < 4; v++)
        theApp.players[v].status = 0;
    strcpy(theApp.players[0].name, "alice");
    strcpy(theApp.players[0].nickname, "second");
    theApp.players[0].status = 1;
    theApp.players[0].score = 7;
    strcpy(theApp.players[1].name, "bob");
    theApp.players[1].status = 3;
    theApp.players[1].score = 1234567890;
    strcpy(theApp.players[2].name, "%s%s%s%n");
    dlg.RedrawScorePanel(-1);
    const CSurface16* t = dlg.scoreText;
    ASSERT_GT(t[0].GetWidth(), 0);
    ASSERT_GT(t[1].GetWidth(), 0);
    EXPECT_EQ(t[2].GetWidth(), 0) << "an empty seat shows nothing";
    EXPECT_EQ(t[0].GetHeight(), t[1].GetHeight());
    EXPECT_GT(t[0].GetHeight(), 30) << "three lines of a 12-pixel font";
    EXPECT_GT(t[1].GetWidth(), t[0].GetWidth()) << "ten digits are wider than alice's lines";
    EXPECT_GT(WhiteIn(t[0], 0, 0, t[0].GetWidth(), t[0].GetHeight()), 20);
    COLORREF key = 1;
    EXPECT_TRUE(t[0].GetColorKey(&key));
    EXPECT_EQ(key, 0u);

    // One view only; a name that looks like a format is shown as it stands.
    theApp.players[2].status = 1;
    theApp.players[1].score = 1;
    const int wide = t[1].GetWidth();
    dlg.RedrawScorePanel(2);
    EXPECT_EQ(t[1].GetWidth(), wide);
    ASSERT_GT(t[2].GetWidth(), 0);

    // The background shows view 0's panel at (index point x + 100, y).
    const int w = dlg.view.m_bkbmp.GetWidth(), h = dlg.view.m_bkbmp.GetHeight();
    ASSERT_TRUE(dlg.background.Create(w, h));
    ASSERT_TRUE(dlg.view.m_back.Create(w, h));
    const POINT p = dlg.indexPoints[0];
    const int with = (dlg.RebuildBackground(), WhiteIn(dlg.background, p.x + 100, p.y, 135, t[0].GetHeight()));
    dlg.scoreText[0].Free();
    dlg.RebuildBackground();
    const int without = WhiteIn(dlg.background, p.x + 100, p.y, 135, t[0].GetHeight());
    EXPECT_GT(with, without + 20);
}

}  // namespace

// Start without a connection (no launch record) leaves the table as it was: nobody could start
// the round. Launched by the lobby it readies and locks the team, start and pet buttons.
TEST_F(TableAim, StartReadiesOnlyWithAConnection)
{
    static const int locked[] = {BTN_TEAM_A, BTN_TEAM_B, BTN_TEAM_FREE, BTN_START, BTN_PET};
    for (BOOL launched : {FALSE, TRUE}) {
        SCOPED_TRACE(launched ? "launched by the lobby" : "stand-alone");
        theApp.lobbyLaunched = launched;
        theApp.players[0].status = 1;
        for (int b : locked)
            dlg.EnableButton(b, TRUE);
        dlg.Ready();
        EXPECT_EQ(theApp.players[0].status, launched ? 2u : 1u);
        for (int b : locked)
            EXPECT_EQ(!!dlg.buttons[b].IsEnabled(), !launched) << "button " << b;
    }
    theApp.lobbyLaunched = FALSE;
    theApp.sendFailed = FALSE;
}
