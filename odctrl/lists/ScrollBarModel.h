// The owner-drawn scroll bar without its window: range, page, position and track position
// kept like the system's bar, the thumb's size from the page, the parts' geometry along the
// bar, hit testing and the thumb drag. Positions are int; sums and differences are taken in
// 64 bits and clamped back.
#pragma once

#include "vntypes.h"

// Hit codes of the bar's parts.
enum
{
    SBHT_NOWHERE = -1,
    SBHT_LEFT = 0,        // first arrow of a horizontal bar
    SBHT_RIGHT = 1,
    SBHT_PAGELEFT = 2,    // track before the thumb
    SBHT_PAGERIGHT = 3,   // track after the thumb
    SBHT_THUMB = 10,
    SBHT_UP = 30,         // first arrow of a vertical bar
    SBHT_DOWN = 31,
    SBHT_PAGEUP = 32,
    SBHT_PAGEDOWN = 33,
};

// Where the parts lie, in client coordinates.
struct ScrollBarGeometry
{
    RECT firstArrow;
    RECT secondArrow;
    RECT track;        // between the arrows
    RECT thumb;
    RECT pageBefore;   // track start to thumb start
    RECT pageAfter;    // thumb end to track end
    int trackStart;    // along the bar
    int trackLength;   // >= 0
    int thumbLength;   // within 0..trackLength
};

class CScrollBarModel
{
public:
    enum
    {
        THUMB_SYSTEM = 0,   // the system's thumb width (before any range or page)
        THUMB_PIXELS = 1,
        THUMB_PERCENT = 2,
    };

    CScrollBarModel();

    // Range and positions. SetRange returns FALSE when max <= min: the page is then 0 and the
    // owner hides and disables the bar.
    BOOL SetRange(int min, int max);
    void GetRange(int* min, int* max) const;
    void SetPage(int page);
    int SetPos(int pos);          // the previous position
    int GetPos() const;           // the larger of position and minimum
    int SetTrackPos(int pos);     // the previous track position
    int GetTrackPos() const { return m_trackPos; }
    int GetMax() const;           // the maximum that was set: highest - 1 + page
    int GetMin() const { return m_min; }
    int GetHighest() const { return m_highest; }
    int GetPage() const { return m_page; }

    // Thumb size
    void SetThumbSize(int mode, int size);
    void SetFixedSliderSize(int pixels) { m_fixedSliderSize = pixels; }  // -1 proportional
    int GetFixedSliderSize() const { return m_fixedSliderSize; }
    int GetThumbMode() const { return m_thumbMode; }
    int GetThumbSizeValue() const { return m_thumbSize; }
    void SetMinThumbSize(int pixels) { m_minThumb = pixels; }
    void SetArrowSize(int pixels) { m_arrowLength = pixels; }
    int GetArrowSize() const { return m_arrowLength; }
    void SetSystemThumb(int pixels) { m_systemThumb = pixels; }

    // Geometry of a client rectangle; atTrack: the thumb at the track position (while dragged).
    void Layout(const RECT& client, bool vertical, bool atTrack, ScrollBarGeometry* out) const;
    int HitTest(const ScrollBarGeometry& g, bool vertical, int x, int y) const;
    // The track position for the cursor at along (client coordinates along the bar), the
    // drag having started dragOffset pixels into the thumb.
    int DragPos(const ScrollBarGeometry& g, int along, int dragOffset) const;

private:
    void ThumbFromPage(long long max);
    int Clamp(long long pos) const;
    int ThumbLength(int trackLength) const;

    int m_min;               // 0
    int m_highest;           // max - page + 1; 101 at construction
    int m_page;              // 10
    int m_pos;               // 0
    int m_trackPos;          // 0
    int m_thumbMode;         // THUMB_*
    int m_thumbSize;         // pixels or percent, a 16-bit signed value
    int m_minThumb;          // pixels, 8
    int m_fixedSliderSize;   // -1: proportional thumb
    int m_arrowLength;       // pixels, 18
    int m_systemThumb;       // the system's horizontal thumb width, pixels
};
