// The web notice window under Wine with the registered browser stand-in: a page served by a
// loopback HTTP server shown at the window's size, sizes clamped between the frame and the
// work area, a second window made at the new size, addresses that are not web pages refused,
// the browser's window-closing event closing the window after the event, the close button's
// hit rectangle and clicks, the shaped region, the title, and a failed Create.
#include "loopback_http.h"

#include <gtest/gtest.h>

#include <afxwin.h>
#include <afxdisp.h>
#include <ocidl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WebNoticeDlg.h"
#include "tvkit/Pixels.h"
#include "ui_win_helpers.h"

namespace {

const char kPage[] =
    "<html><head><title>Loopback notice</title><script>window.close()</script></head>"
    "<body><h1>News of the day</h1><p>The tables open at eight. <a href=\"/more\">More</a></p></body></html>";

// Frame sizes of the resource library's bitmaps (tools/make_webframe.py).
const int kLeft = 4, kRight = 6, kTop = 28, kBottom = 6;

LoopbackHttp g_http;

// Colours compared as the screen holds them (the display may have 5 or 6 bits a channel).
bool Near(DWORD got, DWORD want)
{
    for (int shift = 0; shift < 24; shift += 8)
        if (abs(int((got >> shift) & 255) - int((want >> shift) & 255)) > 8)
            return false;
    return true;
}

CSize WindowSize(HWND h)
{
    RECT rc;
    GetWindowRect(h, &rc);
    return CSize(rc.right - rc.left, rc.bottom - rc.top);
}

class WebNotice : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_NE(uitest::UseResourceLibrary(), nullptr) << "Tessavune_Res.dll";
        AfxEnableControlContainer();
        ASSERT_TRUE(g_http.Start());
        g_http.SetPage("/notice", "text/html", kPage);
        g_http.SetPage("/second", "text/html", "<title>Second</title>two");
    }
    static void TearDownTestSuite() { g_http.Stop(); }

    bool WaitForTitle(CWebNoticeDlg& dlg, const char* title)
    {
        DWORD start = GetTickCount();
        while (GetTickCount() - start < 10000) {
            uitest::Pump(50);
            if (dlg.GetBrowser().m_hWnd && dlg.GetBrowser().GetLocationName() == title)
                return true;
        }
        return false;
    }

    // A point of the window (window coordinates) on the screen, packed for WM_NC* messages.
    static LPARAM ScreenPoint(HWND h, int x, int y)
    {
        RECT rc;
        GetWindowRect(h, &rc);
        return MAKELPARAM(rc.left + x, rc.top + y);
    }
};

TEST_F(WebNotice, ShowsTheServedPageInsideTheFrame)
{
    CWebNoticeDlg dlg(NULL);
    ASSERT_TRUE(dlg.Create(420, 300));
    EXPECT_FALSE(dlg.IsWindowVisible());  // until a page is shown
    dlg.SetTitle("今日");
    ASSERT_TRUE(dlg.Navigate(g_http.Url("/notice").c_str()));
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetUrl(), g_http.Url("/notice").c_str());
    EXPECT_EQ(WindowSize(dlg.m_hWnd), CSize(420, 300));
    CRect client, browser;
    dlg.GetClientRect(&client);
    dlg.GetBrowser().GetWindowRect(&browser);
    dlg.ScreenToClient(&browser);
    EXPECT_EQ(client, CRect(0, 0, 420 - kLeft - kRight, 300 - kTop - kBottom));
    EXPECT_EQ(browser, client);
    // Centred on the work area when there is no owner.
    RECT work, wr;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    dlg.GetWindowRect(&wr);
    EXPECT_LE(abs((wr.left + wr.right) - (work.left + work.right)), 2);
    EXPECT_LE(abs((wr.top + wr.bottom) - (work.top + work.bottom)), 2);

    ASSERT_TRUE(WaitForTitle(dlg, "Loopback notice"));
    std::vector<std::string> req = g_http.Requests();
    EXPECT_NE(std::find(req.begin(), req.end(), "/notice"), req.end());
    EXPECT_EQ(dlg.GetBrowser().GetLocationURL(), g_http.Url("/notice").c_str());
    EXPECT_EQ(dlg.GetBrowser().GetWidth(), client.Width());
    EXPECT_EQ(dlg.GetBrowser().GetHeight(), client.Height());

    // The frame as drawn, in window coordinates: the left edge's colour, and the close
    // button's normal face.
    tvkit::Dib frame(420, 300);
    frame.Fill(0x000000);
    dlg.PaintFrame(frame.dc());
    // (The bitmaps are the screen's kind: on a 16-bit screen their colours are its own.)
    EXPECT_TRUE(Near(frame.At(2, 150), 0x4678BE));
    EXPECT_TRUE(Near(frame.At(417, 150), 0x4678BE));
    CRect button = dlg.GetCloseButtonRect(420, 300);
    EXPECT_TRUE(Near(frame.At(button.left + 3, button.top + 3), 0x4678BE));
    EXPECT_EQ(frame.At(1, 1), 0x000000u);  // outside the rounded corner: not drawn
    // The page's own area is the browser's: white around its text.
    HWND page = GetWindow(dlg.GetBrowser().m_hWnd, GW_CHILD);
    ASSERT_NE(page, (HWND)NULL);
    tvkit::Picture inside = tvkit::PrintClient(page);
    ASSERT_EQ(inside.width, client.Width() - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(inside.At(inside.width - 3, inside.height - 3), 0xFFFFFFu);

    // The picture as the screen shows it; other tests' windows may pass over it for a moment.
    uitest::Picture pic;
    for (int tries = 0; tries < 10; ++tries) {
        dlg.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        uitest::Pump(150);
        pic = uitest::WindowPixels(dlg.m_hWnd);
        if (pic.width == 420 && Near(pic.At(2, 150), 0x4678BE))
            break;
    }
    EXPECT_TRUE(uitest::SavePicture(pic, "web_notice.bmp"));
}

TEST_F(WebNotice, SizesStayBetweenTheFrameAndTheWorkArea)
{
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int workW = work.right - work.left, workH = work.bottom - work.top;
    struct { int w, h; CSize want; } cases[] = {
        {300, 200, CSize(300, 200)},
        {1, 1, CSize(kLeft + kRight + 1, kTop + kBottom + 1)},
        {-50, 0, CSize(kLeft + kRight + 1, kTop + kBottom + 1)},
        {100000, 90000, CSize(workW, workH)},
    };
    CWebNoticeDlg dlg(NULL);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        ASSERT_TRUE(dlg.Create(c.w, c.h));
        EXPECT_EQ(WindowSize(dlg.m_hWnd), c.want);
    }
}

TEST_F(WebNotice, ASecondNoticeRecreatesTheWindowAtItsSize)
{
    CWebNoticeDlg dlg(NULL);
    ASSERT_TRUE(dlg.Create(300, 200));
    ASSERT_TRUE(dlg.Navigate(g_http.Url("/notice").c_str()));
    HWND first = dlg.m_hWnd;
    ASSERT_TRUE(dlg.Create(500, 340));
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(WindowSize(dlg.m_hWnd), CSize(500, 340));
    ASSERT_TRUE(dlg.Navigate(g_http.Url("/second").c_str()));
    EXPECT_TRUE(WaitForTitle(dlg, "Second"));
}

// The control shows the page and nothing of its own: above the title there is only the margin.
TEST_F(WebNotice, ThePageBeginsWithItsTitleAtTheTop)
{
    CWebNoticeDlg dlg(NULL);
    ASSERT_TRUE(dlg.Create(420, 300));
    ASSERT_TRUE(dlg.Navigate(g_http.Url("/second").c_str()));
    ASSERT_TRUE(WaitForTitle(dlg, "Second"));
    uitest::Pump(100);
    HWND page = GetWindow(dlg.GetBrowser().m_hWnd, GW_CHILD);
    ASSERT_NE(page, (HWND)NULL);
    tvkit::Picture inside = tvkit::PrintClient(page);
    int firstInk = -1;
    for (int y = 0; y < inside.height && firstInk < 0; ++y)
        for (int x = 0; x < inside.width; ++x)
            if (inside.At(x, y) != 0xFFFFFFu) {
                firstInk = y;
                break;
            }
    const int margin = 8, titleEm = 16;
    EXPECT_GE(firstInk, margin - 1);
    EXPECT_LT(firstInk, margin + titleEm);
    uitest::SavePicture(inside, "web_notice_page.bmp");
}

TEST_F(WebNotice, OnlyWebPagesAreShown)
{
    CWebNoticeDlg dlg(NULL);
    EXPECT_FALSE(dlg.Navigate(g_http.Url("/notice").c_str()));  // no window yet
    ASSERT_TRUE(dlg.Create(300, 200));
    size_t asked = g_http.Requests().size();
    for (const char* url : {"file:///C:/windows/win.ini", "javascript:window.close()", "JavaScript:alert(1)", "",
                            "about:blank", "ftp://127.0.0.1/", "C:\\windows\\win.ini"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(dlg.Navigate(url));
        EXPECT_FALSE(dlg.IsWindowVisible());
        EXPECT_TRUE(dlg.GetUrl().IsEmpty());
    }
    uitest::Pump(200);
    EXPECT_EQ(g_http.Requests().size(), asked);
    EXPECT_TRUE(dlg.GetBrowser().GetLocationURL().IsEmpty());
}

// The browser's sink as the control calls it.
IDispatch* EventSink(CWebBrowser2& browser)
{
    IConnectionPointContainer* cpc = NULL;
    IConnectionPoint* cp = NULL;
    IEnumConnections* e = NULL;
    IDispatch* sink = NULL;
    if (browser.GetControlUnknown() &&
        SUCCEEDED(browser.GetControlUnknown()->QueryInterface(IID_IConnectionPointContainer, (void**)&cpc))) {
        IID events;
        const IID kEvents = {0x34a715a0, 0x6587, 0x11d0, {0x92, 0x4a, 0x00, 0x20, 0xaf, 0xc7, 0xac, 0x4d}};
        events = kEvents;
        if (SUCCEEDED(cpc->FindConnectionPoint(events, &cp)) && SUCCEEDED(cp->EnumConnections(&e))) {
            CONNECTDATA cd;
            ULONG got = 0;
            if (e->Next(1, &cd, &got) == S_OK && got == 1) {
                cd.pUnk->QueryInterface(IID_IDispatch, (void**)&sink);
                cd.pUnk->Release();
            }
            e->Release();
        }
        if (cp)
            cp->Release();
        cpc->Release();
    }
    return sink;
}

TEST_F(WebNotice, TheWindowClosingEventClosesAfterItReturns)
{
    CWebNoticeDlg dlg(NULL);
    ASSERT_TRUE(dlg.Create(320, 220));
    ASSERT_TRUE(dlg.Navigate(g_http.Url("/notice").c_str()));
    HWND hWnd = dlg.m_hWnd;
    IDispatch* sink = EventSink(dlg.GetBrowser());
    ASSERT_NE(sink, nullptr);
    VARIANT_BOOL cancel = VARIANT_FALSE;
    VARIANTARG args[2];
    VariantInit(&args[0]);
    V_VT(&args[0]) = VT_BOOL | VT_BYREF;
    V_BOOLREF(&args[0]) = &cancel;
    VariantInit(&args[1]);
    V_VT(&args[1]) = VT_BOOL;
    V_BOOL(&args[1]) = VARIANT_FALSE;
    DISPPARAMS dp = {args, NULL, 2, 0};
    EXPECT_EQ(sink->Invoke(263, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &dp, NULL, NULL, NULL), S_OK);
    sink->Release();
    EXPECT_EQ(cancel, VARIANT_TRUE);  // the browser is not left to close itself
    EXPECT_TRUE(IsWindow(hWnd));      // nor destroyed inside its event
    uitest::Pump(200);
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(dlg.GetSafeHwnd(), (HWND)NULL);
    // The object serves the next notice.
    ASSERT_TRUE(dlg.Create(300, 200));
    EXPECT_TRUE(dlg.Navigate(g_http.Url("/second").c_str()));
}

TEST_F(WebNotice, TheCloseButtonIsHitWhereItIsDrawn)
{
    CWebNoticeDlg dlg(NULL);
    ASSERT_TRUE(dlg.Create(300, 200));
    ASSERT_TRUE(dlg.Navigate(g_http.Url("/notice").c_str()));
    HWND h = dlg.m_hWnd;
    CRect b = dlg.GetCloseButtonRect(300, 200);
    EXPECT_EQ(b.right, 300 - kRight - 4);
    int midY = b.top + b.Height() / 2;
    struct { const char* what; int x, y; LRESULT hit; BOOL hot; } cases[] = {
        {"button", b.left + 2, midY, HTSYSMENU, TRUE},
        {"button's last column", b.right - 1, midY, HTSYSMENU, TRUE},
        {"right of the drawn button", b.right + 1, midY, HTCAPTION, FALSE},
        {"caption", 60, 14, HTCAPTION, FALSE},
        {"inside", 150, 100, HTCLIENT, FALSE},
        {"bottom edge", 150, 198, HTNOWHERE, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SendMessageA(h, WM_NCHITTEST, 0, ScreenPoint(h, c.x, c.y)), c.hit);
        EXPECT_EQ(dlg.IsCloseHot(), c.hot);
    }
    // Pressed on the button, released elsewhere: the window stays.
    SendMessageA(h, WM_NCHITTEST, 0, ScreenPoint(h, b.left + 2, midY));
    SendMessageA(h, WM_NCLBUTTONDOWN, HTSYSMENU, ScreenPoint(h, b.left + 2, midY));
    EXPECT_TRUE(dlg.IsClosePressed());
    SendMessageA(h, WM_NCLBUTTONUP, HTCAPTION, ScreenPoint(h, 60, 14));
    EXPECT_FALSE(dlg.IsClosePressed());
    EXPECT_TRUE(IsWindow(h));
    // Released on it: closed.
    SendMessageA(h, WM_NCLBUTTONDOWN, HTSYSMENU, ScreenPoint(h, b.left + 2, midY));
    SendMessageA(h, WM_NCLBUTTONUP, HTSYSMENU, ScreenPoint(h, b.left + 2, midY));
    EXPECT_FALSE(IsWindow(h));
}

TEST_F(WebNotice, TheRegionCutsTheCornersAtEverySize)
{
    CWebNoticeDlg dlg(NULL);
    ASSERT_TRUE(dlg.Create(300, 200));
    struct { int w, h; } sizes[] = {{300, 200}, {420, 260}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.w << " x " << s.h);
        if (s.w != 300)
            dlg.Resize(s.w, s.h);
        HRGN rgn = CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(GetWindowRgn(dlg.m_hWnd, rgn), ERROR);
        struct { int x, y; BOOL in; } points[] = {
            {0, 0, FALSE}, {s.w - 1, 0, FALSE}, {0, s.h - 1, FALSE}, {s.w - 1, s.h - 1, FALSE},
            {s.w / 2, 0, TRUE}, {s.w / 2, s.h / 2, TRUE}, {0, s.h / 2, TRUE}, {s.w - 1, s.h / 2, TRUE},
            {6, 6, TRUE}, {s.w - 7, s.h - 3, TRUE},
        };
        for (const auto& p : points)
            EXPECT_EQ(PtInRegion(rgn, p.x, p.y), p.in) << p.x << ", " << p.y;
        DeleteObject(rgn);
    }
}

TEST_F(WebNotice, AnEmptyTitleKeepsTheTitle)
{
    CWebNoticeDlg dlg(NULL);
    EXPECT_EQ(dlg.GetTitle(), "温馨提示");
    dlg.SetTitle("");
    EXPECT_EQ(dlg.GetTitle(), "温馨提示");
    dlg.SetTitle("新闻");
    EXPECT_EQ(dlg.GetTitle(), "温馨提示 - 新闻");
    dlg.SetTitle("");
    EXPECT_EQ(dlg.GetTitle(), "温馨提示 - 新闻");
}

BOOL CALLBACK CountWindow(HWND, LPARAM lp)
{
    ++*(int*)lp;
    return TRUE;
}

TEST_F(WebNotice, AFailedCreateLeavesNoWindow)
{
    // This program holds the template but no frame bitmaps.
    HINSTANCE res = AfxGetResourceHandle();
    AfxSetResourceHandle(GetModuleHandleA(NULL));
    int before = 0, after = 0;
    EnumThreadWindows(GetCurrentThreadId(), &CountWindow, (LPARAM)&before);
    CWebNoticeDlg dlg(NULL);
    EXPECT_FALSE(dlg.Create(300, 200));
    EXPECT_EQ(dlg.GetSafeHwnd(), (HWND)NULL);
    EnumThreadWindows(GetCurrentThreadId(), &CountWindow, (LPARAM)&after);
    EXPECT_EQ(after, before);
    EXPECT_FALSE(dlg.Navigate("http://127.0.0.1/"));
    AfxSetResourceHandle(res);
}

}  // namespace
