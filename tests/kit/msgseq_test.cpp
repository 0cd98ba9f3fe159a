// The recorder itself, on a small control of its own whose answers are known: sent against
// posted, parent against control, what reached the default procedure (plain and class-library
// windows), optional entries, the report of a mismatch, and the update-region check.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "tvkit/MsgSeq.h"
#include "tvkit/MsgSeqAfx.h"

using namespace tvkit;

namespace {

const UINT kPoke = WM_APP + 1;   // the control tells its parent (WM_COMMAND, code 7)
const UINT kQuiet = WM_APP + 2;  // the control answers 5 itself
const int kId = 42;

// Pokes its parent on kPoke, answers kQuiet itself, hands the rest to DefWindowProc.
LRESULT CALLBACK ControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kPoke) {
        ::SendMessageA(::GetParent(hWnd), WM_COMMAND, MAKEWPARAM(kId, 7), (LPARAM)hWnd);
        return 0;
    }
    if (message == kQuiet)
        return 5;
    MsgRecorder::NoteDefault(hWnd, message);
    return ::DefWindowProcA(hWnd, message, wParam, lParam);
}

class MsgSeqTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = ControlProc;
        wc.hInstance = ::GetModuleHandleA(NULL);
        wc.lpszClassName = "TvKitTestControl";
        ::RegisterClassA(&wc);
        ASSERT_TRUE(owner.hwnd());
        control = ::CreateWindowExA(0, "TvKitTestControl", "", WS_CHILD | WS_VISIBLE, 10, 10, 60,
                                    30, owner.hwnd(), (HMENU)(INT_PTR)kId, wc.hInstance, NULL);
        ASSERT_TRUE(control);
        // Activation and the owner's focus follow other programs' windows on the shared display.
        rec.IgnoreActivation();
        rec.Ignore(WM_SETFOCUS);
        rec.Ignore(WM_KILLFOCUS);
        rec.Flush();
        rec.WatchControl(control);
        rec.WatchParent(owner.hwnd());
    }
    TestParent owner{0, 0, 200, 100};
    HWND control = NULL;
    MsgRecorder rec;
};

TEST_F(MsgSeqTest, SentAndPostedParentAndControlAndTheDefaultProcedure)
{
    EXPECT_EQ(::SendMessageA(control, kQuiet, 1, 2), 5);
    ::SendMessageA(control, kPoke, 0, 0);
    ::PostMessageA(control, kQuiet, 3, 4);
    rec.Flush();
    static const Msg expected[] = {
        {kQuiet, sent | wparam | lparam, 1, 2},
        {kPoke, sent},
        {WM_COMMAND, sent | parent | defwinproc | wparam | code, MAKEWPARAM(kId, 7), 0, 7},
        {kQuiet, posted | wparam | lparam, 3, 4},
    };
    EXPECT_SEQUENCE(rec, expected);

    // A parent that answers the command keeps it from the default procedure.
    owner.answer = [](UINT m, WPARAM, LPARAM, LRESULT* r) {
        *r = 0;
        return m == WM_COMMAND;
    };
    ::SendMessageA(control, kPoke, 0, 0);
    EXPECT_SEQUENCE(rec, {{kPoke, sent}, {WM_COMMAND, sent | parent | code, 0, 0, 7}});
}

TEST_F(MsgSeqTest, OptionalEntriesMayBeMissingAndAMismatchShowsBothSequences)
{
    ::SendMessageA(control, kQuiet, 0, 0);
    EXPECT_SEQUENCE(rec, {{WM_SETFONT, sent | optional}, {kQuiet, sent}, {WM_GETFONT, optional}});

    ::SendMessageA(control, kQuiet, 9, 0);
    const MsgSeq wrong = {{kQuiet, sent | wparam, 8}, {kPoke, sent}};
    ::testing::AssertionResult r = rec.Matches(wrong, "wrong");
    ASSERT_FALSE(r);
    std::string text = r.message();
    EXPECT_NE(text.find("expected entry 0, recorded entry 0"), std::string::npos) << text;
    EXPECT_NE(text.find("WM_APP+0x2 sent w=0x8"), std::string::npos) << text;
    EXPECT_NE(text.find("WM_APP+0x2 sent w=0x9 l=0x0"), std::string::npos) << text;
    EXPECT_NE(text.find("WM_APP+0x1 sent"), std::string::npos) << text;
    EXPECT_TRUE(rec.Messages().empty()) << "a comparison clears the record";

    // A recorded message beyond the table is a mismatch too.
    ::SendMessageA(control, kQuiet, 0, 0);
    ::SendMessageA(control, kQuiet, 0, 0);
    EXPECT_FALSE(rec.Matches({{kQuiet, sent}}, "short"));
}

TEST_F(MsgSeqTest, TheUpdateRegionNamesWhatIsLeftToRepaint)
{
    ::UpdateWindow(owner.hwnd());
    ::UpdateWindow(control);
    EXPECT_UPDATE_REGION(control);
    RECT part = {5, 5, 20, 15};
    ::InvalidateRect(control, &part, FALSE);
    EXPECT_UPDATE_REGION(control, part);
    ::testing::AssertionResult r = UpdateRegionIs(control, {ClientRect(control)});
    EXPECT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("(5,5)-(20,15)"), std::string::npos) << r.message();
    ::UpdateWindow(control);
    EXPECT_UPDATE_REGION(control);
}

// A class-library window: the message map's handlers keep their messages from
// CWnd::DefWindowProc, the others reach it.
class CMapped : public CWnd
{
protected:
    afx_msg LRESULT OnQuiet(WPARAM, LPARAM) { return 5; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CMapped, CWnd)
ON_MESSAGE(kQuiet, OnQuiet)
END_MESSAGE_MAP()

TEST(MsgSeqAfx, HandledMessagesStayOutOfTheDefaultProcedure)
{
    RecordedWnd<CMapped> wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "w", WS_POPUP, 0, 0, 50, 50, NULL, NULL));
    MsgRecorder rec;
    rec.WatchControl(wnd.m_hWnd);
    EXPECT_EQ(wnd.SendMessage(kQuiet), 5);
    wnd.SendMessage(kPoke);
    EXPECT_SEQUENCE(rec, {{kQuiet, sent}, {kPoke, sent | defwinproc}});
    wnd.DestroyWindow();
    EXPECT_TRUE(rec.Messages().size() >= 2) << "destruction is recorded until WM_NCDESTROY";
}

// The guide's example (README.md here): a system button, watched through its subclass.
TEST(MsgSeqSystem, AButtonClickReachesTheParentAsACommand)
{
    TestParent owner(0, 0, 200, 100);
    HWND button = CreateWindowExA(0, "BUTTON", "b", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10,
                                  80, 30, owner.hwnd(), (HMENU)7, NULL, NULL);
    ASSERT_TRUE(button);
    MsgRecorder rec;
    // Focus, activation and the colour requests of repaints follow the shared display (other
    // programs' windows come and go), so they stay out of the record.
    rec.IgnoreActivation();
    for (UINT m : {WM_SETFOCUS, WM_KILLFOCUS, WM_CTLCOLORBTN})
        rec.Ignore(m);
    rec.Flush();
    rec.WatchControl(button);
    rec.WatchParent(owner.hwnd());
    SendMessageA(button, BM_CLICK, 0, 0);
    rec.Flush();
    static const Msg expected[] = {
        {BM_CLICK, sent},
        {WM_LBUTTONDOWN, sent},
        {BM_SETSTATE, sent | wparam, TRUE},
        {WM_LBUTTONUP, sent},
        {BM_SETSTATE, sent | wparam, FALSE},
        {WM_CAPTURECHANGED, sent | optional},
        {WM_COMMAND, sent | parent | defwinproc | wparam | code, MAKEWPARAM(7, BN_CLICKED), 0,
         BN_CLICKED},
    };
    EXPECT_SEQUENCE(rec, expected);
    ::UpdateWindow(button);
    EXPECT_UPDATE_REGION(button);
}

}  // namespace
