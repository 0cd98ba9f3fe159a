// See ItemRules.h.
#include "ItemRules.h"

#include <string.h>

// Keeps the held bar, the queue of active effects, the pace of uses and the expression records as
// plain data, with no drawing or sending. The bar is packed from slot 0: Add, Remove and Rotate
// shift entries so that the occupied slots stay together, which Count relies on when it stops at
// the first empty one. The effect functions work on a caller's array of ACTIVE_EFFECTS entries. In
// CExpressions the setters choose the current record and its seconds, and Tick counts that record
// down.
void CHeldItems::Clear()
{
    for (HeldItem& h : slots)
        h = HeldItem{-1, 0, HELD_EMPTY};
}

void CHeldItems::Add(int record, DWORD value)
{
    if (slots[0].state == HELD_FRONT)
        slots[0].state = HELD_SHOWN;
    for (int i = HELD_SLOTS - 1; i > 0; i--)
        slots[i] = slots[i - 1];
    slots[0] = HeldItem{record, value, HELD_FRONT};
}

void CHeldItems::Remove(int slot)
{
    if (slot < 0 || slot >= HELD_SLOTS)
        return;
    for (int i = slot; i < HELD_SLOTS - 1; i++)
        slots[i] = slots[i + 1];
    slots[HELD_SLOTS - 1] = HeldItem{-1, 0, HELD_EMPTY};
    if (slots[0].record >= 0)
        slots[0].state = HELD_FRONT;
}

int CHeldItems::Count() const
{
    int n = 0;
    while (n < HELD_SLOTS && slots[n].record >= 0)
        n++;
    return n;
}

void CHeldItems::Rotate()
{
    int n = Count();
    if (n < 2)
        return;
    HeldItem front = slots[0];
    if (front.state == HELD_FRONT)
        front.state = HELD_SHOWN;
    for (int i = 0; i < n - 1; i++)
        slots[i] = slots[i + 1];
    slots[n - 1] = front;
    slots[0].state = HELD_FRONT;
}

BOOL PushEffect(ActiveEffect* queue, BYTE kind, int count)
{
    for (int i = 0; i < ACTIVE_EFFECTS; i++)
        if (queue[i].kind == 0) {
            queue[i].kind = kind;
            queue[i].count = count;
            return TRUE;
        }
    return FALSE;
}

void RemoveEffectKinds(ActiveEffect* queue, BYTE lo, BYTE hi)
{
    int kept = 0;
    // Compacts in place: kept never passes i, so no unread entry is overwritten. Kinds 5, 7, 5, 9
    // with lo = hi = 5 become 7, 9.
    for (int i = 0; i < ACTIVE_EFFECTS; i++)
        if (queue[i].kind == 0 || queue[i].kind < lo || queue[i].kind > hi)
            queue[kept++] = queue[i];
    for (; kept < ACTIVE_EFFECTS; kept++)
        queue[kept] = ActiveEffect{0, 0};
}

BOOL TakeItemUse(DWORD* lastTick, DWORD now)
{
    // The unsigned difference survives the tick's wrap: from 0xFFFFFFF0 to 0x60 is 112 ms, so the
    // use passes. A dropped use leaves *lastTick as it was.
    if (now - *lastTick <= ITEM_USE_GAP_MS)
        return FALSE;
    *lastTick = now;
    return TRUE;
}

int FindItemKind(const BYTE* kinds, int count, BYTE kind)
{
    for (int i = 0; i < count; i++)
        if (kinds[i] == kind && kind != 0)
            return i;
    return -1;
}

ItemUseShow ItemUseShowFor(DWORD kind)
{
    if (kind >= 1 && kind <= 50)
        return ItemUseShow{2, 5, 2};
    if (kind >= 51 && kind <= 100)
        return ItemUseShow{0, 5, 2};
    if (kind >= 101 && kind <= 150)
        return ItemUseShow{1, 1, kind == 103 ? 2 : 1};
    return ItemUseShow{-1, 0, 0};
}

CExpressions::CExpressions() : current(-1)
{
    for (int& s : seconds)
        s = -1;
}

BOOL CExpressions::SetByStatus(DWORD status, int boardHeight, BOOL refresh, int* kind)
{
    int k;
    switch (status) {
    case 1: case 2: k = 0; break;
    case 3: k = boardHeight < 9 ? 0 : 2; break;
    case 4: k = 3; break;
    case 5: k = 4; break;
    default: return FALSE;
    }
    if (current == k && seconds[k] == -1 && !refresh)
        return FALSE;
    current = k;
    seconds[k] = -1;
    *kind = k;
    return TRUE;
}

void CExpressions::SetTimed(int kind, int secs)
{
    if (kind < 0 || kind > 5)
        return;
    seconds[kind] = secs;
    current = kind;
}

BOOL CExpressions::Tick()
{
    if (current < 0)
        return FALSE;
    // A record set to 3 goes 3, 2, 1, 0 and the fourth call returns TRUE; current stays, so later
    // calls do too until a setter changes it.
    if (seconds[current] == 0)
        return TRUE;
    if (seconds[current] != -1)
        seconds[current]--;
    return FALSE;
}
