// See GameDlg.h. The game's keys caught before the dialog's own key handling, the turn keys
// and the mouse aim applied once a frame, and the right button's launch.
#include "GameDlg.h"

#include "ChatDlg.h"
#include "GameApp.h"

namespace {

// keys[] in the settings' order.
enum { kKeyLeft, kKeyRight, kKeyLaunch, kKeySwitch, kKeyPlayer1, kKeyPlayer2, kKeyPlayer3,
       kKeyPlayer4, kKeyEmergency, kKeyStart };

// The order in which a pressed key is looked up: a code bound twice serves the first.
const int kKeyOrder[] = {kKeyRight, kKeyLeft, kKeyLaunch, kKeySwitch, kKeyPlayer1, kKeyPlayer2,
                         kKeyPlayer3, kKeyPlayer4, kKeyEmergency, kKeyStart};

enum { kEffectReversed = 1, kEffectNarrow = 3, kEffectStill = 6 };

}  // namespace

// The head effect's kind while its count is not 0, else 0.
static int HeadEffect(const ActiveEffect* effects)
{
    return effects[0].count != 0 ? effects[0].kind : 0;
}

BOOL CGameDlg::PreTranslateMessage(MSG* msg)
{
    if (theApp.spectator) {
        if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
            return FALSE;
        return CDialog::PreTranslateMessage(msg);
    }
    if (msg->message == WM_LBUTTONDOWN && mouseMode)
        return FALSE;
    // What is typed into the chat stays there.
    const BOOL inChat = chat && chat->m_hWnd &&
                        (msg->hwnd == chat->m_hWnd || ::IsChild(chat->m_hWnd, msg->hwnd));
    if (inChat || (msg->message != WM_KEYDOWN && msg->message != WM_KEYUP))
        return CDialog::PreTranslateMessage(msg);

    const WPARAM code = msg->wParam;
    if (msg->message == WM_KEYUP) {
        if (code == theApp.keys[kKeyLeft] || code == theApp.keys[kKeyRight])
            turnLeft = turnRight = FALSE;
        return CDialog::PreTranslateMessage(msg);
    }

    int action = -1;
    for (int k : kKeyOrder) {
        if (code == theApp.keys[k]) {
            action = k;
            break;
        }
    }
    const int effect = HeadEffect(activeEffects);
    switch (action) {
    case kKeyRight:
    case kKeyLeft:
        if (effect == kEffectStill)
            return CDialog::PreTranslateMessage(msg);
        {
            // The reversing effect swaps the two directions.
            const BOOL right = (action == kKeyRight) != (effect == kEffectReversed);
            turnRight = right;
            turnLeft = !right;
            keyAiming = TRUE;
        }
        return FALSE;
    case kKeyLaunch:
        Launch(0, NULL, 0);
        return FALSE;
    case kKeySwitch:
    case kKeyPlayer1:
    case kKeyPlayer2:
    case kKeyPlayer3:
    case kKeyPlayer4:
    case kKeyEmergency:
    case kKeyStart:
        // Held items, the emergency and getting ready are not offered at this table: the key
        // is taken and does nothing.
        return FALSE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void CGameDlg::ApplyKeyTurn()
{
    if (!roundRunning || theApp.players[0].status != 3 || theApp.sendFailed)
        return;
    const int effect = HeadEffect(activeEffects);
    const int step = ::GetAsyncKeyState(VK_CONTROL) < 0 ? 1 : keyStep;
    if (turnRight) {
        if (aimAngle >= 21) {
            aimAngle -= step;
            const int least = effect == kEffectNarrow ? 65 : 20;
            if (aimAngle < least)
                aimAngle = least;
        }
    } else if (turnLeft) {
        if (aimAngle <= 159) {
            aimAngle += step;
            const int most = effect == kEffectNarrow ? 115 : 160;
            if (aimAngle > most)
                aimAngle = most;
        }
    }
    TurnShooter(0, aimAngle);
    lastKeyAngle = aimAngle;
}

void CGameDlg::ApplyMouseAim()
{
    if (theApp.sendFailed || !mouseMode || keyAiming)
        return;
    if (theApp.spectator || ::GetFocus() != m_hWnd || !roundRunning)
        return;
    const int effect = HeadEffect(activeEffects);
    if (theApp.players[0].status != 3 || effect == kEffectStill)
        return;
    POINT centre = {view.m_back.GetWidth() / 2, view.m_back.GetHeight() / 2};
    POINT cursor;
    if (!::GetCursorPos(&cursor) || !::ClientToScreen(m_hWnd, &centre))
        return;
    int dx = cursor.x - centre.x;
    if (effect == kEffectReversed)
        dx = -dx;
    const int divisor = mouseDivisor > 0 ? mouseDivisor : 4;
    if (dx <= 0) {
        int a = -dx / divisor;
        if (a < 1)
            a = 1;
        aimAngle = 90 + a;
        const int most = effect == kEffectNarrow ? 115 : 160;
        if (aimAngle > most)
            aimAngle = most;
    } else {
        int a = dx / divisor;
        if (a < 1)
            a = 1;
        aimAngle = 90 - a;
        const int least = effect == kEffectNarrow ? 65 : 20;
        if (aimAngle < least)
            aimAngle = least;
    }
    TurnShooter(0, aimAngle);
}

void CGameDlg::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (mouseMode)
        Launch(0, NULL, 0);
    CDialog::OnRButtonDown(nFlags, point);
}

void CGameDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    if (mouseMode)
        keyAiming = FALSE;
    CDialog::OnMouseMove(nFlags, point);
}

// The table keeps the focus itself (the dialog would hand it to its first control, the chat)
// unless the chat was clicked last.
void CGameDlg::OnSetFocus(CWnd*)
{
    if (chatFocused && chat && chat->GetSafeHwnd())
        chat->SetFocus();
}

void CGameDlg::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CDialog::OnActivate(nState, pWndOther, bMinimized);
    if (nState != WA_INACTIVE && !bMinimized && !chatFocused)
        SetFocus();
}
