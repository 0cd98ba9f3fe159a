// See TextFlyModel.h.
#include "TextFlyModel.h"

#include <string.h>

// Holds the waiting texts in a ring of fixed slots and works out how far a rising text has moved.
// A slot's first byte tells whether it is taken, so texts leave in the order they came. A motion
// starts with Begin and advances by Step; its position is computed afresh from the tick count, so
// rounding does not build up.
size_t VnFlyCutLength(const char* text, size_t max)
{
    if (!text)
        return 0;
    size_t i = 0;
    while (text[i]) {
        unsigned char c = (unsigned char)text[i];
        // A lead byte right before the terminator counts as one byte, so the scan stops at the
        // end.
        size_t n = (c >= 0x81 && c <= 0xFE && text[i + 1]) ? 2 : 1;
        if (i + n > max)
            break;
        i += n;
    }
    return i;
}

int VnFlyDuration(int ms)
{
    return ms <= 0 ? VN_FLY_DEFAULT_MS : ms;
}

CTextFlyQueue::CTextFlyQueue() : m_write(0), m_read(0)
{
    memset(m_slots, 0, sizeof m_slots);
}

BOOL CTextFlyQueue::Enqueue(const char* text)
{
    // A taken slot here means the ring is full; a waiting text is not overwritten.
    if (!text || !text[0] || m_slots[m_write][0])
        return FALSE;
    size_t n = VnFlyCutLength(text, VN_FLY_TEXT_MAX);
    if (n == 0)
        return FALSE;
    memcpy(m_slots[m_write], text, n);
    m_slots[m_write][n] = 0;
    m_write = (m_write + 1) % VN_FLY_SLOTS;
    return TRUE;
}

const char* CTextFlyQueue::Peek() const
{
    return m_slots[m_read][0] ? m_slots[m_read] : NULL;
}

void CTextFlyQueue::Pop()
{
    if (!m_slots[m_read][0])
        return;
    m_slots[m_read][0] = 0;
    m_read = (m_read + 1) % VN_FLY_SLOTS;
}

int CTextFlyQueue::Count() const
{
    int n = 0;
    for (int i = 0; i < VN_FLY_SLOTS; ++i)
        if (m_slots[i][0])
            ++n;
    return n;
}

CTextFlyMotion::CTextFlyMotion()
    : m_bDone(TRUE), m_startTop(0), m_height(0), m_ticks(0), m_ticksSoFar(0), m_pixelsPerTick(0)
{
}

void CTextFlyMotion::Begin(int startTop, int height, int parentHeight, int startPct, int endPct, int durationMs)
{
    m_startTop = startTop;
    m_height = height;
    // 7000 ms gives 7100 / 100 = 71 ticks, and 1 ms still gives one tick to divide by.
    m_ticks = (VnFlyDuration(durationMs) + VN_FLY_TICK_MS) / VN_FLY_TICK_MS;
    m_ticksSoFar = 0;
    m_pixelsPerTick = double(parentHeight) * double(startPct - endPct) / 100.0 / double(m_ticks);
    m_bDone = FALSE;
}

BOOL CTextFlyMotion::Step()
{
    if (m_bDone)
        return FALSE;
    ++m_ticksSoFar;
    if (m_ticksSoFar > m_ticks) {
        m_bDone = TRUE;
        return FALSE;
    }
    return TRUE;
}

int CTextFlyMotion::Risen() const
{
    int t = m_ticksSoFar > m_ticks ? m_ticks : m_ticksSoFar;
    return int(double(t) * m_pixelsPerTick);  // truncated toward zero
}

int CTextFlyMotion::Top() const
{
    return m_startTop - Risen();
}

BOOL CTextFlyMotion::IsReady() const
{
    // A text 20 high must have risen more than 20 + 25 / 5 = 25 pixels.
    return m_bDone || Risen() > m_height + (m_height + 5) / 5;
}
