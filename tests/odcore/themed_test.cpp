// The drawing parts with the default theme's own pictures and colours: a dialog's frame and
// caption, and a tooltip with mark-up on a texture, drawn into pictures under test-output/.
#include <gtest/gtest.h>

#include <afxwin.h>

#include "ODBorder.h"
#include "ODDialogDefaults.h"
#include "ODTheme.h"
#include "ODTitleBar.h"
#include "ODTitleBarDefaults.h"
#include "ODTooltip.h"
#include "draw_helpers.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/Pixels.h"

namespace {

// Loads the theme once for the whole suite. The tests read picture names and colours from the
// global defaults, so they depend on this having succeeded.
class Themed : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(1, ODInit("odctrls\\Tessavune_skn.ini", ODTHEME_INI)); }
};

TEST_F(Themed, DialogFrameAndCaption)
{
    const int W = 320, H = 180;
    tvkit::Dib dib(W, H);
    dib.Fill(0xF0F5FC);
    CDC dc;
    dc.Attach(dib.dc());

    CODBorder border;
    // The order must match the border's image indexes, because entry i is loaded into slot i: four
    // sides first, then four corners.
    const char* edges[ODBORDER_IMAGES] = {g_odDialogDefaults.EdgeLeftImg,        g_odDialogDefaults.EdgeRightImg,
                                          g_odDialogDefaults.EdgeTopImg,         g_odDialogDefaults.EdgeBottomImg,
                                          g_odDialogDefaults.EdgeLeftTopImg,     g_odDialogDefaults.EdgeRightTopImg,
                                          g_odDialogDefaults.EdgeLeftBottomImg, g_odDialogDefaults.EdgeRightBottomImg};
    for (int i = 0; i < ODBORDER_IMAGES; i++)
        ODLoadImageByName(edges[i], border.GetImage(i));
    ASSERT_FALSE(border.GetImage(ODBORDER_LEFT)->IsEmpty());
    SIZE left = border.GetImage(ODBORDER_LEFT)->GetFrameSize(), top = border.GetImage(ODBORDER_TOP)->GetFrameSize();
    // Not a position but four thicknesses, taken from the pictures: the width of the left and
    // right ones, the height of the top and bottom ones.
    RECT widths = {left.cx, top.cy, border.GetImage(ODBORDER_RIGHT)->GetFrameSize().cx,
                   border.GetImage(ODBORDER_BOTTOM)->GetFrameSize().cy};
    border.SetWidths(NULL, &widths);
    border.SetColor(g_odDialogDefaults.BorderColor, 0);
    RECT all = {0, 0, W, H};
    border.Draw(&dc, &all, 0);

    CODTitleBar tb;
    tb.GetText()->SetPlainText("Tessavune 设置");
    tb.ApplyTheme("ODDialog");
    tb.SetStyle(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    tb.SetButtonState(ODTITLE_CLOSE, 1);
    ASSERT_EQ(g_odTitleBarDefaults.TitleBkMode, 1);
    ASSERT_FALSE(tb.GetImage(CODTitleBar::IMG_CENTER)->IsEmpty());
    // The caption is as high as its centre picture, which is why that picture must be loaded
    // before this point. It is then placed inside the border's four widths.
    int captionH = tb.GetImage(CODTitleBar::IMG_CENTER)->GetFrameSize().cy;
    RECT caption = {widths.left, widths.top, W - widths.right, widths.top + captionH};
    tb.Draw(&dc, &caption);
    // The destructor of `CDC` deletes whatever handle is still attached, and this one belongs to
    // `dib`, which is read again below.
    dc.Detach();
    EXPECT_TRUE(tvkit::SavePicture(dib.Snapshot(), "odcore-themed-dialog.bmp"));

    ODTitleLayoutOut l;
    // Uses the same rectangle as `Draw`, so the button and text positions can be checked against
    // the pixels already painted.
    tb.Layout(&caption, &l);
    EXPECT_TRUE(l.hasSysMenu && l.hasClose && l.hasMax && l.hasMin);
    POINT closeCentre = {(l.closeBtn.left + l.closeBtn.right) / 2, (l.closeBtn.top + l.closeBtn.bottom) / 2};
    EXPECT_EQ(tb.HitTest(&caption, closeCentre), 1);
    EXPECT_GT(l.text.right, l.text.left);
    // The caption text in its theme colour, inside the text rectangle only.
    EXPECT_GT(odtest::CountNear(dib, l.text, g_odTitleBarDefaults.TxtMovNormalColor, 40), 10);
    HDC screen = GetDC(NULL);
    CDC sdc;
    sdc.Attach(screen);
    EXPECT_GT(tb.GetContentWidth(&sdc), l.closeBtn.right - l.closeBtn.left);
    // A DC from `GetDC` must go back through `ReleaseDC`, so it is detached first to keep the
    // `CDC` destructor from deleting it.
    sdc.Detach();
    ReleaseDC(NULL, screen);
}

TEST_F(Themed, TooltipWithMarkupOnATexture)
{
    tvkit::TestParent parent(60, 60, 300, 200);
    // Raises the parent above ordinary windows, so that the cursor is over it and not over some
    // other window, without taking the activation.
    SetWindowPos(parent.hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CWnd owner;
    owner.Attach(parent.hwnd());
    {
        // The inner block destroys the tooltip while `owner` is still attached to the parent
        // window.
        CODTooltip tip;
        ASSERT_TRUE(tip.Create(&owner, TRUE));
        tip.ModifyStyles(ODTIP_STYLE_SHOWINACTIVE, 0);
        tip.SetEffect(8, 6);
        tip.SetDelayTime(ODTIP_DELAY_INITIAL, 10);
        ASSERT_TRUE(tip.AddTool(&owner,
                                "<b>泡泡龙</b> <i>Tessavune</i><br><cti=20>ColorLink</cti> <u>underlined</u> "
                                "<cb=0xC0FFC0>back</cb><br><hr=100%><br><al_c><cti=11>centred</cti>"));
        // The parent's origin plus the offset 150, 100, in screen coordinates: 210, 160. The mouse
        // message below carries the bare offset, since WM_MOUSEMOVE positions are relative to the
        // client area.
        POINT s = {60 + 150, 60 + 100};
        SetCursorPos(s.x, s.y);
        // Waits until the system reports the new cursor position, so that the relayed message and
        // the real cursor agree.
        odtest::Pump(1000, [&] {
            POINT cur;
            return GetCursorPos(&cur) && cur.x == s.x && cur.y == s.y;
        });
        // The move is built by hand and relayed directly, so the test does not rely on the system
        // sending one.
        MSG m = {};
        m.hwnd = parent.hwnd();
        m.message = WM_MOUSEMOVE;
        m.lParam = MAKELPARAM(150, 100);
        tip.RelayEvent(&m);
        odtest::Pump(1500, [&] { return IsWindowVisible(tip.GetSafeHwnd()) && tip.GetShownTool() == 0; });
        ASSERT_TRUE(IsWindowVisible(tip.GetSafeHwnd()));
        RECT client;
        GetClientRect(tip.GetSafeHwnd(), &client);
        // The content is drawn again into a picture instead of being read from the screen, so
        // other windows and the cursor cannot change the pixels counted.
        tvkit::Dib dib(client.right, client.bottom);
        dib.Fill(0xFFFFFF);
        CDC dc;
        dc.Attach(dib.dc());
        RECT paint = {0, 0, client.right - 1, client.bottom - 1};
        tip.DrawContent(&dc, paint);
        dc.Detach();
        EXPECT_TRUE(tvkit::SavePicture(dib.Snapshot(), "odcore-themed-tooltip.bmp"));
        // Leaves out the outer edge of the tooltip, so that the count is taken from the text area.
        // The wide tolerance of 90 also accepts glyph pixels blended with the background.
        RECT body = {12, 30, client.right - 20, client.bottom - 20};
        EXPECT_GT(odtest::CountNear(dib, body, RGB(255, 0, 0), 90), 5);  // "centred" in red
    }
    // The destructor of `CWnd` destroys a window that is still attached, and this one belongs to
    // `parent`.
    owner.Detach();
}

}  // namespace
