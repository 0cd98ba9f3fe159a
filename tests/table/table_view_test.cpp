// The game view's owner hooks on the table window's own sources with the default skin, no
// window made: a pop that carries an item shows the item's picture, effects 4 and 5 change the
// local pops' look, a burn or cut shot carries its animation in flight, and item 54 explodes the
// item bar before emptying it. Beside them the table's own rules that the view shows: the
// shooter that swings under effect 6, the rising pops of items 51 and 52 and where rising and
// falling pops start and end, items 104 and 105 on a board at its ceiling, the items' labels
// and the pace of the first item use.
#include <gtest/gtest.h>
#include <algorithm>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

#include "GameApp.h"
#include "GameDlg.h"
#include "GameMsgIds.h"
#include "LocalRound.h"
#include "ViewSprites.h"
#include "tvkit/BoardPicture.h"

namespace {

const WORD kGrey = 0x8410;

// The table window with its sounds recorded instead of played.
class RecordingTable : public CGameDlg
{
public:
    void PlayEffect(int n) override { effects.push_back(n); }
    void PlayItemSound(BYTE kind) override { itemSounds.push_back(kind); }
    std::vector<int> effects;
    std::vector<int> itemSounds;
};

const char* const kThreeRows[14] = {"12345671", "3456712.", "56712345", "........", "........",
                                    "........", "........", "........", "........", "........",
                                    "........", "........", "........", "........"};

// GM_ITEM_USED as it arrives: 12-byte header, then {user, target, kind, 3 bytes, count, silent}.
std::vector<BYTE> ItemUsed(DWORD user, DWORD target, BYTE kind, DWORD count)
{
    std::vector<BYTE> m(12 + 20, 0);
    const DWORD head[] = {GM_ITEM_USED, 20, 0, user, target};
    memcpy(&m[0], head, sizeof head);
    m[20] = kind;
    const DWORD tail[] = {count, 1};
    memcpy(&m[24], tail, sizeof tail);
    return m;
}

class TableView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dlg.LoadSkin("skin.vnr"));
        const int w = dlg.view.m_bkbmp.GetWidth(), h = dlg.view.m_bkbmp.GetHeight();
        ASSERT_TRUE(dlg.background.Create(w, h));
        ASSERT_TRUE(dlg.view.m_back.Create(w, h));
        for (int v = 1; v < 4; v++) {
            theApp.players[v].status = 3;
            theApp.players[v].popIndex = 0;
        }
        strcpy(theApp.players[0].name, "me");
        theApp.localSeat = 0;
        tvkit::LoadBoardPicture(dlg.boards[0], tvkit::kEmptyBoard);
        StartLocalRound(dlg);
    }
    void TearDown() override { theApp.players[0].name[0] = 0; }

    void Effect(BYTE kind, int count)
    {
        dlg.activeEffects[0].kind = kind;
        dlg.activeEffects[0].count = count;
    }
    // The board drawn alone on a grey back buffer.
    void Draw(int slot)
    {
        CSurface16& b = dlg.view.m_back;
        b.FillRect(0, 0, b.GetWidth(), b.GetHeight(), kGrey);
        dlg.view.DrawBoard(slot);
    }
    POINT Centre(int slot, int row, int column)
    {
        POINT p = {0, 0};
        EXPECT_TRUE(dlg.boards[slot].GetCellPos(row, column, &p));
        return p;
    }
    // The back buffer's pixels in the square of side 2r around a point.
    std::vector<WORD> Patch(POINT c, int r)
    {
        std::vector<WORD> out;
        for (int y = c.y - r; y < c.y + r; y++)
            for (int x = c.x - r; x < c.x + r; x++)
                out.push_back(dlg.view.m_back.GetPixel16(x, y));
        return out;
    }
    int RecordOf(BYTE kind)
    {
        for (int i = 0; i < dlg.itemCount; i++)
            if (dlg.items[i].kind == kind)
                return i;
        return -1;
    }
    std::vector<FlyAnimation*> FlightsOfKind(int kind)
    {
        std::vector<FlyAnimation*> out;
        for (int list = 0; list < 5; list++)
            for (int i = 0; i < dlg.view.m_lists[list].GetCount(); i++) {
                FlyAnimation* f = (FlyAnimation*)dlg.view.m_lists[list].GetAt(i);
                if (f && (f->kind & ViewFx::kFlightTag) && int((f->lParam >> 16) & 0xFF) == kind)
                    out.push_back(f);
            }
        return out;
    }
    int BoardBottom(int v)
    {
        const CGameBoard& b = dlg.boards[v];
        return dlg.boardOrigins[v].y + 13 * b.m_nRowHeight + 2 * b.m_nRadius;
    }

    RecordingTable dlg;
};

TEST_F(TableView, APopThatCarriesAnItemShowsTheItemsPictureOnTheLocalBoardOnly)
{
    const int record = RecordOf(6);
    ASSERT_GE(record, 0) << "the default skin has item 6";
    const CSurface16& pic = dlg.items[record].picture2;
    ASSERT_TRUE(pic.HasPixels());
    WORD key = 0;
    ASSERT_TRUE(pic.GetKey565(&key));

    struct Case { int slot; BYTE item; bool shown; } cases[] = {
        {0, 6, true},
        {0, 200, false},   // no record of that kind
        {1, 6, false},     // the small boards carry no item pictures
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " item " << int(c.item));
        tvkit::LoadBoardPicture(dlg.boards[c.slot], tvkit::kEmptyBoard);
        dlg.boards[c.slot].m_cells[0][2].colour = 3;
        const POINT at = Centre(c.slot, 0, 2);
        Draw(c.slot);
        const std::vector<WORD> plain = Patch(at, 20);
        dlg.boards[c.slot].m_cells[0][2].item = c.item;
        Draw(c.slot);
        if (!c.shown) {
            EXPECT_EQ(Patch(at, 20), plain);
            continue;
        }
        // Over the pop, centred on it: the picture's own pixels, the pop where it is keyed.
        const int left = at.x - pic.GetWidth() / 2, top = at.y - pic.GetHeight() / 2;
        int own = 0, bad = 0;
        for (int y = 0; y < pic.GetHeight(); y++)
            for (int x = 0; x < pic.GetWidth(); x++) {
                const WORD p = pic.GetPixel16(x, y), got = dlg.view.m_back.GetPixel16(left + x, top + y);
                const int px = left + x - (at.x - 20), py = top + y - (at.y - 20);
                const WORD under = px >= 0 && px < 40 && py >= 0 && py < 40 ? plain[py * 40 + px] : got;
                own += p != key;
                bad += got != (p == key ? under : p);
            }
        EXPECT_GT(own, 0);
        EXPECT_EQ(bad, 0);
    }
}

TEST_F(TableView, EffectFourHidesTheLocalColoursAndEffectFiveDrawsThemHalfClear)
{
    for (int c = 0; c < 3; c++)
        dlg.boards[0].m_cells[0][c].colour = BYTE(c + 1);
    auto cells = [&]() {
        std::vector<std::vector<WORD>> out;
        for (int c = 0; c < 3; c++)
            out.push_back(Patch(Centre(0, 0, c), 12));
        return out;
    };
    Draw(0);
    const std::vector<std::vector<WORD>> plain = cells();
    EXPECT_NE(plain[0], plain[1]);
    EXPECT_NE(plain[1], plain[2]);

    // Effect 4 in force: all alike; spent (count 0): the colours again.
    Effect(4, 2);
    Draw(0);
    std::vector<std::vector<WORD>> hidden = cells();
    EXPECT_EQ(hidden[0], hidden[1]);
    EXPECT_EQ(hidden[1], hidden[2]);
    EXPECT_NE(hidden[0], plain[0]);
    Effect(4, 0);
    Draw(0);
    EXPECT_EQ(cells(), plain);

    // Effect 5: each pop's centre lies between its own colour and the grey under it.
    Effect(5, 1);
    Draw(0);
    for (int c = 0; c < 3; c++) {
        SCOPED_TRACE(c);
        const POINT at = Centre(0, 0, c);
        const WORD opaque = plain[c][12 * 24 + 12], half = dlg.view.m_back.GetPixel16(at.x, at.y);
        ASSERT_NE(opaque, kGrey);
        EXPECT_NE(half, opaque);
        const int shifts[3] = {11, 5, 0}, masks[3] = {31, 63, 31};
        for (int ch = 0; ch < 3; ch++) {
            const int o = opaque >> shifts[ch] & masks[ch], g = kGrey >> shifts[ch] & masks[ch];
            const int h = half >> shifts[ch] & masks[ch];
            EXPECT_GE(h, (o < g ? o : g) - 1) << "channel " << ch;
            EXPECT_LE(h, (o > g ? o : g) + 1) << "channel " << ch;
        }
    }
    std::vector<std::vector<WORD>> clear = cells();
    EXPECT_NE(clear[0], clear[1]);
}

TEST_F(TableView, ABurnOrCutShotCarriesItsAnimationInFlight)
{
    struct Case { BYTE effect; int flightKind; Sprite* ride; Sprite* other; } cases[] = {
        {108, 6, &dlg.view.m_popBurn, &dlg.view.m_popCut},
        {107, 7, &dlg.view.m_popCut, &dlg.view.m_popBurn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.effect));
        dlg.shotsInFlight = 0;
        dlg.aimAngle = 80;
        dlg.view.SetShooterAngle(80, 0);
        Effect(c.effect, 1);
        ASSERT_TRUE(c.ride->picture);

        // On the shooter's pop before the shot.
        Draw(0);
        EXPECT_TRUE(c.ride->active);
        EXPECT_FALSE(c.other->active);
        int w = 0, h = 0;
        dlg.view.AnimSize(c.ride->picture, &w, &h);
        const POINT p = CGameViewCore::ShooterPopPoint(dlg.view.m_shooter[0].x, dlg.view.m_shooter[0].y, 80);
        EXPECT_EQ(c.ride->x + w / 2, p.x);
        EXPECT_EQ(c.ride->y + h / 2, p.y);

        // The shot flies with it: after some frames the animation is centred on the flight
        // and drawn there.
        dlg.Launch(0, NULL, 80);
        std::vector<FlyAnimation*> flights = FlightsOfKind(c.flightKind);
        ASSERT_EQ(flights.size(), 1u);
        const FlyAnimation* f = flights[0];
        Sleep(40);
        for (int frame = 0; frame < 2; frame++)
            dlg.view.UpdateList(2);
        ASSERT_EQ(FlightsOfKind(c.flightKind).size(), 1u) << "landed too early";
        EXPECT_NE(f->curY, f->points[0].y) << "the flight did not move";
        CSurface16& back = dlg.view.m_back;
        back.FillRect(0, 0, back.GetWidth(), back.GetHeight(), kGrey);
        dlg.view.UpdateList(2);
        EXPECT_TRUE(c.ride->active);
        EXPECT_EQ(c.ride->x + w / 2, f->curX);
        EXPECT_EQ(c.ride->y + h / 2, f->curY);
        int drawn = 0;
        for (int y = c.ride->y; y < c.ride->y + h; y++)
            for (int x = c.ride->x; x < c.ride->x + w; x++)
                drawn += back.GetPixel16(x, y) != kGrey;
        EXPECT_GT(drawn, 0) << "nothing drawn at the flight";
    }
}

TEST_F(TableView, ItemFiftyFourExplodesEachHeldItemOnTheBarThenEmptiesIt)
{
    const int kinds[] = {1, 2, 55};
    for (int k : kinds) {
        const int r = RecordOf(BYTE(k));
        ASSERT_GE(r, 0);
        dlg.heldItems.Add(r, 0);
    }
    std::vector<POINT> centres;
    for (int i = 0; i < 3; i++)
        centres.push_back(dlg.HeldSlotRect(i).CenterPoint());
    dlg.view.ClearLists();
    const std::vector<BYTE> m = ItemUsed(1, 0, 54, 1);
    dlg.OnItemUsed((const NetMessageHeader*)m.data());

    std::vector<POINT> explosions;
    for (int i = 0; i < dlg.view.m_lists[2].GetCount(); i++) {
        const Sprite* s = (const Sprite*)dlg.view.m_lists[2].GetAt(i);
        if (s && !(s->tag & ViewFx::kFlightTag) && s->picture == dlg.view.m_weaponExplode.picture) {
            int w = 0, h = 0;
            dlg.view.AnimSize(s->picture, &w, &h);
            explosions.push_back(POINT{s->x + w / 2, s->y + h / 2});
        }
    }
    ASSERT_EQ(explosions.size(), 3u);
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(explosions[i].x, centres[i].x, 1);
        EXPECT_NEAR(explosions[i].y, centres[i].y, 1);
    }
    EXPECT_EQ(dlg.heldItems.Count(), 0);
    EXPECT_EQ(dlg.itemSounds, std::vector<int>{54});
}

// The swing's random source: the scripted targets in turn, each call's range kept.
std::vector<int> g_targets;
std::vector<std::pair<int, int>> g_ranges;
int ScriptedTarget(int lo, int hi)
{
    g_ranges.push_back({lo, hi});
    int t = g_targets.empty() ? 90 : g_targets.front();
    if (!g_targets.empty())
        g_targets.erase(g_targets.begin());
    return t;
}

TEST_F(TableView, EffectSixSwingsTheShooterTowardsRandomTargetsAndHidesTheAim)
{
    dlg.swingRandom = ScriptedTarget;
    g_targets = {150, 135, 20};
    g_ranges.clear();
    Effect(6, 3);
    dlg.aimAngle = 90;
    // From 90 towards the first target, 20: within 10 degrees of it (at 30) the next target,
    // 150, is drawn and the aim turns; at 140 the next, 135, lies behind; at 130 the next.
    const int expected[] = {80, 70, 60, 50, 40, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 130, 120, 110};
    std::vector<int> got;
    for (size_t i = 0; i < sizeof expected / sizeof expected[0]; i++) {
        dlg.SwingShooter();
        got.push_back(dlg.aimAngle);
        EXPECT_EQ(dlg.view.m_shooter[0].angle, dlg.aimAngle);
    }
    EXPECT_EQ(got, std::vector<int>(std::begin(expected), std::end(expected)));
    const std::vector<std::pair<int, int>> ranges(3, {20, 160});
    EXPECT_EQ(g_ranges, ranges);

    // No swing outside the round, once the effect is spent, or under another effect.
    struct Still { BOOL running; BYTE kind; int count; } still[] = {{FALSE, 6, 3}, {TRUE, 6, 0}, {TRUE, 1, 3}};
    for (const Still& s : still) {
        SCOPED_TRACE(testing::Message() << s.running << " " << int(s.kind) << " " << s.count);
        dlg.roundRunning = s.running;
        Effect(s.kind, s.count);
        dlg.SwingShooter();
        EXPECT_EQ(dlg.aimAngle, 110);
    }

    // The aiming dots are not drawn while the shooter swings.
    dlg.roundRunning = TRUE;
    tvkit::LoadBoardPicture(dlg.boards[0], kThreeRows);
    Effect(6, 3);
    dlg.view.m_nDots = -5;
    dlg.ComposeFrame();
    EXPECT_EQ(dlg.view.m_nDots, -5);
    Effect(6, 0);
    dlg.ComposeFrame();
    EXPECT_GT(dlg.view.m_nDots, 0);
}

TEST_F(TableView, RisingPopsComeInOrderFromTheBoardsBottomAndFallingPopsEndThere)
{
    // The item's rounds walk the positions 7 down to 1; the server's random rounds 1 to 7.
    struct Case { const char* what; BYTE kind; int rounds; bool down; } cases[] = {
        {"item 51", 51, 1, true}, {"item 52", 52, 2, true}, {"random bubbles", 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dlg.view.ClearLists();
        tvkit::LoadBoardPicture(dlg.boards[0], tvkit::kEmptyBoard);
        if (c.kind) {
            const std::vector<BYTE> m = ItemUsed(1, 0, c.kind, 1);
            dlg.OnItemUsed((const NetMessageHeader*)m.data());
        } else {
            const DWORD m[] = {GM_RANDOM_BUBBLES, 12, 0, 0, 0, 1};
            dlg.OnRandomBubbles((const NetMessageHeader*)m);
        }
        const std::vector<FlyAnimation*> rising = FlightsOfKind(2);
        ASSERT_EQ(rising.size(), size_t(7 * c.rounds));
        for (size_t i = 0; i < rising.size(); i++) {
            SCOPED_TRACE(i);
            const int position = int(rising[i]->lParam >> 24);
            EXPECT_EQ(position, c.down ? 7 - int(i % 7) : 1 + int(i % 7));
            EXPECT_EQ(rising[i]->points[0].y, BoardBottom(0));
            EXPECT_EQ(rising[i]->points[0].x, rising[i]->points[1].x);
            if (i % 7) {
                EXPECT_EQ((rising[i]->wParam & 0xFF) % 7, ((rising[i - 1]->wParam & 0xFF) + (c.down ? 6 : 1)) % 7);
            }
        }
    }

    // A peer's falling pops end at the bottom of its board.
    dlg.view.ClearLists();
    tvkit::LoadBoardPicture(dlg.boards[1], kThreeRows);
    const DWORD fall[] = {GM_FALL, 12, 1, 2, 0x0200, 0};
    dlg.OnFall((const NetMessageHeader*)fall);
    const std::vector<FlyAnimation*> falls = FlightsOfKind(4);
    ASSERT_EQ(falls.size(), 2u);
    for (const FlyAnimation* f : falls)
        EXPECT_EQ(f->points[1].y, BoardBottom(1));
}

TEST_F(TableView, ItemsThatClearRowsDoNothingToABoardAtItsCeiling)
{
    struct Case { BYTE kind; const char* const* rows; int ceiling; int heightAfter; bool sound; } cases[] = {
        {104, tvkit::kEmptyBoard, 0, 0, false},
        {105, tvkit::kEmptyBoard, 2, 0, false},
        {104, kThreeRows, 0, 2, true},
        {105, kThreeRows, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " ceiling " << c.ceiling);
        tvkit::LoadBoardPicture(dlg.boards[0], c.rows, c.ceiling);
        dlg.effects.clear();
        dlg.itemSounds.clear();
        const std::vector<BYTE> m = ItemUsed(1, 0, c.kind, 1);
        dlg.OnItemUsed((const NetMessageHeader*)m.data());
        EXPECT_EQ(dlg.boards[0].GetHeight(), c.heightAfter);
        const bool clearSound = std::find(dlg.effects.begin(), dlg.effects.end(), 4) != dlg.effects.end();
        EXPECT_EQ(clearSound, c.sound);
        EXPECT_EQ(dlg.itemSounds, std::vector<int>{c.kind}) << "the item's own sound plays either way";
    }
}

TEST_F(TableView, ItemLabelsUseTheTitlesTwelvePixelFont)
{
    CFont font;
    ASSERT_TRUE(font.CreateFont(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "宋体"));
    CSurface16 title, label;
    ASSERT_TRUE(CGameDlg::RenderText("摇摆", &title, &font, RGB(255, 255, 255), 0, 0));
    ASSERT_TRUE(RenderItemLabel(&label, "摇摆"));
    EXPECT_EQ(label.GetHeight(), title.GetHeight());
    EXPECT_EQ(label.GetWidth(), title.GetWidth());
}

TEST(TablePace, TheFirstItemUseCountsFromTheTablesStart)
{
    theApp.spectator = FALSE;
    theApp.players[1].status = 3;
    RecordingTable dlg;
    dlg.items[0].kind = 3;
    dlg.itemCount = 1;
    dlg.heldItems.Add(0, 0);
    dlg.heldItems.Add(0, 0);
    dlg.UseItemOnPlayer(1, 0);
    EXPECT_EQ(dlg.heldItems.Count(), 2) << "a use right after the start is dropped";
    Sleep(120);
    dlg.UseItemOnPlayer(1, 0);
    EXPECT_EQ(dlg.heldItems.Count(), 1);
}

} // namespace
