// The title bar's layout and hit test.
#include "ODTitleLayout.h"

#include <string.h>

// Computes the rectangles of a title bar from plain sizes and gaps, with no drawing or stored
// state. ODLayoutTitle works inward from both caption edges and gives the text what is left
// between them; ODTitleHitTest then reads that result.
int ODTitleItemTop(const RECT& caption, int imageHeight, LONG posY)
{
    // Tested first, because 65535 would also pass as an offset from the top. A 16 high image in a
    // caption from 0 to 30 gets top 7; y 4 gives 4 and y -20 gives 10.
    if (posY == ODTITLE_CENTRE)
        return caption.top + (caption.bottom - caption.top - imageHeight) / 2;
    if (posY >= 0)
        return caption.top + posY;
    return caption.bottom + posY;
}

static RECT Place(const RECT& caption, int left, const ODTitleImageSize& img, LONG posY)
{
    RECT r;
    r.left = left;
    r.right = left + img.width;
    r.top = ODTitleItemTop(caption, img.height, posY);
    r.bottom = r.top + img.height;
    return r;
}

// With a caption from 0 to 300, the built-in gaps, a 16 wide icon and 20 wide buttons: icon 14 to
// 30, close 276 to 296, maximize 254 to 274, minimize 232 to 252, text 36 to 232.
void ODLayoutTitle(const ODTitleLayoutIn& in, ODTitleLayoutOut* out)
{
    memset(out, 0, sizeof *out);
    int x = in.caption.left;
    if ((in.style & WS_SYSMENU) && in.sysMenu.loaded) {
        out->hasSysMenu = TRUE;
        out->sysMenu = Place(in.caption, x + in.sysMenuPos.x, in.sysMenu, in.sysMenuPos.y);
        x = out->sysMenu.right;
    }
    int textLeft = x + in.textPos.x;
    // edge moves left past each button placed. A missing button leaves it alone, so the next one
    // closes up.
    int edge = in.caption.right;
    if ((in.style & WS_SYSMENU) && in.closeBtn.loaded) {
        out->hasClose = TRUE;
        int right = in.caption.right - in.exitPos.x;
        out->closeBtn = Place(in.caption, right - in.closeBtn.width, in.closeBtn, in.exitPos.y);
        edge = out->closeBtn.left;
    }
    if ((in.style & WS_MAXIMIZEBOX) && in.maxBtn.loaded) {
        out->hasMax = TRUE;
        out->maxIsZoom = in.maximized && in.zoom.loaded;
        const ODTitleImageSize& img = out->maxIsZoom ? in.zoom : in.maxBtn;
        int right = edge - in.maxPos.x;
        out->maxBtn = Place(in.caption, right - img.width, img, in.maxPos.y);
        edge = out->maxBtn.left;
    }
    if ((in.style & WS_MINIMIZEBOX) && in.minBtn.loaded) {
        out->hasMin = TRUE;
        out->minIsZoom = in.minimized && in.zoom.loaded;
        const ODTitleImageSize& img = out->minIsZoom ? in.zoom : in.minBtn;
        int right = edge - in.minPos.x;
        out->minBtn = Place(in.caption, right - img.width, img, in.minPos.y);
        edge = out->minBtn.left;
    }
    out->text.left = textLeft;
    out->text.right = edge;
    out->text.top = in.caption.top;
    out->text.bottom = in.caption.bottom;
}

static bool Inside(const RECT& r, POINT pt)
{
    // Right and bottom are excluded, so two touching items share no pixel.
    return pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom;
}

int ODTitleHitTest(const ODTitleLayoutOut& layout, POINT pt)
{
    if (layout.hasSysMenu && Inside(layout.sysMenu, pt))
        return 0;
    if (layout.hasClose && Inside(layout.closeBtn, pt))
        return 1;
    if (layout.hasMax && Inside(layout.maxBtn, pt))
        return 2;
    if (layout.hasMin && Inside(layout.minBtn, pt))
        return 3;
    return -1;
}
