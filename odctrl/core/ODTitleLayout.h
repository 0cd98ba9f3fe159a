// Where a title bar puts its system-menu icon, caption buttons and text inside the caption.
// A position's y: 65535 centres the image, y >= 0 puts its top y pixels below the caption's
// top, y < 0 puts its top at the caption's bottom plus y. Portable; drawing and hit testing
// both read this one layout.
#pragma once

#include "vntypes.h"

#define ODTITLE_CENTRE 65535

#ifndef WS_SYSMENU
#define WS_SYSMENU 0x00080000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#endif

struct ODTitleImageSize
{
    BOOL loaded;  // the image holds a picture
    int width;    // frame size in pixels
    int height;
};

struct ODTitleLayoutIn
{
    RECT caption;
    DWORD style;                     // WS_SYSMENU, WS_MAXIMIZEBOX, WS_MINIMIZEBOX
    BOOL maximized, minimized;
    ODTitleImageSize sysMenu, minBtn, maxBtn, closeBtn, zoom;
    POINT sysMenuPos, minPos, maxPos, exitPos, textPos;
};

struct ODTitleLayoutOut
{
    BOOL hasSysMenu, hasClose, hasMax, hasMin;  // the item is drawn
    BOOL maxIsZoom, minIsZoom;                  // the zoom image stands in
    RECT sysMenu, closeBtn, maxBtn, minBtn;     // where each is drawn (empty when absent)
    RECT text;                                  // the caption text's rectangle
};

// Top of an image of the given height by the y rule.
int ODTitleItemTop(const RECT& caption, int imageHeight, LONG posY);

void ODLayoutTitle(const ODTitleLayoutIn& in, ODTitleLayoutOut* out);

// 0 system-menu icon, 1 close, 2 maximize, 3 minimize, -1 none; tested in that order.
int ODTitleHitTest(const ODTitleLayoutOut& layout, POINT pt);
