// See VnSkinRules.h.
#include "VnSkinRules.h"

#include <string.h>

namespace {

bool In(POINT p, int l, int t, int r, int b)
{
    return p.x >= l && p.x < r && p.y >= t && p.y < b;
}

}  // namespace

BOOL VnJoinSkinPath(char* out, size_t outSize, const char* folder, const char* name)
{
    if (!out || outSize == 0)
        return FALSE;
    out[0] = 0;
    if (outSize > MAX_PATH)
        outSize = MAX_PATH;
    size_t a = folder ? strlen(folder) : 0, n = name ? strlen(name) : 0;
    if (a + n + 1 > outSize)
        return FALSE;
    if (a)
        memcpy(out, folder, a);
    if (n)
        memcpy(out + a, name, n);
    out[a + n] = 0;
    return TRUE;
}

void VnSkinSectionName(const char* skinName, char out[VN_SKIN_SECTION_MAX])
{
    out[0] = 0;
    if (!skinName || !skinName[0])
        return;
    static const char kPrefix[] = "VNDLG_";
    const size_t room = VN_SKIN_SECTION_MAX - 1 - (sizeof kPrefix - 1);
    size_t i = 0;
    while (skinName[i]) {
        unsigned char c = (unsigned char)skinName[i];
        size_t n = (c >= 0x81 && c <= 0xFE && skinName[i + 1]) ? 2 : 1;
        if (i + n > room)
            break;
        i += n;
    }
    memcpy(out, kPrefix, sizeof kPrefix - 1);
    memcpy(out + sizeof kPrefix - 1, skinName, i);
    out[sizeof kPrefix - 1 + i] = 0;
}

int VnSkinSize(int value)
{
    return value < 0 ? 0 : value;
}

int VnSkinFrameHit(int W, int H, int B, POINT p, BOOL resize, BOOL maximised)
{
    if (!resize || maximised)
        return VN_HT_NOWHERE;
    if (In(p, 0, 0, B, 20) || In(p, 0, 0, 20, B))
        return VN_HT_TOPLEFT;
    if (In(p, 0, H - 20, B, H) || In(p, 0, H - B, 20, H))
        return VN_HT_BOTTOMLEFT;
    if (In(p, W - B, 0, W, 20) || In(p, W - 20, 0, W, B))
        return VN_HT_TOPRIGHT;
    if (In(p, W - B, H - 20, W, H) || In(p, W - 20, H - B, W, H))
        return VN_HT_BOTTOMRIGHT;
    if (In(p, 0, 0, B, H))
        return VN_HT_LEFT;
    if (In(p, W - B, 0, W, H))
        return VN_HT_RIGHT;
    if (In(p, 0, 0, W, 4))
        return VN_HT_TOP;
    if (In(p, 0, H - B, W, H))
        return VN_HT_BOTTOM;
    if (In(p, B, B, B + 16, B + 16))
        return VN_HT_SYSMENU;
    return VN_HT_NOWHERE;
}

int VnSkinCaptionHit(int W, int C, POINT p)
{
    return In(p, 0, 0, W, C) ? VN_HT_CAPTION : VN_HT_CLIENT;
}

int VnSkinCopyDataAction(DWORD w)
{
    if (w == VN_SKIN_COPYDATA_HIDE)
        return 1;
    if (w == VN_SKIN_COPYDATA_SHOW)
        return 2;
    return (w & 0xFFFFFF00u) == 0xEBEBEB00u ? 3 : 0;
}
