// A table window stand-in for the handler tests: it keeps the state the handlers change and
// writes one line per call it receives, so that a test compares the lines with a table.
#pragma once

#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>

#include "GameBoard.h"
#include "GameMsgHandlers.h"
#include "GameMsgIds.h"
#include "GameState.h"

// Handlers reach the game through this object in two ways. State(), Board() and ColourSequence()
// hand out its own public fields, so a handler's writes land where a test can read them directly.
// The other calls leave a line in calls through Log, and the message entry points go through
// Entry, which also keeps the message pointer. SendToServer copies the message bytes as well. The
// records pile up until the owner of the object clears them, so a reused instance needs calls,
// sent and entryMessages emptied first.
class RecordingTarget : public IGameMsgTarget
{
public:
    RecordingTarget()
    {
        // The array has no initialiser, so a test that compares it before a handler has written it
        // would read indeterminate bytes.
        memset(sequence, 0, sizeof sequence);
        for (CGameBoard& b : boards)
            b.SetLayout(NULL, 0, 0, 0);
    }

    CGameState& State() override { return state; }
    // The view is used directly as the index, so it must be 0 to 3.
    CGameBoard& Board(DWORD view) override { return boards[view]; }
    BOOL IsRoundRunning() override { return roundRunning; }
    // Logs even when the value stays the same; a test that sets up a round writes roundRunning
    // directly and so leaves no line.
    void SetRoundRunning(BOOL running) override { roundRunning = running; Log("round %d", running); }
    BYTE* ColourSequence() override { return sequence; }

    void SendToServer(const NetMessageHeader* msg) override
    {
        // The header's size depends on the id, and length counts the body alone. Copying both lets
        // a test compare them after the message is gone.
        sent.push_back(std::string((const char*)msg, NetHeaderSize(msg->id) + msg->length));
        // The mask keeps five hex digits and drops the high flag bit, so 0x8002D02D is logged as
        // 2D02D.
        Log("send %05X", (unsigned)(msg->id & 0xFFFFF));
    }
    void PanelRedraw() override { Log("redraw"); }
    void RedrawScorePanel(int view) override { Log("score panel %d", view); }
    void SetPlayerExpression(DWORD view, BOOL refresh) override { Log("expression %u %d", (unsigned)view, refresh); }
    void SetTimedExpression(DWORD view, int kind, int seconds) override { Log("timed %u %d %d", (unsigned)view, kind, seconds); }
    void TurnShooter(DWORD view, int angle) override { Log("shooter %u %d", (unsigned)view, angle); }
    void SetAimGuideSteps(int steps) override { Log("guide %d", steps); }
    void FreezeView() override { Log("freeze"); }
    void ShowItemEffect(DWORD view, int effect) override { Log("effect %u %d", (unsigned)view, effect); }
    void PlayEffect(int n) override { Log("sound %d", n); }
    void PlayItemSound(BYTE kind) override { Log("item sound %d", kind); }
    void CheatNotice(LPCSTR word) override { Log("cheat %s", word); }

    void Launch(DWORD view, const NetMessageHeader* msg, int angle) override { Entry("launch", msg, view); }
    void OnFall(const NetMessageHeader* msg) override { Entry("fall", msg); }
    void OnPopAdded(const NetMessageHeader* msg) override { Entry("pop added", msg); }
    void OnAddBubbles(const NetMessageHeader* msg) override { Entry("add bubbles", msg); }
    void OnRandomBubbles(const NetMessageHeader* msg) override { Entry("random bubbles", msg); }
    void OnClearRows(const NetMessageHeader* msg) override { Entry("clear rows", msg); }
    void OnItemGiven(const NetMessageHeader* msg) override { Entry("item given", msg); }
    void OnUseItem(const NetMessageHeader* msg) override { Entry("use item", msg); }
    void OnItemUsed(const NetMessageHeader* msg) override { Entry("item used", msg); }
    void OnItemQueued(const NetMessageHeader* msg) override { Entry("item queued", msg); }
    void OnEmergency(const NetMessageHeader* msg) override { Entry("emergency", msg); }
    void OnEmergencyState(const NetMessageHeader* msg) override { Entry("emergency state", msg); }
    void OnGameStart(const NetMessageHeader* msg) override { Entry("game start", msg); }
    void OnPlayerFinished(const NetMessageHeader* msg) override { Entry("finished", msg); }
    void OnPeerReady(const NetMessageHeader* msg) override { Entry("ready", msg); }
    void OnBoardReset(const NetMessageHeader* msg) override { Entry("board reset", msg); }
    void OnBackToSeat() override { Log("back to seat"); }
    void OnResult(const NetMessageHeader* msg) override { Entry("result", msg); }
    void OnStartRefused(DWORD id, int verdict) override { Log("refused %05X %d", (unsigned)(id & 0xFFFFF), verdict); }
    void OnPlayerDropped(const NetMessageHeader* notice) override { Entry("dropped", notice); }
    void OnPlayerBack(const NetMessageHeader* notice) override { Entry("back", notice); }

    std::string Calls() const
    {
        std::string all;
        for (const std::string& c : calls)
            all += (all.empty() ? "" : "; ") + c;
        return all;
    }

    CGameState state;
    // Indexed by view, while state.players is indexed by seat: with the local player at seat 1,
    // that player's board is boards[0].
    CGameBoard boards[4];
    BOOL roundRunning = FALSE;
    BYTE sequence[GM_SEQUENCE_LENGTH];
    std::vector<std::string> calls;   // one line per call, in order
    std::vector<std::string> sent;    // the bytes of each message sent
    // Borrowed pointers, good for comparing addresses while the message still exists.
    std::vector<const NetMessageHeader*> entryMessages;   // the message each entry point got

private:
    // 99 stands for "no view" and lies outside the four boards, so a launch for view 1 logs
    // "launch 1" and a fall just "fall".
    void Entry(const char* what, const NetMessageHeader* msg, DWORD view = 99)
    {
        entryMessages.push_back(msg);
        if (view != 99)
            Log("%s %u", what, (unsigned)view);
        else
            Log("%s", what);
    }
    // The hidden this argument counts as the first, so the format is argument 2 and its values
    // start at 3.
    __attribute__((format(printf, 2, 3))) void Log(const char* fmt, ...)
    {
        char line[128];
        va_list args;
        va_start(args, fmt);
        // A longer line is cut to 127 characters and still terminated.
        vsnprintf(line, sizeof line, fmt, args);
        va_end(args);
        calls.push_back(line);
    }
};
