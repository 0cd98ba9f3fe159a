// The themed edit under Wine: what the parent hears for keys and characters, the text
// messages, the clipboard, taking over a dialog item, scrolling and the pixels of a selection.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "ODEdit.h"
#include "pump.h"
#include "tvkit/MsgSeqAfx.h"
#include "tvkit/Pixels.h"

using namespace tvkit;

namespace {

// Positions and lengths in the edit's model count bytes, so 0, 2 and 4 are the character
// boundaries of this text, while 1 and 3 fall inside a character.
const char kZhongWen[] = "\xD6\xD0\xCE\xC4";  // two double-byte characters

// The owner is declared before the edit, so it is built first and destroyed last; with the members
// swapped, the edit would be created before its parent exists. The control id 7 given to Create is
// the one that the EN_CHANGE expectations repeat in MAKEWPARAM(7, EN_CHANGE), so the two must
// change together.
struct EditFixture
{
    TestParent owner{60, 60, 320, 120};
    RecordedWnd<CODEdit> edit;

    explicit EditFixture(DWORD style = 0, RECT r = {10, 10, 210, 34})
    {
        EXPECT_TRUE(edit.Create(NULL, "", style, r, CWnd::FromHandle(owner.hwnd()), 7));
    }
    // Reads the model and not WM_GETTEXT, because a password edit answers that message with
    // nothing while its model still holds the typed text.
    std::string Text() { return edit.Model().Text(); }
};

// Repaints and what other programs' windows on the shared display cause stay out of the record.
void QuietRecorder(MsgRecorder& rec)
{
    // The filter has to be in place before the watching starts. A test whose expected list names
    // one of these messages can't use this helper, as the message would never reach its record.
    for (UINT m : {WM_PAINT, WM_ERASEBKGND, WM_NCPAINT, WM_SETFOCUS, WM_KILLFOCUS, WM_QUERYNEWPALETTE, WM_ACTIVATEAPP,
                   WM_NCACTIVATE, WM_ACTIVATE})
        rec.Ignore(m);
}

// A key message sent with SendMessage doesn't change the thread's key state, so Shift and Ctrl are
// put there by hand for code that asks GetKeyState. The state stays until the next call, hence the
// reset after the inputs are sent.
void SetKeys(bool shift, bool ctrl)
{
    BYTE keys[256];
    // The whole table is read first, so that the other keys keep their state when it is written
    // back.
    GetKeyboardState(keys);
    // The high bit of an entry (0x80) means that the key is down.
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    keys[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(keys);
}

// Copies exactly size bytes and adds no terminator, so a caller can offer a block without a NUL.
// Whoever wants one counts it: "old" is passed with 4.
void PutClipboard(const void* bytes, size_t size)
{
    ASSERT_TRUE(OpenClipboard(NULL));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    // Once SetClipboardData accepts the block it belongs to the system, which is why it is not
    // freed here.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

// Gives an empty string when the clipboard can't be opened as well as when it holds no text, and
// otherwise the bytes up to the first NUL.
std::string ClipboardText()
{
    std::string s;
    if (!OpenClipboard(NULL))
        return s;
    HANDLE h = GetClipboardData(CF_TEXT);
    if (const char* p = h ? (const char*)GlobalLock(h) : NULL) {
        // The handle stays the clipboard's property: the text is copied while the block is locked
        // and the clipboard open, and the block is unlocked but not freed.
        s = p;
        GlobalUnlock(h);
    }
    CloseClipboard();
    return s;
}

// taken: a character the edit keeps; every other input reaches the default handling.
struct Input { UINT message; WPARAM key; bool shift = false, ctrl = false, taken = false; };

// Sends the inputs with their Shift and Ctrl states; the edit gets each, and then the parent
// gets changes EN_CHANGE notifications.
void ExpectInputsThenChanges(EditFixture& f, const std::vector<Input>& inputs, int changes)
{
    MsgRecorder rec;
    QuietRecorder(rec);
    // Typing done by the caller beforehand posts EN_CHANGE too. Flushing before the watch begins
    // keeps those notifications out of the count.
    rec.Flush();
    rec.WatchControl(f.edit.m_hWnd);
    rec.WatchParent(f.owner.hwnd());
    MsgSeq expected;
    for (const Input& in : inputs) {
        SetKeys(in.shift, in.ctrl);
        SendMessageA(f.edit.m_hWnd, in.message, in.key, 0);
        // An input that isn't taken must also show up in the default window procedure; a taken one
        // is expected without that flag. The key is compared, the lParam is not.
        expected.push_back({in.message, sent | wparam | (in.taken ? 0u : (unsigned)defwinproc), in.key});
    }
    SetKeys(false, false);
    // The notifications are posted, so they follow all the sent inputs, whichever input caused
    // them. Ctrl+A and Ctrl+X with two changes give: key A, key X, WM_COMMAND, WM_COMMAND. Each
    // carries the control id in the low word, EN_CHANGE in the high word and the edit's handle as
    // lParam.
    for (int i = 0; i < changes; i++)
        expected.push_back({WM_COMMAND, posted | parent | defwinproc | wparam | lparam, MAKEWPARAM(7, EN_CHANGE),
                            (LPARAM)f.edit.m_hWnd});
    rec.Flush();
    EXPECT_SEQUENCE(rec, expected);
}

// Each row gets a fresh edit, so no selection or waiting lead byte passes from one row to the
// next. The lead byte rows show the rule for split characters: D6 alone is taken but changes
// nothing and notifies nobody, and D0 after it inserts both bytes with a single notification.
TEST(ODEdit, KeysAndCharactersNotifyTheParentOnlyWhenTheTextChanges)
{
    struct Row {
        const char* name;
        DWORD style;
        const char* text;
        // Applied in order, starting with the caret at the end of the text. In the shift+home row,
        // Left moves the caret in "abc" from 3 to 2, Shift+Home selects "ab", and the x replaces
        // it, which leaves "xc" and one notification, not one for the deletion and another for the
        // insertion.
        std::vector<Input> inputs;
        bool notifies;
        std::string wantText;
    } rows[] = {
        {"a letter", 0, "", {{WM_CHAR, 'a', false, false, true}}, true, "a"},
        {"a lead byte alone", 0, "", {{WM_CHAR, 0xD6, false, false, true}}, false, ""},
        {"lead then trail", 0, "", {{WM_CHAR, 0xD6, false, false, true}, {WM_CHAR, 0xD0, false, false, true}}, true, "\xD6\xD0"},
        {"enter", 0, "x", {{WM_CHAR, '\r'}}, false, "x"},
        {"a letter in a number edit", ES_NUMBER, "", {{WM_CHAR, 'a'}}, false, ""},
        {"a minus in a number edit", ES_NUMBER, "", {{WM_CHAR, '-', false, false, true}}, true, "-"},
        {"read-only typing", ES_READONLY, "x", {{WM_CHAR, 'a'}}, false, "x"},
        {"backspace over a double-byte character", 0, kZhongWen, {{WM_KEYDOWN, VK_BACK}}, true, "\xD6\xD0"},
        {"backspace at the start", 0, "ab", {{WM_KEYDOWN, VK_HOME}, {WM_KEYDOWN, VK_BACK}}, false, "ab"},
        {"left moves without a change", 0, kZhongWen, {{WM_KEYDOWN, VK_LEFT}}, false, kZhongWen},
        {"left then delete takes both bytes", 0, kZhongWen, {{WM_KEYDOWN, VK_LEFT}, {WM_KEYDOWN, VK_DELETE}}, true,
         "\xD6\xD0"},
        {"read-only delete", ES_READONLY, "ab", {{WM_KEYDOWN, VK_HOME}, {WM_KEYDOWN, VK_DELETE}}, false, "ab"},
        {"shift+home then a letter replaces", 0, "abc",
         {{WM_KEYDOWN, VK_LEFT}, {WM_KEYDOWN, VK_HOME, true}, {WM_CHAR, 'x', false, false, true}}, true, "xc"},
        {"ctrl+a then backspace", 0, kZhongWen, {{WM_KEYDOWN, 'A', false, true}, {WM_KEYDOWN, VK_BACK}}, true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EditFixture f(row.style);
        // WM_SETTEXT doesn't notify the parent, so this preparation adds nothing to the expected
        // changes.
        SetWindowTextA(f.edit.m_hWnd, row.text);
        ExpectInputsThenChanges(f, row.inputs, row.notifies ? 1 : 0);
        EXPECT_EQ(f.Text(), row.wantText);
    }
}

// The clipboard keys: a cut or paste that changes the text notifies the parent twice (the
// command, then the key); a password edit's cut deletes its selection and leaves the clipboard.
TEST(ODEdit, ClipboardKeysNotifyTwiceWhenTheyChangeTheText)
{
    // None of these is marked as taken: the edit acts on them, and they are still expected in the
    // default handling.
    const Input ctrlA = {WM_KEYDOWN, 'A', false, true}, ctrlX = {WM_KEYDOWN, 'X', false, true},
                shiftDel = {WM_KEYDOWN, VK_DELETE, true, false}, ctrlV = {WM_KEYDOWN, 'V', false, true},
                shiftIns = {WM_KEYDOWN, VK_INSERT, true, false};
    struct Row {
        const char* name;
        DWORD style;
        // A read-only edit refuses typed characters, so its row starts with an empty text.
        const char* text;  // typed, so that a password edit holds it too
        std::vector<Input> keys;
        // Two for a key that changes the text and zero for one that doesn't. A password edit's cut
        // counts as a change, its paste is refused.
        int notifications;
        const char* wantText;
        const char* wantClipboard;  // "old" when untouched
    } rows[] = {
        {"ctrl+x", 0, "abc", {ctrlA, ctrlX}, 2, "", "abc"},
        {"shift+delete", 0, "abc", {ctrlA, shiftDel}, 2, "", "abc"},
        {"ctrl+v", 0, "ab", {ctrlV}, 2, "abold", "old"},
        {"shift+insert", 0, "ab", {shiftIns}, 2, "abold", "old"},
        {"ctrl+x without a selection", 0, "abc", {ctrlX}, 0, "abc", "old"},
        {"read-only ctrl+x", ES_READONLY, "", {ctrlA, ctrlX}, 0, "", "old"},
        {"password ctrl+x", ES_PASSWORD, "abc", {ctrlA, ctrlX}, 2, "", "old"},
        {"password shift+delete", ES_PASSWORD, "abc", {ctrlA, shiftDel}, 2, "", "old"},
        {"password ctrl+v", ES_PASSWORD, "ab", {ctrlV}, 0, "ab", "old"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EditFixture f(row.style);
        for (const char* c = row.text; *c; c++)
            SendMessageA(f.edit.m_hWnd, WM_CHAR, (unsigned char)*c, 0);
        // Put back for each row, since a cut in an earlier row leaves "abc" behind. With the caret
        // at the end of "ab", pasting this block gives "abold".
        PutClipboard("old", 4);
        ExpectInputsThenChanges(f, row.keys, row.notifications);
        EXPECT_EQ(f.Text(), row.wantText);
        EXPECT_EQ(ClipboardText(), row.wantClipboard);
    }
}

// Two clicks of the real mouse on the edit select its whole text.
TEST(ODEdit, ADoubleClickSelectsAll)
{
    EditFixture f;
    SetWindowTextA(f.edit.m_hWnd, (std::string("ab ") + kZhongWen + " cd").c_str());
    MsgRecorder rec;
    QuietRecorder(rec);
    for (UINT m : {WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE, WM_MOUSEACTIVATE, WM_CAPTURECHANGED, WM_TIMER})
        rec.Ignore(m);
    // The click is real input, which Windows delivers to the window under the cursor, so the owner
    // has to be in front and the cursor over the edit.
    SetForegroundWindow(f.owner.hwnd());
    POINT p = {30, 12};
    // The point is in the edit's client area, but SetCursorPos takes screen coordinates.
    ClientToScreen(f.edit.m_hWnd, &p);
    SetCursorPos(p.x, p.y);
    // Lets the messages caused by the cursor's move and the activation arrive before the recording
    // starts.
    odedit_test::PumpFor(50);
    rec.Flush();
    rec.WatchControl(f.edit.m_hWnd);
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    // Both clicks must fall within the system's double-click time and at the same spot. The second
    // press then arrives as WM_LBUTTONDBLCLK in place of another WM_LBUTTONDOWN, while both
    // releases stay WM_LBUTTONUP.
    for (int click = 0; click < 2; click++) {
        // One call inserts the press and the release together, so no other input can come between
        // them.
        SendInput(2, in, sizeof(INPUT));
        odedit_test::PumpFor(40);
    }
    odedit_test::PumpFor(60);
    rec.Flush();
    EXPECT_SEQUENCE(rec, {{WM_LBUTTONDOWN, posted | wparam, MK_LBUTTON},
                          {WM_LBUTTONUP, posted},
                          {WM_LBUTTONDBLCLK, posted | wparam, MK_LBUTTON},
                          {WM_LBUTTONUP, posted}});
    EXPECT_EQ(0, f.edit.Model().SelStart());
    // The length is positive and covers 3 + 4 + 3 = 10 bytes: the spaces and both double-byte
    // characters are included, not just the word under the cursor.
    EXPECT_EQ(f.edit.Model().Length(), f.edit.Model().SelLength());
}

TEST(ODEdit, TextMessages)
{
    EditFixture f;
    MsgRecorder rec;
    QuietRecorder(rec);
    rec.Flush();
    rec.WatchControl(f.edit.m_hWnd);
    rec.WatchParent(f.owner.hwnd());
    EXPECT_EQ(1, SendMessageA(f.edit.m_hWnd, WM_SETTEXT, 0, (LPARAM) "\r\nab\r\ncdef\r\n"));
    rec.Flush();
    EXPECT_SEQUENCE(rec, {{WM_SETTEXT, sent}});  // no EN_CHANGE
    // The breaks at both ends are dropped and the inner one stays, so 2 + 2 + 4 = 8 bytes are
    // left.
    EXPECT_EQ(f.Text(), "ab\r\ncdef");
    EXPECT_EQ(8, SendMessageA(f.edit.m_hWnd, WM_GETTEXTLENGTH, 0, 0));

    char buf[8];
    // The z bytes show whether the edit wrote to the buffer: with a count of 0 even the terminator
    // must not be stored.
    memset(buf, 'z', sizeof(buf));
    EXPECT_EQ(0, SendMessageA(f.edit.m_hWnd, WM_GETTEXT, 0, (LPARAM)buf));
    EXPECT_EQ('z', buf[0]);
    // The count includes the terminator, so 3 leaves room for two characters, and the result is
    // the number copied without the NUL.
    EXPECT_EQ(2, SendMessageA(f.edit.m_hWnd, WM_GETTEXT, 3, (LPARAM)buf));
    EXPECT_STREQ("ab", buf);
    // A null text is valid: it empties the edit and reports success.
    EXPECT_EQ(1, SendMessageA(f.edit.m_hWnd, WM_SETTEXT, 0, 0));
    EXPECT_EQ(0, SendMessageA(f.edit.m_hWnd, WM_GETTEXTLENGTH, 0, 0));

    // A password edit refuses WM_SETTEXT and gives out neither its text nor its length. The buffer
    // stays untouched, although the model holds the typed k.
    EditFixture pwd(ES_PASSWORD);
    EXPECT_EQ(0, SendMessageA(pwd.edit.m_hWnd, WM_SETTEXT, 0, (LPARAM) "secret"));
    EXPECT_EQ(pwd.Text(), "");
    SendMessageA(pwd.edit.m_hWnd, WM_CHAR, 'k', 0);
    memset(buf, 'z', sizeof(buf));
    EXPECT_EQ(0, SendMessageA(pwd.edit.m_hWnd, WM_GETTEXT, sizeof(buf), (LPARAM)buf));
    EXPECT_EQ('z', buf[0]);
    EXPECT_EQ(0, SendMessageA(pwd.edit.m_hWnd, WM_GETTEXTLENGTH, 0, 0));
    EXPECT_EQ(pwd.Text(), "k");
}

TEST(ODEdit, ClipboardKeepsWholeCharactersAndBoundsThePaste)
{
    EditFixture f;
    SetWindowTextA(f.edit.m_hWnd, (std::string("a") + kZhongWen).c_str());
    // The arguments are a start and a length in bytes, not a start and an end.
    f.edit.SetSel(1, 2);  // the first double-byte character
    SendMessageA(f.edit.m_hWnd, WM_COPY, 0, 0);
    EXPECT_EQ(ClipboardText(), "\xD6\xD0");

    EditFixture pwd(ES_PASSWORD);
    SendMessageA(pwd.edit.m_hWnd, WM_CHAR, 'k', 0);
    pwd.edit.SelectAll();
    SendMessageA(pwd.edit.m_hWnd, WM_COPY, 0, 0);
    EXPECT_EQ(ClipboardText(), "\xD6\xD0");  // untouched
    // Refused as well: the k is selected here, so an accepted paste would have replaced it.
    SendMessageA(pwd.edit.m_hWnd, WM_PASTE, 0, 0);
    EXPECT_EQ(pwd.Text(), "k");

    // The blocks go to the clipboard with their exact size. "xy\0q" needs the explicit length 4 to
    // keep the bytes after its NUL, and the paste must stop at that NUL. "x\xCE" ends in a lead
    // byte without its trail, which must not get into the text.
    struct Case { const char* name; std::string block; std::string want; } cases[] = {
        {"terminated", std::string("xy\0q", 4), "xy"},
        {"a cut double-byte character", std::string("x\xCE"), "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture e;
        PutClipboard(c.block.data(), c.block.size());
        SendMessageA(e.edit.m_hWnd, WM_PASTE, 0, 0);
        EXPECT_EQ(e.Text(), c.want);
        EXPECT_EQ(e.edit.Model().Caret(), (int)c.want.size());
    }

    // Cut through the edit's command takes the selection and notifies.
    EditFixture cut;
    SetWindowTextA(cut.edit.m_hWnd, kZhongWen);
    // A length of -1 reaches to the end of the text, here bytes 2 and 3.
    cut.edit.SetSel(2, -1);
    SetFocus(cut.edit.m_hWnd);
    MsgRecorder rec;
    QuietRecorder(rec);
    rec.Flush();
    rec.WatchParent(cut.owner.hwnd());
    SendMessageA(cut.edit.m_hWnd, WM_COMMAND, ODEDIT_CMD_CUT, 0);
    rec.Flush();
    // The command alone notifies once; the cut key goes through the command and then adds a
    // notification of its own.
    EXPECT_SEQUENCE(rec, {{WM_COMMAND, posted | parent | defwinproc | wparam, MAKEWPARAM(7, EN_CHANGE)}});
    EXPECT_EQ(cut.Text(), "\xD6\xD0");
    EXPECT_EQ(ClipboardText(), "\xCE\xC4");
}

TEST(ODEdit, TheContextMenuCarriesTheThemesTextsAndItsCommandsReachTheEdit)
{
    EditFixture f;
    SetWindowTextA(f.edit.m_hWnd, kZhongWen);
    // Puts the caret at the start, so that a menu placed at the caret has a known position to
    // compare with.
    SendMessageA(f.edit.m_hWnd, WM_KEYDOWN, VK_HOME, 0);
    // The position (-1, -1) is how Windows marks a context menu asked for with the keyboard.
    SendMessageA(f.edit.m_hWnd, WM_CONTEXTMENU, (WPARAM)f.edit.m_hWnd, MAKELPARAM(-1, -1));
    CODMenu* menu = f.edit.GetContextMenu();
    ASSERT_TRUE(menu->m_hWnd != NULL);
    EXPECT_TRUE(IsWindowVisible(menu->m_hWnd));
    // The NULL stands for the separator, for which GetItem returns no item.
    const char* texts[] = {g_odEditDefaults.MenuCut, g_odEditDefaults.MenuCopy, g_odEditDefaults.MenuPaste,
                           g_odEditDefaults.MenuClear, NULL, g_odEditDefaults.MenuSelAll};
    ASSERT_EQ(6, menu->GetItemCount(0));
    for (int i = 0; i < 6; i++) {
        SCOPED_TRACE(i);
        CODMenuItem* item = menu->GetItem(0, i);
        ASSERT_EQ(texts[i] == NULL, item == NULL);
        if (item) {
            EXPECT_STREQ(texts[i], item->m_text);
        }
    }
    // Opened from the keyboard: at the caret, the start of the text.
    RECT edit, shown;
    GetWindowRect(f.edit.m_hWnd, &edit);
    GetWindowRect(menu->m_hWnd, &shown);
    EXPECT_LT(shown.left - edit.left, 12);
    // End goes to the last entry, Select All, and Return chooses it and closes the menu.
    SendMessageA(menu->m_hWnd, WM_KEYDOWN, VK_END, 0);
    SendMessageA(menu->m_hWnd, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_TRUE(menu->m_hWnd == NULL);
    MSG m;
    // The chosen command may still wait in the queue, so it is emptied before the selection is
    // checked: 4 bytes, the whole text.
    while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE))
        DispatchMessageA(&m);
    EXPECT_EQ(4, f.edit.Model().SelLength());
}

TEST(ODEdit, TakesOverADialogItem)
{
    TestParent owner(60, 60, 320, 120);
    HWND item = CreateWindowExA(0, "EDIT", "hello", WS_CHILD | WS_VISIBLE | ES_NUMBER, 12, 14, 150, 22, owner.hwnd(),
                                (HMENU)100, NULL, NULL);
    ASSERT_TRUE(item != NULL);
    CODEdit edit;
    // No child has the id 101, so there is nothing to take over. Neither failed call may spoil the
    // object, since the same one is attached to the real item next.
    EXPECT_EQ(NULL, edit.CreateFromDlgItem(0, 101, CWnd::FromHandle(owner.hwnd())));
    EXPECT_EQ(NULL, edit.AttachDlgItem((HWND)NULL));
    ASSERT_EQ(&edit, edit.AttachDlgItem(item));
    // The old window is gone and the new one answers to its id, so code that looks up item 100
    // finds the themed edit.
    EXPECT_FALSE(IsWindow(item));
    EXPECT_EQ(edit.m_hWnd, GetDlgItem(owner.hwnd(), 100));
    char cls[16];
    GetClassNameA(edit.m_hWnd, cls, sizeof(cls));
    EXPECT_STREQ("ODEDIT", cls);
    RECT r;
    GetWindowRect(edit.m_hWnd, &r);
    // GetWindowRect gives screen coordinates. Both corners are mapped to the owner's client area,
    // where the item was created with its bottom at 14 + 22 = 36.
    MapWindowPoints(NULL, owner.hwnd(), (POINT*)&r, 2);
    EXPECT_EQ(12, r.left);
    EXPECT_EQ(36, r.bottom);
    EXPECT_TRUE(edit.GetStyle() & ES_NUMBER);
    EXPECT_EQ(edit.Model().Text(), "hello");
    EXPECT_TRUE(GetPropA(edit.m_hWnd, "ODEdit") != NULL);
    // Exactly these two flags: the edit asks for arrows and characters, and Tab is left to the
    // dialog for moving between items.
    EXPECT_EQ((UINT)(DLGC_WANTARROWS | DLGC_WANTCHARS), (UINT)SendMessageA(edit.m_hWnd, WM_GETDLGCODE, 0, 0));
}

TEST(ODEdit, LongTextShowsItsEndAndShortTextScrollsBack)
{
    // Only 80 pixels wide, so that the long line can't fit.
    EditFixture f(0, {10, 10, 90, 34});
    SetWindowTextA(f.edit.m_hWnd, "a rather long line that does not fit");
    EXPECT_GT(f.edit.GetScrollOffset(), 0);
    RECT client;
    GetClientRect(f.edit.m_hWnd, &client);
    // The caret's pixel is measured from the start of the text, so the scroll offset is subtracted
    // to get its place in the client area.
    EXPECT_LE(f.edit.GetCaretPixel() - f.edit.GetScrollOffset(), client.right);
    SendMessageA(f.edit.m_hWnd, WM_KEYDOWN, VK_HOME, 0);
    EXPECT_EQ(0, f.edit.GetScrollOffset());
    SetWindowTextA(f.edit.m_hWnd, "ab");
    EXPECT_EQ(0, f.edit.GetScrollOffset());
}

TEST(ODEdit, ADragSelectsWholeCharactersAndTheSelectionIsDrawn)
{
    const COLORREF kSel = RGB(20, 60, 200), kBk = RGB(255, 255, 255);
    EditFixture f(0, {10, 10, 230, 36});
    f.edit.SetBkColor(kBk);
    f.edit.SetSelColors(RGB(255, 255, 255), kSel);
    SetWindowTextA(f.edit.m_hWnd, "\xD6\xD0\xCE\xC4\xB1\xE0\xBC\xAD abc");  // four characters and Latin
    // Press near the left, drag into the middle of the third character.
    int third = 0;
    // Ends with the first x at which HitTest gives byte 4 or more, which is behind the first two
    // characters. It is searched for because the widths depend on the font.
    for (int x = 0; x < 200 && f.edit.HitTest(x) < 4; x++)
        third = x + 1;
    SendMessageA(f.edit.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 12));
    SendMessageA(f.edit.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(third + 4, 12));
    SendMessageA(f.edit.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(third + 4, 12));
    EXPECT_EQ(0, f.edit.Model().SelStart());
    // The first four characters have two bytes each, so an odd length here would mean that the
    // drag split one of them.
    EXPECT_EQ(0, f.edit.Model().SelLength() % 2);
    EXPECT_GE(f.edit.Model().SelLength(), 4);
    CString sel;
    EXPECT_EQ(f.edit.Model().SelLength(), f.edit.GetSelText(&sel));

    SetForegroundWindow(f.owner.hwnd());
    // RDW_UPDATENOW paints before the call returns, so the picture shows the new selection and not
    // a paint still to come.
    RedrawWindow(f.owner.hwnd(), NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Picture pic = WindowPixels(f.edit.m_hWnd);
    SavePicture(pic, "odedit-selection.bmp");
    ASSERT_GT(pic.width, 0);
    int selected = 0, after = 0;
    // The shared display may hold fewer colours: each channel within 12.
    auto nearSel = [&](DWORD p) {
        // A picture's pixel has red in its high byte and blue in its low one, the reverse of a
        // COLORREF, hence the shifts on one side and the macros on the other. For a red of 20,
        // values from 8 to 32 pass.
        return abs((int)(p >> 16 & 255) - GetRValue(kSel)) <= 12 && abs((int)(p >> 8 & 255) - GetGValue(kSel)) <= 12 &&
               abs((int)(p & 255) - GetBValue(kSel)) <= 12;
    };
    for (int y = 0; y < pic.height; y++)
        for (int x = 0; x < pic.width; x++)
            if (nearSel(pic.At(x, y)))
                (x < third + 6 ? selected : after)++;
    EXPECT_GT(selected, 50);
    EXPECT_EQ(0, after);
}

// The caret of a focused password edit is as tall as the font, drawn with password images
// (a 4 x 2 picture a byte) as with the password character.
TEST(ODEdit, ThePasswordCaretIsAsTallAsTheFont)
{
    // The defaults are global and other tests read them, so they are copied here and put back
    // after the loop.
    ODEditDefaults saved = g_odEditDefaults;
    for (int useImages : {1, 0}) {
        SCOPED_TRACE(useImages ? "password images" : "password character");
        // Set before the fixture, so that the edit is created with these values.
        g_odEditDefaults.UsePwdImg = useImages;
        strcpy(g_odEditDefaults.PwdImg, "1,testpics\\anim3.gif");
        EditFixture f(ES_PASSWORD, {10, 10, 210, 40});
        f.edit.SetBkColor(RGB(255, 255, 255));
        for (char c : std::string("abc"))
            SendMessageA(f.edit.m_hWnd, WM_CHAR, (unsigned char)c, 0);
        HDC dc = GetDC(f.edit.m_hWnd);
        HFONT font = CreateFontIndirectA(&f.edit.GetLogFont());
        HGDIOBJ old = SelectObject(dc, font);
        TEXTMETRICA tm;
        GetTextMetricsA(dc, &tm);
        // A font must not be deleted while a device context has it selected, so the old one goes
        // back first.
        SelectObject(dc, old);
        DeleteObject(font);
        ReleaseDC(f.edit.m_hWnd, dc);

        SetForegroundWindow(f.owner.hwnd());
        // The caret shows just in an edit with the focus.
        SetFocus(f.edit.m_hWnd);
        Picture pic;
        // The caret blinks every half second: take a picture while it shows.
        for (int tries = 0; tries < 5; tries++) {
            RedrawWindow(f.edit.m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
            pic = WindowPixels(f.edit.m_hWnd);
            // Asked right after the picture was taken. The tries are 100 ms apart and so span
            // about one blink phase.
            if (f.edit.IsCaretShown())
                break;
            Sleep(100);
        }
        ASSERT_TRUE(f.edit.IsCaretShown());
        ASSERT_GT(pic.width, 0);
        SavePicture(pic, useImages ? "odedit-password-caret-images.bmp" : "odedit-password-caret.bmp");
        // The tallest run of dark pixels in one column, inside the frame.
        int tallest = 0, top = 0;
        for (int x = 2; x < pic.width - 2; x++)
            for (int y = 2, run = 0; y < pic.height - 2; y++) {
                DWORD p = pic.At(x, y);
                // A pixel counts as dark when all three channels are below 60, and a lighter one
                // ends the run. The run starts at 0 in each column, so two columns never add up.
                run = ((p >> 16 & 255) < 60 && (p >> 8 & 255) < 60 && (p & 255) < 60) ? run + 1 : 0;
                if (run > tallest) {
                    tallest = run;
                    // The run's first row: a run of 3 that ends at row 9 began at row 7.
                    top = y - run + 1;
                }
            }
        EXPECT_EQ(tallest, tm.tmHeight);
        // The window is 40 - 10 = 30 high, and the frame takes 1 at each side, which leaves 28. A
        // font 16 high would start at 1 + 12 / 2 = 7; an odd spare pixel goes below the text.
        EXPECT_EQ(top, 1 + (28 - tm.tmHeight) / 2);  // centred in the inner area (frame 1)
    }
    g_odEditDefaults = saved;
}

// The theme's TextFont is read as a text: whatever it holds, the edit keeps the dialog font
// (or the program's own) and a theme change brings the new text without touching the font.
TEST(ODEdit, TheThemesTextFontIsReadAndTheDialogFontStays)
{
    ODEditDefaults saved = g_odEditDefaults;
    LOGFONT dialogFont;
    {
        // With no font named by the theme, this edit shows the font that the others must keep.
        strcpy(g_odEditDefaults.TextFont, "");
        EditFixture f;
        dialogFont = f.edit.GetLogFont();
    }
    // The descriptions differ in spacing, number of fields and size, and each must come back
    // unchanged from GetFontDesc.
    for (const char* desc : {"Arial,-15", "Courier New, 20, 700, 0", "Arial 12", "Arial,0"}) {
        SCOPED_TRACE(desc);
        strcpy(g_odEditDefaults.TextFont, desc);
        EditFixture f;
        EXPECT_STREQ(f.edit.GetFontDesc(), desc);
        EXPECT_STREQ(f.edit.GetLogFont().lfFaceName, dialogFont.lfFaceName);
        EXPECT_EQ(f.edit.GetLogFont().lfHeight, dialogFont.lfHeight);
    }
    strcpy(g_odEditDefaults.TextFont, "Arial,-15");
    EditFixture themed, own;
    LOGFONT mine = dialogFont;
    strcpy(mine.lfFaceName, "Tahoma");
    mine.lfHeight = -11;
    own.edit.SetLogFont(&mine, TRUE);
    // Changed after both edits exist, so that the new text can reach them just through the theme
    // message below.
    strcpy(g_odEditDefaults.TextFont, "Arial,-18");
    for (CODEdit* e : {(CODEdit*)&themed.edit, (CODEdit*)&own.edit})
        SendMessageA(e->m_hWnd, ODChangeThemeMsg(), 0, 0);
    EXPECT_STREQ(themed.edit.GetFontDesc(), "Arial,-18");
    EXPECT_STREQ(themed.edit.GetLogFont().lfFaceName, dialogFont.lfFaceName);
    EXPECT_EQ(themed.edit.GetLogFont().lfHeight, dialogFont.lfHeight);
    // A font set by the program survives the theme change as well, in face and height.
    EXPECT_STREQ(own.edit.GetLogFont().lfFaceName, "Tahoma");
    EXPECT_EQ(own.edit.GetLogFont().lfHeight, -11);
    g_odEditDefaults = saved;
}

// The tooltip comes with the first tip text; a message through PreTranslateMessage gives its
// one tool (the edit) the current text.
TEST(ODEdit, TheTipTextReachesTheTooltipThroughPreTranslateMessage)
{
    EditFixture f;
    EXPECT_TRUE(f.edit.GetTooltip()->m_hWnd == NULL);
    // An empty text is no reason to create the tooltip window.
    f.edit.SetTipText("");
    EXPECT_TRUE(f.edit.GetTooltip()->m_hWnd == NULL);
    f.edit.SetTipText("Type a name");
    CODTooltip* tip = f.edit.GetTooltip();
    ASSERT_TRUE(tip->m_hWnd != NULL);
    ASSERT_EQ(1, tip->GetToolCount());
    // A changed text reuses the tooltip; the tool is checked after the message below, which is
    // what brings the text up to date.
    f.edit.SetTipText("Up to 16 characters");
    MSG m = {};
    m.hwnd = f.edit.m_hWnd;
    m.message = WM_MOUSEMOVE;
    m.lParam = MAKELPARAM(5, 5);
    // FALSE lets the message go on to its normal dispatch: the tooltip merely looks at it.
    EXPECT_FALSE(f.edit.PreTranslateMessage(&m));
    CODToolInfo info;
    ASSERT_TRUE(tip->GetTool(0, &info));
    EXPECT_EQ(info.hWnd, f.edit.m_hWnd);
    EXPECT_STREQ(info.text, "Up to 16 characters");
    // Kept in a variable, because the tooltip object's own handle can't be relied on once its
    // window is destroyed.
    HWND tipWnd = tip->m_hWnd;
    f.edit.DestroyWindow();
    EXPECT_FALSE(IsWindow(tipWnd));
}

}  // namespace
