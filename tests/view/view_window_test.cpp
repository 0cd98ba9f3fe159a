// The Windows side of the game view: the aiming dots through the system's line walk, the
// score text rendered with its font, and a whole composed frame with animations loaded from
// generated pictures, saved as test-output/view_frame.bmp in the build tree.
#include <windows.h>

#include <gtest/gtest.h>

#include "GameView.h"
#include "ViewScene.h"
#include "ViewTestKit.h"

namespace
{

class ClockedView : public CGameView
{
public:
    DWORD now = 1000;
    DWORD Now() override { return now; }
};

// A one-frame animation of a generated picture, through the animation's own loader.
bool LoadAnim(CGifAnim& anim, const CSurface16& picture)
{
    const std::vector<unsigned char> bytes = viewscene::BmpBytes(picture);
    return anim.LoadFromMemory(bytes.data(), (int)bytes.size()) == 1;
}

struct WindowFixture : ::testing::Test
{
    FakeOwner owner;
    ClockedView view;
    viewscene::Layout layout = viewscene::TableLayout();

    void SetUp() override
    {
        viewscene::MakeBoards(owner.boards, layout, 5, 7);
        view.BindBoards(&owner);
        viewscene::MakePictures(view, layout);
        POINT sp;
        owner.boards[0].GetShooterPos(&sp);
        view.SetShooterPos(sp.x, sp.y, 0);
    }
    int Count(WORD colour) const
    {
        int n = 0;
        for (int y = 0; y < view.m_back.GetHeight(); y++)
            for (int x = 0; x < view.m_back.GetWidth(); x++)
                n += view.m_back.GetPixel16(x, y) == colour;
        return n;
    }
};

TEST_F(WindowFixture, GuideDotsFollowTheSystemLineWalk)
{
    for (int i = 0; i < 8; i++)
        Solid(view.m_track[i], 1, 1, WORD(0x0100 + i));
    view.m_trackOffset[0] = view.m_trackOffset[1] = 0;
    owner.boards[0].m_queue[0] = 4;
    const struct { int limit, dots; } rows[] = {{40, 3}, {20, 2}, {0, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.limit);
        view.m_back.FillRect(0, 0, 800, 600, 0);
        owner.guideLimit = r.limit;
        view.DrawAimGuide(0);
        EXPECT_EQ(Count(0x0103), r.dots);
        if (r.limit) {
            EXPECT_EQ(view.m_nDots, r.limit + 1);
        }
    }
}

TEST_F(WindowFixture, ScoreTextIsRenderedRedOnItsKey)
{
    view.AddScoreText(2, "+12");
    const CSurface16& t = view.m_textSurf[2];
    ASSERT_TRUE(t.HasPixels());
    EXPECT_GT(t.GetWidth(), 20);
    COLORREF key = 1;
    ASSERT_TRUE(t.GetColorKey(&key));
    EXPECT_EQ(key, RGB(0, 0, 0));
    int red = 0;
    for (int y = 0; y < t.GetHeight(); y++)
        for (int x = 0; x < t.GetWidth(); x++)
            red += t.GetPixel16(x, y) == CSurface16::ColorTo565(RGB(255, 50, 50));
    EXPECT_GT(red, 20);
    ASSERT_EQ(view.m_lists[4].GetCount(), 1);
    const FlyAnimation* f = static_cast<const FlyAnimation*>(view.m_lists[4].GetAt(0));
    EXPECT_EQ(f->points[0].x, layout.frames[2].x + 7 * 8 - t.GetWidth() / 2);
}

TEST_F(WindowFixture, ComposedFrameShowsBoardsFlightsAndEffects)
{
    using namespace viewscene;
    CSurface16 pics[8];
    Effect(pics[0], 40, 40, 1, 255, 200, 80);      // explosion
    Effect(pics[1], 22, 22, 1, 255, 160, 60);      // small explosion
    Effect(pics[2], 36, 36, 2, 120, 255, 255);     // cut effect
    Effect(pics[3], 150, 150, 0, 80, 160, 255);    // shield ring
    Effect(pics[4], 120, 120, 0, 255, 60, 60);     // revenge ring
    Effect(pics[5], 30, 30, 1, 255, 255, 120);     // weapon explosion
    Disc(pics[6], NULL, 28, 250, 90, 200, 5);      // the weapon in flight
    Disc(pics[7], NULL, 44, 240, 200, 150, 3);     // a pet's face
    CGifAnim* anims[8] = {&view.m_popExplodeAnim, &view.m_smallExplodeAnim, &view.m_popCutEftAnim,
                          &view.m_shieldAnim, &view.m_revengeAnim, &view.m_weaponExplodeAnim,
                          &view.m_weapons[0], &view.m_petAnims[0][0]};
    for (int i = 0; i < 8; i++)
        ASSERT_TRUE(LoadAnim(*anims[i], pics[i])) << i;
    for (int p = 0; p < 3; p++)
        for (int e = 0; e < 6; e++)
            if (p || e) {
                ASSERT_TRUE(LoadAnim(view.m_petAnims[p][e], pics[7]));
            }
    owner.pet[1] = 2;
    owner.pet[2] = 3;
    owner.aim = 110;
    owner.guideLimit = -1;
    owner.status[3] = 4;        // a lost board shows grey pops
    view.SetShooterAngle(110, 0);
    void* const effectAnims[8] = {anims[0], anims[1], anims[2], anims[3],
                                  anims[4], anims[5], anims[6], anims[7]};
    StartFlights(view, owner.boards);
    CSurface16 badge;
    Solid(badge, 30, 30, Rgb(250, 250, 250));
    badge.FillRect(4, 4, 22, 22, Rgb(200, 40, 160));
    StartEffects(view, owner.boards, effectAnims, &badge);
    Solid(view.m_textSurf[1], 1, 1, 0);
    view.AddScoreText(1, "+12");
    EXPECT_EQ(view.m_lists[2].GetCount(), 10);
    for (int i = 0; i < 4; i++) {
        view.now += 30;
        owner.frame++;
        ComposeFrame(view);
    }
    CreateDirectoryA("..\\test-output", NULL);
    EXPECT_TRUE(SaveBmp(view.m_back, "..\\test-output\\view_frame.bmp"));

    // Flights still in the air, effects alive, nothing landed yet.
    EXPECT_EQ(view.m_lists[2].GetCount(), 10);
    EXPECT_TRUE(owner.sent.empty());
    EXPECT_GT(view.m_lists[4].GetCount(), 10);
    // A pop of the fourth row of the local board shows its colour, not the board.
    POINT c;
    owner.boards[0].GetCellPos(5, 2, &c);
    EXPECT_NE(view.m_back.GetPixel16(c.x, c.y), view.m_bkbmp.GetPixel16(c.x, c.y));
    // The shield (keyed additive scaled, through the animation's draw) brightens its ring
    // over the lost board's frame: the top of the ring, below the board's pops.
    const Sprite* shield = NULL;
    for (int i = 0; i < view.m_lists[3].GetCount(); i++) {
        const Sprite* s = static_cast<const Sprite*>(view.m_lists[3].GetAt(i));
        if (!(s->tag & ViewFx::kFlightTag) && s->picture == &view.m_shieldAnim)
            shield = s;
    }
    ASSERT_NE(shield, nullptr);
    const int rx = shield->x + 75, ry = shield->y + 140;   // on the ring, lower edge
    const WORD lit = view.m_back.GetPixel16(rx, ry), under = view.m_bkbmp.GetPixel16(rx, ry);
    EXPECT_GT(lit & 0x1F, under & 0x1F) << std::hex << lit << " over " << under;
    // The lost board is grey at its pops' centres.
    owner.boards[3].GetCellPos(5, 2, &c);
    const WORD grey = view.m_back.GetPixel16(c.x, c.y);
    EXPECT_EQ(grey >> 11, (grey >> 6) & 0x1F) << std::hex << grey;
}

}  // namespace
