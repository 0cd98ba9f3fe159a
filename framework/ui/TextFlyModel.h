// The rules of the text flyer, apart from its window: the queue of waiting texts (a ring of
// ten, texts cut to 255 bytes at a character boundary), one text's rise (ticks, pixels per
// tick, readiness for the next text), and the flight's duration. Portable.
#pragma once

#include <stddef.h>

#include "vntypes.h"

#define VN_FLY_SLOTS 10           // texts flying at once, and texts waiting
#define VN_FLY_TEXT_MAX 255       // bytes of one text
#define VN_FLY_DEFAULT_MS 7000    // a flight's duration when none is set
#define VN_FLY_TICK_MS 100        // one step

// The length of text cut to at most max bytes without splitting a double-byte character
// (code page 936: a lead byte 0x81..0xFE takes the next byte with it).
size_t VnFlyCutLength(const char* text, size_t max);
// 0 or less: the default.
int VnFlyDuration(int ms);

class CTextFlyQueue
{
public:
    CTextFlyQueue();
    // FALSE for NULL or an empty text, or when the slot at the write index still holds one.
    BOOL Enqueue(const char* text);
    // The text at the read index, or NULL when that slot is free.
    const char* Peek() const;
    // Empties the slot at the read index and moves it on.
    void Pop();
    int Count() const;

private:
    char m_slots[VN_FLY_SLOTS][VN_FLY_TEXT_MAX + 1];  // "" is a free slot
    int m_write, m_read;
};

// One text's rise from its start to its end height, a step each tick.
class CTextFlyMotion
{
public:
    CTextFlyMotion();
    // parentHeight: the parent's client height; startPct and endPct its percentages where the
    // text starts and ends; height the text's own.
    void Begin(int startTop, int height, int parentHeight, int startPct, int endPct, int durationMs);
    // One tick: TRUE while the text moved, FALSE once done.
    BOOL Step();
    BOOL IsDone() const { return m_bDone; }
    // Done, or risen by more than its height plus (height + 5) / 5.
    BOOL IsReady() const;
    int Top() const;      // the text's top now
    int Risen() const;    // pixels above its start
    int Ticks() const { return m_ticks; }
    int TicksSoFar() const { return m_ticksSoFar; }
    double PixelsPerTick() const { return m_pixelsPerTick; }

private:
    BOOL m_bDone;
    int m_startTop, m_height;
    int m_ticks, m_ticksSoFar;
    double m_pixelsPerTick;
};
