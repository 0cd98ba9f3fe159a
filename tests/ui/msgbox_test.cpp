// The framework's message box with its template and captions from the resource library,
// driven from inside its own modal loop: button sets and their results, icons, the default
// button answering Return, Escape, the count-down, the input line and its bound, and a
// picture of a three-button box with Chinese texts.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <map>
#include <string>
#include <vector>

#include "VnLinkOpener.h"
#include "VnMsgBox.h"
#include "tvkit/MsgSeq.h"
#include "ui_win_helpers.h"

using namespace tvkit;
using namespace uitest;

namespace {

// Shows real message boxes and drives them while the showing call is still inside its modal loop.
// A Driver runs a step function meanwhile, which finds the box by its text control, reads it with
// Look() and posts the click or key that ends it; a step returns true to be run again and false
// when it is done. RunBox() covers the case of one action, and tests that need several steps or
// repeated readings build their own Driver. Button ids run on from kButton, so kButton + i is
// button i.
const int kButton = VN_IDC_MSGBOX_BUTTON1;

class MsgBox : public ::testing::Test
{
protected:
    // The library handle is fetched once for the suite, and SetUp stops each test before it shows
    // a box if there is none.
    static void SetUpTestSuite() { s_res = UseResourceLibrary(); }
    void SetUp() override { ASSERT_NE(s_res, (HMODULE)NULL) << "Tessavune_Res.dll"; }
    // An id the library lacks gives an empty string, so a comparison with it needs a separate
    // check that the caption is not empty.
    static std::wstring StringW(UINT id)
    {
        wchar_t buf[256] = {};
        int n = ::LoadStringW(s_res, id, buf, 256);
        return std::wstring(buf, n > 0 ? n : 0);
    }
    static HMODULE s_res;
};
HMODULE MsgBox::s_res = NULL;

// What a box shows, read from its windows.
struct Seen
{
    bool found = false;
    std::vector<int> buttons;             // visible button ids, in order
    std::vector<std::wstring> captions;
    int defId = 0;                        // 0: no default button
    HICON icon = NULL;
    bool iconShown = false;
    bool edit = false, altEdit = false;   // visible input edits
    std::string text;                     // the message static's text
    int textHeight = 0;
    // Starts true and is cleared by the first button whose caption is too large.
    bool captionsFit = true;
};

// Takes a copy of what the box shows, because the windows are gone by the time the test compares.
// The box must be visible when this runs: IsWindowVisible is false for a control whose parent is
// hidden.
Seen Look(HWND box)
{
    Seen s;
    s.found = true;
    HFONT font = (HFONT)::SendMessageA(box, WM_GETFONT, 0, 0);
    HDC dc = ::GetDC(box);
    // A fresh DC holds the system font; without this the caption sizes below would be measured in
    // the wrong one.
    HGDIOBJ old = ::SelectObject(dc, font);
    for (int id = kButton; id < kButton + 3; ++id) {
        HWND b = ::GetDlgItem(box, id);
        if (!::IsWindowVisible(b))
            continue;
        // Hidden buttons were skipped above, so buttons and captions keep the same index.
        s.buttons.push_back(id);
        s.captions.push_back(WindowTextW(b));
        SIZE ext = {};
        ::GetTextExtentPoint32W(dc, s.captions.back().c_str(), int(s.captions.back().size()), &ext);
        RECT rc;
        ::GetClientRect(b, &rc);
        // Six pixels of the width are kept free: in a button 75 wide the caption may take 69.
        if (ext.cx > rc.right - 6 || ext.cy > rc.bottom)
            s.captionsFit = false;
    }
    ::SelectObject(dc, old);
    ::ReleaseDC(box, dc);
    // The high word tells whether there is a default button at all, and only then is the low word
    // its id.
    DWORD def = DWORD(::SendMessageA(box, DM_GETDEFID, 0, 0));
    if (HIWORD(def) == DC_HASDEFID)
        s.defId = LOWORD(def);
    HWND icon = ::GetDlgItem(box, VN_IDC_MSGBOX_ICON);
    s.icon = (HICON)::SendMessageA(icon, STM_GETICON, 0, 0);
    s.iconShown = ::IsWindowVisible(icon) != FALSE;
    s.edit = ::IsWindowVisible(::GetDlgItem(box, VN_IDC_MSGBOX_INPUT)) != FALSE;
    s.altEdit = ::IsWindowVisible(::GetDlgItem(box, VN_IDC_MSGBOX_INPUT_ALT)) != FALSE;
    char text[512] = {};
    HWND st = ::GetDlgItem(box, VN_IDC_MSGBOX_TEXT);
    ::GetWindowTextA(st, text, sizeof text);
    s.text = text;
    RECT rc;
    ::GetClientRect(st, &rc);
    s.textHeight = rc.bottom;
    return s;
}

// Shows a box through show(); once it is up, act(box) runs; returns show's result.
int RunBox(std::function<int()> show, std::function<void(HWND)> act, Seen* seen = NULL)
{
    Seen local;
    Seen* out = seen ? seen : &local;
    // The driver has to exist before show() is called, since show() returns only when the box has
    // ended.
    Driver driver([&]() {
        HWND box = FindThreadDialog(VN_IDC_MSGBOX_TEXT);
        if (!box)
            return true;
        *out = Look(box);
        // Runs after Look(), because the action may end the box.
        act(box);
        return false;
    });
    int result = show();
    EXPECT_FALSE(driver.TimedOut());
    return result;
}

// Posted, not sent: the click waits in the queue until the driver's step has returned, whereas a
// sent one would run the button's handler inside the step.
void Click(HWND box, int id)
{
    ::PostMessageA(::GetDlgItem(box, id), BM_CLICK, 0, 0);
}

// Posted so that the modal loop takes the key from the queue and can treat Return and Escape as
// dialog keys; a sent message would go straight to the button. The key goes to the first button
// whatever the default is, so with MB_DEFBUTTON2 the answer has to come from the box's default
// button.
void Key(HWND box, UINT vk)
{
    HWND target = ::GetDlgItem(box, kButton);
    ::PostMessageA(target, WM_KEYDOWN, vk, 1);
    ::PostMessageA(target, WM_KEYUP, vk, 0xC0000001);
}

TEST_F(MsgBox, EachTypeShowsItsButtonsAndIconAndAnswersWithTheClickedButton)
{
    // texts are string numbers in the resource library, and results holds at the same index what a
    // click on that button must return.
    struct Row { UINT type; std::vector<UINT> texts; std::vector<int> results; LPCTSTR icon; } rows[] = {
        {MB_OK, {29700}, {IDOK}, IDI_EXCLAMATION},
        {MB_OKCANCEL | MB_ICONHAND, {29700, 29706}, {IDOK, IDCANCEL}, IDI_HAND},
        {MB_ABORTRETRYIGNORE | MB_ICONEXCLAMATION, {29701, 29702, 29703}, {IDABORT, IDRETRY, IDIGNORE}, IDI_EXCLAMATION},
        {MB_YESNOCANCEL | MB_ICONINFORMATION, {29704, 29705, 29706}, {IDYES, IDNO, IDCANCEL}, IDI_ASTERISK},
        {MB_YESNO | MB_ICONQUESTION, {29704, 29705}, {IDYES, IDNO}, IDI_QUESTION},
        {MB_RETRYCANCEL, {29702, 29706}, {IDRETRY, IDCANCEL}, IDI_EXCLAMATION},
        {0x06, {29700}, {IDOK}, IDI_EXCLAMATION},  // outside the table: a single OK
        {0x0F | 0x50, {29700}, {IDOK}, IDI_EXCLAMATION},
    };
    for (const Row& r : rows) {
        // A click ends the box, so each button needs a box of its own: 15 for the whole table.
        for (size_t k = 0; k < r.texts.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "type 0x" << std::hex << r.type << ", button " << k);
            Seen seen;
            int result = RunBox([&] { return ShowMsgBox("按钮测试", r.type, 0); },
                                [&](HWND box) { Click(box, kButton + int(k)); }, &seen);
            EXPECT_EQ(result, r.results[k]);
            ASSERT_TRUE(seen.found);
            ASSERT_EQ(seen.buttons.size(), r.texts.size());
            for (size_t i = 0; i < r.texts.size(); ++i) {
                EXPECT_EQ(seen.buttons[i], kButton + int(i));
                EXPECT_EQ(seen.captions[i], StringW(r.texts[i]));
                // Without this a string missing from the library would make both sides above empty
                // and equal.
                EXPECT_FALSE(seen.captions[i].empty());
            }
            EXPECT_TRUE(seen.captionsFit);
            EXPECT_TRUE(seen.iconShown);
            // System icons are shared, so loading one again gives the same handle and comparing
            // handles is enough.
            EXPECT_EQ(seen.icon, ::LoadIcon(NULL, r.icon));
            EXPECT_FALSE(seen.edit || seen.altEdit);
        }
    }
}

TEST_F(MsgBox, DefaultButtonAnswersReturn)
{
    struct Row { UINT type; int defId; int result; } rows[] = {
        {MB_OK, kButton, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, kButton + 1, IDCANCEL},
        {MB_OKCANCEL | MB_DEFBUTTON3, kButton, IDOK},  // no third button: the first stays
        {MB_OK | MB_DEFBUTTON2, kButton, IDOK},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, kButton + 2, IDIGNORE},
        {MB_YESNO | MB_ICONQUESTION, kButton, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, kButton + 1, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON4, 0, IDYES},  // no default: the first has the focus
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "type 0x" << std::hex << r.type);
        Seen seen;
        int result = RunBox([&] { return ShowMsgBox("回车测试", r.type, 0); },
                            [&](HWND box) { Key(box, VK_RETURN); }, &seen);
        EXPECT_EQ(result, r.result);
        // The row with defId 0 is judged by its result alone.
        if (r.defId) {
            EXPECT_EQ(seen.defId, r.defId);
        }
    }
}

TEST_F(MsgBox, EscapeGivesCancelWhateverTheButtons)
{
    // MB_OK, MB_YESNO and MB_ABORTRETRYIGNORE have no Cancel button, and Escape must still give
    // IDCANCEL.
    for (UINT type : {UINT(MB_OK), UINT(MB_YESNO), UINT(MB_ABORTRETRYIGNORE), UINT(MB_OKCANCEL | MB_DEFBUTTON2)}) {
        SCOPED_TRACE(type);
        int result = RunBox([&] { return ShowMsgBox("退出测试", type, 0); },
                            [&](HWND box) { Key(box, VK_ESCAPE); });
        EXPECT_EQ(result, IDCANCEL);
    }
}

TEST_F(MsgBox, CountdownShowsTheSecondsLeftAndEndsWithTheDefaultResult)
{
    // shown lists the texts in order; 0 is not among them, as the box ends when the last second is
    // over.
    struct Row { UINT type; int seconds; std::vector<std::string> shown; int result; } rows[] = {
        {MB_OKCANCEL | MB_DEFBUTTON2, 3, {"3", "2", "1"}, IDCANCEL},
        {MB_YESNO, 2, {"2", "1"}, IDYES},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.seconds);
        std::vector<std::string> shown;
        // RunBox() would stop after the first look, while this step keeps reading the count-down
        // until the box is gone.
        Driver driver([&]() {
            HWND box = FindThreadDialog(VN_IDC_MSGBOX_TEXT);
            HWND cd = box ? ::GetDlgItem(box, VN_IDC_MSGBOX_COUNTDOWN) : NULL;
            if (cd && ::IsWindowVisible(cd)) {
                char t[16] = {};
                ::GetWindowTextA(cd, t, sizeof t);
                // Repeated readings of one number count once, so the list does not depend on how
                // often the step runs.
                if (shown.empty() || shown.back() != t)
                    shown.push_back(t);
            }
            return true;  // until the box ends by itself
        }, 20, 20000);
        DWORD start = ::GetTickCount();
        int result = ShowMsgBox("倒计时测试", r.type, r.seconds);
        // Unsigned subtraction stays right even if the tick count wraps between the two readings.
        DWORD elapsed = ::GetTickCount() - start;
        EXPECT_EQ(result, r.result);
        EXPECT_EQ(shown, r.shown);
        // For 3 seconds the accepted range is 2700 to 5999 milliseconds.
        EXPECT_GE(elapsed, DWORD(r.seconds * 1000 - 300));
        EXPECT_LT(elapsed, DWORD(r.seconds * 1000 + 3000));
    }
}

TEST_F(MsgBox, ButtonStopsTheCountdown)
{
    int result = RunBox([&] { return ShowMsgBox("倒计时测试", MB_YESNO, 1); },
                        [&](HWND box) { Click(box, kButton + 1); });
    // The count-down would have ended with the default, IDYES, so IDNO can only come from the
    // click.
    EXPECT_EQ(result, IDNO);
}

TEST_F(MsgBox, InputLineReturnsItsTextBoundedByTheEdit)
{
    // The lambda in the table refers to this string, so it has to outlive the rows.
    const std::string tooLong(VN_MSGBOX_INPUT_MAX + 45, 'a');
    struct Row {
        const char* what;
        UINT type;
        std::function<void(HWND)> type_in;  // types into the shown edit
        int button;                         // clicked; -1: Escape
        int result;
        const char* input;                  // null: no text returned
        bool alt;
    } rows[] = {
        {"typed", MB_OKCANCEL, [](HWND e) { for (wchar_t c : Wide("名字ab")) ::SendMessageW(e, WM_CHAR, c, 1); },
         0, IDOK, "名字ab", false},
        {"alternate edit", MB_OKCANCEL | VN_MSGBOX_ALT_INPUT,
         [](HWND e) { ::PostMessageA(e, WM_CHAR, 'x', 1); ::PostMessageA(e, WM_CHAR, 'y', 1); }, 0, IDOK, "xy", true},
        {"cut at the edit's bound", MB_OK,
         [&](HWND e) { ::SendMessageA(e, EM_REPLACESEL, TRUE, (LPARAM)tooLong.c_str()); }, 0, IDOK,
         NULL, false},
        {"second button", MB_YESNO, [](HWND e) { ::PostMessageA(e, WM_CHAR, 'n', 1); }, 1, IDNO, "n", false},
        {"both empty", MB_OKCANCEL, [](HWND) {}, 0, IDOK, NULL, false},
        {"escape", MB_OKCANCEL, [](HWND e) { ::PostMessageA(e, WM_CHAR, 'z', 1); }, -1, IDCANCEL, NULL, false},
    };
    const std::string bounded(VN_MSGBOX_INPUT_MAX, 'a');
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A marker that is not null: rows without a text expect the call to overwrite it with
        // NULL, which a variable already null could not show.
        char* input = (char*)"untouched";
        Seen seen;
        // Counts only the runs that found the box: run 0 looks and types, run 1 clicks or presses
        // Escape. Doing both in one run would post the click behind characters not yet handled.
        int step = 0;
        Driver driver([&]() {
            HWND box = FindThreadDialog(VN_IDC_MSGBOX_TEXT);
            if (!box)
                return true;
            HWND edit = ::GetDlgItem(box, r.alt ? VN_IDC_MSGBOX_INPUT_ALT : VN_IDC_MSGBOX_INPUT);
            if (step++ == 0) {
                seen = Look(box);
                r.type_in(edit);
                return true;  // let the typing arrive first
            }
            if (r.button >= 0)
                Click(box, kButton + r.button);
            else
                Key(box, VK_ESCAPE);
            return false;
        });
        int result = ShowMsgBoxEx("请输入名字：", r.type, 0, &input);
        EXPECT_FALSE(driver.TimedOut());
        EXPECT_EQ(result, r.result);
        // Just one of the two edits may be visible, the one the type asked for.
        EXPECT_EQ(seen.edit, !r.alt);
        EXPECT_EQ(seen.altEdit, r.alt);
        // This row has a null input in the table because its text depends on the bound, so it must
        // be tested before r.input, or NULL would be expected.
        if (std::string(r.what) == "cut at the edit's bound") {
            ASSERT_NE(input, (char*)NULL);
            EXPECT_EQ(std::string(input), bounded);
        } else if (r.input) {
            ASSERT_NE(input, (char*)NULL);
            EXPECT_STREQ(input, r.input);
        } else {
            // Reached for OK with nothing typed and for Escape after a typed z: both give NULL,
            // not an empty string.
            EXPECT_EQ(input, (char*)NULL);
        }
        // The returned text belongs to the caller; free accepts the NULL of the other rows.
        free(input);
    }
}

TEST_F(MsgBox, AnInputLineHasTheFocusAndReturnStillAnswersWithTheDefaultButton)
{
    HWND focused = NULL, edit = NULL;
    char* input = NULL;
    int step = 0;
    Driver driver([&]() {
        HWND box = FindThreadDialog(VN_IDC_MSGBOX_TEXT);
        if (!box)
            return true;
        // Another program's window may have taken the foreground, and the focus with it: the
        // box is activated again and the focus read in the same step, before this thread
        // handles another deactivation.
        if (step == 0 && ::GetForegroundWindow() != box)
            ::SetForegroundWindow(box);
        // Still not in front: step stays 0, so the next run tries the activation again before
        // reading the focus.
        if (step == 0 && ::GetForegroundWindow() != box)
            return true;
        if (step++ == 0) {
            // The keys go to the window that has the focus, not to the edit by id, so they land
            // where a user's typing would.
            focused = ::GetFocus();
            edit = ::GetDlgItem(box, VN_IDC_MSGBOX_INPUT);
            ::PostMessageA(focused, WM_CHAR, 'k', 1);
            ::PostMessageA(focused, WM_KEYDOWN, VK_RETURN, 1);
            return true;
        }
        return ::IsWindow(box) != FALSE;
    });
    int result = ShowMsgBoxEx("请输入名字：", MB_OKCANCEL | MB_DEFBUTTON2, 0, &input);
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_EQ(focused, edit);
    // The second button is the default, so Return pressed in the edit gives IDCANCEL; IDOK would
    // mean the first button had answered.
    EXPECT_EQ(result, IDCANCEL);
    free(input);
}

std::vector<std::string> g_opened;

BOOL RecordOpen(LPCSTR url)
{
    g_opened.push_back(url);
    return TRUE;
}

TEST_F(MsgBox, MessageIsAHyperLinkWholeOnOneLineAndItsLinkOpens)
{
    VnShellOpenFn old = VnSetShellOpen(RecordOpen);
    g_opened.clear();
    // Stays -1 if the static is no CVnHyperLink or has no links when the action looks.
    int links = -1;
    RECT link = {}, client = {};
    int result = RunBox([&] { return ShowMsgBox("详情请看 <a href=\"http://a.cn/news\">公告</a>，或者 www.b.cn 谢谢", MB_OKCANCEL, 0); },
                        [&](HWND box) {
        // The links get their rectangles when the control paints, so painting is forced before
        // they are read.
        HWND st = ::GetDlgItem(box, VN_IDC_MSGBOX_TEXT);
        ::UpdateWindow(st);
        // Looks only among the objects already bound to a window and creates no temporary one, so
        // the cast succeeds only if the box attached a CVnHyperLink to its static.
        CVnHyperLink* text = dynamic_cast<CVnHyperLink*>(CWnd::FromHandlePermanent(st));
        if (text && text->GetLinkCount() > 0) {
            links = text->GetLinkCount();
            link = text->GetLink(1)->rc;
            ::GetClientRect(st, &client);
            // The hit test takes screen coordinates and the mouse messages take client ones, hence
            // two points. The hit test must come first, since a click opens nothing unless the
            // control is hovering; the last move leaves the link and lets the mouse go before OK
            // is clicked.
            POINT p = {(link.left + link.right) / 2, (link.top + link.bottom) / 2};
            POINT s = p;
            ::ClientToScreen(st, &s);
            ::SendMessageA(st, WM_NCHITTEST, 0, MAKELPARAM(s.x, s.y));
            ::SendMessageA(st, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
            ::SendMessageA(st, WM_MOUSEMOVE, 0, MAKELPARAM(0, client.bottom - 1));
        }
        Click(box, kButton);
    });
    // Put back before the checks, because a failing ASSERT leaves the test at once.
    VnSetShellOpen(old);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(links, 2);
    // The box sized its text to the line: the last link is still on the first line, inside.
    EXPECT_EQ(link.top, 0);
    EXPECT_LE(link.right, client.right);
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0], "http://www.b.cn");
}

// The application object, so that the boxes find a main window when a test gives one.
CWinApp g_app("test_ui_windows");

TEST_F(MsgBox, InputBoxFirstCancelsTheModesOfTheMainWindowsChildren)
{
    TestParent topWindow(0, 0, 200, 100);
    HWND top = topWindow.hwnd();
    HWND child1 = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, top, NULL,
                                    NULL, NULL);
    HWND inner = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, child1,
                                   NULL, NULL, NULL);
    ASSERT_TRUE(top && child1 && inner);
    // Only borrows the window, which topWindow owns. It has to be detached before the test ends,
    // or the CWnd destructor would destroy the window itself.
    CWnd main;
    main.Attach(top);
    g_app.m_pMainWnd = &main;
    MsgRecorder rec;
    rec.WatchParent(top);
    rec.WatchControl(child1);
    rec.WatchControl(inner);

    // (The main window itself hears WM_CANCELMODE from the system when the box disables it.)
    RunBox([&] { return ShowMsgBox("普通的框", MB_OK, 0); }, [](HWND b) { Click(b, kButton); });
    // A box without an input line must leave the modes of both children alone.
    EXPECT_EQ(rec.Count(WM_CANCELMODE, child1) + rec.Count(WM_CANCELMODE, inner), 0u);
    // Empties the record so that the counts below belong to the second box only.
    rec.Clear();
    int result = RunBox([&] { return ShowMsgBoxEx("输入框", MB_OK, 0, NULL); },
                        [](HWND b) { Click(b, kButton); });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(rec.Count(WM_CANCELMODE, child1), 1u);
    // inner is a child of child1, so the message has to reach deeper levels than the direct
    // children.
    EXPECT_EQ(rec.Count(WM_CANCELMODE, inner), 1u);

    g_app.m_pMainWnd = NULL;
    main.Detach();
}

TEST_F(MsgBox, TextsAreShownAsTheyStand)
{
    // Line feed and backslash-n both make two lines of the same height.
    Seen lf, bs, one, fmt, id, missing;
    RunBox([&] { return ShowMsgBox("第一行\n第二行", MB_OK, 0); }, [](HWND b) { Click(b, kButton); }, &lf);
    // The source escape yields two characters, a backslash and an n, not a line feed.
    RunBox([&] { return ShowMsgBox("第一行\\n第二行", MB_OK, 0); }, [](HWND b) { Click(b, kButton); }, &bs);
    RunBox([&] { return ShowMsgBox("第一行", MB_OK, 0); }, [](HWND b) { Click(b, kButton); }, &one);
    EXPECT_EQ(lf.textHeight, bs.textHeight);
    // Equal heights alone would also pass if both texts stood on one line.
    EXPECT_GT(lf.textHeight, one.textHeight);
    // Format directives are text, never a format.
    RunBox([&] { return ShowMsgBox("%s%n%x", MB_OK, 0); }, [](HWND b) { Click(b, kButton); }, &fmt);
    EXPECT_EQ(fmt.text, "%s%n%x");
    // By string number; a number the library lacks gives an empty text.
    int r = RunBox([&] { return ShowMsgBoxId(29910, MB_YESNO, 0); }, [](HWND b) { Click(b, kButton + 1); }, &id);
    EXPECT_EQ(r, IDNO);
    char expected[256] = {};
    ::LoadStringA(s_res, 29910, expected, sizeof expected);
    EXPECT_EQ(id.text, expected);
    // Otherwise a string missing from the library would match an empty box text.
    EXPECT_FALSE(id.text.empty());
    r = RunBox([&] { return ShowMsgBoxId(29999, MB_OK, 0); }, [](HWND b) { Click(b, kButton); }, &missing);
    // Even with no text the box appears and waits for its button.
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(missing.text, "");
}

TEST_F(MsgBox, PictureOfThreeButtonsAndAnIconShowsChineseTexts)
{
    const char* text = "与服务器的连接已断开，是否重试？";
    Seen seen;
    Picture pic;
    RECT textRc = {}, buttonRc = {};
    // Stays -1 if the action never runs, so the check for 0 cannot pass by accident.
    int missingGlyphs = -1;
    int result = RunBox([&] { return ShowMsgBox(text, MB_YESNOCANCEL | MB_ICONQUESTION, 0); },
                        [&](HWND box) {
        ::RedrawWindow(box, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        pic = WindowPixels(box);
        // The picture starts at the window's corner while GetWindowRect gives screen coordinates,
        // so both rectangles are shifted by win before they index pixels.
        RECT win;
        ::GetWindowRect(box, &win);
        ::GetWindowRect(::GetDlgItem(box, VN_IDC_MSGBOX_TEXT), &textRc);
        ::GetWindowRect(::GetDlgItem(box, kButton), &buttonRc);
        ::OffsetRect(&textRc, -win.left, -win.top);
        ::OffsetRect(&buttonRc, -win.left, -win.top);
        // Every character of the message and the captions exists in the dialog's font.
        HDC dc = ::GetDC(box);
        HGDIOBJ old = ::SelectObject(dc, (HFONT)::SendMessageA(box, WM_GETFONT, 0, 0));
        std::wstring all = Wide(text);
        for (int id = kButton; id < kButton + 3; ++id)
            all += WindowTextW(::GetDlgItem(box, id));
        std::vector<WORD> glyphs(all.size());
        missingGlyphs = 0;
        ::GetGlyphIndicesW(dc, all.c_str(), int(all.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
        // With the flag above, a character the font lacks is marked 0xFFFF instead of getting the
        // font's default glyph.
        for (WORD g : glyphs)
            missingGlyphs += g == 0xFFFF;
        ::SelectObject(dc, old);
        ::ReleaseDC(box, dc);
        Click(box, kButton + 2);
    }, &seen);
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(seen.buttons.size(), 3u);
    // Fixed texts pin the wording of the library's strings, which a comparison through StringW()
    // would not.
    EXPECT_EQ(seen.captions[0], Wide("是"));
    EXPECT_EQ(seen.captions[1], Wide("否"));
    EXPECT_EQ(seen.captions[2], Wide("取消"));
    EXPECT_TRUE(seen.iconShown);
    EXPECT_EQ(seen.icon, ::LoadIcon(NULL, IDI_QUESTION));
    EXPECT_EQ(seen.text, text);
    EXPECT_EQ(missingGlyphs, 0);
    ASSERT_GT(pic.width, 0);
    EXPECT_TRUE(SavePicture(pic, "msgbox_three_buttons.bmp"));
    // The message and the captions were drawn: dark pixels inside their rectangles.
    auto dark = [&](const RECT& rc) {
        int n = 0;
        // Clipped to the picture, so that no pixel outside it is read.
        for (int y = std::max(0L, rc.top); y < std::min(LONG(pic.height), rc.bottom); ++y)
            for (int x = std::max(0L, rc.left); x < std::min(LONG(pic.width), rc.right); ++x) {
                DWORD p = pic.At(x, y);
                // The comparison adds 1 for each pixel whose three colour parts sum to less than
                // 200 of a possible 765.
                n += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 200;
            }
        return n;
    };
    EXPECT_GT(dark(textRc), 100) << "message text not drawn";
    EXPECT_GT(dark(buttonRc), 10) << "caption not drawn";
}

}  // namespace
