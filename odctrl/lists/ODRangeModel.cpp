// The progress bar's, wait dialog's and spin control's position rules.
#include "ODRangeModel.h"

// Works out positions for three controls as pure arithmetic on the arguments, with no window and
// no state of its own. Results come back as return values or through the pointers passed in, and
// the caller stores them. The clamp is shared by the progress target and the spin change, while
// the growing segment does its own wrapping and the wait sweep only tests its ends.
int ODRangeClamp(long long value, int bound1, int bound2)
{
    const long long lo = bound1 < bound2 ? bound1 : bound2;
    const long long hi = bound1 < bound2 ? bound2 : bound1;
    if (value < lo)
        return (int)lo;
    if (value > hi)
        return (int)hi;
    return (int)value;
}

int ODProgressTarget(const ODProgressRange& r, long long wanted) { return ODRangeClamp(wanted, r.minimum, r.maximum); }

int ODProgressGrow(ODProgressRange* r, long long delta, BOOL relative, BOOL* wrapped)
{
    const long long minimum = r->minimum, maximum = r->maximum;
    const long long length = r->segLength > 0 ? r->segLength : 0;
    long long pos = r->pos;
    *wrapped = FALSE;
    // With range 0 to 100 and length 20, a relative move from 120 starts at 0 again, so a delta of
    // 10 returns 10.
    if (relative && pos >= maximum + length)
        pos = minimum;  // the segment has left the bar: it comes in again from the start
    long long target = pos + (delta < 0 ? -delta : delta);
    // With range 0 to 100 and length 20, position 110 plus 15 is 125, past 120, so it becomes 5
    // and wrapped is set.
    if (target > minimum + length + maximum) {
        target += minimum - length - maximum;
        *wrapped = TRUE;
    }
    long long end = length + maximum;
    // The result is returned as an int, and length plus maximum may exceed one.
    if (end > 0x7FFFFFFF)
        end = 0x7FFFFFFF;
    if (target > end)
        target = end;
    if (target < minimum)
        target = minimum;
    // While the segment is still entering, its start would lie before the range: target 5 with
    // length 20 gives -15, stored as the minimum.
    long long start = target - length;
    r->segStart = (int)(start < minimum ? minimum : start);
    return (int)target;
}

int ODWaitSweep(int mode, int minimum, int maximum, int pos, int* step)
{
    if (mode == 0) {
        if (pos >= maximum)
            return minimum;
    } else if (mode == 1) {
        if (pos <= minimum)
            return maximum;
    } else {
        if (pos >= maximum)
            *step = -1;
        else if (pos <= minimum)
            *step = 1;
    }
    return pos;
}

ODSpinChange ODSpinDelta(BOOL enabled, BOOL moving, int pos, int delta, int minimum, int maximum)
{
    ODSpinChange c = {FALSE, FALSE, pos, 0, moving};
    if (!enabled)
        return c;
    const int next = ODRangeClamp((long long)pos + delta, minimum, maximum);
    // This also covers a move against an end: at 10 in 0 to 10, delta 1 clamps back to 10.
    if (next == pos) {
        c.refuse = TRUE;
        return c;
    }
    c.store = TRUE;
    c.newPos = next;
    if (delta != 0)
        c.moving = TRUE;
    if (next > minimum && next < maximum) {
        c.edge = 0;
    } else {
        // Reaching an end stops the movement: from 8 with delta 5 in 0 to 10, newPos is 10, edge 1
        // and moving FALSE.
        c.edge = next == maximum ? (minimum == maximum ? 3 : 1) : 2;
        c.moving = FALSE;
    }
    return c;
}
