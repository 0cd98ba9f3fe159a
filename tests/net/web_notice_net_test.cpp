// The server's web notices under Wine, sent by the scripted game server: a notice opens the
// web notice window at its size, clamped to the work area, with the page of a loopback HTTP
// server; a second one makes the window again at its size; an empty link or an address that
// is not a web page makes no window; closing the connection closes the window.
#include "loopback_http.h"

#include <gtest/gtest.h>
#include <afxwin.h>
#include <afxdisp.h>

#include <string>

#include "NetNotices.h"
#include "VnGameSocket.h"
#include "net_test_util.h"
#include "tvkit/Files.h"

namespace {

CWinApp g_app("test_net_web_notice");
LoopbackHttp g_http;
const DWORD kMarker = 0x2DFFF;  // not a framework message: it ends a delivery

std::string Fixed(const std::string& s, size_t n)
{
    std::string f = s.substr(0, n);
    f.resize(n, '\0');
    return f;
}

std::string U32(DWORD v)
{
    std::string s(4, '\0');
    NetPutU32((BYTE*)&s[0], v);
    return s;
}

std::string Popup(const std::string& title, const std::string& link, DWORD w, DWORD h)
{
    return Fixed(title, 128) + Fixed(link, 512) + U32(w) + U32(h);
}

class MarkerSocket : public CVnGameSocket
{
public:
    BOOL OnMessage(NetMessageHeader* pMsg) override
    {
        if (pMsg->id == kMarker) {
            marker = true;
            return FALSE;
        }
        return CVnGameSocket::OnMessage(pMsg);
    }
    bool marker = false;
};

BOOL CALLBACK FindNotice(HWND h, LPARAM lp)
{
    char cls[16];
    if (IsWindowVisible(h) && GetClassNameA(h, cls, sizeof cls) && strcmp(cls, "#32770") == 0 &&
        GetDlgItem(h, 101)) {
        *(HWND*)lp = h;
        return FALSE;
    }
    return TRUE;
}

// The shown web notice window of this thread, or NULL.
HWND NoticeWindow()
{
    HWND found = NULL;
    EnumThreadWindows(GetCurrentThreadId(), &FindNotice, (LPARAM)&found);
    return found;
}

class WebNotices : public NetTest
{
protected:
    static void SetUpTestSuite()
    {
        NetTest::SetUpTestSuite();
        HMODULE res = LoadLibraryA((tvkit::ProgramFolder() + "Tessavune_Res.dll").c_str());
        if (res)
            AfxSetResourceHandle(res);
        AfxEnableControlContainer();
        ASSERT_TRUE(g_http.Start());
        g_http.SetPage("/notice", "text/html", "<title>Notice page</title>Hello");
    }
    static void TearDownTestSuite() { g_http.Stop(); }

    bool Deliver(MarkerSocket& sock, const std::string& body)
    {
        sock.marker = false;
        std::string msgs = "[" + PeerSession::Msg(FM_POPUP_NOTICE, PeerSession::Hex(body)) + ", " +
                           PeerSession::Msg(kMarker, "") + "]";
        return peer.Send(msgs) && PumpUntil([&] { return sock.marker || !sock.IsOpen(); });
    }
    static CSize Size(HWND h)
    {
        RECT rc;
        GetWindowRect(h, &rc);
        return CSize(rc.right - rc.left, rc.bottom - rc.top);
    }
};

TEST_F(WebNotices, ANoticeOpensThePageAtItsSize)
{
    MarkerSocket sock;
    ASSERT_TRUE(ConnectDirect(sock));
    ASSERT_TRUE(Deliver(sock, Popup("公告", g_http.Url("/notice"), 420, 300)));
    HWND first = NoticeWindow();
    ASSERT_NE(first, (HWND)NULL);
    EXPECT_EQ(Size(first), CSize(420, 300));
    EXPECT_TRUE(PumpUntil([] {
        std::vector<std::string> r = g_http.Requests();
        return std::find(r.begin(), r.end(), "/notice") != r.end();
    }));

    // A second notice: the window is made again at the new size.
    ASSERT_TRUE(Deliver(sock, Popup("", g_http.Url("/notice"), 360, 240)));
    HWND second = NoticeWindow();
    ASSERT_NE(second, (HWND)NULL);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(Size(second), CSize(360, 240));

    // Larger than the work area: the work area.
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    ASSERT_TRUE(Deliver(sock, Popup("", g_http.Url("/notice"), 0xFFFFFFFFu, 100000)));
    ASSERT_NE(NoticeWindow(), (HWND)NULL);
    EXPECT_EQ(Size(NoticeWindow()), CSize(work.right - work.left, work.bottom - work.top));

    // Closing the connection closes the window.
    sock.Close();
    EXPECT_EQ(NoticeWindow(), (HWND)NULL);
}

TEST_F(WebNotices, NoWindowForAnEmptyLinkOrAnotherKindOfAddress)
{
    MarkerSocket sock;
    ASSERT_TRUE(ConnectDirect(sock));
    size_t asked = g_http.Requests().size();
    for (const char* link : {"", "file:///C:/windows/win.ini", "javascript:window.close()", "FILE:C:\\x.htm",
                             "www.example.com"}) {
        SCOPED_TRACE(link);
        ASSERT_TRUE(Deliver(sock, Popup("t", link, 300, 200)));
        EXPECT_TRUE(sock.IsOpen());
        EXPECT_EQ(NoticeWindow(), (HWND)NULL);
    }
    PumpFor(200);
    EXPECT_EQ(g_http.Requests().size(), asked);
}

}  // namespace
