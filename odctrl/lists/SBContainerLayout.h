// The scroll-bar container's layout: where the bars, the child and the corner square go in
// the container's client rectangle for the bars that count as shown.
#pragma once

#include "vntypes.h"

struct SBContainerLayout
{
    RECT horzBar;   // the bottom strip; empty when not shown
    RECT vertBar;   // the right (or left) strip; empty when not shown
    RECT child;     // what remains
    RECT sizeBox;   // the corner square between two shown bars; empty otherwise
};

// vertWidth: the vertical bar's width; horzHeight: the horizontal bar's height; leftBars: the
// vertical bar on the left (WS_EX_LEFTSCROLLBAR).
void LayOutSBContainer(const RECT& client, bool horzShown, bool vertShown, bool leftBars,
                       int vertWidth, int horzHeight, SBContainerLayout* out);

// The scroll range's arithmetic of the scrolled windows: the largest position for a range and
// a page, as the bars keep it (maximum - page + 1, not below the minimum).
int ScrollHighest(int min, int max, int page);
// pos + delta clamped into [min, highest].
int ScrollClamp(long long pos, int min, int highest);
