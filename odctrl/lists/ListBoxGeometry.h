// The list box's arithmetic without its window: item tops from a fixed or per-item height,
// the first visible item, the item under a point, and where Up and Down go.
#pragma once

#include "vntypes.h"

struct ListBoxHeights
{
    int count;           // items
    int fixedHeight;     // every item's height when heights is NULL
    const int* heights;  // per-item heights (owner-drawn variable), or NULL
};

// Top of item index in content coordinates (0 for the first item), summed in 64 bits.
long long ListBoxItemTop(const ListBoxHeights& h, int index);
int ListBoxItemHeight(const ListBoxHeights& h, int index);
long long ListBoxTotalHeight(const ListBoxHeights& h);
// The first item that reaches into [viewTop, viewBottom), -1 when none does.
int ListBoxTopIndex(const ListBoxHeights& h, long long viewTop, long long viewBottom);
// The item whose band [top, bottom) holds y (content coordinates), -1 when none.
int ListBoxItemFromY(const ListBoxHeights& h, long long y);

// Up (-1), Down (+1) or another key (0) from the selected item old (-1 none): the item it
// moves to, wrapping at both ends, and the scroll step in items (-2, +2 or 0). -1 without items.
int ListBoxKeyTarget(int old, int direction, int count, int* step);
