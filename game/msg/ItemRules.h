// The table's items as rules: the held bar of eight slots, the queue of active effects whose
// head acts on the next launches, the pace of item uses, the items given and queued, and the
// expression records with their count-down. Portable: items are named by their index in
// the table's item records and compared by kind.
#pragma once

#include "vntypes.h"

#define HELD_SLOTS 8
#define ACTIVE_EFFECTS 40
#define ITEM_USE_GAP_MS 100     // a use within this many ms of the last one is dropped

// Held slot states.
#define HELD_EMPTY (-1)
#define HELD_SHOWN 1
#define HELD_HOVER 2
#define HELD_FRONT 3

struct HeldItem
{
    int record;     // index of the item record; -1 empty
    DWORD value;    // the last word of the message that gave it; stored only
    int state;      // HELD_*
};

class CHeldItems
{
public:
    CHeldItems() { Clear(); }
    void Clear();
    // A front item in state 3 goes to 1; every slot moves back one (the last is lost); the
    // new item is the front one in state 3.
    void Add(int record, DWORD value);
    // The slots behind `slot` move forward; a non-empty front item gets state 3.
    void Remove(int slot);
    // The front item moves behind the last occupied slot; nothing with fewer than two.
    void Rotate();
    int Count() const;
    BOOL Full() const { return slots[HELD_SLOTS - 1].record >= 0; }

    HeldItem slots[HELD_SLOTS];
};

// One entry of the active-effect queue; kind 0 is a free entry.
struct ActiveEffect
{
    BYTE kind;
    int count;          // shots still to come
};

// The queue of ACTIVE_EFFECTS entries, head first: {kind, count} into the first free entry
// (FALSE when none is free), and every entry of a kind lo..hi taken out with the rest kept in
// their order.
BOOL PushEffect(ActiveEffect* queue, BYTE kind, int count);
void RemoveEffectKinds(ActiveEffect* queue, BYTE lo, BYTE hi);

// The pace of item uses: TRUE and the tick kept when more than ITEM_USE_GAP_MS passed.
BOOL TakeItemUse(DWORD* lastTick, DWORD now);

// The kind-to-record lookup: the first record of `kind` among `count`, -1 none.
int FindItemKind(const BYTE* kinds, int count, BYTE kind);

// What a GM_USE_ITEM of kind k shows: the flight's weapon (-1: nothing shown) and the user's
// and target's timed expressions, each for 3 seconds.
struct ItemUseShow
{
    int weapon;
    int userExpression;
    int targetExpression;
};
ItemUseShow ItemUseShowFor(DWORD kind);

// One view's expression records: kinds 0 to 5, seconds each (-1 unlimited), the current one.
class CExpressions
{
public:
    CExpressions();
    // The kind by status shown without limit; FALSE (nothing to show) when it is already
    // current and unlimited and refresh is 0, or when the status shows nothing.
    BOOL SetByStatus(DWORD status, int boardHeight, BOOL refresh, int* kind);
    void SetTimed(int kind, int seconds);
    // Each second: TRUE when the current record ran out and the status face must come back
    // (checked at 0 before the count-down, so n seconds show for n to n + 1 ticks).
    BOOL Tick();

    int seconds[6];
    int current;   // -1 none
};
