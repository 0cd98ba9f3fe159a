// The hyperlink static in a real parent window: the messages of its painting, the link colour
// and underline in its pixels, hover with the hand cursor from the resource library, and a
// click that opens the address through the link opener's seam.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "VnHyperLink.h"
#include "VnLinkOpener.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/MsgSeqAfx.h"
#include "ui_win_helpers.h"

using namespace tvkit;
using namespace uitest;

namespace {

std::vector<std::string> g_opened;

BOOL RecordOpen(LPCSTR url)
{
    g_opened.push_back(url);
    return TRUE;
}

class HyperLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(UseResourceLibrary(), (HMODULE)NULL);
        // The parent answers the font and background questions as a dialog would.
        m_owner.answer = [](UINT msg, WPARAM, LPARAM, LRESULT* result) {
            if (msg == WM_GETFONT)
                *result = (LRESULT)::GetStockObject(DEFAULT_GUI_FONT);
            else if (msg == WM_CTLCOLORSTATIC)
                *result = (LRESULT)::GetStockObject(WHITE_BRUSH);
            else
                return false;
            return true;
        };
        m_parent = m_owner.hwnd();
        ASSERT_TRUE(m_parent);
        m_parentWnd.Attach(m_parent);
        CRect rc(10, 10, 410, 10 + 3 * 15);
        ASSERT_TRUE(m_link.Create(m_text, WS_CHILD | WS_VISIBLE | SS_NOTIFY, rc, &m_parentWnd, 100));
        g_opened.clear();
        m_oldShell = VnSetShellOpen(RecordOpen);
        Pump(50);
    }
    void TearDown() override
    {
        VnSetShellOpen(m_oldShell);
        m_link.DestroyWindow();
        m_parentWnd.Detach();
    }
    // Screen point of a client point of the control.
    POINT Screen(POINT client)
    {
        ::ClientToScreen(m_link.m_hWnd, &client);
        return client;
    }
    POINT Centre(const RECT& rc)
    {
        POINT p = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        return p;
    }

    const char* m_text = "请访问 <A href=\"http://a.cn/x\">我们的网站</a> 谢谢，或者 www.b.cn, 再见";
    TestParent m_owner{40, 40, 420, 120};
    HWND m_parent = NULL;
    CWnd m_parentWnd;
    RecordedWnd<CVnHyperLink> m_link;
    VnShellOpenFn m_oldShell = NULL;
};

TEST_F(HyperLink, PaintingAsksTheParentForItsFontAndBackground)
{
    MsgRecorder rec;
    rec.IgnoreActivation();
    rec.WatchControl(m_link.m_hWnd);
    rec.WatchParent(m_parent);
    Picture pic = PrintClient(m_link.m_hWnd);
    ASSERT_GT(pic.width, 0);
    // The control paints by itself (the print request stays out of the default procedure):
    // it asks its parent for the font and for the brush of its own window, then reads its text.
    EXPECT_SEQUENCE(rec, {{WM_PRINTCLIENT, sent},
                          {WM_GETFONT, sent | parent},
                          {WM_CTLCOLORSTATIC, sent | parent | lparam, 0, (LPARAM)m_link.m_hWnd},
                          {WM_GETTEXTLENGTH, sent | defwinproc},
                          {WM_GETTEXT, sent | defwinproc}});

    // A move away from the links asks nothing of the parent and keeps the mouse free.
    m_link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_SEQUENCE(rec, {{WM_MOUSEMOVE, sent | defwinproc}});
    EXPECT_NE(::GetCapture(), m_link.m_hWnd);
}

TEST_F(HyperLink, OnlyLinkCaptionsAreInTheLinkColourAndUnderlined)
{
    Picture pic = PrintClient(m_link.m_hWnd);
    SavePicture(pic, "hyperlink.bmp");
    ASSERT_EQ(m_link.GetLinkCount(), 2);
    const VnLinkRecord* a = m_link.GetLink(0);
    const VnLinkRecord* b = m_link.GetLink(1);
    ASSERT_TRUE(a && b);
    EXPECT_STREQ(a->address, "http://a.cn/x");  // the address, not the caption
    EXPECT_STREQ(b->address, "www.b.cn");      // ends before the comma
    EXPECT_EQ(m_link.GetLink(2), (const VnLinkRecord*)NULL);

    // The caption's width is the measured width of "我们的网站" after "请访问 ".
    HDC dc = ::GetDC(m_link.m_hWnd);
    HGDIOBJ old = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    SIZE lead = {}, caption = {};
    ::GetTextExtentPoint32A(dc, "请访问 ", 7, &lead);
    ::GetTextExtentPoint32A(dc, "我们的网站", 10, &caption);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_link.m_hWnd, dc);
    EXPECT_EQ(a->rc.left, lead.cx);
    EXPECT_EQ(a->rc.right - a->rc.left, caption.cx);

    // Blue (0x0000FF as 0xRRGGBB) only inside link rectangles; their underline row is blue
    // across; the plain text is dark.
    int strayBlue = 0, dark = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            DWORD p = pic.At(x, y);
            POINT pt = {x, y};
            bool inLink = ::PtInRect(&a->rc, pt) || ::PtInRect(&b->rc, pt);
            if (p == 0x0000FF && !inLink) {
                if (strayBlue++ == 0)
                    firstX = x, firstY = y;
            }
            if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 150 && !inLink)
                ++dark;
        }
    EXPECT_EQ(strayBlue, 0) << "first at (" << firstX << ", " << firstY << ")";
    EXPECT_GT(dark, 50);
    for (const VnLinkRecord* l : {a, b}) {
        int y = l->rc.bottom - 2;
        for (int x = l->rc.left; x < l->rc.right; ++x)
            if (pic.At(x, y) != 0x0000FF) {
                ADD_FAILURE() << "underline of " << l->address << " at (" << x << ", " << y
                              << "): expected 0x0000ff, got 0x" << std::hex << pic.At(x, y);
                break;
            }
    }
}

TEST_F(HyperLink, HoverSetsTheHandFromTheResourceAndAClickOpensTheAddress)
{
    PrintClient(m_link.m_hWnd);  // lays the links out
    ASSERT_EQ(m_link.GetLinkCount(), 2);
    HCURSOR arrow = ::LoadCursor(NULL, IDC_ARROW);
    ::SetCursor(arrow);

    // Outside every link nothing changes.
    POINT outside = {2, 2};
    POINT s = Screen(outside);
    m_link.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(s.x, s.y));
    EXPECT_FALSE(m_link.IsHovering());
    EXPECT_EQ(::GetCursor(), arrow);

    POINT in = Centre(m_link.GetLink(0)->rc);
    s = Screen(in);
    m_link.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(s.x, s.y));
    EXPECT_TRUE(m_link.IsHovering());
    EXPECT_EQ(::GetCapture(), m_link.m_hWnd);
    HCURSOR hand = m_link.GetHandCursor();
    ASSERT_NE(hand, (HCURSOR)NULL);
    EXPECT_EQ(::GetCursor(), hand);
    // The hand is our own cursor from the library: its hot spot is the finger tip.
    ICONINFO info = {};
    ASSERT_TRUE(::GetIconInfo(hand, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 5u);
    EXPECT_EQ(info.yHotspot, 0u);
    ::DeleteObject(info.hbmMask);
    if (info.hbmColor)
        ::DeleteObject(info.hbmColor);

    // Asked for a cursor while hovering, the control keeps the hand.
    ::SetCursor(arrow);
    EXPECT_TRUE(m_link.SendMessage(WM_SETCURSOR, (WPARAM)m_link.m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(::GetCursor(), hand);

    // A click on the caption opens the address.
    m_link.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(in.x, in.y));
    m_link.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(in.x, in.y));
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0], "http://a.cn/x");

    // Leaving the link puts the arrow back and lets the mouse go.
    m_link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(outside.x, outside.y));
    EXPECT_FALSE(m_link.IsHovering());
    EXPECT_NE(::GetCapture(), m_link.m_hWnd);
    EXPECT_EQ(::GetCursor(), arrow);

    // The bare address opens as a web address; a click when not hovering opens nothing.
    POINT bare = Centre(m_link.GetLink(1)->rc);
    m_link.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(bare.x, bare.y));
    EXPECT_EQ(g_opened.size(), 1u);
    s = Screen(bare);
    m_link.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(s.x, s.y));
    m_link.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(bare.x, bare.y));
    ASSERT_EQ(g_opened.size(), 2u);
    EXPECT_EQ(g_opened[1], "http://www.b.cn");

    // Losing the capture ends hovering too.
    ::ReleaseCapture();
    EXPECT_FALSE(m_link.IsHovering());
}

TEST_F(HyperLink, RealPointerOverALinkShowsTheHandAndLeavingPutsItBack)
{
    ::SetWindowPos(m_parent, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    m_link.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_EQ(m_link.GetLinkCount(), 2);
    POINT away = Screen(POINT{2, 40});
    ::SetCursorPos(away.x, away.y);
    Pump(100);
    POINT over = Screen(Centre(m_link.GetLink(0)->rc));
    ::SetCursorPos(over.x, over.y);
    Pump(150);
    EXPECT_TRUE(m_link.IsHovering());
    EXPECT_EQ(::GetCursor(), m_link.GetHandCursor());
    ::SetCursorPos(away.x, away.y);
    Pump(150);
    EXPECT_FALSE(m_link.IsHovering());
    EXPECT_NE(::GetCursor(), m_link.GetHandCursor());
}

TEST_F(HyperLink, LinksFollowAChangedText)
{
    PrintClient(m_link.m_hWnd);
    ASSERT_EQ(m_link.GetLinkCount(), 2);
    m_link.SetWindowText("只有 http://c.cn/ 一个");
    PrintClient(m_link.m_hWnd);
    ASSERT_EQ(m_link.GetLinkCount(), 1);
    EXPECT_STREQ(m_link.GetLink(0)->address, "http://c.cn/");
}

}  // namespace
