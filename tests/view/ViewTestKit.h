// A game view for tests: animations are plain records, the clock is set by the test, and the
// owner records what the view sends and plays.
#pragma once

#include <string.h>

#include <vector>

#include "GameViewCore.h"

// Lets a test drive the view without real pictures, sound or a window. FakeOwner answers the
// view's questions from public fields and keeps what the view sends, stamped with the owner's
// frame number. TestView reads time from a plain counter, treats animation handles as FakeAnim
// pointers, and both logs each draw and paints it as a solid rectangle. Neither clock moves by
// itself: the test advances the owner's frame and the view's time.
struct FakeAnim
{
    int frames, delay, w, h;
    WORD colour;            // filled into the drawn rectangle
};

struct SentMessage
{
    int frame;
    UINT msg;
    DWORD wParam, lParam;
};

class FakeOwner : public IGameViewOwner
{
public:
    CGameBoard boards[4];
    int status[4] = {3, 3, 3, 3};
    int pet[4] = {1, 1, 1, 1};
    BOOL running = TRUE;
    int inFlight = 0;
    int aim = 90;
    int guideLimit = -1;
    int effect = 0;
    const CSurface16* itemPicture = NULL;
    int frame = 0;                          // set by the test's frame loop
    std::vector<SentMessage> sent;
    std::vector<int> effectsPlayed;         // frame of each rebound sound
    // A plain function pointer takes only lambdas without captures, so a handler reaches its view
    // through ctx.
    void (*onMessage)(FakeOwner*, UINT) = NULL;
    void* ctx = NULL;

    // The mask wraps the slot into the four entries, so slot 5 reads entry 1.
    CGameBoard* ViewBoard(int slot) override { return &boards[slot & 3]; }
    int ViewPlayerStatus(int slot) override { return status[slot & 3]; }
    int ViewPlayerPet(int slot) override { return pet[slot & 3]; }
    BOOL ViewRoundRunning() override { return running; }
    int ViewShotsInFlight() override { return inFlight; }
    int ViewAimAngle() override { return aim; }
    int ViewGuideLimit() override { return guideLimit; }
    int ViewEffectKind() override { return effect; }
    const CSurface16* ViewItemPicture(int) override { return itemPicture; }
    void ViewPlayEffect(int n) override
    {
        if (n == 2)
            effectsPlayed.push_back(frame);
    }
    void ViewSendMessage(UINT msg, DWORD w, DWORD l) override
    {
        // Recorded before the handler runs, so a handler that re-enters the view finds its own
        // message already stored.
        sent.push_back(SentMessage{frame, msg, w, l});
        if (onMessage)
            onMessage(this, msg);
    }
};

class TestView : public CGameViewCore
{
public:
    DWORD now = 0;
    FakeAnim pets[3][6] = {};
    FakeAnim weapons[3] = {};

    DWORD Now() override { return now; }
    int AnimFrames(const void* a) override { return a ? static_cast<const FakeAnim*>(a)->frames : 0; }
    int AnimDelay(const void* a) override { return a ? static_cast<const FakeAnim*>(a)->delay : 0; }
    void AnimSize(const void* a, int* w, int* h) override
    {
        *w = a ? static_cast<const FakeAnim*>(a)->w : 0;
        *h = a ? static_cast<const FakeAnim*>(a)->h : 0;
    }
    void DrawAnim(void* a, int frame, int x, int y, int, int, const RECT*) override
    {
        const FakeAnim* f = static_cast<const FakeAnim*>(a);
        // Logged before the range check, so a bad frame number still shows up here although
        // nothing is painted.
        drawn.push_back(Drawn{a, frame, x, y});
        if (f && frame >= 0 && frame < f->frames && m_back.HasPixels())
            m_back.FillRect(x, y, f->w, f->h, f->colour);
    }
    void* WeaponAnim(int w) override { return w >= 0 && w < 3 && weapons[w].frames ? &weapons[w] : NULL; }
    // Pets count from 1 and expressions from 0. The result is never NULL; a record left empty
    // shows itself by having 0 frames.
    void* PetAnim(int pet, int e) override { return &pets[pet - 1][e]; }

    struct Drawn
    {
        void* anim;
        int frame, x, y;
    };
    std::vector<Drawn> drawn;
};

// A solid picture of the given size and colour.
inline void Solid(CSurface16& s, int w, int h, WORD colour)
{
    s.Create(w, h);
    s.FillRect(0, 0, w, h, colour);
}
