// Stepping of flights, payload fades and sprites.
#include "ViewSprites.h"

#include <stdlib.h>
#include <string.h>

namespace ViewFx
{
namespace
{

// "When more than interval milliseconds have passed since lastTick", which then moves on.
bool IntervalPassed(DWORD* lastTick, DWORD interval, DWORD now)
{
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms. The test is strict, so an interval of 40 passes at 41. Since lastTick then takes now, a
    // late call makes one change and does not catch up.
    if (now - *lastTick <= interval)
        return false;
    *lastTick = now;
    return true;
}

// Sets up a Bresenham line from the current point to the next. For (0,0) to (5,2), err starts at
// -1, errNeg is 4 and errPos is -6; the walk then visits (1,0), (2,1), (3,1), (4,2) and (5,2).
void BeginSegment(FlyAnimation* f)
{
    const POINT& a = f->points[f->segment];
    const POINT& b = f->points[f->segment + 1];
    f->startX = a.x;
    f->startY = a.y;
    f->endX = b.x;
    f->endY = b.y;
    f->lineX = f->curX = a.x;
    f->lineY = f->curY = a.y;
    f->dx = abs(b.x - a.x);
    f->dy = abs(b.y - a.y);
    f->stepX = b.x >= a.x ? 1 : -1;
    f->stepY = b.y >= a.y ? 1 : -1;
    // The longer axis leads and a tie goes to x. AtSegmentEnd and StepFlight repeat this test and
    // must agree with it.
    if (f->dx >= f->dy) {
        f->err = 2 * f->dy - f->dx;
        f->errNeg = 2 * f->dy;
        f->errPos = 2 * (f->dy - f->dx);
    } else {
        f->err = 2 * f->dx - f->dy;
        f->errNeg = 2 * f->dx;
        f->errPos = 2 * (f->dx - f->dy);
    }
    f->segStart = 0;
}

// The major coordinate has reached (or passed) the segment's end.
bool AtSegmentEnd(const FlyAnimation* f)
{
    if (f->dx >= f->dy)
        return f->stepX > 0 ? f->lineX >= f->endX : f->lineX <= f->endX;
    return f->stepY > 0 ? f->lineY >= f->endY : f->lineY <= f->endY;
}

// Snaps to the end point; TRUE when that was the last point.
bool EndSegment(FlyAnimation* f)
{
    f->curX = f->lineX = f->endX;
    f->curY = f->lineY = f->endY;
    f->segment++;
    f->segStart = 1;
    // With 3 points the first end makes segment 1 and the flight goes on; the second makes it 2,
    // the last point, and the flight is done.
    if (f->segment + 1 >= f->count) {
        f->done = 1;
        return true;
    }
    return false;
}

}  // namespace

// Leaves kind, payload and message to the caller. The line-walk fields are filled later by
// BeginSegment.
BOOL InitPath(FlyAnimation* f, const POINT* points, int count, int speed, DWORD delay, DWORD now)
{
    if (!f || !points || count < 2 || count > kMaxPoints)
        return FALSE;
    memcpy(f->points, points, sizeof(POINT) * size_t(count));
    f->count = count;
    f->speed = speed;
    f->delay = delay;
    // -1 means that no segment has begun; StepFlight turns it into 0 on the first step.
    f->segment = -1;
    // Gives the flight a valid position while it still waits for its delay.
    f->curX = points[0].x;
    f->curY = points[0].y;
    f->created = now;
    f->done = 0;
    f->segStart = 1;
    return TRUE;
}

// Steps left over at a corner go into the next segment. With speed 4 and a first segment 5 long,
// the first call stops at 4; the second uses one step to finish and three on the next segment, and
// returns 1.
int StepFlight(FlyAnimation* f, DWORD now)
{
    if (f->done || !f->payload || now - f->created < f->delay)
        return -1;
    // A record that did not come through InitPath ends instead of reading past its points.
    if (f->count < 2 || f->count > kMaxPoints) {
        f->done = 1;
        return -1;
    }
    int rebounds = 0;
    for (int i = 0; i < f->speed && !f->done; i++) {
        if (f->segment < 0) {
            f->segment = 0;
            f->segStart = 1;
        }
        if (f->segStart && f->segment + 1 < f->count) {
            // Counted when a later segment begins, so the last point adds nothing: a path of 3
            // points gives one rebound.
            if (f->segment > 0)
                rebounds++;
            BeginSegment(f);
        }
        if (f->segment + 1 >= f->count) {
            f->done = 1;
            break;
        }
        // The end is tested before moving, so a zero-length segment ends at once.
        if (AtSegmentEnd(f)) {
            EndSegment(f);
            continue;
        }
        if (f->dx >= f->dy) {
            f->lineX += f->stepX;
            if (f->err >= 0) {
                f->lineY += f->stepY;
                f->err += f->errPos;
            } else
                f->err += f->errNeg;
        } else {
            f->lineY += f->stepY;
            if (f->err >= 0) {
                f->lineX += f->stepX;
                f->err += f->errPos;
            } else
                f->err += f->errNeg;
        }
        f->curX = f->lineX;
        f->curY = f->lineY;
        // Tested again after the move, so that done is set in the same call that arrives, even on
        // its last step.
        if (AtSegmentEnd(f))
            EndSegment(f);
    }
    return rebounds;
}

// Returns the alpha from before the change, so the starting value is drawn too.
int StepPayload(FlyPictures* p, DWORD now)
{
    if (!(p->fade & kFadeFlags))
        return -1;
    const int drawn = AlphaOf(p->alpha);
    if (!IntervalPassed(&p->lastTick, p->interval, now))
        return drawn;
    const int lo = Lower(p->fade), hi = Upper(p->fade), step = StepOf(p->alpha);
    int a = drawn;
    if (p->fade & kFadePulse) {
        // MakeFade leaves the direction bits clear, so a new pulse falls first. Limits 100 and 200
        // with step 30 from 200 give 170, 140, 110, 100, then 130.
        if (p->fade & kPayloadPulseRising) {
            a += step;
            if (a >= hi) {
                a = hi;
                p->fade &= ~DWORD(kPayloadPulseRising);
            }
        } else {
            a -= step;
            if (a <= lo) {
                a = lo;
                p->fade |= kPayloadPulseRising;
            }
        }
    } else if (p->fade & kFadeOut) {
        // Stops at the lower limit and goes on being drawn there; unlike a Sprite, a payload is
        // not finished by its fade.
        if (a > lo)
            a = a - step < lo ? lo : a - step;
    } else if (p->fade & kFadeIn) {
        if (a < hi)
            a = a + step > hi ? hi : a + step;
    }
    SetAlpha(&p->alpha, a);
    return drawn;
}

namespace
{

void Finish(Sprite* s)
{
    s->running = 0;
    s->active = 0;
}

void NextFrame(Sprite* s, int frames)
{
    s->frame = frames > 0 && s->frame + 1 < frames ? s->frame + 1 : 0;
}

// Guards against going below zero, not below lower: 60 less 30 gives 30 even with lower 50. The
// next StepSprite call then finds the limit passed and finishes.
int FallBy(int alpha, int step, int lower)
{
    return step > alpha ? lower : alpha - step;
}

}  // namespace

int StepSprite(Sprite* s, int frames, DWORD now)
{
    if (!s->active)
        return -1;
    const int lo = Lower(s->fade), hi = Upper(s->fade), step = StepOf(s->alpha);
    int a = AlphaOf(s->alpha);

    // A picture has no frames and ignores interval: its alpha falls on every call.
    if (s->type == kTypePicture) {
        if (!(s->fade & kFadeOut))
            return -1;
        if (a <= lo) {
            Finish(s);
            return -1;
        }
        a = FallBy(a, step, lo);
        SetAlpha(&s->alpha, a);
        return ClampByte(a);
    }

    // Comes before the fades, so a one-shot animation ends at its last frame whatever alpha is
    // left.
    if (!s->loop && frames > 0 && s->frame >= frames - 1) {
        Finish(s);
        return -1;
    }
    if (s->fade & kFadeOut) {
        if (a <= lo) {
            Finish(s);
            return -1;
        }
        if (IntervalPassed(&s->lastTick, s->interval, now)) {
            NextFrame(s, frames);
            a = FallBy(a, step, lo);
        }
    } else if (s->fade & kFadePulse) {
        // Direction turns only after a limit is reached, so the alpha may overshoot: limits 50 and
        // 200 with step 40 give 170, 210, then 170 again.
        if (a >= hi)
            s->fade |= kSpritePulseFalling;
        else if (a <= lo)
            s->fade &= ~DWORD(kSpritePulseFalling);
        if (IntervalPassed(&s->lastTick, s->interval, now)) {
            NextFrame(s, frames);
            a += (s->fade & kSpritePulseFalling) ? -step : step;
        }
    } else if (s->fade & kFadeIn) {
        if (a >= hi) {
            Finish(s);
            return -1;
        }
        if (IntervalPassed(&s->lastTick, s->interval, now)) {
            NextFrame(s, frames);
            a += step;
        }
    } else {
        if (IntervalPassed(&s->lastTick, s->interval, now)) {
            NextFrame(s, frames);
            if (!s->loop && frames > 0 && s->frame >= frames - 1)
                s->running = 0;
        }
        // Without a fade flag the sprite is opaque and its alpha word is not used.
        return 255;
    }
    // A step can leave 0..255, and the returned value must match the one stored.
    a = ClampByte(a);
    SetAlpha(&s->alpha, a);
    return a;
}

}  // namespace ViewFx
