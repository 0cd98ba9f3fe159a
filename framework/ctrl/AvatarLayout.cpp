// See AvatarLayout.h.
#include "AvatarLayout.h"

SIZE AvatarArea(int width, int height)
{
    SIZE s = {width == 0 ? 71 : width, height == 0 ? 96 : height};
    return s;
}

POINT AvatarOffset(int width, int height)
{
    SIZE a = AvatarArea(width, height);
    int h = a.cy;
    POINT p;
    p.x = (a.cx - AVATAR_FIGURE_CX) / 2;
    if (h < 55)
        p.y = h / 2 - 54;
    else if (h <= 78)
        p.y = -27;
    else if (h <= 144)
        p.y = -(27 + (78 - h) * 5 / 61);
    else if (h <= 190)
        p.y = (h - 144) / 2 - 22;
    else
        p.y = (h - 190) / 2;
    return p;
}

SIZE AvatarFrameSize(int border)
{
    SIZE s = {2 * border + 60, 2 * border + 84};
    return s;
}

UINT AvatarMarkBitmap(DWORD flags)
{
    if (flags & 0x40)
        return IDB_AVATAR_MARK_40;
    if (flags & 0x04)
        return IDB_AVATAR_MARK_04;
    if (flags & 0x30)
        return IDB_AVATAR_MARK_30;
    if (flags & 0x02)
        return IDB_AVATAR_MARK_02;
    return 0;
}

POINT AvatarMarkPosition(int innerWidth, int innerHeight, int bw, int bh, POINT offset)
{
    POINT p = {innerWidth - bw, innerHeight - bh};
    // The control sits at the offset inside the inner window: a negative offset hides that
    // much of the figure, so the mark moves into the figure by as much.
    if (offset.x < 0)
        p.x -= offset.x;
    if (offset.y < 0)
        p.y -= offset.y;
    return p;
}
