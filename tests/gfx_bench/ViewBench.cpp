// Game-view benchmark: composes the table's moving layer into the 800 x 600 back buffer (four
// boards full of pops, ten flights in the air, every effect, the aiming guide and the
// shooter) and prints the time per frame beside the game's 30 ms tick.
//   bench_view [frames]
#include <stdio.h>
#include <stdlib.h>

#include <chrono>

#include "DrawMode.h"
#include "GameViewCore.h"
#include "ViewScene.h"

namespace
{

using Clock = std::chrono::steady_clock;

// One-frame animations held as surfaces.
class BenchView : public CGameViewCore
{
public:
    DWORD now = 0;
    DWORD Now() override { return now; }
    int AnimFrames(const void* a) override { return a ? 1 : 0; }
    int AnimDelay(const void*) override { return 100; }
    void AnimSize(const void* a, int* w, int* h) override
    {
        const CSurface16* s = static_cast<const CSurface16*>(a);
        *w = s ? s->GetWidth() : 0;
        *h = s ? s->GetHeight() : 0;
    }
    void DrawAnim(void* a, int frame, int x, int y, int mode, int alpha, const RECT* src) override
    {
        if (a && frame == 0)
            BltWithMode(&m_back, mode, static_cast<CSurface16*>(a), src, x, y, alpha);
    }
    void* WeaponAnim(int w) override { return w == 0 ? weapon : NULL; }
    void* PetAnim(int, int) override { return pet; }
    CSurface16* weapon = NULL;
    CSurface16* pet = NULL;
};

class BenchOwner : public IGameViewOwner
{
public:
    CGameBoard boards[4];
    CGameBoard* ViewBoard(int slot) override { return &boards[slot & 3]; }
    int ViewPlayerStatus(int) override { return 3; }
    int ViewPlayerPet(int) override { return 1; }
    BOOL ViewRoundRunning() override { return TRUE; }
    int ViewAimAngle() override { return 110; }
};

}  // namespace

int main(int argc, char** argv)
{
    using namespace viewscene;
    const int frames = argc > 1 ? atoi(argv[1]) : 2000;
    BenchOwner owner;
    BenchView view;
    const Layout layout = TableLayout();
    MakeBoards(owner.boards, layout, 9, 3);
    view.BindBoards(&owner);
    MakePictures(view, layout);
    POINT sp;
    owner.boards[0].GetShooterPos(&sp);
    view.SetShooterPos(sp.x, sp.y, 0);
    view.SetShooterAngle(110, 0);

    CSurface16 pics[9];
    Effect(pics[0], 40, 40, 1, 255, 200, 80);
    Effect(pics[1], 22, 22, 1, 255, 160, 60);
    Effect(pics[2], 36, 36, 2, 120, 255, 255);
    Effect(pics[3], 150, 150, 0, 80, 160, 255);
    Effect(pics[4], 120, 120, 0, 255, 60, 60);
    Effect(pics[5], 30, 30, 1, 255, 255, 120);
    Disc(pics[6], NULL, 28, 250, 90, 200, 5);
    Disc(pics[7], NULL, 44, 240, 200, 150, 3);
    pics[8].Create(30, 30);
    pics[8].FillRect(0, 0, 30, 30, Rgb(200, 40, 160));
    view.weapon = &pics[6];
    view.pet = &pics[7];
    void* const anims[8] = {&pics[0], &pics[1], &pics[2], &pics[3],
                            &pics[4], &pics[5], &pics[6], &pics[7]};
    view.m_textSurf[1].Create(60, 40);
    view.m_textSurf[1].FillRect(10, 5, 40, 30, Rgb(255, 50, 50));
    view.m_textSurf[1].SetColorKeyFirstPixel();

    // Every few frames the flights and effects start again so that the frame always holds
    // ten flights and every effect; only the composing is timed.
    double total = 0, worst = 0;
    int flightsSeen = 0;
    for (int f = 0; f < frames; f++) {
        if (f % 3 == 0) {
            view.ClearLists();
            StartFlights(view, owner.boards);
            StartEffects(view, owner.boards, anims, &pics[8]);
            view.AddScoreTextSurface(1);
            view.now += 40;
        }
        flightsSeen += view.m_lists[2].GetCount();
        view.now += 30;
        const Clock::time_point t0 = Clock::now();
        ComposeFrame(view);
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        total += s;
        if (s > worst)
            worst = s;
    }
    const double per = total / frames * 1000;
    printf("game-view frame (800 x 600, 4 boards of pops, %.1f flights, every effect, guide, "
           "shooter)\n", double(flightsSeen) / frames);
    printf("  %.3f ms per frame (worst %.3f ms) against the 30 ms tick: %.1f%% of it\n", per,
           worst * 1000, per / 30 * 100);
    return 0;
}
