// See GameDlg.h. The held items, the active effects, using an item on a player, the item
// messages with their echoes and chat lines, the emergency action and the expressions.
#include "GameDlg.h"

#include <stdio.h>
#include <string.h>
#include <string>

#include "GameApp.h"
#include "GameMsgIds.h"
#include "ItemRules.h"

// LoadId's results for these serve as format strings, so a translated text must keep the same
// number and order of %s.
#define IDS_ITEM_ON_OTHER 14   // %s used on %s
#define IDS_ITEM_ON_SELF 15    // %s used on %s (himself)
#define IDS_ITEM_NAME 16       // the item's name
#define IDS_LOCAL_PLAYER 17    // the local player in the lines
#define IDS_EMERGENCY 33       // %s called for help

namespace {

DWORD U32(const NetMessageHeader* msg, DWORD at) { return NetGetU32(NetBody(msg) + at); }

CString LoadId(UINT id)
{
    CString s;
    s.LoadString(id);
    return s;
}

}  // namespace

// Turns a seat from a message into a view usable as an array index, or -1. The seat is checked
// before the conversion and the view after it.
int CGameDlg::CheckedView(DWORD seat)
{
    if (seat > 3)
        return -1;
    DWORD v = theApp.SeatToView(seat);
    return v <= 3 ? (int)v : -1;
}

int CGameDlg::ItemRecordOf(BYTE kind)
{
    BYTE kinds[20];
    // The count is held within 0 to 20, the size of the local array. Callers take a negative
    // result as an unknown kind.
    int n = itemCount < 0 ? 0 : itemCount > 20 ? 20 : itemCount;
    for (int i = 0; i < n; i++)
        kinds[i] = items[i].kind;
    return FindItemKind(kinds, n, kind);
}

// Sends at most four words: the buffer holds the 12-byte header and 16 bytes of body. Where the
// body begins depends on the message id, hence NetHeaderSize.
void CGameDlg::SendWords(DWORD id, const DWORD* words, int count)
{
    BYTE raw[12 + 16];
    NetMessageHeader* msg = (NetMessageHeader*)raw;
    msg->id = id;
    msg->length = DWORD(count * 4);
    msg->extra = 0;
    BYTE* body = raw + NetHeaderSize(id);
    for (int i = 0; i < count; i++)
        NetPutU32(body + 4 * i, words[i]);
    SendToServer(msg);
}

// A message of three words handed to one of the table's own handlers.
void CGameDlg::SendWordsTo(void (CGameDlg::*handler)(const NetMessageHeader*), DWORD id, const DWORD* words)
{
    BYTE raw[12 + 12];
    NetMessageHeader* msg = (NetMessageHeader*)raw;
    msg->id = id;
    msg->length = 12;
    msg->extra = 0;
    BYTE* body = raw + NetHeaderSize(id);
    for (int i = 0; i < 3; i++)
        NetPutU32(body + 4 * i, words[i]);
    (this->*handler)(msg);
}

// Empties the item bar, the effects and a drag in progress together; a drag index left behind
// would point into an empty bar.
void CGameDlg::ClearLocalItems()
{
    heldItems.Clear();
    memset(activeEffects, 0, sizeof activeEffects);
    dragItem = -1;
}

// Takes an item into the bar if it is meant for the local seat and its kind is in the item table.
void CGameDlg::OnItemGiven(const NetMessageHeader* msg)
{
    if (theApp.spectator || U32(msg, 0) != theApp.localSeat)
        return;
    BYTE kind = NetBody(msg)[4];
    int record = ItemRecordOf(kind);
    if (record < 0)
        return;
    // A full bar is reported before Add changes it: the new kind in the low byte, the last slot's
    // kind in the next. A spectator's OnItemQueued reads this pair from body bytes 4 and 5.
    if (heldItems.Full()) {
        const HeldItem& last = heldItems.slots[HELD_SLOTS - 1];
        DWORD words[2] = {theApp.localSeat, DWORD(kind) | DWORD(items[last.record].kind) << 8};
        SendWords(GM_ITEM_QUEUED, words, 2);
    }
    heldItems.Add(record, U32(msg, 8));
}

// Asks the server to use the item in a slot on a view's player. The item leaves the bar at once,
// while its effect comes with the server's message to OnItemUsed.
void CGameDlg::UseItemOnPlayer(int v, int slot)
{
    if (v < 0 || v > 3 || slot < 0 || slot >= HELD_SLOTS)
        return;
    const HeldItem& h = heldItems.slots[slot];
    if (theApp.players[v].status != 3 || h.record < 0)
        return;
    // Asked last, so that a try with an empty slot or on a player whose status is not 3 does not
    // reach the use timer.
    if (!TakeItemUse(&lastItemUseTick, GetTickCount()))
        return;
    // h refers to the slot itself, so the kind is copied out before Remove changes the bar.
    DWORD words[4] = {theApp.localSeat, theApp.ViewToSeat(DWORD(v)), items[h.record].kind, 0};
    SendWords(GM_USE_ITEM, words, 4);
    heldItems.Remove(slot);
}

// Shows the item's flight from user to target and both faces for three seconds; the game itself
// changes in OnItemUsed. A negative weapon means the kind has nothing to show.
void CGameDlg::OnUseItem(const NetMessageHeader* msg)
{
    int u = CheckedView(U32(msg, 0)), t = CheckedView(U32(msg, 4));
    if (u < 0 || t < 0)
        return;
    DWORD kind = U32(msg, 8);
    ItemUseShow show = ItemUseShowFor(kind);
    if (show.weapon < 0)
        return;
    view.AddItemFlight(show.weapon, u, t, (int)kind);
    SetTimedExpression(DWORD(u), show.userExpression, 3);
    SetTimedExpression(DWORD(t), show.targetExpression, 3);
    PlayEffect(6);
}

// Carries out an item's effect. Changes to the ceiling and cleared rows are made on the target's
// board whoever it is; rising pops, effects and the bar concern the local seat alone. The message
// then goes back to the server from the target's client.
void CGameDlg::OnItemUsed(const NetMessageHeader* msg)
{
    DWORD userSeat = U32(msg, 0), targetSeat = U32(msg, 4);
    int u = CheckedView(userSeat), t = CheckedView(targetSeat);
    if (u < 0 || t < 0)
        return;
    const BYTE kind = NetBody(msg)[8];
    const DWORD count = U32(msg, 12), silent = U32(msg, 16);
    const BOOL mine = targetSeat == theApp.localSeat;
    switch (kind) {
    case 101:
    case 102:
        break;
    case 51:
    case 52:
        if (mine) {
            // Kind 51 brings one round, 52 two. Other clients need not do this, because each pop
            // that lands on the local board is reported by LandOutside.
            RisingRounds(0, kind == 51 ? 1 : 2, TRUE);
            PlayItemSound(kind);
        }
        break;
    case 53:
        // The ceiling stops at 12.
        if (boards[t].m_nCeiling < 12)
            boards[t].CeilingDown();
        redrawCount++;
        if (mine)
            PlayItemSound(kind);
        break;
    case 54:
        if (mine) {
            // The bar explodes while its items are still on it.
            view.ExplodeItemBar();
            heldItems.Clear();
            dragItem = -1;
            PlayItemSound(kind);
        }
        break;
    case 104:
    case 105: {
        // A board at its ceiling has no row to lose: no explosion and no sound.
        if (boards[t].GetHeight() > boards[t].m_nCeiling) {
            // OnClearRows reads the seat from the second word and the number of rows from the
            // third: one for kind 104, two for 105.
            DWORD words[3] = {0, targetSeat, kind == 104 ? 1u : 2u};
            SendWordsTo(&CGameDlg::OnClearRows, GM_CLEAR_ROWS, words);
        }
        if (mine)
            PlayItemSound(kind);
        break;
    }
    case 106:
        boards[t].CeilingUp();
        redrawCount++;
        if (mine)
            PlayItemSound(kind);
        break;
    case 110:
        if (mine) {
            PlayItemSound(kind);
            // Removes the effects of kinds 1 to 50 from the list.
            RemoveEffectKinds(activeEffects, 1, 50);
        }
        break;
    default:
        if (mine) {
            // These two sound when their pop lands, in LandLocal, not when the effect is received.
            if (kind != 107 && kind != 108)
                PlayItemSound(kind);
            // The quick shot also shortens a wait already running.
            if (kind == 2 && shotTimer > 1)
                shotTimer = 1;
            PushEffect(activeEffects, kind, (int)count);
        }
        break;
    }
    if (mine)
        SendToServer(msg);
    // Pops left hanging by the cleared rows fall after the echo. Only the board's owner works them
    // out; the others learn of them through OnFall.
    if (mine && (kind == 104 || kind == 105))
        SendOwnFalls(theApp.localSeat);
    if (silent == 0)
        ItemChatLine(u, t, userSeat, targetSeat, kind);
}

void CGameDlg::ItemChatLine(int u, int t, DWORD userSeat, DWORD targetSeat, BYTE kind)
{
    const CString me = LoadId(IDS_LOCAL_PLAYER);
    const BOOL userLocal = userSeat == theApp.localSeat, targetLocal = targetSeat == theApp.localSeat;
    CString userName = userLocal ? me : CString(theApp.players[u].name);
    CString targetName = targetLocal ? me : CString(theApp.players[t].name);
    CString first;
    if (userSeat == targetSeat)
        first.Format(LoadId(IDS_ITEM_ON_SELF), userLocal ? (LPCSTR)me : theApp.players[u].name,
                     userLocal ? theApp.players[u].name : (LPCSTR)me);
    else
        first.Format(LoadId(IDS_ITEM_ON_OTHER), (LPCSTR)userName, (LPCSTR)targetName);
    std::string name;
    int record = ItemRecordOf(kind);
    if (record >= 0) {
        const char* text = items[record].text;
        // The name is the part of the item's text before the first colon, or the whole text if
        // there is none. An unknown kind leaves it empty.
        name.assign(text, strcspn(text, ":"));
    }
    CString second;
    second.Format(LoadId(IDS_ITEM_NAME), name.c_str());
    AddChatText(first + second);
}

// Keeps a spectator's copy of the watched player's bar in step: the first slot holding the
// replaced kind takes the new one. Other views are ignored.
void CGameDlg::OnItemQueued(const NetMessageHeader* msg)
{
    if (!theApp.spectator || CheckedView(U32(msg, 0)) != 0)
        return;
    int given = ItemRecordOf(NetBody(msg)[4]);
    BYTE replaced = NetBody(msg)[5];
    if (given < 0)
        return;
    for (HeldItem& h : heldItems.slots)
        if (h.record >= 0 && items[h.record].kind == replaced) {
            h.record = given;
            return;
        }
}

// Reached from the key as well as the button, so the count is checked here even though the button
// is disabled at zero. With a count of 1 the request is sent and the button goes dark; the next
// key press gives just the chat line.
void CGameDlg::Emergency()
{
    if (theApp.players[0].status != 3)
        return;
    if (emergencyCount < 1) {
        CString text;
        text.Format("%s急救功能使用机会已用完!", theApp.players[0].name);
        AddChatText(text);
        EnableButton(BTN_EMERGENCY, FALSE);
        return;
    }
    DWORD seat = theApp.localSeat;
    SendWords(GM_EMERGENCY, &seat, 1);
    if (--emergencyCount < 1)
        EnableButton(BTN_EMERGENCY, FALSE);
}

void CGameDlg::OnEmergencyState(const NetMessageHeader* msg)
{
    // Read as signed, so a negative count from the server disables the button instead of looking
    // huge.
    emergencyCount = (int)(LONG)U32(msg, 0);
    EnableButton(BTN_EMERGENCY, emergencyCount > 0);
}

void CGameDlg::OnEmergency(const NetMessageHeader* msg)
{
    DWORD seat = U32(msg, 0);
    int v = CheckedView(seat);
    if (v < 0)
        return;
    if (theApp.players[0].status != 3) {
        EnableButton(BTN_EMERGENCY, FALSE);
        return;
    }
    CString text;
    if (seat == theApp.localSeat)
        text.Format(LoadId(IDS_EMERGENCY), (LPCSTR)LoadId(IDS_LOCAL_PLAYER));
    else
        text.Format(LoadId(IDS_EMERGENCY), theApp.players[v].name);
    AddChatText(text);
}

// Picks the face from the player's status and the height of his board. The view is told when
// SetByStatus reports something to show.
void CGameDlg::SetPlayerExpression(DWORD v, BOOL refresh)
{
    const int slot = int(v & 3);
    int kind = 0;
    if (expressions[slot].SetByStatus(theApp.players[slot].status, boards[slot].GetHeight(), refresh, &kind))
        view.SetExpression(slot, kind);
}

// Kinds outside 0 to 5 change nothing. TickExpressions later returns the player to the face his
// status gives.
void CGameDlg::SetTimedExpression(DWORD v, int kind, int seconds)
{
    const int slot = int(v & 3);
    if (kind < 0 || kind > 5)
        return;
    expressions[slot].SetTimed(kind, seconds);
    view.SetExpression(slot, kind);
}

void CGameDlg::TickExpressions()
{
    for (int v = 0; v < 4; v++)
        if (expressions[v].Tick())
            SetPlayerExpression(DWORD(v), FALSE);
}

// Draws the icons, one label and the dragged item, in that order, so that the dragged icon lies on
// top. Positions follow the same sum as HeldSlotRect and must stay equal to it, or clicks would
// miss the icons.
void CGameDlg::DrawHeldItems()
{
    CSurface16& back = view.m_back;
    if (heldItems.slots[0].record < 0)
        return;
    int x = itemBarOrigin.x;
    const int y = itemBarOrigin.y;
    BOOL labelShown = FALSE;
    for (int i = 0; i < HELD_SLOTS; i++) {
        const HeldItem& h = heldItems.slots[i];
        if (h.record < 0)
            break;
        ItemRecord& r = items[h.record];
        back.BltKeyed(&r.icon, NULL, x, y);
        if (i > 0 && h.state != HELD_SHOWN) {
            back.BltKeyed(&r.label, NULL, itemBarOrigin.x + 2, y + r.icon.GetHeight() + 4);
            labelShown = TRUE;
        }
        x += r.icon.GetWidth() + itemGap;
    }
    // With no later slot under the cursor, the front item's label is shown.
    if (!labelShown) {
        ItemRecord& front = items[heldItems.slots[0].record];
        back.BltKeyed(&front.label, NULL, itemBarOrigin.x + 2, y + front.icon.GetHeight() + 4);
    }
    if (theApp.spectator || dragItem < 0 || dragItem >= HELD_SLOTS || heldItems.slots[dragItem].record < 0)
        return;
    POINT cursor;
    if (!::GetCursorPos(&cursor) || !::ScreenToClient(m_hWnd, &cursor))
        return;
    const CSurface16& icon = items[heldItems.slots[dragItem].record].icon;
    // Drawn at half strength, centred on the cursor.
    back.BltKeyedAlpha(&icon, NULL, cursor.x - icon.GetWidth() / 2, cursor.y - icon.GetHeight() / 2, 128);
}

// ---- The game view's owner: items and effects -----------------------------------------------

int CGameDlg::ViewEffectKind()
{
    return activeEffects[0].count != 0 ? activeEffects[0].kind : 0;
}

const CSurface16* CGameDlg::ViewItemPicture(int itemId)
{
    // The id is cut to a byte below, where 257 would pass for 1.
    if (itemId < 1 || itemId > 255)
        return NULL;
    const ItemRecord* record = FindItemRecord(BYTE(itemId), FALSE);
    return record ? &record->picture2 : NULL;
}

// Origin and gap are filled in even when no icons are wanted. The result counts slots, not items:
// empty ones are NULL in the list.
int CGameDlg::ViewItemBar(POINT* origin, int* gap, const CSurface16** icons, int max)
{
    if (origin)
        *origin = itemBarOrigin;
    if (gap)
        *gap = itemGap;
    if (!icons || max <= 0)
        return 0;
    const int n = max < HELD_SLOTS ? max : HELD_SLOTS;
    for (int i = 0; i < n; i++) {
        const int record = heldItems.slots[i].record;
        icons[i] = record >= 0 && record < itemCount ? &items[record].icon : NULL;
    }
    return n;
}
