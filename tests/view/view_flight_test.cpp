// The view's records: completion-message packing, flight stepping frame by frame against a
// set clock, rebound sounds, fades and pulses, refusals, list walking under re-entrant
// handlers, frozen lists and what ClearLists frees.
#include <gtest/gtest.h>

#include "ViewTestKit.h"

namespace
{

// Steps the view's flights, fades and sprites one frame at a time and checks positions, alphas and
// messages against worked tables. The Fixture tests add records through the view's Add calls, then
// call Frame, which advances the owner's frame number and the clock before updating lists 0 to 4.
// Pointers fetched from a list are good only while their record is still in it. The plain tests at
// either end call the packing, angle and stepping functions directly, without a view.
const WORD kRed = 0xF800, kWhite = 0xFFFF;

struct Fixture : ::testing::Test
{
    FakeOwner owner;
    TestView view;

    void SetUp() override
    {
        // With radius 16 the origin (116, 66) puts every board's frame point at (100, 50), which
        // the expected positions below are counted from.
        for (CGameBoard& b : owner.boards) {
            b.SetRadius(16);
            b.m_nOriginX = 116;
            b.m_nOriginY = 66;
        }
        view.BindBoards(&owner);
        view.m_back.Create(200, 200);
        // Entry 0 is the mask and the rest are pop colours: 1 to 9 in the local set, but only 1 to
        // 8 in the small one. The refusal test depends on these two sizes.
        Solid(view.m_pops[0], 8, 8, kWhite);
        for (int c = 1; c < 10; c++)
            Solid(view.m_pops[c], 8, 8, kRed);
        for (int c = 0; c < 9; c++)
            Solid(view.m_smallPops[c], 4, 4, kRed);
    }

    // One frame at 30 ms steps: the clock moves, then every list is updated in order.
    void Frame()
    {
        // Raised before the lists run, so messages and sounds from the first call are stamped with
        // frame 1.
        owner.frame++;
        view.now += 30;
        for (int l = 0; l < 5; l++)
            view.UpdateList(l);
    }
};

TEST(ViewPacking, CompletionMessagesKeepEachFieldInItsByte)
{
    // The second value holds angle, kind, row and column from the top byte down: 90, 1, 13, 3
    // gives 5A 01 0D 03. In the last row 300 is 0x12C and keeps only 2C, so a wide field can't
    // spill into its neighbour.
    const struct { int slot, colour, angle, kind, row, col; DWORD w, l; } rows[] = {
        {0, 1, 90, 1, 13, 3, 0x00000001, 0x5A010D03},
        {3, 7, -1, 4, 2, 7, 0x00030007, 0xFF040207},     // a fall: angle -1
        {2, 9, 160, 10, 0, 0, 0x00020009, 0xA00A0000},
        {1, 3, 300, 0x1FF, 0x10D, 0x108, 0x00010003, 0x2CFF0D08},  // over-wide fields masked
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.angle);
        EXPECT_EQ(ViewFx::PackPopW(r.slot, r.colour), r.w);
        EXPECT_EQ(ViewFx::PackPopL(r.angle, r.kind, r.row, r.col), r.l);
    }
    // The receiving slot sits above the item's eight bits, so slot 3 with item 0x1FF gives 0x3FF.
    // The point has x in the high word and y in the low one: -5 becomes FFFB, and 70000 (0x11170)
    // becomes 1170.
    const struct { int to, item, x, y; DWORD w, l; } items[] = {
        {0, 53, 120, 400, 0x035, 0x00780190},
        {3, 0x1FF, -5, 70000, 0x3FF, 0xFFFB1170},
    };
    for (const auto& r : items) {
        SCOPED_TRACE(r.item);
        EXPECT_EQ(ViewFx::PackItemW(r.to, r.item), r.w);
        EXPECT_EQ(ViewFx::PackItemL(r.x, r.y), r.l);
    }
}

TEST_F(Fixture, FlightIsDoneInTheStepThatReachesTheEndAndReportsInTheNextFrame)
{
    // Two segments of 10 pixels at 5 steps a frame, 30 ms of delay.
    POINT path[] = {{20, 100}, {30, 100}, {30, 90}};
    // After the path and its count come row 12, column 4, slot 0, kind 1, speed 5 and angle 95.
    // They return in the message below as 5F 01 0C 04.
    ASSERT_EQ(view.AddFlyAnimation(3, path, 3, 12, 4, 0, 1, 5, 95), 1);
    FlyAnimation* f = static_cast<FlyAnimation*>(view.m_lists[2].GetAt(0));
    ASSERT_NE(f, nullptr);
    const struct { int x, y, done; } frames[] = {
        {25, 100, 0}, {30, 100, 0}, {30, 95, 0}, {30, 90, 1}};
    for (const auto& r : frames) {
        Frame();
        SCOPED_TRACE(owner.frame);
        EXPECT_EQ(f->curX, r.x);
        EXPECT_EQ(f->curY, r.y);
        EXPECT_EQ(f->done, (DWORD)r.done);
        EXPECT_TRUE(owner.sent.empty());
    }
    // The finished flight leaves the list in this frame, so f must not be read after it.
    Frame();
    ASSERT_EQ(owner.sent.size(), 1u);
    EXPECT_EQ(owner.sent[0].frame, 5);
    EXPECT_EQ(owner.sent[0].msg, 0x401u);
    EXPECT_EQ(owner.sent[0].wParam, 0x00000003u);
    EXPECT_EQ(owner.sent[0].lParam, 0x5F010C04u);
    EXPECT_EQ(view.m_lists[2].GetCount(), 0);
    // One rebound: at the start of the second segment, in frame 3; none at the start.
    EXPECT_EQ(owner.effectsPlayed, std::vector<int>{3});
}

TEST_F(Fixture, EachLaterSegmentPlaysTheReboundOnce)
{
    // Each segment is about 14 pixels long and the speed is 60, so none needs more than one frame.
    // Three segments and the reporting frame fit the loop's limit of four, and three segments mean
    // two rebounds.
    POINT path[] = {{10, 150}, {20, 140}, {10, 130}, {20, 120}};
    ASSERT_EQ(view.AddFlyAnimation(2, path, 4, 0, 0, 0, 1, 60, 90), 1);
    for (int i = 0; i < 4 && owner.sent.empty(); i++)
        Frame();
    EXPECT_EQ(owner.effectsPlayed.size(), 2u);
    EXPECT_EQ(owner.sent.size(), 1u);
}

TEST_F(Fixture, ZeroLengthSegmentsEndInsteadOfSteppingForever)
{
    // All three points coincide, so there is no distance to divide into steps. The message still
    // has to be out by the second frame.
    POINT path[] = {{40, 40}, {40, 40}, {40, 40}};
    ASSERT_EQ(view.AddFlyAnimation(1, path, 3, 0, 0, 1, 4, 30, -1), 1);
    Frame();
    Frame();
    ASSERT_EQ(owner.sent.size(), 1u);
    EXPECT_EQ(owner.sent[0].lParam >> 24, 0xFFu);
}

TEST_F(Fixture, FlightsWithoutPictureOrWithABadPathAreRefused)
{
    // Holds 21 points so that even the refused count of 21 describes real memory.
    POINT path[21] = {};
    const struct { int colour, count, slot; } rows[] = {
        {0, 2, 0},      // colour 0 has no picture
        {10, 2, 0},     // beyond the local set
        {9, 2, 0},      // entry 9 but no mask entry 10
        {8, 2, 1},      // small set: entry 8 but no mask entry 9
        {200, 2, 2},
        {1, 1, 0},      // fewer than 2 points
        {1, 21, 0},     // more than 20
        {1, 2, 4},      // no such slot
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.colour * 100 + r.count);
        EXPECT_EQ(view.AddFlyAnimation(r.colour, path, r.count, 0, 0, r.slot, 1, 60, 90), 0);
    }
    EXPECT_EQ(view.m_lists[2].GetCount(), 0);
    EXPECT_EQ(view.AddFlyAnimation(8, path, 2, 0, 0, 0, 1, 60, 90), 1);  // grey through entry 9
    // Colour 5 is inside the set, so this refusal comes from the missing pixels and not from the
    // range check.
    view.m_pops[5].Free();
    EXPECT_EQ(view.AddFlyAnimation(5, path, 2, 0, 0, 0, 1, 60, 90), 0);  // picture not loaded
}

TEST_F(Fixture, FadingPictureRunsItsAlphaDownAndLeavesAfterward)
{
    view.AddFadingPicture(0, &view.m_pops[1], 50, 50);
    Sprite* s = static_cast<Sprite*>(view.m_lists[4].GetAt(0));
    ASSERT_NE(s, nullptr);
    std::vector<int> alphas;
    int frames = 0;
    // The limit of 100 keeps a fade that never ends from hanging the test.
    while (view.m_lists[4].GetCount() == 1 && frames < 100) {
        Frame();
        frames++;
        // The count is tested first because s may be read only while its record is listed. The
        // running test leaves out frame 37, when the sprite has finished but is still in the list.
        if (view.m_lists[4].GetCount() == 1 && s->running)
            alphas.push_back(ViewFx::AlphaOf(s->alpha));
    }
    // Drawn in frames 1 to 36 with 243, 236, ..., 5 and then 0; finished in 37, gone in 38.
    ASSERT_EQ(alphas.size(), 36u);
    EXPECT_EQ(alphas[0], 243);
    // The alpha falls by 7 a frame: 243 - 34 * 7 = 5, and the next step would give -2, so 0 is
    // drawn.
    EXPECT_EQ(alphas[1], 236);
    EXPECT_EQ(alphas[34], 5);
    EXPECT_EQ(alphas[35], 0);
    EXPECT_EQ(frames, 38);
}

TEST_F(Fixture, ScoreTextPulsesFromHundredUpAndDownWhileItRises)
{
    // A board tall enough for a whole pulse: radius 20, row height 35, frame point (100, 50).
    owner.boards[1].SetRadius(20);
    owner.boards[1].m_nOriginX = 120;
    owner.boards[1].m_nOriginY = 70;
    const int bottom = 50 + 13 * 35 + 40;
    Solid(view.m_textSurf[1], 20, 10, kRed);
    view.AddScoreTextSurface(1);
    FlyAnimation* f = static_cast<FlyAnimation*>(view.m_lists[4].GetAt(0));
    ASSERT_NE(f, nullptr);
    FlyPictures* p = static_cast<FlyPictures*>(f->payload);
    // From the board's bottom straight up to its top, centred at the frame's x + 7R.
    EXPECT_EQ(f->points[0].x, 100 + 7 * 20 - 10);
    EXPECT_EQ(f->points[0].y, bottom);
    EXPECT_EQ(f->points[1].x, 100 + 7 * 20 - 10);
    EXPECT_EQ(f->points[1].y, 50);
    EXPECT_EQ(f->message, 0u);
    std::vector<int> drawn;
    // After 480 frames the text is at 545 - 480 = 65, still below the top at 50, so f and p stay
    // valid throughout.
    for (int i = 0; i < 480; i++) {
        // Read before the frame runs, because a payload is drawn with its present alpha and
        // stepped afterwards.
        drawn.push_back(ViewFx::AlphaOf(p->alpha));
        Frame();
        ASSERT_EQ(f->curY, bottom - i - 1) << "one pixel up per frame";
    }
    EXPECT_EQ(drawn[0], 100);
    EXPECT_EQ(drawn[1], 101);
    // Up from 100 to 255 takes 155 frames, and down to 0 another 255, which gives frame index 410.
    EXPECT_EQ(drawn[155], 255);
    EXPECT_EQ(drawn[156], 254);
    EXPECT_EQ(drawn[410], 0);
    EXPECT_EQ(drawn[411], 1);
}

TEST_F(Fixture, HandlersThatAddRecordsDuringTheWalkAreSafe)
{
    // The landing handler adds explosions and another flight to the list being walked.
    FakeAnim boom = {3, 10, 6, 6, kRed};
    view.m_popExplode.picture = &boom;
    view.m_popExplode.type = ViewFx::kTypeAnim;
    view.m_popExplode.active = view.m_popExplode.running = 1;
    // Fading by 1 from 255 keeps the explosions alive through the frame that adds them, so all of
    // them can be counted.
    view.m_popExplode.fade = ViewFx::MakeFade(ViewFx::kFadeOut, 0, 255);
    view.m_popExplode.alpha = ViewFx::MakeAlpha(255, 1);
    owner.ctx = &view;
    owner.onMessage = [](FakeOwner* o, UINT) {
        TestView* v = static_cast<TestView*>(o->ctx);
        POINT more[] = {{1, 1}, {2, 2}};
        for (int i = 0; i < 25; i++)
            v->AddExplosion(0, 10, 10);
        v->AddFlyAnimation(1, more, 2, 0, 0, 0, 4, 30, -1);
    };
    // Three pixels at speed 60 are done in the first frame, so all three flights report, and the
    // handler runs three times, within one walk of list 2 in the second.
    POINT path[] = {{0, 0}, {3, 0}};
    for (int i = 0; i < 3; i++)
        ASSERT_EQ(view.AddFlyAnimation(1, path, 2, 0, i, 0, 1, 60, 90), 1);
    Frame();
    Frame();
    EXPECT_EQ(owner.sent.size(), 3u);
    EXPECT_EQ(view.m_lists[4].GetCount(), 75);
    EXPECT_EQ(view.m_lists[2].GetCount(), 3);   // the three flights the handler added
    // A single step would finish these short flights, so done still being 0 shows that the walk
    // did not step records added while it ran.
    for (int i = 0; i < view.m_lists[2].GetCount(); i++)
        EXPECT_EQ(static_cast<FlyAnimation*>(view.m_lists[2].GetAt(i))->done, 0u);
}

TEST_F(Fixture, FrozenListsAreNeitherSteppedDrawnNorEmptied)
{
    POINT path[] = {{0, 0}, {3, 0}};
    ASSERT_EQ(view.AddFlyAnimation(1, path, 2, 0, 0, 0, 1, 60, 90), 1);
    // The flight is done after this frame and has only its message left to send. Freezing holds
    // that message back, and the first frame after the thaw delivers it.
    Frame();
    view.m_bFrozen = TRUE;
    for (int i = 0; i < 5; i++)
        Frame();
    EXPECT_TRUE(owner.sent.empty());
    EXPECT_EQ(view.m_lists[2].GetCount(), 1);
    view.m_bFrozen = FALSE;
    Frame();
    EXPECT_EQ(owner.sent.size(), 1u);
}

TEST_F(Fixture, ClearListsFreesOnlyWhatTheListsOwn)
{
    FakeAnim pet = {4, 100, 10, 12, kRed};
    view.pets[0][2] = pet;
    // The pet sprite and the burn template are members of the view that the list merely points to,
    // while the fading picture and score text below are records made by the Add calls.
    view.m_lists[3].Add(&view.m_petSprites[0]);
    view.m_popBurn.picture = &pet;
    view.m_lists[2].Add(&view.m_popBurn);
    view.SetExpression(0, 2);
    view.AddFadingPicture(0, &view.m_pops[1], 5, 5);
    Solid(view.m_textSurf[0], 4, 4, kRed);
    view.AddScoreTextSurface(0);
    view.ClearLists();   // under ASan a freed template or pet sprite would be reported
    for (int l = 0; l < 5; l++)
        EXPECT_EQ(view.m_lists[l].GetCount(), 0);
    EXPECT_EQ(view.m_petSprites[0].picture, &view.pets[0][2]);
    // The score text record only borrowed this surface, so its pixels must outlive the record.
    EXPECT_TRUE(view.m_textSurf[0].HasPixels());
}

TEST_F(Fixture, ExpressionStandsOnThePetPointAndToleratesMissingAnimations)
{
    view.m_petPos[2] = POINT{300, 200};
    view.SetExpression(2, 1);   // not loaded yet
    EXPECT_EQ(view.m_petSprites[2].active, 0u);
    view.pets[0][1] = FakeAnim{5, 80, 30, 40, kRed};
    view.SetExpression(2, 1);
    const Sprite& s = view.m_petSprites[2];
    EXPECT_EQ(s.active, 1u);
    EXPECT_EQ(s.loop, 1u);
    EXPECT_EQ(s.interval, 80u);
    // The pet point is the middle of the picture's bottom edge: 300 - 30 / 2 = 285 and 200 - 40 =
    // 160.
    EXPECT_EQ(s.x, 285);
    EXPECT_EQ(s.y, 160);
    owner.pet[2] = 4;           // no such pet
    view.SetExpression(2, 1);
    EXPECT_EQ(view.m_petSprites[2].active, 0u);
    view.SetExpression(2, 6);   // no such expression: unchanged
    view.SetExpression(7, 0);
}

TEST_F(Fixture, ItemFlightFollowsTheSkinPathOrItsReverse)
{
    view.weapons[1] = FakeAnim{2, 50, 10, 10, kRed};
    const POINT p2[] = {{10, 20}, {100, 30}, {200, 40}};
    // Entries count from 0 and path numbers from 1, so this is path 2, between slots 0 and 2.
    g_itemPaths[1].count = 3;
    memcpy(g_itemPaths[1].points, p2, sizeof p2);
    const struct { int from, to, number; BOOL reversed; } pairs[] = {
        {0, 1, 1, FALSE}, {0, 2, 2, FALSE}, {0, 3, 3, FALSE}, {1, 2, 4, FALSE},
        {1, 3, 5, FALSE}, {2, 3, 6, FALSE}, {2, 0, 2, TRUE}, {3, 1, 5, TRUE}};
    for (const auto& r : pairs) {
        // Starts as neither TRUE nor FALSE, so a call that leaves it unwritten fails the
        // comparison.
        BOOL rev = -1;
        SCOPED_TRACE(r.from * 10 + r.to);
        EXPECT_EQ(CGameViewCore::ItemPathNumber(r.from, r.to, &rev), r.number);
        EXPECT_EQ(rev, r.reversed);
    }
    // Weapon 1 flies from slot 2 to slot 0 with item 53. That is path 2 backwards, so it starts at
    // (200, 40) and the message carries the landing point (10, 20) as 000A 0014.
    view.AddItemFlight(1, 2, 0, 53);
    FlyAnimation* f = static_cast<FlyAnimation*>(view.m_lists[3].GetAt(0));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->count, 3);
    EXPECT_EQ(f->points[0].x, 200);
    EXPECT_EQ(f->points[2].x, 10);
    EXPECT_EQ(f->speed, 10);
    EXPECT_EQ(f->message, 0x402u);
    EXPECT_EQ(f->wParam, 0x35u);
    EXPECT_EQ(f->lParam, 0x000A0014u);
    // To itself: from the board's bottom to its middle.
    view.AddItemFlight(1, 3, 3, 7);
    f = static_cast<FlyAnimation*>(view.m_lists[3].GetAt(1));
    ASSERT_NE(f, nullptr);
    // The middle of the board is 8 radii from the frame point: 8 * 16 = 128.
    EXPECT_EQ(f->points[0].x, 100 + 128);
    EXPECT_EQ(f->points[0].y, 50 + 13 * 28 + 32);
    EXPECT_EQ(f->points[1].y, 50 + (13 * 28 + 32) / 2);
    // No weapon 3, an empty path, a slot out of range: nothing.
    view.AddItemFlight(0, 0, 1, 1);
    view.AddItemFlight(3, 0, 1, 1);
    view.AddItemFlight(1, 0, 1, 1);
    view.AddItemFlight(1, 0, 4, 1);
    EXPECT_EQ(view.m_lists[3].GetCount(), 2);
    // The path table is global and outlives the fixture, so it is emptied again for the tests that
    // follow.
    g_itemPaths[1].count = 0;
}

TEST(ViewAngles, StoredAnglesStayWithinHalfATurn)
{
    // The angle is first wrapped to a full turn, then an angle outside the half turn goes to the
    // nearer end: 200 gives 180 and 359 gives 0. The large values check the wrap: 2000000090
    // leaves 290 and so 0, while the smallest int leaves 232 and so 180.
    const struct { int in, out; } rows[] = {
        {90, 90}, {0, 0}, {180, 180}, {20, 20}, {450, 90}, {-270, 90}, {-10, 0},
        {200, 180}, {359, 0}, {2000000090, 0}, {1999999960, 160}, {-2147483647 - 1, 180}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.in);
        EXPECT_EQ(CGameViewCore::NormaliseAngle(r.in), r.out);
    }
}

}  // namespace

namespace
{

// Per-frame sequences of a sprite's fades at 30 ms frames and interval 0: the alpha drawn in
// each frame, -1 when the sprite is not drawn (it finished or shows nothing).
TEST(ViewSpriteSteps, FadesPulsesAndOneShotAnimations)
{
    using namespace ViewFx;
    // A sprite's alpha is stepped before it is drawn, so 130 with step 20 first shows 110. A limit
    // is noticed only once passed: the pulse between 50 and 90 reaches 100 and 40 before it turns.
    // A fade out that would drop below zero draws its limit instead, as 5 - 7 does with limit 3.
    const struct
    {
        const char* name;
        DWORD type, fade, alpha, loop, active;
        int frames;
        std::vector<int> drawn;
        std::vector<int> frameShown;
    } rows[] = {
        {"one shot, no fade", kTypeAnim, 0, MakeAlpha(255, 0), 0, 1, 3,
         {255, 255, -1, -1}, {1, 2, 2, 2}},
        {"fade out below its limit", kTypeAnim, MakeFade(kFadeOut, 100, 255), MakeAlpha(130, 20),
         1, 1, 4, {110, 90, -1}, {1, 2, 2}},
        {"fade out, step past zero", kTypeAnim, MakeFade(kFadeOut, 3, 255), MakeAlpha(12, 7),
         1, 1, 2, {5, 3, -1}, {1, 0, 0}},
        {"pulse turns at both limits", kTypeAnim, MakeFade(kFadePulse, 50, 90), MakeAlpha(70, 15),
         1, 1, 2, {85, 100, 85, 70, 55, 40, 55}, {1, 0, 1, 0, 1, 0, 1}},
        {"fade in ends at its limit", kTypeAnim, MakeFade(kFadeIn, 0, 60), MakeAlpha(20, 25),
         1, 1, 5, {45, 70, -1}, {1, 2, 2}},
        {"one shot fading out ends on its last frame", kTypeAnim, MakeFade(kFadeOut, 0, 255),
         MakeAlpha(255, 1), 0, 1, 2, {254, -1}, {1, 1}},
        {"picture without fade", kTypePicture, 0, MakeAlpha(200, 5), 0, 1, 1, {-1, -1}, {0, 0}},
        {"inactive", kTypeAnim, MakeFade(kFadeOut, 0, 255), MakeAlpha(200, 5), 1, 0, 3,
         {-1, -1}, {0, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Sprite s = {};
        s.type = r.type;
        s.fade = r.fade;
        s.alpha = r.alpha;
        s.loop = r.loop;
        s.active = r.active;
        s.running = 1;
        DWORD now = 0;
        std::vector<int> drawn, shown;
        // The length of drawn sets how many frames run, so frameShown needs the same number of
        // entries.
        for (size_t i = 0; i < r.drawn.size(); i++) {
            now += 30;
            drawn.push_back(StepSprite(&s, r.frames, now));
            shown.push_back(s.frame);
        }
        EXPECT_EQ(drawn, r.drawn);
        EXPECT_EQ(shown, r.frameShown);
    }
}

TEST(ViewSpriteSteps, PayloadFadesStopAtTheirLimitsAndWaitForTheirInterval)
{
    using namespace ViewFx;
    // Unlike a sprite, a payload returns its alpha before stepping it and is held at its limits,
    // so the pulse between 10 and 40 shows exactly 10 and 40. With an interval of 45 and frames of
    // 30 ms, steps fall at 60 and 120 ms, and the new values appear at 90 and 150.
    const struct
    {
        const char* name;
        DWORD fade, alpha, interval;
        std::vector<int> drawn;
    } rows[] = {
        {"fade out", MakeFade(kFadeOut, 10, 255), MakeAlpha(30, 15), 0, {30, 15, 10, 10}},
        {"fade in", MakeFade(kFadeIn, 0, 50), MakeAlpha(20, 20), 0, {20, 40, 50, 50}},
        {"falling pulse", MakeFade(kFadePulse, 10, 40), MakeAlpha(30, 15), 0, {30, 15, 10, 25, 40, 25}},
        {"every other frame", MakeFade(kFadeOut, 0, 255), MakeAlpha(100, 10), 45,
         {100, 100, 90, 90, 80}},
        {"no fade flag", 0, MakeAlpha(100, 10), 0, {-1, -1}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        FlyPictures p = {};
        p.fade = r.fade;
        p.alpha = r.alpha;
        p.interval = r.interval;
        DWORD now = 0;
        std::vector<int> drawn;
        for (size_t i = 0; i < r.drawn.size(); i++) {
            now += 30;
            drawn.push_back(StepPayload(&p, now));
        }
        EXPECT_EQ(drawn, r.drawn);
    }
}

}  // namespace
