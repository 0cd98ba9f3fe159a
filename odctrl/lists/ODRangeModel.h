// Positions in a range without a window: the progress bar's moves (clamped, or the growing
// segment's travel), the wait dialog's sweep, and the spin control's reflected position
// change. Sums are formed in 64 bits and clamped, so no delta overflows a position.
#pragma once

#include "vntypes.h"

enum {
    ODPRG_GROWING = 0x8000,  // style: a segment moves along the bar
    ODPRG_FLIPPED = 0x4000,  // style: toggled each time the segment wraps
};

// value clamped to [lo, hi] of the two bounds in either order.
int ODRangeClamp(long long value, int bound1, int bound2);

// The progress bar's position, range and growing segment.
struct ODProgressRange {
    int minimum, maximum;  // range (as set)
    int pos;               // position; in growing mode the segment's end, up to maximum + length
    int step;              // StepIt's delta
    int segStart;          // growing mode: the segment's start (>= minimum)
    int segLength;         // growing mode: the segment's length
};

// The position a set or a move asks for, clamped to the range.
int ODProgressTarget(const ODProgressRange& r, long long wanted);
// A growing-mode move by delta (its size is used); relative: OffsetPos and StepIt, which start
// the segment again from the minimum once it has left the bar. Writes the segment's start and
// returns the position to set; *wrapped when a move past maximum + length wrapped round.
int ODProgressGrow(ODProgressRange* r, long long delta, BOOL relative, BOOL* wrapped);

// The wait dialog's sweep before its step: mode 0 restarts at the minimum once at or past
// the maximum, mode 1 at the maximum once at or below the minimum, any other mode turns the
// step round at either end. Returns the position to step from; *step may change.
int ODWaitSweep(int mode, int minimum, int maximum, int pos, int* step);

// The spin control's answer to a position change (pos + delta) from the system's arrows.
struct ODSpinChange {
    BOOL refuse;     // the position would not change: the system keeps it
    BOOL store;      // newPos, edge and moving are to be stored
    int newPos;      // clamped
    int edge;        // 0 inside, 1 at the maximum, 2 at the minimum, 3 minimum equals maximum
    BOOL moving;     // the arrows are moving the position
};
ODSpinChange ODSpinDelta(BOOL enabled, BOOL moving, int pos, int delta, int minimum, int maximum);
