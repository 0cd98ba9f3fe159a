// The control container with the chat and portrait stand-ins under Wine: creation by class
// id inside our windows, dispatch calls with every argument kind, results and failures, the
// release of the control with its window, and the portrait frame's figure drawn into a bitmap.
#include <initguid.h>

#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>

#include "VnAvatar.h"
#include "VnChat.h"
#include "VnChatLogin.h"
#include "LaunchRecord.h"
#include "VnAvatarIds.h"
#include "tvkit/Files.h"
#include "tvkit/Pixels.h"

namespace {

// A top-level parent window for the controls.
class ParentWnd
{
public:
    ParentWnd()
    {
        LPCTSTR cls = AfxRegisterWndClass(0);
        wnd.CreateEx(0, cls, "ctrl test", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 400, 400,
                     NULL, NULL);
    }
    ~ParentWnd() { wnd.DestroyWindow(); }
    CWnd wnd;
};

struct FindClass
{
    const char* cls;
    HWND found;
};

BOOL CALLBACK FindClassProc(HWND h, LPARAM lp)
{
    FindClass* f = (FindClass*)lp;
    char name[64];
    GetClassNameA(h, name, sizeof name);
    if (lstrcmpiA(name, f->cls) != 0)
        return TRUE;
    f->found = h;
    return FALSE;
}

HWND ChildOfClass(HWND parent, const char* cls)
{
    FindClass f = {cls, NULL};
    EnumChildWindows(parent, &FindClassProc, (LPARAM)&f);
    return f.found;
}

HRESULT ServerCanUnload(const char* module)
{
    HMODULE h = GetModuleHandleA(module);
    if (!h)
        return S_OK;  // not even loaded
    typedef HRESULT(STDAPICALLTYPE * Fn)();
    Fn fn = (Fn)(void (*)())GetProcAddress(h, "DllCanUnloadNow");
    return fn ? fn() : E_FAIL;
}

void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}

}  // namespace

// Runs first: the container is off until the application enables it.
TEST(ControlContainer, CreatesNothingBeforeItIsEnabled)
{
    ASSERT_FALSE(AfxIsControlContainerEnabled());
    ParentWnd parent;
    CVnChatEx chat;
    EXPECT_FALSE(
        chat.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &parent.wnd, 1));
    EXPECT_EQ(chat.GetSafeHwnd(), (HWND)NULL);
    AfxEnableControlContainer();
}

TEST(ControlContainer, HostsTheControlsWindowAndReleasesItWithOurs)
{
    ParentWnd parent;
    {
        CVnChatEx chat;
        ASSERT_TRUE(
            chat.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 160), &parent.wnd, 5));
        EXPECT_EQ(chat.GetDlgCtrlID(), 5);
        EXPECT_TRUE(chat.GetControlUnknown() != NULL);
        HWND own = ChildOfClass(chat.GetSafeHwnd(), "VnChatexWnd");
        ASSERT_TRUE(own != NULL);
        RECT rc;
        GetClientRect(own, &rc);
        EXPECT_EQ(rc.right, 200);
        EXPECT_EQ(rc.bottom, 150);
        // Resizing our window resizes the control's.
        chat.MoveWindow(0, 0, 120, 90);
        GetClientRect(own, &rc);
        EXPECT_EQ(rc.right, 120);
        EXPECT_EQ(rc.bottom, 90);
        EXPECT_EQ(ServerCanUnload("VnChatex.ocx"), S_FALSE);
        chat.DestroyWindow();
        EXPECT_FALSE(IsWindow(own));
    }
    EXPECT_EQ(ServerCanUnload("VnChatex.ocx"), S_OK);

    // A class nobody registered.
    CLSID unknown = CLSID_VnAvatar;
    unknown.Data1 ^= 0xFFFF;
    CWnd none;
    EXPECT_FALSE(none.CreateControl(unknown, "", WS_CHILD, CRect(0, 0, 10, 10), &parent.wnd, 2));
    EXPECT_EQ(none.GetSafeHwnd(), (HWND)NULL);
}

TEST(ControlContainer, PassesEveryArgumentKindAndReturnsFailuresAsValues)
{
    ParentWnd parent;
    CVnChatEx chat;
    ASSERT_TRUE(
        chat.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), &parent.wnd, 1));

    // BSTR through the ANSI code page (936 here) both ways, and I2 as a property.
    const char* host = "\xC1\xC4\xCC\xEC.example";  // GBK text
    chat.SetServerHost(host);
    chat.SetServerPort(9100);
    CString gotHost;
    short gotPort = 0;
    EXPECT_EQ(chat.GetProperty(18, VT_BSTR, &gotHost), S_OK);
    EXPECT_EQ(chat.GetProperty(19, VT_I2, &gotPort), S_OK);
    EXPECT_STREQ((LPCTSTR)gotHost, host);
    EXPECT_EQ(gotPort, 9100);

    chat.AddText("first line");
    chat.AddText("\xC4\xE3\xBA\xC3");
    HWND lines = ChildOfClass(chat.GetSafeHwnd(), "Edit");
    ASSERT_TRUE(lines != NULL);
    char text[128];
    GetWindowTextA(lines, text, sizeof text);
    EXPECT_STREQ(text, "first line\r\n\xC4\xE3\xBA\xC3");

    // I4 and BOOL arguments with I4 and BOOL results.
    EXPECT_EQ(chat.SetScore("alice", 42), 1);
    DWORD labels[2 + 2 + 10] = {sizeof labels, 2, 20, 20};
    EXPECT_TRUE(chat.SetLoginLabels((long)(LONG_PTR)labels, sizeof labels));
    labels[3] = 21;  // sizes that do not add up to the total
    EXPECT_FALSE(chat.SetLoginLabels((long)(LONG_PTR)labels, sizeof labels));
    // Connecting is under way (to a port where nothing listens); a log-in without a record fails.
    chat.SetServerHost("127.0.0.1");
    chat.SetServerPort(1);
    EXPECT_TRUE(chat.Connect());
    EXPECT_FALSE(chat.Login(0, 0, "a", "b", NULL, 1, 0));

    struct Row
    {
        const char* what;
        DISPID id;
        const char* params;
        HRESULT want;
    } rows[] = {
        {"unknown id", 999, VTS_NONE, DISP_E_MEMBERNOTFOUND},
        {"wrong argument count", 75, VTS_NONE, DISP_E_BADPARAMCOUNT},
        {"argument kind not offered", 75, "\x0C", DISP_E_BADVARTYPE},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        long result = 77;
        EXPECT_EQ(chat.InvokeHelper(r.id, DISPATCH_METHOD, VT_I4, &result, (const BYTE*)r.params),
                  r.want);
        EXPECT_EQ(result, 0);
    }
    CWnd plain;
    long result = 5;
    EXPECT_EQ(plain.InvokeHelper(1, DISPATCH_METHOD, VT_I4, &result, (const BYTE*)VTS_NONE),
              E_NOINTERFACE);
    EXPECT_EQ(result, 0);
}

TEST(AvatarFrame, CreatesTheFrameInnerWindowAndControl)
{
    ParentWnd parent;
    CVnAvatarFrame frame;
    EXPECT_FALSE(frame.Create("alice", 0x2D000, NULL, 1, 2));
    CWnd noWindow;
    EXPECT_FALSE(frame.Create("alice", 0x2D000, &noWindow, 1, 2));
    ASSERT_TRUE(frame.Create("alice", 0x2D000, &parent.wnd, 1, 2));
    SIZE size;
    frame.GetSize(&size);
    EXPECT_EQ(size.cx, 64);
    EXPECT_EQ(size.cy, 88);
    EXPECT_EQ(frame.GetDlgCtrlID(), 27001);
    HWND inner = GetDlgItem(frame.GetSafeHwnd(), 27011);
    ASSERT_TRUE(inner != NULL);
    HWND control = GetDlgItem(inner, 27021);
    ASSERT_TRUE(control != NULL);
    EXPECT_TRUE(ChildOfClass(control, "VnAvatarWnd") != NULL);

    // Laid out at 71 x 96 of inner area: the figure sits at (-39, -26), 150 x 190.
    frame.MoveWindow(0, 0, 75, 100);
    RECT rc;
    GetWindowRect(control, &rc);
    MapWindowPoints(NULL, inner, (POINT*)&rc, 2);
    EXPECT_EQ(rc.left, -39);
    EXPECT_EQ(rc.top, -26);
    EXPECT_EQ(rc.right - rc.left, 150);
    EXPECT_EQ(rc.bottom - rc.top, 190);
    // Marks without their bitmaps in the resource library clear the overlay; no crash.
    frame.LoadFrameBitmap(0x44);
    frame.LoadFrameBitmap(0x01);
}

TEST(AvatarFrame, DrawsTheFigureWithItsNameIntoABitmap)
{
    ParentWnd parent;
    CVnAvatarFrame frame;
    ASSERT_TRUE(frame.Create("alice", 0x2D000, &parent.wnd, 3, 2));

    const int W = 200, H = 240;
    tvkit::Dib target(W, H);
    ASSERT_TRUE(target.bits() != NULL);
    DWORD* bits = target.bits();
    CDC& dc = *CDC::FromHandle(target.dc());
    const DWORD white = 0xFFFFFF;
    for (int i = 0; i < W * H; ++i)
        bits[i] = white;

    EXPECT_TRUE(frame.DrawTo(&dc, 10, 20, 150, 190));
    GdiFlush();
    int inside = 0, outside = 0, darkLabel = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            BOOL in = x >= 10 && x < 160 && y >= 20 && y < 210;
            DWORD p = bits[y * W + x] & 0xFFFFFF;
            if (p != white)
                (in ? inside : outside)++;
            if (in && y >= 20 + 164 && (p & 0xFF) < 0x60 && ((p >> 8) & 0xFF) < 0x60 &&
                ((p >> 16) & 0xFF) < 0x60)
                ++darkLabel;
        }
    }
    EXPECT_GT(inside, 150 * 190 / 2);  // the figure covers its area
    EXPECT_EQ(outside, 0);             // and nothing beyond it
    EXPECT_GT(darkLabel, 10);          // the name is written under the figure
    Pump();
}

TEST(AvatarFrame, DrawsTheStatusMarkFromTheResourceLibrary)
{
    HINSTANCE res = LoadLibraryA((tvkit::ProgramFolder() + "Tessavune_Res.dll").c_str());
    ASSERT_TRUE(res != NULL);
    HINSTANCE oldRes = AfxGetResourceHandle();
    AfxSetResourceHandle(res);

    ParentWnd parent;
    CVnAvatarFrame frame;
    ASSERT_TRUE(frame.Create("bob", 0x2D000, &parent.wnd, 4, 2));
    frame.MoveWindow(0, 0, 75, 100);  // inner 71 x 96: the figure at (-39, -26)

    struct Row
    {
        DWORD flags;
        COLORREF mark;
    } rows[] = {
        {0x44, RGB(220, 50, 50)},  // 0x40 wins
        {0x04, RGB(230, 200, 40)}, {0x10, RGB(150, 150, 150)},
        {0x02, RGB(60, 180, 60)},  {0x01, CLR_INVALID},  // no mark
    };
    const int W = 150, H = 190;
    tvkit::Dib target(W, H);
    ASSERT_TRUE(target.bits() != NULL);
    DWORD* bits = target.bits();
    CDC& dc = *CDC::FromHandle(target.dc());
    const COLORREF marks[] = {RGB(220, 50, 50), RGB(230, 200, 40), RGB(150, 150, 150),
                              RGB(60, 180, 60)};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.flags);
        frame.LoadFrameBitmap(r.flags);
        memset(bits, 0xFF, W * H * 4);
        frame.DrawTo(&dc, 0, 0, 150, 190);
        GdiFlush();
        // The mark lies in the bottom-right corner of the visible area, moved into the figure.
        for (COLORREF m : marks) {
            int count = 0, minX = W, minY = H;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    DWORD p = bits[y * W + x];
                    if (RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF) != m)
                        continue;
                    ++count;
                    if (x < minX)
                        minX = x;
                    if (y < minY)
                        minY = y;
                }
            if (m == r.mark) {
                EXPECT_GT(count, 50);
                // The mark's corner is at (71 - 14 + 39, 96 - 14 + 26 - 1: the drawing's one-row
                // lift); its own colour starts one pixel inside its dark ring.
                EXPECT_EQ(minX, 96 + 1);
                EXPECT_NEAR(minY, 107 + 1, 1);
            } else {
                EXPECT_EQ(count, 0);
            }
        }
    }
    frame.DestroyWindow();
    AfxSetResourceHandle(oldRes);
    FreeLibrary(res);
}

TEST(ChatLogin, HandsTheChatServerAndTheLoginRecordsToTheControl)
{
    ParentWnd parent;
    CVnChatEx chat;
    ASSERT_TRUE(
        chat.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), &parent.wnd, 1));
    LaunchRecord saved = g_launchRecord;
    strcpy(g_launchRecord.chatHost, "127.0.0.1");
    g_launchRecord.chatPort = 1;
    strcpy(g_launchRecord.name, "alice");
    // The log-in is on its way once the connect is (nothing listens on port 1).
    EXPECT_TRUE(LoginChatControl(&chat, 0, 0, NULL));
    CString host;
    short port = 0;
    chat.GetProperty(18, VT_BSTR, &host);
    chat.GetProperty(19, VT_I2, &port);
    EXPECT_STREQ((LPCTSTR)host, "127.0.0.1");
    EXPECT_EQ(port, 1);
    EXPECT_FALSE(LoginChatControl(NULL, 0, 0, NULL));
    g_launchRecord = saved;
}
