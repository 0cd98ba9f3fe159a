// See GameDlg.h. The game's keys caught before the dialog's own key handling, the turn keys
// and the mouse aim applied once a frame, the right button's launch, the skin buttons with
// their presses, clicks and hover states, and held items dragged onto a board.
#include "GameDlg.h"

#include <stdlib.h>

#include "ChatDlg.h"
#include "GameApp.h"

namespace {

// keys[] in the settings' order.
enum { kKeyLeft, kKeyRight, kKeyLaunch, kKeySwitch, kKeyPlayer1, kKeyPlayer2, kKeyPlayer3,
       kKeyPlayer4, kKeyEmergency, kKeyStart };

// The order in which a pressed key is looked up: a code bound twice serves the first.
const int kKeyOrder[] = {kKeyRight, kKeyLeft, kKeyLaunch, kKeySwitch, kKeyPlayer1, kKeyPlayer2,
                         kKeyPlayer3, kKeyPlayer4, kKeyEmergency, kKeyStart};

// Kinds of the head effect that touch aiming: 1 swaps left and right, 3 holds the angle within 65
// to 115 instead of 20 to 160, 6 takes the aim away from keys and mouse and leaves it to
// SwingShooter.
enum { kEffectReversed = 1, kEffectNarrow = 3, kEffectStill = 6 };

}  // namespace

// The head effect's kind while its count is not 0, else 0.
static int HeadEffect(const ActiveEffect* effects)
{
    return effects[0].count != 0 ? effects[0].kind : 0;
}

// Returning FALSE without calling CDialog sends the message on to its window by the normal
// dispatch; calling CDialog first lets the dialog use Enter, Escape, Tab and the arrows for its
// own navigation. Keys that act on the game therefore return FALSE.
BOOL CGameDlg::PreTranslateMessage(MSG* msg)
{
    if (theApp.spectator) {
        // The base class would take Enter as a press of the dialog's default button.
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
        // Releasing either turn key stops turning altogether, even while the other is still down;
        // the next key-down sets a direction again.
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
            // Right key under effect 1: TRUE != TRUE gives FALSE, so the turn goes left. The two
            // flags are set as opposites, since ApplyKeyTurn looks at turnRight first.
            turnRight = right;
            turnLeft = !right;
            // Holds ApplyMouseAim off until the mouse moves again in mouse mode; otherwise the
            // resting cursor would undo the key's turn at the next frame.
            keyAiming = TRUE;
        }
        return FALSE;
    case kKeyLaunch:
        // Angle 0 lies outside Launch's range of 20 to 160, so the shot takes aimAngle.
        Launch(0, NULL, 0);
        return FALSE;
    case kKeySwitch:
        heldItems.Rotate();
        return FALSE;
    case kKeyPlayer1:
    case kKeyPlayer2:
    case kKeyPlayer3:
    case kKeyPlayer4: {
        // Mode 0: the keys name display positions; otherwise seats.
        const DWORD k = DWORD(action - kKeyPlayer1);
        const DWORD v = theApp.mode == 0 ? k : theApp.SeatToView(k);
        // A seat may have no view among the four. Slot 0 is the front item, the one that Rotate
        // changes.
        if (v <= 3)
            UseItemOnPlayer(int(v), 0);
        return FALSE;
    }
    case kKeyEmergency:
        Emergency();
        return FALSE;
    case kKeyStart:
        Ready();
        return FALSE;
    }
    return CDialog::PreTranslateMessage(msg);
}

// Moves the aim by itself while effect 6 is at the head: ten degrees a call towards a target
// angle, with a new target once the old one is near.
void CGameDlg::SwingShooter()
{
    if (!roundRunning || HeadEffect(activeEffects) != kEffectStill)
        return;
    // Within one step counts as reached, so the aim does not rock around a target that is no
    // multiple of ten away. From 90 to a target of 125 it goes 100, 110, 120 and then draws again.
    if (abs(aimAngle - swingTarget) <= 10)
        swingTarget = swingRandom ? swingRandom(20, 160) : RandRange(20, 160);
    if (aimAngle < swingTarget)
        aimAngle += 10;
    else if (aimAngle > swingTarget)
        aimAngle -= 10;
    TurnShooter(0, aimAngle);
}

// Turns right by lowering the angle and left by raising it, for as long as PreTranslateMessage
// keeps a turn flag set. With no flag set the shooter is still handed its present angle.
void CGameDlg::ApplyKeyTurn()
{
    if (!roundRunning || theApp.players[0].status != 3 || theApp.sendFailed)
        return;
    const int effect = HeadEffect(activeEffects);
    // Holding Ctrl gives fine steps of one degree.
    const int step = ::GetAsyncKeyState(VK_CONTROL) < 0 ? 1 : keyStep;
    if (turnRight) {
        if (aimAngle >= 21) {
            aimAngle -= step;
            // The limit is applied after the step, so with a step of 4 an angle of 22 ends at 20,
            // not 18. Under effect 3 a turn from 40 jumps to 65, the edge of the narrow range.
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

// In mouse mode, sets the aim from the cursor's horizontal distance to the middle of the picture;
// its height plays no part. Without mouse mode it refreshes some hover states and leaves the aim
// alone.
void CGameDlg::ApplyMouseAim()
{
    if (theApp.sendFailed)
        return;
    if (!mouseMode) {
        // The caption's buttons follow the cursor even where no mouse move reaches the table.
        POINT cursor;
        if (!::GetCursorPos(&cursor) || !::ScreenToClient(m_hWnd, &cursor))
            return;
        static const int hover[] = {BTN_MAXIMISE, BTN_MINIMISE, BTN_CLOSE, BTN_HELP, BTN_SETTING};
        for (int b : hover)
            buttons[b].OnMouseMove(cursor, &view.m_back);
        return;
    }
    if (keyAiming)
        return;
    if (theApp.spectator || ::GetFocus() != m_hWnd || !roundRunning)
        return;
    const int effect = HeadEffect(activeEffects);
    if (theApp.players[0].status != 3 || effect == kEffectStill)
        return;
    POINT centre = {view.m_back.GetWidth() / 2, view.m_back.GetHeight() / 2};
    POINT cursor;
    // Both points must be in screen coordinates before they are subtracted: the cursor comes that
    // way, the centre has to be converted.
    if (!::GetCursorPos(&cursor) || !::ClientToScreen(m_hWnd, &centre))
        return;
    int dx = cursor.x - centre.x;
    if (effect == kEffectReversed)
        dx = -dx;
    // A divisor of zero or less falls back to 4, which also prevents a division by zero.
    const int divisor = mouseDivisor > 0 ? mouseDivisor : 4;
    // With a divisor of 4, a cursor 100 pixels left of the centre gives 90 + 25 = 115, and one 100
    // pixels right gives 65. The offset is at least 1, so dead centre gives 91.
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
    // The mouse button is left out because its picture shows whether mouse mode is on, and
    // hovering must not change that.
    for (int b = 0; b < TABLE_BUTTONS; b++)
        if (b != BTN_MOUSE)
            buttons[b].OnMouseMove(point, &view.m_back);
    if (mouseMode)
        keyAiming = FALSE;
    for (int i = 0; i < HELD_SLOTS; i++) {
        HeldItem& h = heldItems.slots[i];
        // Empty slots keep their state. DrawHeldItems uses the hover state to choose the label it
        // shows.
        if (h.record >= 0)
            h.state = HeldSlotRect(i).PtInRect(point) ? HELD_HOVER : HELD_SHOWN;
    }
    CDialog::OnMouseMove(nFlags, point);
}

// Slot i's icon on the item bar: from the bar's origin, each slot one icon width plus the gap
// to the right of the one before; empty for an empty slot.
CRect CGameDlg::HeldSlotRect(int slot) const
{
    int x = itemBarOrigin.x;
    for (int i = 0; i < HELD_SLOTS; i++) {
        const HeldItem& h = heldItems.slots[i];
        if (h.record < 0 || h.record >= 20)
            break;
        const CSurface16& icon = items[h.record].icon;
        if (i == slot)
            return CRect(x, itemBarOrigin.y, x + icon.GetWidth(), itemBarOrigin.y + icon.GetHeight());
        x += icon.GetWidth() + itemGap;
    }
    return CRect(0, 0, 0, 0);
}

void CGameDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    CSkinButton& mouse = buttons[BTN_MOUSE];
    if (mouse.IsVisible() && mouse.IsEnabled() && mouse.HitTest(point)) {
        mouseMode = !mouseMode;
        SetButtonState(BTN_MOUSE, mouseMode ? BTN_STATE_PRESSED : BTN_STATE_NORMAL);
    } else {
        static const int order[] = {BTN_TEAM_FREE, BTN_TEAM_A, BTN_TEAM_B, BTN_START, BTN_CLOSE,
                                    BTN_MINIMISE, BTN_MAXIMISE, BTN_SETTING, BTN_HELP, BTN_PET,
                                    BTN_EMERGENCY, BTN_QUIT};
        // The first button to take the press ends the search and the handler, so neither a drag
        // nor a change of focus follows from a button press.
        for (int b : order)
            if (buttons[b].IsVisible() && buttons[b].OnMouseDown(point, &view.m_back)) {
                CDialog::OnLButtonDown(nFlags, point);
                return;
            }
    }
    if (!theApp.spectator) {
        for (int i = 0; i < HELD_SLOTS; i++)
            if (HeldSlotRect(i).PtInRect(point)) {
                dragItem = i;
                // The drop is seen even when the button comes up outside the table.
                SetCapture();
                break;
            }
    }
    // Remembered beyond this click: OnSetFocus and OnActivate use it to decide who gets the
    // keyboard when the table is activated again.
    chatFocused = chatRect.PtInRect(point);
    if (chatFocused && chat && chat->GetSafeHwnd())
        chat->SetFocus();
    else
        SetFocus();
    CDialog::OnLButtonDown(nFlags, point);
}

void CGameDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    int clicked = -1;
    // The loop stops at the first button that reports a click.
    for (int b = 0; b < TABLE_BUTTONS && clicked < 0; b++)
        if (b != BTN_MOUSE && buttons[b].IsVisible() && buttons[b].OnMouseUp(point, &view.m_back))
            clicked = b;
    // The drag is ended before any action runs, so a command that opens a window or returns early
    // leaves neither a dragged item nor the capture behind.
    const int dragged = dragItem;
    dragItem = -1;
    if (GetCapture() == this)
        ReleaseCapture();
    switch (clicked) {
    case BTN_TEAM_A:
        JoinTeam(1);
        break;
    case BTN_TEAM_B:
        JoinTeam(2);
        break;
    case BTN_TEAM_FREE:
        JoinTeam(0);
        break;
    case BTN_START:
        Ready();
        break;
    case BTN_SETTING:
        OpenSettings();
        break;
    case BTN_PET:
        ChoosePet();
        break;
    case BTN_HELP:
        OnHelpInfo(NULL);
        break;
    case BTN_EMERGENCY:
        Emergency();
        break;
    case BTN_CLOSE:
    case BTN_QUIT:
        // Closing may destroy the window, so nothing more is done with the table afterwards.
        SendMessage(WM_CLOSE);
        return;
    case BTN_MINIMISE:
        Minimise();
        return;
    case BTN_MAXIMISE:
        if (fullScreen)
            LeaveFullScreen(TRUE);
        else
            EnterFullScreen(TRUE);
        return;
    }
    if (dragged >= 0) {
        for (int v = 0; v < 4; v++) {
            const CGameBoard& b = boards[v];
            const POINT o = boardOrigins[v];
            // A board is eight pops wide, 16 radii, and fourteen rows high: 13 row steps plus one
            // full pop of two radii.
            const CRect area(o.x, o.y, o.x + 16 * b.m_nRadius, o.y + 13 * b.m_nRowHeight + 2 * b.m_nRadius);
            if (area.PtInRect(point)) {
                UseItemOnPlayer(v, dragged);
                break;
            }
        }
    }
    CDialog::OnLButtonUp(nFlags, point);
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
    // The base class goes first because it may set the focus itself; the table then takes it back.
    CDialog::OnActivate(nState, pWndOther, bMinimized);
    if (nState != WA_INACTIVE && !bMinimized && !chatFocused)
        SetFocus();
}

// Accepts states 1 to 4. Normal on an enabled button releases it; other combinations lock the
// button to the given picture.
void CGameDlg::SetButtonState(int button, int state)
{
    if (button < 0 || button >= TABLE_BUTTONS || state < 1 || state > 4)
        return;
    CSkinButton& b = buttons[button];
    if (state == BTN_STATE_NORMAL && b.IsEnabled())
        b.Enable(TRUE);         // unlocked: it follows the mouse again
    else
        b.SetLocked(state);
}

void CGameDlg::EnableButton(int button, BOOL enable)
{
    if (button >= 0 && button < TABLE_BUTTONS)
        buttons[button].Enable(enable);
}

void CGameDlg::ShowMaximiseAsRestore(BOOL restore)
{
    // The strip is swapped only when its picture was loaded, so a skin without a restore picture
    // keeps the old image.
    CSurface16* strip = restore ? &restorePic : &buttonPics[BTN_MAXIMISE];
    if (strip->HasPixels())
        buttons[BTN_MAXIMISE].SetImage(strip, kButtonFrames, FALSE, NULL);
}

void CGameDlg::DrawButtons(CSurface16* surface)
{
    for (int b = 0; b < TABLE_BUTTONS; b++)
        buttons[b].Draw(surface);
}

// Disabled buttons count here too, unlike in ButtonAt.
BOOL CGameDlg::IsOnCaptionButton(CPoint point)
{
    static const int caption[] = {BTN_CLOSE, BTN_MINIMISE, BTN_MAXIMISE, BTN_MOUSE, BTN_SETTING, BTN_HELP};
    for (int b : caption)
        if (buttons[b].IsVisible() && buttons[b].HitTest(point))
            return TRUE;
    return FALSE;
}

// Where buttons overlap, the lowest index wins; -1 means none.
int CGameDlg::ButtonAt(CPoint point)
{
    for (int b = 0; b < TABLE_BUTTONS; b++)
        if (buttons[b].IsVisible() && buttons[b].IsEnabled() && buttons[b].HitTest(point))
            return b;
    return -1;
}
