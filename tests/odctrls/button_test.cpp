// The themed button under Wine: its kind from the style, its setters' refusals, the click
// rules of each kind with the mouse and the space key as the parent sees them, the pixels of
// each state, and its bitmaps.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <memory>

#include "ODButton.h"
#include "controls_util.h"
#include "tvkit/MsgSeq.h"

using namespace tvkit;
using odctl::Parent;

namespace {

// The backgrounds and the text colours each lie far apart, so a pixel that matches one within the
// tolerances used below can't match another.
const COLORREF kBkIn = RGB(200, 40, 40), kBkOut = RGB(40, 160, 40), kBkFocus = RGB(40, 40, 200);
const COLORREF kFgIn = RGB(255, 255, 0), kFgOut = RGB(255, 255, 255), kFgFocus = RGB(0, 255, 255);

// A library button subclassed over a system button of the given style.
struct ButtonFixture
{
    // Declared before the button because members are destroyed in reverse order: the button
    // wrapper goes first, while its parent still exists.
    Parent parent{40, 40, 300, 200};
    RecordedWnd<CODButton> button;

    // The rectangle holds edges in the parent's client area, not a size: the default {20, 20, 120,
    // 50} makes a button 100 wide and 30 high, so its last pixel is (99, 29).
    explicit ButtonFixture(DWORD style, const char* text = "", int id = 7, RECT r = {20, 20, 120, 50})
    {
        // For a child window the menu parameter carries the control id, which comes back in the
        // low word of the parent's WM_COMMAND.
        HWND h = CreateWindowExA(0, "BUTTON", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, r.left, r.top,
                                 r.right - r.left, r.bottom - r.top, parent.m_hWnd, (HMENU)(INT_PTR)id, NULL, NULL);
        // The system button is created complete first, as the library takes its kind from the
        // style it finds when it subclasses. EXPECT is used since ASSERT returns from the
        // function, which a constructor doesn't allow.
        EXPECT_TRUE(button.SubclassWindow(h));
    }
};

TEST(ODButton, KindComesFromTheStyleAndTheWindowBecomesOwnerDrawn)
{
    // Bit 1 decides for a check box: BS_CHECKBOX is 2 and BS_AUTOCHECKBOX 3, both with the bit
    // set. BS_AUTORADIOBUTTON is 9, binary 1001, so the bit is clear and the radio kind has to be
    // told apart by the whole type.
    struct Row { DWORD style; BOOL check, radio, isDefault; } rows[] = {
        {BS_PUSHBUTTON, FALSE, FALSE, FALSE},
        {BS_DEFPUSHBUTTON, FALSE, FALSE, TRUE},
        {BS_CHECKBOX, TRUE, FALSE, FALSE},
        {BS_AUTOCHECKBOX, TRUE, FALSE, FALSE},
        {BS_RADIOBUTTON, FALSE, FALSE, FALSE},  // bit 1 clear and not automatic: a push button
        {BS_AUTORADIOBUTTON, FALSE, TRUE, FALSE},
        {BS_OWNERDRAW, TRUE, FALSE, FALSE},      // bit 1 set
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style);
        ButtonFixture f(row.style);
        EXPECT_EQ(f.button.IsCheckBox(), row.check);
        EXPECT_EQ(f.button.IsRadio(), row.radio);
        EXPECT_EQ(f.button.IsDefault(), row.isDefault);
        // The object remembers the type it was created with. After subclassing the window style
        // says only BS_OWNERDRAW, so code that needs the kind has to ask the object.
        EXPECT_EQ(f.button.GetButtonType(), row.style & 0x1F);
        EXPECT_EQ(f.button.GetStyle() & BS_TYPEMASK, (DWORD)BS_OWNERDRAW);
        EXPECT_EQ(f.button.IsTransparent(), row.check || row.radio);
        EXPECT_TRUE(GetPropA(f.button.m_hWnd, "ODButton") != NULL);
        // The dialog manager finds default buttons and radios through this message. An owner-drawn
        // window must still answer for its former kind, or Enter and the arrow keys would treat it
        // wrongly in a dialog.
        UINT code = (UINT)SendMessageA(f.button.m_hWnd, WM_GETDLGCODE, 0, 0);
        EXPECT_EQ((code & DLGC_DEFPUSHBUTTON) != 0, row.isDefault != FALSE);
        EXPECT_EQ((code & DLGC_RADIOBUTTON) != 0, row.radio != FALSE);
    }
}

TEST(ODButton, SettersRefuseOutOfRangeValues)
{
    ButtonFixture f(BS_PUSHBUTTON);
    // Zero means accepted, and each kind of refusal has its own code. Every limit is tried from
    // both sides: colour 15 is refused and 14 taken, alignment 4 and 3, pressed style 2 and 1.
    EXPECT_EQ(f.button.SetColor(15, 0, FALSE), 3);
    EXPECT_EQ(f.button.SetAlign(4, FALSE), 4);
    EXPECT_EQ(f.button.SetPressedStyle(2, FALSE), 6);
    // The refusal comes from the button's state and not from the NULL: a push button doesn't start
    // out transparent, and the same call returns 0 once DrawTransparent has run.
    EXPECT_EQ(f.button.CaptureBackground(NULL), 5);
    EXPECT_EQ(f.button.SetColor(14, 0, FALSE), 0);
    EXPECT_EQ(f.button.SetAlign(3, FALSE), 0);
    EXPECT_EQ(f.button.SetPressedStyle(1, FALSE), 0);
    f.button.DrawTransparent(FALSE);
    EXPECT_EQ(f.button.CaptureBackground(NULL), 0);
}

TEST(ODButton, BmSetStyleKeepsOwnerDrawAndFollowsTheDefaultFlag)
{
    ButtonFixture f(BS_PUSHBUTTON);
    // Dialogs send BM_SETSTYLE to move the default mark between buttons. If the new type were
    // stored as it comes, it would replace BS_OWNERDRAW and the system would draw the button
    // again, so only the default flag may follow it.
    SendMessageA(f.button.m_hWnd, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_TRUE(f.button.IsDefault());
    EXPECT_EQ(f.button.GetStyle() & BS_TYPEMASK, (DWORD)BS_OWNERDRAW);
    SendMessageA(f.button.m_hWnd, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    EXPECT_FALSE(f.button.IsDefault());
    EXPECT_EQ(f.button.GetStyle() & BS_TYPEMASK, (DWORD)BS_OWNERDRAW);
}

enum Input { MOUSE, SPACE };

// Sends one whole click, press and release, straight to the window procedure. The button is up
// again on return, so a second call makes a second click.
void Press(HWND h, Input input)
{
    if (input == MOUSE) {
        SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    } else {
        SendMessageA(h, WM_KEYDOWN, VK_SPACE, 0x00390001);
        SendMessageA(h, WM_KEYUP, VK_SPACE, 0xC0390001);
    }
}

TEST(ODButton, EachKindsClickReachesTheParentAfterItsOwnRule)
{
    // A push button never holds a check, a check box toggles from 0 to 1 and back, and a radio
    // stays at 1 when clicked again. The space key must give the same results as the mouse.
    struct Row { DWORD style; Input input; int checkAfterOne, checkAfterTwo; } rows[] = {
        {BS_PUSHBUTTON, MOUSE, 0, 0},  {BS_PUSHBUTTON, SPACE, 0, 0},
        {BS_AUTOCHECKBOX, MOUSE, 1, 0}, {BS_AUTOCHECKBOX, SPACE, 1, 0},
        {BS_AUTORADIOBUTTON, MOUSE, 1, 1}, {BS_AUTORADIOBUTTON, SPACE, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "style " << row.style << (row.input == MOUSE ? " mouse" : " space"));
        ButtonFixture f(row.style, "Go", 7);
        // Other programs share the screen: the parent is made active first, and activation
        // messages stay out of the record.
        SetForegroundWindow(f.parent.m_hWnd);
        SetActiveWindow(f.parent.m_hWnd);
        odctl::Pump(20);
        MsgRecorder rec;
        rec.Flush();
        rec.WatchParent(f.parent.m_hWnd);
        // Painting, focus and activation messages vary with what else happens on the desktop. With
        // them left out, the record can be compared exactly.
        for (UINT m : {WM_DRAWITEM, WM_CTLCOLORBTN, WM_PAINT, WM_ERASEBKGND, WM_NCPAINT, WM_ACTIVATE, WM_NCACTIVATE,
                       WM_ACTIVATEAPP, WM_SETFOCUS, WM_KILLFOCUS, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED,
                       WM_SETCURSOR, WM_MOUSEACTIVATE, WM_CAPTURECHANGED, WM_QUERYNEWPALETTE,
                       WM_PALETTEISCHANGING, WM_GETMINMAXINFO, WM_IME_SETCONTEXT, WM_IME_NOTIFY})
            rec.Ignore(m);
        Press(f.button.m_hWnd, row.input);
        rec.Flush();
        // BN_CLICKED is 0, so the expected wParam is simply the id, 7.
        EXPECT_SEQUENCE(rec, {{WM_COMMAND, sent | parent | defwinproc | wparam, MAKEWPARAM(7, BN_CLICKED)}});
        EXPECT_EQ(f.button.GetCheck(), row.checkAfterOne);
        // The system's procedure keeps no check for an owner-drawn button, so the library has to
        // answer BM_GETCHECK from its own state. The message and the method must agree.
        EXPECT_EQ(SendMessageA(f.button.m_hWnd, BM_GETCHECK, 0, 0), row.checkAfterOne);
        // The focus can be relied on only while the parent is in the foreground; if another
        // program has taken it, this check is skipped.
        if (GetForegroundWindow() == f.parent.m_hWnd) {
            EXPECT_EQ(GetFocus(), f.button.m_hWnd);
        }
        // The second click notifies the parent as well, even for a radio whose check doesn't
        // change.
        Press(f.button.m_hWnd, row.input);
        rec.Flush();
        EXPECT_SEQUENCE(rec, {{WM_COMMAND, sent | parent | defwinproc | wparam, MAKEWPARAM(7, BN_CLICKED)}});
        EXPECT_EQ(f.button.GetCheck(), row.checkAfterTwo);
    }
}

// BM_SETCHECK: 1 and 2 check, every other value unchecks, for a radio as for a check box.
TEST(ODButton, SetCheckMessageChecksOnlyOnOneOrTwo)
{
    // The whole value is compared, neither its bits nor its low word: 3 has both low bits set and
    // 0x10001 has a low word of 1, yet both uncheck.
    const struct { WPARAM value; LRESULT check; } cases[] = {
        {BST_UNCHECKED, 0}, {BST_CHECKED, 1}, {BST_INDETERMINATE, 1}, {3, 0}, {(WPARAM)-1, 0}, {0x10001, 0},
    };
    for (DWORD style : {(DWORD)BS_AUTORADIOBUTTON, (DWORD)BS_AUTOCHECKBOX}) {
        ButtonFixture f(style);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "style " << style << " value " << (long long)c.value);
            // Each case starts from checked. From an unchecked button, a message that was merely
            // ignored would pass for one that unchecks.
            SendMessageA(f.button.m_hWnd, BM_SETCHECK, BST_CHECKED, 0);
            SendMessageA(f.button.m_hWnd, BM_SETCHECK, c.value, 0);
            EXPECT_EQ(SendMessageA(f.button.m_hWnd, BM_GETCHECK, 0, 0), c.check);
            EXPECT_EQ(f.button.GetCheck(), (int)c.check);
        }
    }
}

TEST(ODButton, ARadioClickUnchecksTheLibraryRadiosOfItsGroupOnly)
{
    Parent parent(40, 40, 300, 200);
    CODButton radios[3];
    HWND system = NULL;
    // WS_GROUP on the first button alone puts all four in one group. The fourth isn't subclassed
    // and stays a plain system radio.
    for (int i = 0; i < 4; i++) {
        HWND h = CreateWindowExA(0, "BUTTON", "r", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0),
                                 10, 10 + 30 * i, 100, 24, parent.m_hWnd, (HMENU)(INT_PTR)(10 + i), NULL, NULL);
        if (i < 3)
            ASSERT_TRUE(radios[i].SubclassWindow(h));
        else
            system = h;
    }
    // Two members are checked before the click, one of the library's and the system one, so the
    // test can tell which of them the click clears.
    radios[1].SetCheck(1, FALSE);
    SendMessageA(system, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(radios[2].m_hWnd, BM_CLICK, 0, 0);
    odctl::Pump(50);
    EXPECT_EQ(radios[0].GetCheck(), 0);
    EXPECT_EQ(radios[1].GetCheck(), 0);
    EXPECT_EQ(radios[2].GetCheck(), 1);
    // The system radio keeps its check, so after the click two buttons of the group are checked at
    // once. A group that mixes both sorts doesn't stay exclusive by itself.
    EXPECT_EQ(SendMessageA(system, BM_GETCHECK, 0, 0), BST_CHECKED);
}

// Paints the button through WM_PRINTCLIENT and reads its pixels; pump first runs the queue
// (left out where a queued WM_MOUSELEAVE from the shared screen would end the state).
Picture Paint(CODButton& b, bool pump = true)
{
    if (pump)
        odctl::Pump(30);
    return PrintClient(b.m_hWnd);
}

// The same with the focus on the button throughout: another program's window that comes up
// takes the foreground, and the focus with it, so the window is brought back and painted again.
Picture PaintFocused(CODButton& b)
{
    Picture pic;
    for (int tries = 0; tries < 20; tries++) {
        if (GetFocus() != b.m_hWnd) {
            // Only a top-level window can be brought to the foreground, hence the root ancestor
            // and not the button.
            SetForegroundWindow(GetAncestor(b.m_hWnd, GA_ROOT));
            b.SetFocus();
        }
        if (GetFocus() != b.m_hWnd) {
            odctl::Pump(50);
            continue;
        }
        pic = Paint(b);
        // Paint runs the queue, so the focus may be lost between the check above and the picture.
        // Then the button is painted again, as long as tries are left.
        if (GetFocus() == b.m_hWnd)
            break;
    }
    return pic;
}

TEST(ODButton, EachStateDrawsItsOwnColours)
{
    ButtonFixture f(BS_PUSHBUTTON, "OK", 7, {20, 20, 120, 50});
    f.button.SetBitmaps(FALSE, NULL, 0, NULL, 0);
    // The position in this array is the colour's index: 0 and 1 are background and text for hover,
    // 2 and 3 for the normal state, 4 and 5 for the focus.
    const COLORREF colours[] = {kBkIn, kFgIn, kBkOut, kFgOut, kBkFocus, kFgFocus};
    for (int i = 0; i < 6; i++)
        f.button.SetColor((BYTE)i, colours[i], FALSE);
    f.button.SetDrawBorder(TRUE, FALSE);
    // Colours 7 and 8 are the light and the dark edge of the border. Hover shows white at the top
    // left and black at the bottom right; pressed swaps them.
    f.button.SetColor(7, RGB(255, 255, 255), FALSE);
    f.button.SetColor(8, RGB(0, 0, 0), FALSE);
    SetForegroundWindow(f.parent.m_hWnd);
    SetActiveWindow(f.parent.m_hWnd);
    // The focus and the cursor are both taken off the button, or the normal row would show another
    // state.
    SetFocus(f.parent.m_hWnd);
    SetCursorPos(600, 500);

    // The rows run in order and each builds on the state left by the one before: pressed keeps the
    // focus set by focused, which is why its text has the focus colour on the hover background.
    // topLeft is 1 for a light corner, 0 for a dark one and -1 where no edge is drawn.
    struct Row { const char* name; COLORREF face, text; int topLeft; bool focus; } rows[] = {
        {"normal", kBkOut, kFgOut, -1, false},
        {"focused", kBkFocus, kFgFocus, -1, true},
        {"pressed", kBkIn, kFgFocus, 0, true},
        {"hover", kBkIn, kFgIn, 1, false},
        {"disabled", kBkOut, RGB(128, 128, 128), -1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string name = row.name;
        if (name == "focused")
            f.button.SetFocus();
        if (name == "pressed")
            SendMessageA(f.button.m_hWnd, BM_SETSTATE, TRUE, 0);
        if (name == "hover") {
            SendMessageA(f.button.m_hWnd, BM_SETSTATE, FALSE, 0);
            POINT p = {50, 15};
            ClientToScreen(f.button.m_hWnd, &p);
            // The real cursor has to lie over the button too. Mouse tracking looks at its true
            // position and would otherwise report at once that it has left.
            SetCursorPos(p.x, p.y);
            SendMessageA(f.button.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(50, 15));
            EXPECT_TRUE(f.button.IsHovering());
        }
        if (name == "disabled") {
            // The cursor still lies over the button, so the leave message is sent by hand to end
            // the hover before the button is disabled.
            SendMessageA(f.button.m_hWnd, WM_MOUSELEAVE, 0, 0);
            EXPECT_FALSE(f.button.IsHovering());
            f.button.EnableWindow(FALSE);
        }
        Picture pic = row.focus ? PaintFocused(f.button) : Paint(f.button, name != "hover");
        ASSERT_EQ(pic.width, 100);
        SavePicture(pic, ("odcontrols-button-" + name + ".bmp").c_str());
        // Row 3 lies inside the border and above the area searched for text, so it shows the plain
        // face.
        EXPECT_TRUE(odctl::Near(pic.At(50, 3), row.face, 8)) << std::hex << pic.At(50, 3);
        RECT inner = {20, 4, 80, 26};
        // Smoothed glyph edges blend text and face, so a handful of pixels close to the text
        // colour is enough.
        EXPECT_GT(odctl::CountNear(pic, inner, row.text, 30), 5);
        if (row.topLeft == 1) {
            EXPECT_TRUE(odctl::Near(pic.At(0, 0), RGB(255, 255, 255), 8));
            EXPECT_TRUE(odctl::Near(pic.At(99, 29), RGB(0, 0, 0), 8));
        } else if (row.topLeft == 0) {
            EXPECT_TRUE(odctl::Near(pic.At(0, 0), RGB(0, 0, 0), 8));
            EXPECT_TRUE(odctl::Near(pic.At(99, 29), RGB(255, 255, 255), 8));
        } else {
            EXPECT_TRUE(odctl::Near(pic.At(0, 0), row.face, 8));
        }
    }
    SetCursorPos(600, 500);
}

// Makes a bitmap filled with body except for one pixel of corner at (0, 0). The caller owns the
// result.
HBITMAP Solid(int w, int h, COLORREF body, COLORREF corner)
{
    HDC screen = GetDC(NULL);
    HBITMAP b = CreateCompatibleBitmap(screen, w, h);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, b);
    RECT all = {0, 0, w, h};
    HBRUSH brush = CreateSolidBrush(body);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    SetPixel(dc, 0, 0, corner);
    // The bitmap must be out of the DC before it is handed on: it can be selected into only one DC
    // at a time and can't be deleted while selected.
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(NULL, screen);
    return b;
}

TEST(ODButton, DarkenedOutImageKeepsTheKeyAndTheGivenBitmapsGoOnEveryPath)
{
    ButtonFixture f(BS_PUSHBUTTON);
    const COLORREF key = RGB(255, 0, 255);
    HBITMAP in = Solid(16, 8, RGB(200, 100, 40), key);
    ASSERT_EQ(f.button.SetBitmaps(TRUE, in, key, ODBUTTON_DARKEN, (COLORREF)-1), 0);
    // A type of 0 means that the handle no longer names an object: with TRUE as first argument the
    // button deletes the bitmap it was given.
    EXPECT_EQ(GetObjectType(in), 0u);
    const CSurface16* out = f.button.GetImage(1);
    ASSERT_TRUE(out->HasPixels());
    COLORREF body = out->GetPixel(5, 5), corner = out->GetPixel(0, 0);
    // Darkening keeps three quarters of each channel: 200, 100 and 40 become 150, 75 and 30. The
    // key has to stay as it is, since at 191 it would no longer match and the corner would be
    // drawn.
    EXPECT_NEAR(GetRValue(body), 150, 8);
    EXPECT_NEAR(GetGValue(body), 75, 8);
    EXPECT_NEAR(GetBValue(body), 30, 8);
    EXPECT_NEAR(GetRValue(corner), 255, 8);
    EXPECT_NEAR(GetBValue(corner), 255, 8);

    // An in-bitmap whose size cannot be read: both slots empty, 1, and the out-bitmap deleted too.
    HBITMAP gone = Solid(4, 4, 0, 0);
    DeleteObject(gone);
    HBITMAP given = Solid(4, 4, 0, 0);
    EXPECT_EQ(f.button.SetBitmaps(TRUE, gone, 0, given, 0), 1);
    EXPECT_EQ(GetObjectType(given), 0u);
    // Both slots held images from the first call, so a failed call empties them and doesn't keep
    // the old pictures.
    EXPECT_FALSE(f.button.GetImage(0)->HasPixels());
    EXPECT_FALSE(f.button.GetImage(1)->HasPixels());

    // Without deleteGiven the caller keeps them.
    HBITMAP kept = Solid(4, 4, 0, 0);
    EXPECT_EQ(f.button.SetBitmaps(FALSE, kept, 0, NULL, 0), 0);
    EXPECT_EQ(GetObjectType(kept), (DWORD)OBJ_BITMAP);
    DeleteObject(kept);
}

// A shaped button repainted in part: the window region clips the off-screen buffer where the
// region lies in it, so the part shows the picture as a whole paint does.
TEST(ODButton, AShapedButtonRepaintedInPartDrawsItsWholeShape)
{
    ButtonFixture f(BS_PUSHBUTTON, "", 7, {20, 20, 120, 60});
    SetCursorPos(600, 500);
    const COLORREF key = RGB(255, 0, 255), body = RGB(30, 60, 200);
    // Builds a new bitmap on every call, because SetBitmaps with TRUE deletes what it gets and the
    // two slots can't share a handle. Right and bottom edges are exclusive, so the body covers 40
    // by 20 pixels within the key colour.
    auto shape = [&]() {
        HBITMAP b = Solid(60, 30, key, key);
        HDC dc = CreateCompatibleDC(NULL);
        HGDIOBJ old = SelectObject(dc, b);
        RECT inside = {10, 5, 50, 25};
        HBRUSH brush = CreateSolidBrush(body);
        FillRect(dc, &inside, brush);
        DeleteObject(brush);
        SelectObject(dc, old);
        DeleteDC(dc);
        return b;
    };
    ASSERT_EQ(f.button.SetBitmaps(TRUE, shape(), key, shape(), key), 0);
    // The button starts at 100 by 40 and shrinks to its picture, 60 by 30.
    f.button.SizeToContent(TRUE);
    RECT r;
    f.button.GetWindowRect(&r);
    ASSERT_EQ(r.right - r.left, 60);
    odctl::Pump(50);
    // The button stands at (20, 20) in its parent, so its pixel (10, 5) is read at (30, 25) of the
    // parent's picture.
    auto inside = [&](const Picture& pic) {
        int good = 0;
        for (int y = 5; y < 25; y++)
            for (int x = 10; x < 50; x++)
                good += odctl::Near(pic.At(20 + x, 20 + y), body, 24) ? 1 : 0;
        return good;
    };
    f.button.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    Picture whole = WindowPixels(f.parent.m_hWnd);
    SavePicture(whole, "odcontrols-shaped-button.bmp");
    ASSERT_EQ(inside(whole), 40 * 20);
    // The parts start off the origin in x, in y and in both, so a region placed wrongly against
    // the buffer would show. The whole body is counted each time, which also catches damage
    // outside the repainted part.
    for (RECT part : {RECT{30, 0, 60, 30}, RECT{0, 12, 60, 30}, RECT{25, 10, 35, 20}}) {
        SCOPED_TRACE(testing::Message() << part.left << "," << part.top);
        f.button.RedrawWindow(&part, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        Picture pic = WindowPixels(f.parent.m_hWnd);
        EXPECT_EQ(inside(pic), 40 * 20);
        if (inside(pic) != 40 * 20)
            SavePicture(pic, "odcontrols-shaped-button-part.bmp");
    }
}

TEST(ODButton, AProgramColourSurvivesATheme)
{
    ButtonFixture f(BS_PUSHBUTTON);
    f.button.SetColor(2, RGB(1, 2, 3), FALSE);
    // The defaults are global and shared with the other tests, so they are put back at the end.
    // The checks in between are EXPECT, which don't return early and skip that.
    ODButtonDefaults saved = g_odButtonDefaults;
    g_odButtonDefaults.ColorBkOut = RGB(9, 9, 9);
    g_odButtonDefaults.ColorBkIn = RGB(8, 8, 8);
    f.button.ApplyTheme();
    // Index 2 was set by the program and keeps its value; index 0 was never set, so it follows the
    // new default.
    EXPECT_EQ(f.button.GetColor(2), RGB(1, 2, 3));
    EXPECT_EQ(f.button.GetColor(0), RGB(8, 8, 8));
    g_odButtonDefaults = saved;
}

TEST(ODButton, AChosenMenuCommandIsPostedOnlyToAWindowThatExists)
{
    // A menu resource of one pop-up with one item, id 41.
    const unsigned char tmpl[] = {0, 0, 0, 0,
                                  0x90, 0, 'M', 0, 0, 0,               // pop-up "M", last
                                  0x80, 0, 41, 0, 'G', 0, 'o', 0, 0, 0};  // "Go", id 41, last
    for (int alive = 0; alive < 2; alive++) {
        SCOPED_TRACE(alive ? "window exists" : "window destroyed");
        ButtonFixture f(BS_PUSHBUTTON, "Menu");
        ASSERT_TRUE(f.button.GetMenu()->LoadFromTemplate(tmpl, sizeof(tmpl)));
        Parent target(400, 40, 50, 50);
        // The handle is copied first, as destroying the window clears m_hWnd and the button must
        // be given the old value.
        HWND targetWnd = target.m_hWnd;
        if (!alive)
            target.DestroyWindow();
        f.button.SetNotifyWindow(targetWnd);
        SetForegroundWindow(f.parent.m_hWnd);
        MsgRecorder rec;
        rec.Flush();
        if (alive)
            rec.WatchParent(targetWnd);
        rec.Ignore(WM_DRAWITEM);
        // The menu's own loop reads these: select the first item and choose it.
        PostMessageA(f.button.m_hWnd, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageA(f.button.m_hWnd, WM_KEYDOWN, VK_RETURN, 0);
        SendMessageA(f.button.m_hWnd, BM_CLICK, 0, 0);
        rec.Flush();
        if (alive) {
            // The command arrives as a menu choice does: id 41 in the low word, 0 in the high word
            // and no control handle in lParam. It is posted, not sent.
            EXPECT_SEQUENCE(rec, {{WM_COMMAND, posted | parent | defwinproc | wparam | lparam, MAKEWPARAM(41, 0), 0}});
        }
        MSG m;
        EXPECT_FALSE(PeekMessageA(&m, targetWnd, WM_COMMAND, WM_COMMAND, PM_NOREMOVE));
    }
}

}  // namespace
