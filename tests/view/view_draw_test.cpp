// Drawing into the back buffer with solid test pictures: pops on big and small boards, lost
// boards and row limits, the hide and half-clear effects, the next pop and the pop on the
// shooter, the ceiling strips, the aiming dots against their limit and the shooter's
// rotation cache.
#include <math.h>

#include <gtest/gtest.h>

#include "ViewTestKit.h"

namespace
{

const WORD kBack = 0x0000, kKey = 0xF81F, kMaskWhite = 0xFFFF;
// Pop colours 1..7, then grey (8) and hidden (9): all different, none the key.
const WORD kColour[10] = {0, 0xF800, 0x07E0, 0x001F, 0xFFE0, 0x07FF, 0x8010, 0xFC00, 0x8410, 0x2104};

// A pop picture: its colour with key-coloured corners (the skin's pops are keyed on their
// top-left pixel).
void Pop(CSurface16& s, int size, WORD colour)
{
    Solid(s, size, size, colour);
    s.FillRect(0, 0, 1, 1, kKey);
    s.FillRect(size - 1, 0, 1, 1, kKey);
    s.FillRect(0, size - 1, 1, 1, kKey);
    s.FillRect(size - 1, size - 1, 1, 1, kKey);
    s.SetColorKeyFirstPixel();
}

// A pop's mask: opaque inside, its corners clear.
void PopMask(CSurface16& s, int size)
{
    Solid(s, size, size, kMaskWhite);
    s.FillRect(0, 0, 1, 1, 0);
    s.FillRect(size - 1, 0, 1, 1, 0);
    s.FillRect(0, size - 1, 1, 1, 0);
    s.FillRect(size - 1, size - 1, 1, 1, 0);
}

// What a pixel of the given colour becomes through a white mask pixel over `under`.
WORD Masked(WORD colour, WORD under = kBack)
{
    CSurface16 d, s, m;
    Solid(d, 1, 1, under);
    Solid(s, 1, 1, colour);
    Solid(m, 1, 1, kMaskWhite);
    d.BltAlphaMask(&m, &s, NULL, 0, 0);
    return d.GetPixel16(0, 0);
}

struct DrawFixture : ::testing::Test
{
    FakeOwner owner;
    TestView view;

    void SetUp() override
    {
        // Local board: radius 16, frame point (100, 40); small boards: radius 8.
        const POINT frames[4] = {{100, 40}, {400, 20}, {400, 260}, {560, 20}};
        for (int i = 0; i < 4; i++) {
            CGameBoard& b = owner.boards[i];
            b.SetRadius(i == 0 ? 16 : 8);
            b.m_nOriginX = frames[i].x + b.m_nRadius;
            b.m_nOriginY = frames[i].y + b.m_nRadius;
            b.SetLayout(NULL, 0, 1, 2);
        }
        view.BindBoards(&owner);
        view.m_back.Create(700, 500);
        PopMask(view.m_pops[0], 8);
        PopMask(view.m_smallPops[0], 4);
        for (int c = 1; c < 10; c++) {
            Pop(view.m_pops[c], 8, kColour[c]);
            if (c < 9)
                Pop(view.m_smallPops[c], 4, kColour[c]);
        }
        POINT sp;
        owner.boards[0].GetShooterPos(&sp);
        view.SetShooterPos(sp.x, sp.y, 0);
    }

    WORD At(int x, int y) const { return view.m_back.GetPixel16(x, y); }
    WORD AtCell(int slot, int row, int col)
    {
        POINT p;
        EXPECT_TRUE(owner.boards[slot].GetCellPos(row, col, &p));
        return At(p.x, p.y);
    }
    void Fill(int slot, int row, int col, int colour)
    {
        owner.boards[slot].GetCell(row, col)->colour = (BYTE)colour;
    }
    void Clear() { view.m_back.FillRect(0, 0, 700, 500, kBack); }
    int Count(WORD colour) const
    {
        int n = 0;
        for (int y = 0; y < view.m_back.GetHeight(); y++) {
            const WORD* row = view.m_back.GetRow(y);
            for (int x = 0; x < view.m_back.GetWidth(); x++)
                n += row[x] == colour;
        }
        return n;
    }
};

TEST_F(DrawFixture, PopsSitOnTheirCellsAndSmallBoardsStopAtRowTen)
{
    const struct { int slot, row, col, colour; BOOL drawn; } rows[] = {
        {0, 0, 0, 1, TRUE}, {0, 7, 3, 4, TRUE}, {0, 13, 6, 7, TRUE},
        {1, 0, 0, 2, TRUE}, {1, 10, 5, 3, TRUE}, {1, 11, 2, 5, FALSE}, {2, 13, 0, 6, FALSE},
        {3, 4, 4, 7, TRUE},
    };
    for (const auto& r : rows)
        Fill(r.slot, r.row, r.col, r.colour);
    for (int slot = 0; slot < 4; slot++)
        view.DrawBoard(slot);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.slot * 1000 + r.row * 10 + r.col);
        EXPECT_EQ(AtCell(r.slot, r.row, r.col), r.drawn ? Masked(kColour[r.colour]) : kBack);
    }
    // Centred: the local 8 x 8 pop covers centre - 4 .. centre + 3, keyed corners left out.
    POINT c;
    owner.boards[0].GetCellPos(7, 3, &c);
    EXPECT_EQ(At(c.x - 4, c.y - 3), Masked(kColour[4]));
    EXPECT_EQ(At(c.x + 3, c.y + 2), Masked(kColour[4]));
    EXPECT_EQ(At(c.x - 4, c.y - 4), kBack);
    EXPECT_EQ(At(c.x - 5, c.y), kBack);
    EXPECT_EQ(At(c.x + 4, c.y), kBack);
}

TEST_F(DrawFixture, LostBoardsShowEveryPopGreyAndSmallOnesDownToRowEleven)
{
    const struct { int slot, row; BOOL drawn; } rows[] = {
        {0, 0, TRUE}, {0, 13, TRUE}, {1, 10, TRUE}, {1, 11, TRUE}, {1, 12, FALSE}, {1, 13, FALSE}};
    for (const auto& r : rows)
        Fill(r.slot, r.row, 1, 3);
    owner.status[0] = owner.status[1] = 4;
    view.DrawBoard(0);
    view.DrawBoard(1);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.slot * 100 + r.row);
        EXPECT_EQ(AtCell(r.slot, r.row, 1), r.drawn ? Masked(kColour[8]) : kBack);
    }
}

TEST_F(DrawFixture, HideAndHalfClearEffectsChangeOnlyTheLocalBoard)
{
    Fill(0, 2, 2, 1);
    Fill(0, 3, 3, 2);
    Fill(1, 2, 2, 1);
    const WORD under = 0x4208;
    view.m_back.FillRect(0, 0, 700, 500, under);
    owner.effect = kEffectHideColours;
    view.DrawBoard(0);
    view.DrawBoard(1);
    EXPECT_EQ(AtCell(0, 2, 2), Masked(kColour[9], under));
    EXPECT_EQ(AtCell(0, 3, 3), Masked(kColour[9], under));
    EXPECT_EQ(AtCell(1, 2, 2), Masked(kColour[1], under));

    // Half clear: keyed with alpha 128 and no mask, so each pop keeps its own colour mixed
    // half and half with what is under it.
    view.m_back.FillRect(0, 0, 700, 500, under);
    owner.effect = kEffectHalfClear;
    view.DrawBoard(0);
    CSurface16 expect;
    Solid(expect, 8, 8, under);
    expect.BltKeyedAlpha(&view.m_pops[1], NULL, 0, 0, 128);
    const WORD half = expect.GetPixel16(4, 4);
    EXPECT_NE(half, under);
    EXPECT_NE(half, kColour[1]);
    EXPECT_EQ(AtCell(0, 2, 2), half);
    POINT c;
    owner.boards[0].GetCellPos(2, 2, &c);
    EXPECT_EQ(At(c.x - 4, c.y - 4), under);   // the keyed corner
}

TEST_F(DrawFixture, NextPopAndShooterPopFollowTheRoundAndTheAim)
{
    CGameBoard& b = owner.boards[0];
    b.m_queue[0] = 2;
    b.m_queue[1] = 3;
    const ShooterState& sh = view.m_shooter[0];
    const struct { int angle, status, effect, inFlight; BOOL running; int onShooter, next; } rows[] = {
        {90, 3, 0, 0, TRUE, 2, 3},
        {120, 3, 0, 0, TRUE, 2, 3},
        {45, 3, kEffectHideColours, 0, TRUE, 9, 9},
        {90, 4, 0, 0, TRUE, 2, 8},          // lost: the next pop is grey
        {90, 3, 0, 1, TRUE, 0, 0},          // a shot in flight: neither
        {90, 3, 0, 0, FALSE, 0, 0},         // no round: neither
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.angle * 100 + r.status * 10 + r.inFlight);
        Clear();
        view.SetShooterAngle(r.angle, 0);
        owner.status[0] = r.status;
        owner.effect = r.effect;
        owner.inFlight = r.inFlight;
        owner.running = r.running;
        view.DrawBoard(0);
        const double a = (r.angle - 90) * 0.017453292222222222;
        const int px = sh.x - int(sin(a) * 40), py = sh.y - int(cos(a) * 40);
        EXPECT_EQ(At(px, py), r.onShooter ? Masked(kColour[r.onShooter]) : kBack);
        EXPECT_EQ(At(sh.x + 50, sh.y + 15), r.next ? Masked(kColour[r.next]) : kBack);
    }
    // sin 30 degrees comes out just under a half with the view's degree constant: 19, not 20.
    EXPECT_EQ(CGameViewCore::ShooterPopPoint(200, 400, 120).x, 181);
    EXPECT_EQ(CGameViewCore::ShooterPopPoint(200, 400, 120).y, 366);
}

TEST_F(DrawFixture, BurnAndCutRideOnTheShooterPop)
{
    FakeAnim burn = {2, 50, 10, 6, 0x1234}, cut = {2, 50, 6, 6, 0x4321};
    view.m_popBurn.picture = &burn;
    view.m_popCut.picture = &cut;
    view.m_popCut.active = 1;
    owner.effect = kEffectBurn;
    view.SetShooterAngle(90, 0);
    view.DrawBoard(0);
    const ShooterState& sh = view.m_shooter[0];
    EXPECT_EQ(view.m_popBurn.active, 1u);
    EXPECT_EQ(view.m_popCut.active, 0u);
    EXPECT_EQ(view.m_popBurn.x, sh.x - 5);
    EXPECT_EQ(view.m_popBurn.y, sh.y - 40 - 3);
    // In flight the templates keep their state; with no round both are hidden.
    owner.inFlight = 1;
    view.DrawBoard(0);
    EXPECT_EQ(view.m_popBurn.active, 1u);
    owner.inFlight = 0;
    owner.running = FALSE;
    view.DrawBoard(0);
    EXPECT_EQ(view.m_popBurn.active, 0u);
}

TEST_F(DrawFixture, CeilingStripsGrowDownFromTheFrames)
{
    // Strip pictures whose rows carry their own row number, fully opaque masks.
    Solid(view.m_bkBoard, 40, 100, 0);
    Solid(view.m_bkBoardAlpha, 40, 100, kMaskWhite);
    Solid(view.m_bkSmallBoard, 20, 60, 0);
    Solid(view.m_bkSmallBoardAlpha, 20, 60, kMaskWhite);
    for (int y = 0; y < 100; y++)
        view.m_bkBoard.FillRect(0, y, 40, 1, WORD(0x100 + y));
    for (int y = 0; y < 60; y++)
        view.m_bkSmallBoard.FillRect(0, y, 20, 1, WORD(0x200 + y));
    Solid(view.m_bkbmp, 700, 500, 0x0841);
    owner.boards[0].m_nCeiling = 2;     // 2 rows of 28: the bottom 56 rows
    owner.boards[1].m_nCeiling = 1;     // 1 row of 14
    view.DrawBackground(NULL);
    const struct { int x, y; WORD want; } px[] = {
        {100, 36, 0x100 + 44}, {139, 36 + 55, 0x100 + 99}, {100, 36 + 56, 0},
        {99, 36, 0},
        {397, 17, 0x200 + 46}, {397 + 19, 17 + 13, 0x200 + 59}, {397, 17 + 14, 0},
        {397, 257, 0},                      // board 2 has no ceiling
    };
    for (const auto& p : px) {
        SCOPED_TRACE(p.x * 1000 + p.y);
        EXPECT_EQ(At(p.x, p.y), p.want ? Masked(p.want, 0x0841) : 0x0841);
    }
}

TEST_F(DrawFixture, GuideDrawsADotEveryTwentyPointsUpToItsLimit)
{
    for (int i = 0; i < 8; i++)
        Solid(view.m_track[i], 1, 1, WORD(0x0100 + i));
    owner.boards[0].m_queue[0] = 3;
    owner.aim = 90;
    const ShooterState& sh = view.m_shooter[0];
    const struct { int limit, dots; } rows[] = {{40, 3}, {39, 2}, {1, 1}, {0, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.limit);
        Clear();
        owner.guideLimit = r.limit;
        view.DrawAimGuide(0);
        EXPECT_EQ(Count(0x0102), r.dots);
    }
    // Straight up: the dots lie at the shooter and 20 and 40 pixels above it.
    Clear();
    owner.guideLimit = 40;
    view.DrawAimGuide(0);
    // (The path leans a little towards its resting cell's centre.)
    std::vector<int> dotRows;
    for (int y = 0; y < 500; y++)
        for (int x = sh.x - 3; x <= sh.x + 3; x++)
            if (At(x, y) == 0x0102)
                dotRows.push_back(y);
    EXPECT_EQ(dotRows, (std::vector<int>{sh.y - 40, sh.y - 20, sh.y}));
    EXPECT_EQ(At(sh.x, sh.y), 0x0102);
    // No limit: the whole path; hidden colours use dot 7; colour 0 draws none.
    Clear();
    owner.guideLimit = -1;
    view.DrawAimGuide(0);
    EXPECT_GT(Count(0x0102), 10);
    Clear();
    owner.effect = kEffectHideColours;
    view.DrawAimGuide(0);
    EXPECT_EQ(Count(0x0102), 0);
    EXPECT_GT(Count(0x0107), 10);
    Clear();
    owner.effect = 0;
    owner.boards[0].m_queue[0] = 0;
    view.DrawAimGuide(0);
    EXPECT_EQ(Count(0x0102) + Count(0x0107), 0);
    // The offset moves every dot.
    owner.boards[0].m_queue[0] = 3;
    view.m_trackOffset[0] = 3;
    view.m_trackOffset[1] = -2;
    Clear();
    view.DrawAimGuide(0);
    EXPECT_EQ(At(sh.x - 3, sh.y + 2), 0x0102);
}

TEST_F(DrawFixture, ShooterIsRotatedOnlyWhenItsAngleChanges)
{
    // A 30 x 30 shooter: its upper half red, its lower half green; opaque mask.
    Solid(view.m_shooterPic, 30, 30, 0x07E0);
    view.m_shooterPic.FillRect(0, 0, 30, 15, 0xF800);
    Solid(view.m_shooterAlpha, 30, 30, kMaskWhite);
    const int side = int(sin(0.7853981633974483) * 30 + cos(0.7853981633974483) * 30) + 1;
    view.m_rotated.Create(side, side);
    view.m_rotatedAlpha.Create(side, side);
    Solid(view.m_blank, side, side, 0);
    POINT c;
    owner.boards[0].GetCellPos(13, 3, &c);
    const int x = 100 + 8 * 16, y = c.y;

    view.DrawShooters();    // 90: the picture itself, centred on the pivot
    EXPECT_EQ(At(x, y - 10), Masked(0xF800));
    EXPECT_EQ(At(x, y + 10), Masked(0x07E0));
    EXPECT_EQ(view.m_shooter[0].drawnAngle, 90);

    const WORD marker = 0x1111;
    const struct { int angle; BOOL rendered; } turns[] = {
        {120, TRUE}, {120, FALSE}, {60, TRUE}, {120, TRUE}, {120, FALSE}};
    for (const auto& t : turns) {
        SCOPED_TRACE(t.angle);
        view.m_rotated.FillRect(0, 0, 1, 1, marker);
        view.SetShooterAngle(t.angle, 0);
        view.DrawShooters();
        EXPECT_EQ(view.m_rotated.GetPixel16(0, 0) != marker, t.rendered);
        EXPECT_EQ(view.m_shooter[0].drawnAngle, t.angle);
    }
    // Turned to 120 the red end points up and to the left of the pivot.
    Clear();
    view.DrawShooters();
    EXPECT_EQ(At(x - 5, y - 9), Masked(0xF800));
    EXPECT_EQ(At(x + 5, y + 9), Masked(0x07E0));
    // The rotated size and its placement.
    EXPECT_EQ(CGameViewCore::RotatedSide(90, 30), 30);
    EXPECT_EQ(CGameViewCore::RotatedSide(135, 30), 42);
    EXPECT_EQ(CGameViewCore::RotatedTopLeft(100, 100, 42).x, 80);
    EXPECT_EQ(CGameViewCore::RotatedTopLeft(100, 100, 41).x, 80);
}

TEST_F(DrawFixture, ShieldAndRevengeStandOverTheirBoards)
{
    FakeAnim shield = {3, 40, 60, 50, 0x1234}, revenge = {3, 40, 60, 50, 0x4321};
    view.m_shield.picture = &shield;
    view.m_revenge.picture = &revenge;
    view.m_shield.type = view.m_revenge.type = ViewFx::kTypeAnim;
    view.AddShield(0);
    view.AddRevenge(2);
    view.AddShield(5);
    ASSERT_EQ(view.m_lists[3].GetCount(), 2);
    const Sprite* s = static_cast<const Sprite*>(view.m_lists[3].GetAt(0));
    const Sprite* r = static_cast<const Sprite*>(view.m_lists[3].GetAt(1));
    EXPECT_EQ(s->x, 100 + 128 - 30);
    EXPECT_EQ(s->y, 40 + (13 * 28 + 32) / 2 - 25 - 5);
    EXPECT_EQ(r->x, 400 + 64 - 30 - 7);
    EXPECT_EQ(r->y, 260 + (13 * 14 + 16) / 2 - 25 - 20);
}

}  // namespace

namespace
{

TEST_F(DrawFixture, ItemPicturesShowOnlyOnTheLocalBoardsPops)
{
    CSurface16 item;
    Solid(item, 4, 4, 0x0F0F);
    item.FillRect(0, 0, 1, 1, kKey);
    item.SetColorKeyFirstPixel();
    owner.itemPicture = &item;
    Fill(0, 3, 3, 2);
    owner.boards[0].GetCell(3, 3)->item = 53;
    Fill(1, 3, 3, 2);
    owner.boards[1].GetCell(3, 3)->item = 53;
    view.DrawBoard(0);
    view.DrawBoard(1);
    POINT c;
    owner.boards[0].GetCellPos(3, 3, &c);
    EXPECT_EQ(At(c.x, c.y), 0x0F0F);
    EXPECT_EQ(At(c.x - 2, c.y - 2), Masked(kColour[2]));   // the item's keyed corner
    EXPECT_EQ(AtCell(1, 3, 3), Masked(kColour[2]));
}

TEST_F(DrawFixture, ItemBarExplodesSlotBySlotUntilTheFirstEmptyOne)
{
    struct BarOwner : FakeOwner
    {
        CSurface16 icons[3];
        int ViewItemBar(POINT* origin, int* gap, const CSurface16** out, int max) override
        {
            *origin = POINT{300, 500};
            *gap = 2;
            const CSurface16* held[5] = {&icons[0], &icons[1], NULL, &icons[2], &icons[2]};
            for (int i = 0; i < 5 && i < max; i++)
                out[i] = held[i];
            return 5;
        }
    } bar;
    Solid(bar.icons[0], 20, 10, 1);
    Solid(bar.icons[1], 30, 16, 1);
    view.BindBoards(&bar);
    FakeAnim boom = {2, 50, 10, 8, 0x1234};
    view.m_weaponExplode.picture = &boom;
    view.ExplodeItemBar();
    ASSERT_EQ(view.m_lists[2].GetCount(), 2);
    const Sprite* a = static_cast<const Sprite*>(view.m_lists[2].GetAt(0));
    const Sprite* b = static_cast<const Sprite*>(view.m_lists[2].GetAt(1));
    EXPECT_EQ(a->x, 300 + 10 - 5);
    EXPECT_EQ(a->y, 500 + 5 - 4);
    EXPECT_EQ(b->x, 300 + 22 + 15 - 5);
    EXPECT_EQ(b->y, 500 + 8 - 4);
    EXPECT_EQ(a->autoDelete, 1u);

    // Explosions and cuts: copies centred on the point, in lists 4 and 3.
    FakeAnim big = {2, 50, 20, 20, 1}, small = {2, 50, 10, 10, 2}, cut = {2, 50, 8, 6, 3};
    view.m_popExplode.picture = &big;
    view.m_smallExplode.picture = &small;
    view.m_popCutEft.picture = &cut;
    view.AddExplosion(0, 100, 100);
    view.AddExplosion(1, 100, 100);
    view.AddCutEffect(9, 50, 60);
    ASSERT_EQ(view.m_lists[4].GetCount(), 2);
    EXPECT_EQ(static_cast<const Sprite*>(view.m_lists[4].GetAt(0))->picture, &big);
    EXPECT_EQ(static_cast<const Sprite*>(view.m_lists[4].GetAt(0))->x, 90);
    EXPECT_EQ(static_cast<const Sprite*>(view.m_lists[4].GetAt(1))->x, 95);
    ASSERT_EQ(view.m_lists[3].GetCount(), 1);
    EXPECT_EQ(static_cast<const Sprite*>(view.m_lists[3].GetAt(0))->y, 57);
    // Without an animation nothing is added.
    view.m_popExplode.picture = NULL;
    view.AddExplosion(0, 1, 1);
    EXPECT_EQ(view.m_lists[4].GetCount(), 2);
}

TEST_F(DrawFixture, BurningAndCuttingShotsCarryTheirTemplateInsteadOfThePop)
{
    FakeAnim burn = {2, 50, 10, 10, 0x1234}, cut = {2, 50, 12, 12, 0x4321};
    view.m_popBurn.picture = &burn;
    view.m_popCut.picture = &cut;
    view.m_popBurn.active = view.m_popCut.active = 1;
    const POINT path[] = {{150, 300}, {150, 200}};
    ASSERT_EQ(view.AddFlyAnimation(2, path, 2, 5, 3, 0, 6, 20, 90), 1);   // burns
    ASSERT_EQ(view.AddFlyAnimation(3, path, 2, 5, 4, 0, 1, 10, 90), 1);   // plain
    view.now += 30;
    view.UpdateList(2);
    // The plain shot is drawn 10 pixels up; the burning one is not, its template follows it.
    EXPECT_EQ(At(150, 290), Masked(kColour[3]));
    EXPECT_EQ(At(150, 280), kBack);
    EXPECT_EQ(view.m_popBurn.x, 150 - 5);
    EXPECT_EQ(view.m_popBurn.y, 280 - 5);
    for (int i = 0; i < 12; i++) {
        view.now += 30;
        view.UpdateList(2);
    }
    // Landed: the burn template is hidden, the cut template is not.
    EXPECT_EQ(owner.sent.size(), 2u);
    EXPECT_EQ(view.m_popBurn.active, 0u);
    EXPECT_EQ(view.m_popCut.active, 1u);
}

}  // namespace
