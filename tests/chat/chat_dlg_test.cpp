// The table's chat pane under Wine: the control file's version decides whether the game's
// lines reach the control; the pane holds the chat control over its whole client area, hands
// it the lines, keeps it sized and enables it with the pane.
#include <gtest/gtest.h>
#include <string.h>
#include <string>

#include "ChatDlg.h"
#include "VnGameSocket.h"
#include "tvkit/Files.h"

namespace {

BOOL CALLBACK FindEdit(HWND h, LPARAM lp)
{
    char cls[16];
    if (!::GetClassNameA(h, cls, sizeof cls) || lstrcmpiA(cls, "Edit") != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(lp) = h;
    return FALSE;
}

// The text of the chat control's line window (its first edit).
std::string ChatLines(HWND control)
{
    HWND e = nullptr;
    ::EnumChildWindows(control, &FindEdit, reinterpret_cast<LPARAM>(&e));
    char text[256] = "";
    if (e)
        ::GetWindowTextA(e, text, sizeof text);
    return text;
}

// The pane's template comes from the resource library; the table window is a plain popup.
class ChatPane : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AfxEnableControlContainer();
        res = LoadLibraryA((tvkit::ProgramFolder() + "Tessavune_Res.dll").c_str());
        ASSERT_TRUE(res != NULL);
        oldRes = AfxGetResourceHandle();
        AfxSetResourceHandle(res);
        ASSERT_TRUE(table.CreateEx(0, "STATIC", "table", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0,
                                   0, 400, 300, NULL, NULL));
    }
    void TearDown() override
    {
        if (table.GetSafeHwnd())
            table.DestroyWindow();
        if (res) {
            AfxSetResourceHandle(oldRes);
            FreeLibrary(res);
        }
    }
    CRect ControlRect(CChatDlg& dlg)
    {
        CRect rc;
        dlg.m_chat.GetWindowRect(&rc);
        dlg.ScreenToClient(&rc);
        return rc;
    }
    HINSTANCE res = NULL, oldRes = NULL;
    CWnd table;
};

}  // namespace

TEST(ChatLegacyRule, LinesAreKeptOnlyFromControlsBefore2_5_1_12)
{
    struct Row
    {
        const char* file;
        BOOL legacy;
    } rows[] = {
        {"TvChat2511_Res.dll", TRUE},
        {"TvChat2512_Res.dll", FALSE},
        {"TvChat3000_Res.dll", FALSE},
        {"TvChatNoVersion_Res.dll", FALSE},  // unreadable version: compared without sign
        {"TvChatMissing_Res.dll", FALSE},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        EXPECT_EQ(CChatDlg::IsLegacyFile((tvkit::ProgramFolder() + r.file).c_str()), r.legacy);
    }
}

TEST_F(ChatPane, HoldsTheControlOverItsClientAreaAndShowsTheLines)
{
    CChatDlg dlg(&table);
    ASSERT_TRUE(dlg.Create(IDD_CHAT_DIALOG, &table));
    ASSERT_TRUE(dlg.m_chat.GetSafeHwnd() != NULL);
    EXPECT_EQ(::GetDlgCtrlID(dlg.m_chat.GetSafeHwnd()), IDC_CHAT_CONTROL);
    EXPECT_TRUE(dlg.GetStyle() & WS_CHILD);
    EXPECT_FALSE(dlg.GetStyle() & (WS_BORDER | WS_CAPTION));
    // The stand-in control file is 2.5.1.12: the lines reach it.
    EXPECT_FALSE(dlg.m_bLegacy);
    CRect client;
    dlg.GetClientRect(&client);
    EXPECT_EQ(ControlRect(dlg), client);
    EXPECT_EQ(dlg.AddText("hello"), 0);
    EXPECT_EQ(ChatLines(dlg.m_chat.GetSafeHwnd()), "hello");

    // The pane placed at a new size, then at the same size again: the control follows.
    dlg.MoveWindow(10, 10, 200, 120);
    EXPECT_EQ(ControlRect(dlg), CRect(0, 0, 200, 120));
    dlg.m_chat.MoveWindow(0, 0, 5, 5);
    dlg.MoveWindow(10, 10, 200, 120);
    dlg.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(200, 120));
    EXPECT_EQ(ControlRect(dlg), CRect(0, 0, 200, 120));

    dlg.EnableChat(FALSE);
    EXPECT_FALSE(dlg.IsWindowEnabled());
    EXPECT_FALSE(dlg.m_chat.IsWindowEnabled());
    dlg.EnableChat(TRUE);
    EXPECT_TRUE(dlg.IsWindowEnabled());
    EXPECT_TRUE(dlg.m_chat.IsWindowEnabled());

    // An old control is given nothing.
    dlg.m_bLegacy = TRUE;
    EXPECT_EQ(dlg.AddText("second"), 1);
    EXPECT_EQ(ChatLines(dlg.m_chat.GetSafeHwnd()), "hello");
    dlg.DestroyWindow();
}

BOOL CALLBACK FindInput(HWND h, LPARAM lp)
{
    char cls[16];
    if (::GetClassNameA(h, cls, sizeof cls) && lstrcmpiA(cls, "Edit") == 0 &&
        !(::GetWindowLongA(h, GWL_STYLE) & ES_MULTILINE))
        *reinterpret_cast<HWND*>(lp) = h;
    return TRUE;
}

// Return in the control's input line passes the pane's dialog handling, which takes it for
// the default button unless the line asks for it: the line goes to the control (with no chat
// server, which refuses it with a line of its own) and the input is emptied.
TEST_F(ChatPane, ReturnInTheInputLineReachesTheControlPastThePanesDialogKeys)
{
    CChatDlg dlg(&table);
    ASSERT_TRUE(dlg.Create(IDD_CHAT_DIALOG, &table));
    dlg.ShowWindow(SW_SHOW);
    HWND input = nullptr;
    ::EnumChildWindows(dlg.m_chat.GetSafeHwnd(), &FindInput, reinterpret_cast<LPARAM>(&input));
    ASSERT_TRUE(input != nullptr);
    ::SetWindowTextA(input, "hello");
    ::SetFocus(input);
    MSG key = {input, WM_KEYDOWN, VK_RETURN, 0x001C0001};
    if (!dlg.PreTranslateMessage(&key)) {
        ::TranslateMessage(&key);
        ::DispatchMessageA(&key);
    }
    for (MSG m; ::PeekMessageA(&m, NULL, 0, 0, PM_REMOVE);)
        if (!dlg.PreTranslateMessage(&m))
            ::DispatchMessageA(&m);
    const std::string lines = ChatLines(dlg.m_chat.GetSafeHwnd());
    EXPECT_EQ(lines.substr(lines.rfind('\n') + 1), "[系统] 没有连上聊天服务器，这句话没有发出：hello") << lines;
    EXPECT_EQ(::GetWindowTextLengthA(input), 0);
    EXPECT_TRUE(dlg.IsWindowVisible()) << "Return ended the pane as its default button";
    dlg.DestroyWindow();
}

// The pane's control becomes the connection's chat control at the log-in: the score lists'
// chat values reach it, until the pane's window goes.
TEST_F(ChatPane, ScoreListsReachTheLoggedInControlWhileItsWindowLives)
{
    const std::string log = tvkit::ProgramFolder() + "tv_chat_scores.txt";
    DeleteFileA(log.c_str());
    SetEnvironmentVariableA("TV_CHAT_LOG", log.c_str());
    CVnGameSocket socket;
    CChatDlg dlg(&table);
    ASSERT_TRUE(dlg.Create(IDD_CHAT_DIALOG, &table));
    dlg.LoginChat(&socket);
    // FM_SCORE_LIST with no show flag: two entries of name[20], i32 chat value, i32 shown value.
    auto entry = [](const char* name, int chat, int shown) {
        std::string e(28, '\0');
        memcpy(&e[0], name, strlen(name));
        memcpy(&e[20], &chat, 4);
        memcpy(&e[24], &shown, 4);
        return e;
    };
    std::string body = entry("ann", 5, 120) + entry("ben", -6, 3);
    DWORD head[3] = {FM_SCORE_LIST, DWORD(body.size()), 0};
    std::string msg = std::string((const char*)head, sizeof head) + body;
    socket.OnMessage((NetMessageHeader*)&msg[0]);
    std::string got = tvkit::ReadTextFile(log);
    EXPECT_NE(got.find("score ann 5\n"), std::string::npos) << got;
    EXPECT_NE(got.find("score ben -6\n"), std::string::npos) << got;

    dlg.DestroyWindow();
    socket.OnMessage((NetMessageHeader*)&msg[0]);
    EXPECT_EQ(tvkit::ReadTextFile(log), got) << "a score reached a pane without its window";
    SetEnvironmentVariableA("TV_CHAT_LOG", NULL);
}
