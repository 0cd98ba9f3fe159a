// The scroll bar's arithmetic. Floating values are clamped before they become integers, and a
// track that leaves the thumb no room keeps the thumb at its start.
#include "ScrollBarModel.h"

namespace
{
const long long kIntMin = -2147483647LL - 1;
const long long kIntMax = 2147483647LL;

// Saturates instead of wrapping, so a highest position computed from extreme ranges or pages stays
// at the nearest int limit.
int ToInt(long long v) { return (int)(v < kIntMin ? kIntMin : v > kIntMax ? kIntMax : v); }

RECT Rect(LONG l, LONG t, LONG r, LONG b)
{
    RECT rc = {l, t, r, b};
    return rc;
}

// A rectangle of the client spanning [a, b) along the bar.
RECT Along(const RECT& client, bool vertical, int a, int b)
{
    return vertical ? Rect(client.left, a, client.right, b) : Rect(a, client.top, b, client.bottom);
}

// Right and bottom edges are exclusive, so neighbouring parts that share an edge never both claim
// a pixel, and an empty rectangle contains none.
bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }
} // namespace

// A highest position of 101 with page 10 makes GetMax report 110.
CScrollBarModel::CScrollBarModel()
    : m_min(0), m_highest(101), m_page(10), m_pos(0), m_trackPos(0), m_thumbMode(THUMB_SYSTEM),
      m_thumbSize(0), m_minThumb(8), m_fixedSliderSize(-1), m_arrowLength(18), m_systemThumb(16)
{
}

int CScrollBarModel::Clamp(long long pos) const
{
    // The minimum wins when the highest position lies below it.
    if (pos > m_highest)
        pos = m_highest;
    if (pos < m_min)
        pos = m_min;
    return (int)pos;
}

// The page's share of the range in whole percent: 0..99 with page 10 has span 100 and gives 10. An
// empty range leaves the previous mode and size. A fixed slider size takes effect only when this
// runs, from SetRange or SetPage.
void CScrollBarModel::ThumbFromPage(long long max)
{
    long long span = max - m_min + 1;
    if (span <= 0)
        return;
    if (m_fixedSliderSize == -1) {
        unsigned long long percent = (unsigned long long)(unsigned)m_page * 100 / (unsigned long long)span;
        m_thumbMode = THUMB_PERCENT;
        m_thumbSize = (int)(percent > 100 ? 100 : percent);
    } else {
        m_thumbMode = THUMB_PIXELS;
        m_thumbSize = (SHORT)m_fixedSliderSize;
    }
}

// Uses the page already held: 0..99 with page 10 gives a highest position of 90. After a call with
// max <= min the page stays 0, so a later valid range is computed without one until SetPage runs
// again.
BOOL CScrollBarModel::SetRange(int min, int max)
{
    m_min = min;
    m_highest = ToInt((long long)max - m_page + 1);
    if (m_pos > m_highest)
        m_pos = m_highest;
    if (m_pos < min)
        m_pos = min;
    if (max <= min) {
        // With the page gone the maximum is still reported as set.
        m_page = 0;
        m_highest = ToInt((long long)max + 1);
        return FALSE;
    }
    ThumbFromPage(max);
    return TRUE;
}

void CScrollBarModel::GetRange(int* min, int* max) const
{
    if (min != NULL)
        *min = m_min;
    if (max != NULL)
        *max = GetMax();
}

int CScrollBarModel::GetMax() const { return ToInt((long long)m_highest - 1 + m_page); }

// Keeps the maximum while the highest position shifts: with 0..99, going from page 10 to 25 moves
// it from 90 to 75. A page larger than the range can push position and highest below the minimum;
// GetPos hides that.
void CScrollBarModel::SetPage(int page)
{
    long long max = (long long)m_highest - 1 + m_page;
    m_highest = ToInt((long long)m_highest + m_page - page);
    if (m_pos > m_highest)
        m_pos = m_highest;
    m_page = page;
    ThumbFromPage(max);
}

int CScrollBarModel::SetPos(int pos)
{
    int old = m_pos;
    // Unlike in Clamp, the highest position wins here when it lies below the minimum; GetPos still
    // reports the minimum.
    m_pos = pos < m_min ? m_min : pos > m_highest ? m_highest : pos;
    return old;
}

int CScrollBarModel::GetPos() const { return m_pos > m_min ? m_pos : m_min; }

int CScrollBarModel::SetTrackPos(int pos)
{
    int old = m_trackPos;
    m_trackPos = Clamp(pos);
    return old;
}

// Lasts until the next SetRange or SetPage that recomputes the size from the page.
void CScrollBarModel::SetThumbSize(int mode, int size)
{
    m_thumbMode = mode;
    m_thumbSize = (SHORT)size;
}

int CScrollBarModel::ThumbLength(int trackLength) const
{
    long long length;
    if (m_thumbMode == THUMB_PIXELS) {
        length = m_thumbSize;
    } else if (m_thumbMode == THUMB_PERCENT) {
        // The hundredth in single precision: 50 percent of 200 pixels is 99.
        double product = (double)trackLength * m_thumbSize * (double)0.01f;
        length = product <= 0 ? 0 : product >= (double)kIntMax ? kIntMax : (long long)product;
    } else {
        length = m_systemThumb;
    }
    if (length < m_minThumb)
        length = m_minThumb;
    // Applied after the minimum, so the track wins: a 5 pixel track gets a 5 pixel thumb even with
    // a minimum of 8.
    if (length > trackLength)
        length = trackLength;
    return length < 0 ? 0 : (int)length;
}

// For a horizontal client 0..200 with 18 pixel arrows, the track runs from 18 to 182. A 10 percent
// thumb is 16 pixels, leaving 148 of room; position 45 of 0..90 puts it at 18 + 74 = 92.
void CScrollBarModel::Layout(const RECT& client, bool vertical, bool atTrack, ScrollBarGeometry* g) const
{
    const int start = vertical ? client.top : client.left;
    const int end = vertical ? client.bottom : client.right;
    const int arrow = m_arrowLength < 0 ? 0 : m_arrowLength;
    int firstEnd = ToInt((long long)start + arrow), secondStart = ToInt((long long)end - arrow);
    if (firstEnd > end)
        firstEnd = end;
    if (secondStart < start)
        secondStart = start;
    g->firstArrow = Along(client, vertical, start, firstEnd);
    g->secondArrow = Along(client, vertical, secondStart, end);
    // When the arrows overlap in a short client, this keeps the track length at 0 rather than
    // negative.
    const int trackEnd = secondStart > firstEnd ? secondStart : firstEnd;
    g->trackStart = firstEnd;
    g->trackLength = trackEnd - firstEnd;
    g->track = Along(client, vertical, firstEnd, trackEnd);
    g->thumbLength = ThumbLength(g->trackLength);

    // Ratio in single precision; a bar with no room to move keeps the thumb at the start.
    const long long p = atTrack ? m_trackPos : GetPos();
    const long long span = (long long)m_highest - m_min;
    float ratio = 0.0f;
    if (span > 0) {
        ratio = (float)((double)(p - m_min) / (double)span);
        // SetRange and SetPage do not re-clamp the track position, so it can lie outside the
        // current range.
        if (ratio < 0.0f)
            ratio = 0.0f;
        if (ratio > 1.0f)
            ratio = 1.0f;
    }
    const int room = g->trackLength - g->thumbLength;
    const int thumbStart = firstEnd + (int)((double)room * ratio);
    g->thumb = Along(client, vertical, thumbStart, thumbStart + g->thumbLength);
    g->pageBefore = Along(client, vertical, firstEnd, thumbStart);
    g->pageAfter = Along(client, vertical, thumbStart + g->thumbLength, trackEnd);
}

int CScrollBarModel::HitTest(const ScrollBarGeometry& g, bool vertical, int x, int y) const
{
    const int base = vertical ? 30 : 0;
    if (Inside(g.firstArrow, x, y))
        return base + 0;
    if (Inside(g.secondArrow, x, y))
        return base + 1;
    // Must precede the track test, because the thumb lies inside the track.
    if (Inside(g.thumb, x, y))
        return SBHT_THUMB;
    if (Inside(g.track, x, y)) {
        int along = vertical ? y : x;
        int thumbStart = vertical ? g.thumb.top : g.thumb.left;
        return base + (along >= thumbStart ? 3 : 2);
    }
    return SBHT_NOWHERE;
}

// Inverse of Layout's thumb placement. With track start 18, room 148 and range 0..90, a cursor at
// 97 grabbed 5 pixels into the thumb gives 74 / 148 * 90 = 45. Fractions are dropped, so the
// highest position is reached only at the end of the room.
int CScrollBarModel::DragPos(const ScrollBarGeometry& g, int along, int dragOffset) const
{
    const long long room = (long long)g.trackLength - g.thumbLength;
    const long long span = (long long)m_highest - m_min;
    if (room <= 0 || span <= 0)
        return m_min;
    double offset = (double)((long long)along - dragOffset - g.trackStart) / (double)room * (double)span;
    if (offset < 0)
        offset = 0;
    if (offset > (double)span)
        offset = (double)span;
    return Clamp((long long)m_min + (long long)offset);
}
