// The tooltip's geometry: window size from the content, placement on the screen with its
// direction flips, the balloon's body and anchor, and the texture and gradient backgrounds
// (8-bit effect pictures in a CODDib, 64-band gradients). Portable.
#pragma once

#include <vector>

#include "ODDib.h"
#include "ODGradient.h"
#include "vntypes.h"

// Sizes table indices.
enum
{
    ODTIP_SIZE_ROUNDX = 0,
    ODTIP_SIZE_ROUNDY,
    ODTIP_SIZE_MARGINX,
    ODTIP_SIZE_MARGINY,
    ODTIP_SIZE_SHADOWX,
    ODTIP_SIZE_SHADOWY,
    ODTIP_SIZE_ANCHORWIDTH,
    ODTIP_SIZE_ANCHORHEIGHT,
    ODTIP_SIZE_ANCHOROFFSET,
    ODTIP_SIZE_BORDERX,
    ODTIP_SIZE_BORDERY,
    ODTIP_SIZES
};

// Styles bits.
#define ODTIP_STYLE_ANCHOR 0x1
#define ODTIP_STYLE_SHADOW 0x2
#define ODTIP_STYLE_ROUNDED 0x4
#define ODTIP_STYLE_VCENTER 0x8
#define ODTIP_STYLE_BOTTOM 0x10
#define ODTIP_STYLE_ICON_VCENTER 0x20
#define ODTIP_STYLE_ICON_BOTTOM 0x40
#define ODTIP_STYLE_SHOWINACTIVE 0x100
#define ODTIP_STYLE_DISABLEDTOOLS 0x200
#define ODTIP_DEFAULT_STYLES 0x27

extern const int g_odTipBalloonSizes[ODTIP_SIZES];
extern const int g_odTipPlainSizes[ODTIP_SIZES];

// Window size for a text and an icon (0 x 0 without).
SIZE ODTipWindowSize(SIZE text, SIZE icon, const int sizes[ODTIP_SIZES], DWORD styles);

// Window rectangle on a screen of screenW x screenH for the show point; returns the direction
// in force after the flips (each axis flips once, without a second test).
int ODTipPlace(POINT pt, SIZE window, int direction, DWORD styles, const int sizes[ODTIP_SIZES], int screenW,
               int screenH, RECT* out);

// The balloon: body rectangle (inclusive right and bottom are added by the caller's region
// call) and the anchor's three points (the show point pt in the tip's client coordinates).
void ODTipShape(SIZE window, int direction, DWORD styles, const int sizes[ODTIP_SIZES], POINT pt, RECT* body,
                POINT anchor[3]);

// Renders effects 7..15 into dib at w x h (8 bits, palette from end over middle to begin,
// tinted). rnd returns 0..32767. FALSE, and dib empty, for a size under 2 or above 32767 or
// another effect.
typedef int (*ODTipRandFn)(void* ctx);
BOOL ODRenderTipEffect(CODDib* dib, int w, int h, int effect, BYTE granularity, int tintPercent, COLORREF tint,
                       COLORREF begin, COLORREF middle, COLORREF end, ODTipRandFn rnd, void* ctx);

// The 64 bands of a two-colour gradient across rect (horizontal: along the width).
void ODTipGradientBands(const RECT& rect, COLORREF from, COLORREF to, BOOL horizontal,
                        std::vector<ODGradientBand>* bands);
