// See GameMsgHandlers.h. Every handler passes the door first: a message that is too short or
// names a seat, cell, count or colour outside its range changes nothing.
#include "GameMsgHandlers.h"

#include <string.h>

#include "GameBoard.h"
#include "GameMsgCheck.h"
#include "GameMsgIds.h"
#include "GameState.h"

namespace {

IGameMsgTarget* Door(NetMessageHeader* msg, void* owner)
{
    if (!msg || !owner)
        return NULL;
    IGameMsgTarget* t = static_cast<CGameMsgHandler*>(owner)->target;
    if (!t || CheckGameMessage(msg) != GMV_OK)
        return NULL;
    return t;
}

DWORD U32(const NetMessageHeader* msg, DWORD at) { return NetGetU32(NetBody(msg) + at); }

// The display slot of a checked seat; -1 when the mapping leaves the four views.
int ViewOf(IGameMsgTarget* t, DWORD seat)
{
    DWORD view = t->State().SeatToView(seat);
    return view <= 3 ? (int)view : -1;
}

BOOL IsLocalSeat(IGameMsgTarget* t, DWORD seat) { return seat == t->State().localSeat; }

void OnIgnored(NetMessageHeader*, void*) {}

// The messages whose whole work is the table window's: passed on once they are through the door.
template <void (IGameMsgTarget::*Entry)(const NetMessageHeader*)>
void Forward(NetMessageHeader* msg, void* owner)
{
    if (IGameMsgTarget* t = Door(msg, owner))
        (t->*Entry)(msg);
}

// A start or a reset that fails the door changes nothing either, but the table hears of it:
// otherwise the player would wait out the round in front of empty boards.
template <void (IGameMsgTarget::*Entry)(const NetMessageHeader*)>
void ForwardOrRefuse(NetMessageHeader* msg, void* owner)
{
    if (!msg || !owner)
        return;
    IGameMsgTarget* t = static_cast<CGameMsgHandler*>(owner)->target;
    if (!t)
        return;
    const GameMsgVerdict verdict = CheckGameMessage(msg);
    if (verdict == GMV_OK)
        (t->*Entry)(msg);
    else
        t->OnStartRefused(msg->id, verdict);
}

void OnTeam(NetMessageHeader* msg, void* owner)
{
    IGameMsgTarget* t = Door(msg, owner);
    if (!t)
        return;
    int view = ViewOf(t, U32(msg, 0));
    if (view < 0)
        return;
    t->State().players[view].team = U32(msg, 4);
    t->PanelRedraw();
}

void OnPlayerFinished(NetMessageHeader* msg, void* owner)
{
    IGameMsgTarget* t = Door(msg, owner);
    if (!t)
        return;
    if (IsLocalSeat(t, U32(msg, 0)))
        t->PlayEffect(U32(msg, 4) == 0 ? 7 : 8);
    t->OnPlayerFinished(msg);
}

void OnLaunch(NetMessageHeader* msg, void* owner)
{
    IGameMsgTarget* t = Door(msg, owner);
    if (!t)
        return;
    t->PanelRedraw();
    DWORD seat = U32(msg, 0);
    if (IsLocalSeat(t, seat))
        return;
    int view = ViewOf(t, seat);
    if (view >= 0)
        t->Launch((DWORD)view, msg, 0);
}

void OnAddBubbles(NetMessageHeader* msg, void* owner)
{
    IGameMsgTarget* t = Door(msg, owner);
    if (t && t->IsRoundRunning() && U32(msg, 8) >= 1)
        t->OnAddBubbles(msg);
}

void OnSetCell(NetMessageHeader* msg, void* owner)
{
    IGameMsgTarget* t = Door(msg, owner);
    if (!t)
        return;
    int view = ViewOf(t, U32(msg, 0));
    if (view < 0)
        return;
    CGameBoard& board = t->Board((DWORD)view);
    int row = (int)U32(msg, 8), col = (int)U32(msg, 12);
    // The eighth cell of a short row has no place on the board.
    if (!board.CellExists(row, col))
        return;
    board.GetCell(row, col)->item = (BYTE)U32(msg, 4);
}

void OnAim(NetMessageHeader* msg, void* owner)
{
    IGameMsgTarget* t = Door(msg, owner);
    if (!t)
        return;
    int view = ViewOf(t, U32(msg, 0));
    if (view >= 0)
        t->TurnShooter((DWORD)view, (int)U32(msg, 4));
}

void MoveCeiling(NetMessageHeader* msg, void* owner, BOOL down)
{
    IGameMsgTarget* t = Door(msg, owner);
    if (!t)
        return;
    DWORD seat = U32(msg, 4);
    BOOL local = IsLocalSeat(t, seat);
    // Our own echo comes back flagged; an unflagged one outside a round is stale.
    if (local && (U32(msg, 8) != 0 || !t->IsRoundRunning()))
        return;
    int view = ViewOf(t, seat);
    if (view < 0)
        return;
    CGameBoard& board = t->Board((DWORD)view);
    if (!down)
        board.CeilingUp();
    else if (board.m_nCeiling < 12)
        board.CeilingDown();
    t->PanelRedraw();
    t->SetTimedExpression((DWORD)view, down ? 2 : 1, 1);
    if (local)
        t->SendToServer(msg);
}

void OnCeilingDown(NetMessageHeader* msg, void* owner) { MoveCeiling(msg, owner, TRUE); }
void OnCeilingUp(NetMessageHeader* msg, void* owner) { MoveCeiling(msg, owner, FALSE); }

void OnRandomBubbles(NetMessageHeader* msg, void* owner)
{
    IGameMsgTarget* t = Door(msg, owner);
    if (t && t->IsRoundRunning())
        t->OnRandomBubbles(msg);
}

void OnBackToSeat(NetMessageHeader* msg, void* owner)
{
    IGameMsgTarget* t = Door(msg, owner);
    if (t && IsLocalSeat(t, U32(msg, 0)))
        t->OnBackToSeat();
}

void OnPopSequence(NetMessageHeader* msg, void* owner)
{
    if (IGameMsgTarget* t = Door(msg, owner))
        memcpy(t->ColourSequence(), NetBody(msg), GM_SEQUENCE_LENGTH);
}

void OnPopAdded(NetMessageHeader* msg, void* owner)
{
    IGameMsgTarget* t = Door(msg, owner);
    if (t && !IsLocalSeat(t, U32(msg, 0)))
        t->OnPopAdded(msg);
}

void OnCheatNotice(NetMessageHeader* msg, void* owner)
{
    IGameMsgTarget* t = Door(msg, owner);
    if (!t)
        return;
    static const char* const words[] = {"Launch cheat", "Delete cheat", "Drop cheat", "Weapon cheat"};
    BYTE kind = NetBody(msg)[0];
    t->CheatNotice(kind >= 1 && kind <= 4 ? words[kind - 1] : "Unknown cheat");
}

void OnScore(NetMessageHeader* msg, void* owner)
{
    IGameMsgTarget* t = Door(msg, owner);
    if (!t)
        return;
    int view = ViewOf(t, U32(msg, 0));
    if (view < 0)
        return;
    t->State().players[view].score = (LONG)U32(msg, 4);
    t->RedrawScorePanel(-1);
}

void ItemEffect(NetMessageHeader* msg, void* owner, int effect)
{
    IGameMsgTarget* t = Door(msg, owner);
    if (!t)
        return;
    int view = ViewOf(t, U32(msg, 0));
    if (view < 0)
        return;
    t->ShowItemEffect((DWORD)view, effect);
    t->PlayItemSound(effect == 0 ? 101 : 102);
    t->SetTimedExpression((DWORD)view, effect == 0 ? 1 : 5, 3);
}

void OnItemEffectA(NetMessageHeader* msg, void* owner) { ItemEffect(msg, owner, 0); }
void OnItemEffectB(NetMessageHeader* msg, void* owner) { ItemEffect(msg, owner, 1); }

void OnPet(NetMessageHeader* msg, void* owner)
{
    IGameMsgTarget* t = Door(msg, owner);
    if (!t)
        return;
    DWORD seat = U32(msg, 0);
    if (IsLocalSeat(t, seat))
        return;
    int view = ViewOf(t, seat);
    if (view < 0)
        return;
    t->State().players[view].pet = (BYTE)U32(msg, 4);
    t->SetPlayerExpression((DWORD)view, TRUE);
}

void OnFreezeView(NetMessageHeader* msg, void* owner)
{
    IGameMsgTarget* t = Door(msg, owner);
    if (!t || ViewOf(t, U32(msg, 0)) != 0)
        return;
    t->FreezeView();
    t->SendToServer(msg);
}

void OnSeatStatus(NetMessageHeader* msg, void* owner)
{
    IGameMsgTarget* t = Door(msg, owner);
    if (!t)
        return;
    for (DWORD seat = 0; seat < 4; seat++) {
        int view = ViewOf(t, seat);
        if (view < 0)
            continue;
        PlayerRecord& p = t->State().players[view];
        if (p.name[0] == '\0')
            continue;
        switch (U32(msg, 4 * seat)) {
        case 1:
            p.status = 3;
            t->SetRoundRunning(TRUE);
            break;
        case 2:
            p.status = 2;
            break;
        case 4:
            p.status = 4;
            break;
        case 8:
        case 16:
            p.status = 0;
            break;
        }
    }
}

void OnAimGuide(NetMessageHeader* msg, void* owner)
{
    if (IGameMsgTarget* t = Door(msg, owner))
        t->SetAimGuideSteps((int)(LONG)U32(msg, 0));
}

}  // namespace

const GameMsgRegistration g_serverHandlers[GM_SERVER_HANDLER_COUNT] = {
    {GM_TEAM, OnTeam},
    {GM_GAME_START, ForwardOrRefuse<&IGameMsgTarget::OnGameStart>},
    {GM_PLAYER_FINISHED, OnPlayerFinished},
    {GM_IGNORED_06, OnIgnored},
    {GM_FALL, Forward<&IGameMsgTarget::OnFall>},
    {GM_ITEM_GIVEN, Forward<&IGameMsgTarget::OnItemGiven>},
    {GM_IGNORED_0B, OnIgnored},
    {GM_ITEM_USED, Forward<&IGameMsgTarget::OnItemUsed>},
    {GM_USE_ITEM, Forward<&IGameMsgTarget::OnUseItem>},
    {GM_LAUNCH, OnLaunch},
    {GM_IGNORED_18, OnIgnored},
    {GM_READY, Forward<&IGameMsgTarget::OnPeerReady>},
    {GM_AIM, OnAim},
    {GM_BOARD_RESET, ForwardOrRefuse<&IGameMsgTarget::OnBoardReset>},
    {GM_CEILING_DOWN, OnCeilingDown},
    {GM_CEILING_UP, OnCeilingUp},
    {GM_RANDOM_BUBBLES, OnRandomBubbles},
    {GM_BACK_TO_SEAT, OnBackToSeat},
    {GM_CLEAR_ROWS, Forward<&IGameMsgTarget::OnClearRows>},
    {GM_ADD_BUBBLES, OnAddBubbles},
    {GM_RESULT, Forward<&IGameMsgTarget::OnResult>},
    {GM_POP_SEQUENCE, OnPopSequence},
    {GM_POP_ADDED, OnPopAdded},
    {GM_CHEAT_NOTICE, OnCheatNotice},
    {GM_SET_CELL, OnSetCell},
    {GM_SCORE, OnScore},
    {GM_ITEM_EFFECT_A, OnItemEffectA},
    {GM_ITEM_EFFECT_B, OnItemEffectB},
    {GM_PET, OnPet},
    {GM_FREEZE_VIEW, OnFreezeView},
    {GM_SEAT_STATUS, OnSeatStatus},
    {GM_AIM_GUIDE, OnAimGuide},
    {GM_ITEM_QUEUED, Forward<&IGameMsgTarget::OnItemQueued>},
    {GM_EMERGENCY, Forward<&IGameMsgTarget::OnEmergency>},
    {GM_EMERGENCY_STATE, Forward<&IGameMsgTarget::OnEmergencyState>},
    {GM_FALL, Forward<&IGameMsgTarget::OnFall>},
};

GameMsgHandlerFn FindServerHandler(DWORD id)
{
    for (const GameMsgRegistration& r : g_serverHandlers)
        if (r.id == id)
            return r.handler;
    return NULL;
}
