// The themed message box under Wine with the default theme: the button sets with their
// captions and results (the theme's lists too), the default button, the icon by the type, the
// count-down and its caption, Escape, the layout, a template missing a control and a theme
// without a template. odmsgbox.bmp is the picture of a themed box as it shows on the screen.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <algorithm>
#include <functional>
#include <vector>
#include <string.h>

#include "../classlib_wnd/afx_test_app.h"
#include "ODMsgDlg.h"
#include "ODMsgDlgDefaults.h"
#include "ODStaticDefaults.h"
#include "ODTheme.h"
#include "controls_util.h"
#include "tvkit/MsgSeq.h"

using namespace tvkit;

namespace {

using Box = RecordedWnd<CODMsgDlg>;

// Runs the box modally; act runs once, from a thread timer inside the box's own loop, as soon
// as the box shows. A box still up five seconds later is ended with -99.
struct Run
{
    static Run* current;
    CODMsgDlg* box = NULL;
    std::function<void(CODMsgDlg&)> act;
    bool acted = false;
    int ticks = 0;

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        Run* r = current;
        if (r == NULL || r->box->m_hWnd == NULL || !::IsWindowVisible(r->box->m_hWnd))
            return;
        if (!r->acted) {
            r->acted = true;
            r->act(*r->box);
        } else if (++r->ticks == 100) {
            r->box->EndDialog(-99);
        }
    }
};
Run* Run::current = NULL;

INT_PTR RunBox(CODMsgDlg& box, std::function<void(CODMsgDlg&)> act)
{
    Run run;
    run.box = &box;
    run.act = act;
    Run::current = &run;
    UINT_PTR timer = SetTimer(NULL, 0, 30, &Run::Tick);
    INT_PTR result = box.DoModal();
    KillTimer(NULL, timer);
    Run::current = NULL;
    EXPECT_TRUE(run.acted) << "the box never showed";
    return result;
}

// Sets the class defaults for one test and puts the theme's back.
struct MsgDefaults
{
    ODMsgDlgDefaults saved = g_odMsgDlgDefaults;
    ~MsgDefaults() { g_odMsgDlgDefaults = saved; }
};

CString WindowText(HWND h)
{
    char text[256] = "";
    GetWindowTextA(h, text, sizeof text);
    return text;
}

void Ignored(MsgRecorder& rec)
{
    for (UINT m : {WM_DRAWITEM, WM_CTLCOLORBTN, WM_CTLCOLORSTATIC, WM_PAINT, WM_ERASEBKGND, WM_NCPAINT, WM_SETFOCUS,
                   WM_KILLFOCUS, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SETCURSOR, WM_MOUSEACTIVATE,
                   WM_CAPTURECHANGED, WM_PALETTEISCHANGING, WM_GETMINMAXINFO, WM_IME_SETCONTEXT, WM_IME_NOTIFY,
                   WM_NCHITTEST, WM_MOUSEMOVE, WM_NCMOUSEMOVE, WM_MOUSELEAVE, WM_CHANGEUISTATE, WM_UPDATEUISTATE,
                   WM_GETDLGCODE, WM_CTLCOLORDLG, WM_ENTERIDLE})
        rec.Ignore(m);
    rec.IgnoreActivation();
}

class MsgBox : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(1, ODInit("odctrls\\Tessavune_skn.ini", ODTHEME_INI)); }
};

TEST_F(MsgBox, ButtonSetsTakeTheirCaptionsAndResultsByTheTypeAndTheThemesLists)
{
    struct Row
    {
        UINT type;
        const char* list;  // the theme's list for the set; NULL: the theme's own (empty)
        int count;
        const char* captions[4];
        int results[4];
    };
    static const Row rows[] = {
        {MB_OK, NULL, 1, {"确定"}, {1, 1, 2, 3}},
        {MB_OKCANCEL, NULL, 2, {"确定", "取消"}, {1, 2, 2, 3}},
        {MB_ABORTRETRYIGNORE, NULL, 3, {"放弃", "重试", "忽略"}, {3, 4, 5, 3}},
        {MB_YESNOCANCEL, NULL, 3, {"是", "否", "取消"}, {6, 7, 2, 3}},
        {MB_YESNO, NULL, 2, {"是", "否"}, {6, 7, 2, 3}},
        {MB_RETRYCANCEL, NULL, 2, {"重试", "取消"}, {4, 2, 2, 3}},
        {6, NULL, 1, {"确定"}, {1, 1, 2, 3}},
        {15 | MB_ICONSTOP, NULL, 1, {"确定"}, {1, 1, 2, 3}},
        // Three captions for a two-button set: three buttons, the third keeps its index 2.
        {MB_OKCANCEL, " Go , Stop,More ", 3, {"Go", "Stop", "More"}, {1, 2, 2, 3}},
        {MB_OK, "A,B,C,D", 4, {"A", "B", "C", "D"}, {1, 1, 2, 3}},
        {MB_YESNOCANCEL, "Fine", 1, {"Fine", "否", "取消"}, {6, 7, 2, 3}},
        // Five or more keep the set's own number and caption it with the first parts.
        {MB_YESNO, "1,2,3,4,5", 2, {"1", "2", "3", "4"}, {6, 7, 2, 3}},
        // A part is cut to 15 bytes, never inside a double-byte character, then trimmed.
        {MB_OK, "0123456789abcdefgh", 1, {"0123456789abcde"}, {1, 1, 2, 3}},
        {MB_OK, "12345678901234确定", 1, {"12345678901234"}, {1, 1, 2, 3}},
        {MB_OK, "  确定确定确定确定确定", 1, {"确定确定确定"}, {1, 1, 2, 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "type " << row.type << " list " << (row.list ? row.list : "(none)"));
        MsgDefaults defaults;
        if (row.list) {
            char* lists[] = {g_odMsgDlgDefaults.TextOk,        g_odMsgDlgDefaults.TextOkCancel,
                             g_odMsgDlgDefaults.TextAbortRetryIgnore, g_odMsgDlgDefaults.TextYesNoCancel,
                             g_odMsgDlgDefaults.TextYesNo,     g_odMsgDlgDefaults.TextRetryCancel};
            strcpy(lists[(row.type & 15) < 6 ? row.type & 15 : 0], row.list);
        }
        CODMsgDlg box("text", "caption", row.type, 0, FALSE, NULL);
        EXPECT_EQ(box.GetButtonCount(), row.count);
        for (int i = 0; i < 4; i++) {
            SCOPED_TRACE(i);
            EXPECT_EQ(box.GetResult(i), row.results[i]);
            if (row.captions[i]) {
                EXPECT_STREQ(box.GetCaption(i), row.captions[i]);
            }
        }
    }
}

// A click on each shown button ends the box with that button's result; the hidden ones are
// disabled too; the caption of a box without a count-down is the caption as given.
TEST_F(MsgBox, AClickOnAShownButtonEndsTheBoxWithItsResult)
{
    struct Row
    {
        UINT type;
        int button;
        int result;
    };
    static const Row rows[] = {
        {MB_OK, 0, IDOK},          {MB_OKCANCEL, 1, IDCANCEL}, {MB_ABORTRETRYIGNORE, 0, IDABORT},
        {MB_ABORTRETRYIGNORE, 2, IDIGNORE}, {MB_YESNOCANCEL, 1, IDNO}, {MB_YESNO, 0, IDYES},
        {MB_YESNO, 1, IDNO},       {MB_RETRYCANCEL, 0, IDRETRY},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "type " << row.type << " button " << row.button);
        Box box("Click a button", "Tessavune", row.type, 0, FALSE, NULL);
        INT_PTR result = RunBox(box, [&](CODMsgDlg& b) {
            EXPECT_EQ(WindowText(b.m_hWnd), "Tessavune");
            for (int i = 0; i < ODMSGDLG_BUTTONS; i++) {
                SCOPED_TRACE(i);
                HWND h = b.GetButton(i)->m_hWnd;
                EXPECT_EQ(IsWindowVisible(h) != FALSE, i < b.GetButtonCount());
                EXPECT_EQ(IsWindowEnabled(h) != FALSE, i < b.GetButtonCount());
                if (i < b.GetButtonCount()) {
                    EXPECT_EQ(WindowText(h), b.GetCaption(i));
                }
            }
            MsgRecorder rec;
            Ignored(rec);
            rec.WatchParent(b.m_hWnd);
            HWND button = b.GetButton(row.button)->m_hWnd;
            SendMessageA(button, BM_CLICK, 0, 0);
            EXPECT_SEQUENCE(rec, {{WM_COMMAND, sent | parent | wparam | lparam,
                                   MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), (LPARAM)button}});
        });
        EXPECT_EQ(result, row.result);
        EXPECT_TRUE(box.m_hWnd == NULL);
    }
}

TEST_F(MsgBox, TheDefaultButtonTakesTheFocus)
{
    struct Row
    {
        UINT type;
        int focused;
    };
    static const Row rows[] = {
        {MB_OKCANCEL, 0}, {MB_OKCANCEL | MB_DEFBUTTON2, 1}, {MB_YESNOCANCEL | MB_DEFBUTTON3, 2},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, 1},
        // A default button that is not shown gives the first one the focus.
        {MB_OKCANCEL | MB_DEFBUTTON3, 0}, {MB_OK | MB_DEFBUTTON4, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "type " << std::hex << row.type);
        Box box("Which one?", "Tessavune", row.type, 0, FALSE, NULL);
        HWND focus = NULL, want = NULL;
        RunBox(box, [&](CODMsgDlg& b) {
            // Another program's window may have taken the foreground: the dialog gets it back
            // and with it the focus it kept.
            for (int tries = 0; tries < 20 && !IsChild(b.m_hWnd, GetFocus()); tries++) {
                SetForegroundWindow(b.m_hWnd);
                odctl::Pump(20);
            }
            focus = GetFocus();
            want = b.GetButton(row.focused)->m_hWnd;
            b.EndDialog(IDOK);
        });
        EXPECT_EQ(focus, want);
    }
}

// Escape never reaches the dialog as IDCANCEL's command: with the theme's second button on
// id 2 that command would be the button's (7 for MB_YESNO), but Escape gives 2 in every set.
TEST_F(MsgBox, EscapeEndsEverySetWithTwo)
{
    ASSERT_EQ(g_odMsgDlgDefaults.Btn2ID, IDCANCEL);
    for (UINT type : {MB_OK, MB_OKCANCEL, MB_ABORTRETRYIGNORE, MB_YESNOCANCEL, MB_YESNO, MB_RETRYCANCEL}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        Box box("Escape", "Tessavune", type, 0, FALSE, NULL);
        MsgRecorder rec;
        Ignored(rec);
        HWND button = NULL, dialog = NULL;
        INT_PTR result = RunBox(box, [&](CODMsgDlg& b) {
            dialog = b.m_hWnd;
            button = b.GetButton(0)->m_hWnd;
            rec.WatchParent(dialog);
            rec.WatchControl(button);
            PostMessageA(button, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(rec.Count(WM_COMMAND, dialog), 0u);
        EXPECT_EQ(rec.Count(WM_KEYDOWN, button), 0u);
    }
}

// The icon by the bits 0xF0: each row gives only the expected key an image, so the icon
// shows only when the box took that key.
TEST_F(MsgBox, TheIconComesFromTheKeyOfTheTypesIconBits)
{
    struct Row
    {
        UINT type;
        int key;  // 0 warning, 1 information, 2 question, 3 stop
    };
    static const Row rows[] = {
        {MB_OK, 0}, {MB_ICONEXCLAMATION, 0}, {MB_ICONINFORMATION, 1}, {MB_ICONQUESTION, 2},
        {MB_ICONSTOP, 3}, {0x50, 0}, {0x70, 0},
    };
    for (const Row& row : rows) {
        for (bool onlyThat : {true, false}) {
            SCOPED_TRACE(testing::Message() << "type " << std::hex << row.type << (onlyThat ? " only that key" : " all but"));
            MsgDefaults defaults;
            char* keys[] = {g_odMsgDlgDefaults.IconWarning, g_odMsgDlgDefaults.IconInformation,
                            g_odMsgDlgDefaults.IconQuestion, g_odMsgDlgDefaults.IconStop};
            char image[ODIMAGE_DESC_SIZE];
            strcpy(image, g_odMsgDlgDefaults.IconWarning);
            for (int k = 0; k < 4; k++)
                strcpy(keys[k], (k == row.key) == onlyThat ? image : "");
            Box box("Icon", "Tessavune", row.type, 0, FALSE, NULL);
            bool shown = false;
            RunBox(box, [&](CODMsgDlg& b) {
                shown = !b.GetIcon()->GetBkImage()->IsEmpty();
                b.EndDialog(IDOK);
            });
            EXPECT_EQ(shown, onlyThat);
        }
    }
}

// The icon static's picture is the icon's only: under a theme whose statics show an image, a
// box whose icon key is empty shows none, and one with an icon shows the icon.
TEST_F(MsgBox, ABoxWithoutAnIconShowsNoPictureOfTheStaticsTheme)
{
    const ODStaticDefaults savedStatic = g_odStaticDefaults;
    g_odStaticDefaults.BkMode = 1;
    strcpy(g_odStaticDefaults.BkImg, "0,203,16711935");
    for (bool icon : {false, true}) {
        SCOPED_TRACE(icon ? "with an icon" : "without an icon");
        MsgDefaults defaults;
        char image[ODIMAGE_DESC_SIZE];
        strcpy(image, g_odMsgDlgDefaults.IconInformation);
        for (char* key : {g_odMsgDlgDefaults.IconWarning, g_odMsgDlgDefaults.IconInformation,
                          g_odMsgDlgDefaults.IconQuestion, g_odMsgDlgDefaults.IconStop})
            strcpy(key, icon ? image : "");
        Box box("No icon here", "Tessavune", MB_OK | MB_ICONINFORMATION, 0, FALSE, NULL);
        SIZE shown = {-1, -1};
        RunBox(box, [&](CODMsgDlg& b) {
            CODImage* bk = b.GetIcon()->GetBkImage();
            if (!bk->IsEmpty())
                shown = bk->GetFrameSize();
            else
                shown.cx = shown.cy = 0;
            if (!icon) {
                odctl::Pump(200);
                b.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                odctl::Pump(100);
                SavePicture(WindowPixels(b.m_hWnd), "odmsgbox-no-icon.bmp");
            }
            b.EndDialog(IDOK);
        });
        if (icon) {
            EXPECT_GT(shown.cx, 16);  // the information icon, not the 16-pixel picture of the statics
        } else {
            EXPECT_EQ(shown.cx, 0);
            EXPECT_EQ(shown.cy, 0);
        }
    }
    g_odStaticDefaults = savedStatic;
}

// The caption counts down once a tick ("%d " and the caption, which is an argument and never
// the format), and the box ends with -1 after the fifth tick.
TEST_F(MsgBox, TheCountDownShowsTheSecondsLeftAndEndsWithMinusOne)
{
    Box box("Five seconds", "50%s %d", MB_YESNO, 5, FALSE, NULL);
    std::vector<CString> captions;
    bool endedEarly = false;
    INT_PTR result = RunBox(box, [&](CODMsgDlg& b) {
        // The box's own timer is replaced by ticks of the test's.
        b.KillTimer(ODMSGDLG_TIMER);
        captions.push_back(WindowText(b.m_hWnd));
        for (int i = 0; i < 4; i++) {
            b.SendMessage(WM_TIMER, ODMSGDLG_TIMER);
            captions.push_back(WindowText(b.m_hWnd));
        }
        endedEarly = b.GetSecondsLeft() != 1;
        b.SendMessage(WM_TIMER, ODMSGDLG_TIMER);
    });
    EXPECT_FALSE(endedEarly);
    EXPECT_EQ(result, -1);
    const char* want[] = {"5 50%s %d", "4 50%s %d", "3 50%s %d", "2 50%s %d", "1 50%s %d"};
    ASSERT_EQ(captions.size(), 5u);
    for (int i = 0; i < 5; i++)
        EXPECT_STREQ(captions[i], want[i]);
}

// A moving caption goes on moving through the count-down: every tick puts a new text into the
// caption's text mover, which keeps its row's speed and place.
TEST_F(MsgBox, AMovingCaptionKeepsMovingThroughTheCountDown)
{
    Box box("Moving", "Tessavune", MB_OK, 5, TRUE, NULL);
    std::vector<float> moved, speeds;
    std::vector<bool> running;
    std::vector<CString> captions;
    RunBox(box, [&](CODMsgDlg& b) {
        b.KillTimer(ODMSGDLG_TIMER);
        CODTxtMov* mover = b.GetText();
        for (int tick = 0; tick < 4; tick++) {
            float before = mover->GetRowOffset(0);
            for (int step = 0; step < 3; step++)
                b.SendMessage(WM_TIMER, ODDIALOG_TIMER_CAPTION);
            moved.push_back(mover->GetRowOffset(0) - before);
            ODTxtMovRow row = {};
            mover->GetRowInfo(0, &row);
            speeds.push_back(row.speed);
            running.push_back(mover->IsRunning() != FALSE);
            b.SendMessage(WM_TIMER, ODMSGDLG_TIMER);
            captions.push_back(WindowText(b.m_hWnd));
        }
        b.EndDialog(IDOK);
    });
    const char* want[] = {"4 Tessavune", "3 Tessavune", "2 Tessavune", "1 Tessavune"};
    ASSERT_EQ(moved.size(), 4u);
    for (int tick = 0; tick < 4; tick++) {
        SCOPED_TRACE(tick);
        EXPECT_FLOAT_EQ(moved[tick], -3.0f);
        EXPECT_FLOAT_EQ(speeds[tick], -1.0f);
        EXPECT_TRUE(running[tick]);
        EXPECT_STREQ(captions[tick], want[tick]);
    }
}

TEST_F(MsgBox, TheBoxsOwnTimerEndsAOneSecondCountDown)
{
    Box box("One second", "Tessavune", MB_OK, 1, FALSE, NULL);
    CString caption;
    EXPECT_EQ(RunBox(box, [&](CODMsgDlg& b) { caption = WindowText(b.m_hWnd); }), -1);
    EXPECT_STREQ(caption, "1 Tessavune");
}

// Icon at (10, 10), the text 10 pixels to its right, the button row 10 pixels below the
// taller of the two, its last button ending at (total + width) / 2; the client area fits.
TEST_F(MsgBox, TheBoxLaysOutIconTextAndButtons)
{
    Box box("一行中文提示\r\nA second, much longer line of the message", "Tessavune",
            MB_YESNOCANCEL | MB_ICONQUESTION, 0, FALSE, NULL);
    RunBox(box, [&](CODMsgDlg& b) {
        auto at = [&](CWnd* w) {
            RECT r;
            w->GetWindowRect(&r);
            b.ScreenToClient(&r);
            return r;
        };
        RECT icon = at(b.GetIcon()), text = at(b.GetTextStatic()), client;
        b.GetClientRect(&client);
        EXPECT_EQ(icon.left, 10);
        EXPECT_EQ(icon.top, 10);
        ASSERT_FALSE(b.GetIcon()->GetBkImage()->IsEmpty());
        SIZE image = b.GetIcon()->GetBkImage()->GetFrameSize();
        EXPECT_EQ(icon.right - icon.left, image.cx);
        EXPECT_EQ(icon.bottom - icon.top, image.cy);
        EXPECT_EQ(text.left, icon.right + 10);
        int upper = std::max(icon.bottom, text.bottom);
        int total = 0, tallest = 0;
        RECT buttons[3];
        for (int i = 0; i < 3; i++) {
            buttons[i] = at(b.GetButton(i));
            total += buttons[i].right - buttons[i].left + 10;
            tallest = std::max(tallest, (int)(buttons[i].bottom - buttons[i].top));
            EXPECT_EQ(buttons[i].top, upper + 10) << i;
            if (i > 0) {
                EXPECT_EQ(buttons[i - 1].right, buttons[i].left - 10) << i;
            }
        }
        EXPECT_EQ(buttons[2].right, (total + client.right) / 2);
        EXPECT_GE(client.right, text.right + 10);
        EXPECT_EQ(client.bottom, upper - 10 + tallest + 30);
        odctl::Pump(200);
        b.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        odctl::Pump(100);
        EXPECT_TRUE(SavePicture(WindowPixels(b.m_hWnd), "odmsgbox.bmp"));
        b.EndDialog(IDOK);
    });
}

TEST_F(MsgBox, ATemplateWithoutOneOfItsControlsEndsTheBoxWithMinusOne)
{
    for (int which = 0; which < 6; which++) {
        SCOPED_TRACE(which);
        MsgDefaults defaults;
        int* ids[] = {&g_odMsgDlgDefaults.ImageID, &g_odMsgDlgDefaults.TextID, &g_odMsgDlgDefaults.Btn1ID,
                      &g_odMsgDlgDefaults.Btn2ID,  &g_odMsgDlgDefaults.Btn3ID, &g_odMsgDlgDefaults.Btn4ID};
        *ids[which] = 999;
        CODMsgDlg box("Missing", "Tessavune", MB_OK, 0, FALSE, NULL);
        ASSERT_TRUE(box.HasTemplate());
        EXPECT_EQ(box.DoModal(), -1);
        EXPECT_TRUE(box.m_hWnd == NULL);
        EXPECT_TRUE(box.GetTextStatic()->m_hWnd == NULL);
    }
}

// Without a template the class library's box says so (the test application records it).
TEST_F(MsgBox, WithoutATemplateTheLibrarysBoxSaysSoAndTheResultIsMinusOne)
{
    CTestWinApp* app = AfxGetTestApp();
    ASSERT_TRUE(app != NULL);
    for (int dialogId : {0, 55}) {
        SCOPED_TRACE(dialogId);
        MsgDefaults defaults;
        g_odMsgDlgDefaults.DialogID = dialogId;
        int boxes = app->m_nBoxCount;
        app->m_lastBoxType = 99;
        EXPECT_EQ(ODMessageBox("No template", "Tessavune", MB_YESNO, 0, FALSE, NULL), -1);
        EXPECT_EQ(app->m_nBoxCount, boxes + 1);
        EXPECT_STREQ(app->m_lastBoxText, "对话框资源错误");
        EXPECT_EQ(app->m_lastBoxType, (UINT)MB_OK);
    }
}

}  // namespace
