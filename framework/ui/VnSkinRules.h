// The skinned dialog's rules apart from its window: file paths in the image folder, its skin
// section's name, the size values of a skin, the hit test of its frame, and the hide and show
// commands it takes by WM_COPYDATA. Portable.
#pragma once

#include <stddef.h>

#include "vntypes.h"

#define VN_SKIN_SECTION_MAX 256        // bytes of a section name, "VNDLG_" and the skin name
#define VN_SKIN_COPYDATA_HIDE 0xEBEBEB00u
#define VN_SKIN_COPYDATA_SHOW 0xEBEBEB01u

// Hit codes, the system's values.
enum {
    VN_HT_NOWHERE = 0, VN_HT_CLIENT = 1, VN_HT_CAPTION = 2, VN_HT_SYSMENU = 3, VN_HT_MAXBUTTON = 9,
    VN_HT_LEFT = 10, VN_HT_RIGHT = 11, VN_HT_TOP = 12, VN_HT_TOPLEFT = 13, VN_HT_TOPRIGHT = 14,
    VN_HT_BOTTOM = 15, VN_HT_BOTTOMLEFT = 16, VN_HT_BOTTOMRIGHT = 17, VN_HT_CLOSE = 20,
};

// folder followed by name into out (outSize bytes, at most MAX_PATH); FALSE, with out empty,
// when the whole path does not fit.
BOOL VnJoinSkinPath(char* out, size_t outSize, const char* folder, const char* name);
// "VNDLG_" followed by the skin name, cut to fit VN_SKIN_SECTION_MAX bytes with its terminator
// without splitting a double-byte character (code page 936); empty for an empty name.
void VnSkinSectionName(const char* skinName, char out[VN_SKIN_SECTION_MAX]);
// A border width or caption height from the skin: never below 0.
int VnSkinSize(int value);

// The frame's hit code at pt (window coordinates) of a window width x height with border b
// and caption band c, before the caption buttons: the grips, edges and icon box when the
// dialog can be resized and is not maximised, else VN_HT_NOWHERE (not on the frame).
int VnSkinFrameHit(int width, int height, int b, POINT pt, BOOL resize, BOOL maximised);
// After the caption buttons: the caption band, else VN_HT_CLIENT.
int VnSkinCaptionHit(int width, int c, POINT pt);

// What a WM_COPYDATA data word asks: 0 nothing (the message answers 0), 1 hide, 2 show,
// 3 another command of the family (answered 1, no effect).
int VnSkinCopyDataAction(DWORD dataWord);
