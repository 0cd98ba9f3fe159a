// The game view's animation records and their arithmetic: the standing Sprite, the moving
// FlyAnimation with its FlyPictures payload, the fade and pulse words, the line walk that
// moves a flight, and the packing of the two completion messages. Pure C++.
#pragma once

#include "vntypes.h"

class CSurface16;

namespace ViewFx
{
// Sprite::type
const DWORD kTypePicture = 0x10000;     // picture is a CSurface16
const DWORD kTypeAnim = 0x20000;        // picture is an animation (CGifAnim)
// Fade words (Sprite::fade, FlyPictures::fade): low byte lower limit, second byte upper.
const DWORD kFadeOut = 0x20000;
const DWORD kFadeIn = 0x40000;
const DWORD kFadePulse = 0x80000;
const DWORD kFadeFlags = kFadeOut | kFadeIn | kFadePulse;
// The top byte of a pulse's fade word means opposite things in the two record kinds:
// on a Sprite it is set while the pulse falls, on a flight's payload while it rises.
const DWORD kSpritePulseFalling = 0xFF000000;
const DWORD kPayloadPulseRising = 0xFF000000;
// FlyAnimation
const DWORD kFlightTag = 0x80000000;    // bit 31 of FlyAnimation::kind marks a flight in a list
const DWORD kPayloadPictures = 0x10000; // payload is a FlyPictures
const DWORD kPayloadSprite = 0x20000;   // payload is a Sprite
// Completion messages (WM_USER + 1, WM_USER + 2)
const UINT kMsgPopLanded = 0x401;
const UINT kMsgItemArrived = 0x402;

enum { kMaxPoints = 20 };               // path points of a flight

inline int Lower(DWORD fade) { return int(fade & 0xFF); }
inline int Upper(DWORD fade) { return int((fade >> 8) & 0xFF); }
inline int AlphaOf(DWORD alpha) { return int((alpha >> 8) & 0xFF); }
inline int StepOf(DWORD alpha) { return int(alpha & 0xFF); }
inline int ClampByte(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }
inline DWORD MakeFade(DWORD flags, int lower, int upper)
{
    return flags | DWORD(ClampByte(upper)) << 8 | DWORD(ClampByte(lower));
}
inline DWORD MakeAlpha(int alpha, int step)
{
    return DWORD(ClampByte(alpha)) << 8 | DWORD(ClampByte(step));
}
inline void SetAlpha(DWORD* alpha, int value)
{
    *alpha = (*alpha & ~0xFF00u) | DWORD(ClampByte(value)) << 8;
}

// WM_USER + 1: wParam = slot << 16 | colour; lParam = angle << 24 | kind << 16 | row << 8 |
// column, each field one byte (an angle of -1 travels as 0xFF).
inline DWORD PackPopW(int slot, int colour)
{
    return DWORD(slot & 0xFFFF) << 16 | DWORD(colour & 0xFFFF);
}
inline DWORD PackPopL(int angle, int kind, int row, int column)
{
    return DWORD(angle & 0xFF) << 24 | DWORD(kind & 0xFF) << 16 | DWORD(row & 0xFF) << 8 |
           DWORD(column & 0xFF);
}
// WM_USER + 2: wParam = to slot << 8 | item id; lParam = x << 16 | y of the last point.
inline DWORD PackItemW(int toSlot, int itemId)
{
    return DWORD(toSlot & 0xFFFFFF) << 8 | DWORD(itemId & 0xFF);
}
inline DWORD PackItemL(int x, int y)
{
    return DWORD(x & 0xFFFF) << 16 | DWORD(y & 0xFFFF);
}
}  // namespace ViewFx

// A standing animation or picture. Records in a list are on the heap and owned by it when
// autoDelete is set; templates and pet sprites belong to the view.
struct Sprite
{
    DWORD tag;              // 0: bit 31 clear marks a Sprite in a list
    DWORD autoDelete;       // 1: the list frees the record when it has finished
    DWORD type;             // ViewFx::kTypeAnim or kTypePicture
    void* picture;          // CGifAnim* or CSurface16*; not owned
    int x, y;               // top-left corner on the back buffer
    int frame;              // current frame of an animation
    DWORD lastTick;         // tick of the last frame or alpha change, ms
    DWORD interval;         // ms between changes
    DWORD drawMode;         // low byte: a draw mode (DrawWithMode)
    DWORD fade;             // ViewFx fade word
    DWORD alpha;            // second byte current alpha, low byte step
    DWORD active;           // 0: skipped
    DWORD loop;             // 1: frames repeat
    DWORD running;          // cleared when finished
    const RECT* srcRect;    // part of the frame drawn, NULL for all of it
};

// The payload of a pop flight or a score text.
struct FlyPictures
{
    CSurface16* picture;    // not owned
    CSurface16* mask;       // alpha mask, NULL: drawn at the top-left in drawMode
    DWORD drawMode;         // as Sprite::drawMode
    DWORD fade;             // as Sprite::fade, with the payload's pulse direction
    DWORD alpha;            // as Sprite::alpha
    DWORD interval;         // ms between alpha changes
    DWORD lastTick;         // tick of the last alpha change
};

// Something that moves along a path of up to 20 points.
struct FlyAnimation
{
    DWORD kind;             // landing kind | ViewFx::kFlightTag
    DWORD autoDelete;       // 1
    DWORD payloadType;      // ViewFx::kPayloadPictures or kPayloadSprite
    void* payload;          // FlyPictures* or Sprite*, owned and freed with the flight
    int speed;              // line-walk steps per frame
    int count;              // path points, 2..20
    DWORD delay;            // ms after creation before the first step
    int segment;            // index of the point the current segment starts at; -1 before
    POINT points[ViewFx::kMaxPoints];   // screen coordinates
    int curX, curY;         // current position
    DWORD created;          // tick at creation
    DWORD done;             // 1 once the last point is reached
    DWORD segStart;         // 1: the next step begins a segment
    int startX, endX, startY, endY;     // the current segment
    int lineX, lineY;       // position of the line walk
    int dx, dy;             // absolute distances of the segment
    int err, errNeg, errPos;            // error term, its increments while negative / otherwise
    int stepX, stepY;       // +1 or -1
    DWORD message;          // low 16 bits: message sent at the end, 0 none
    DWORD wParam, lParam;   // its parameters
};

namespace ViewFx
{
// Fills the path part of a new flight; FALSE (nothing changed) for fewer than 2 or more
// than 20 points.
BOOL InitPath(FlyAnimation* f, const POINT* points, int count, int speed, DWORD delay,
              DWORD now);

// One frame of a flight: speed steps of the line walk. Returns the number of segments begun
// after the first (each is a rebound), or -1 while the flight waits for its delay or is done.
int StepFlight(FlyAnimation* f, DWORD now);

// The alpha a payload without mask is drawn with in this frame, -1 when it is not drawn
// (no fade flag); the fade then moves on when its interval has passed.
int StepPayload(FlyPictures* p, DWORD now);

// What a Sprite shows in this frame: -1 not drawn, else the alpha (0..255); the frame, alpha,
// running and active fields move on as the record's fade says. frames: the animation's frame
// count (ignored for a picture).
int StepSprite(Sprite* s, int frames, DWORD now);
}  // namespace ViewFx
