// The themed header in the default theme, shown on the screen under Wine and captured from
// it into test-output/themed_header.bmp; its background picture is tiled when the header is
// new and stretched after a change of theme.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdlib.h>

#include "ODHeaderCtrl.h"
#include "ODTheme.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/Pixels.h"

using namespace tvkit;

namespace
{
void AddColumn(CODHeaderCtrl& header, const char* text, int width, int format)
{
    HDITEMA item = {};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.pszText = (char*)text;
    item.cxy = width;
    item.fmt = HDF_STRING | format;
    header.InsertItem(99, &item);
}
} // namespace

TEST(HeaderPicture, ThemedHeaderWithSortArrow)
{
    ASSERT_EQ(1, ODInit("odctrls\\Tessavune_skn.ini", ODTHEME_INI));
    TestParent owner(700, 240, 320, 24);
    CODHeaderCtrl header;
    RECT r = {0, 0, 320, 24};
    ASSERT_TRUE(header.Create(WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_DRAGDROP, r, CWnd::FromHandle(owner.hwnd()), 0));
    AddColumn(header, "玩家 Player", 120, HDF_LEFT);
    AddColumn(header, "Score", 90, HDF_RIGHT);
    AddColumn(header, "Table", 110, HDF_CENTER);
    header.SetSortColumn(1, TRUE);

    Picture shown, drawn;
    for (int tries = 0; tries < 20; tries++) {
        ::SetWindowPos(owner.hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        ::RedrawWindow(owner.hwnd(), NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        RunQueueFor(100);
        shown = ScreenPixels(owner.hwnd());
        drawn = WindowPixels(owner.hwnd());
        if (SamePicture(drawn, shown, 0, "themed_header_retry") && shown.width == 320)
            break;
    }
    ASSERT_TRUE(SavePicture(shown, "themed_header.bmp"));
    EXPECT_TRUE(SamePicture(drawn, shown, 0, "themed_header_screen"));
    ASSERT_EQ(shown.width, 320);

    // The theme's blue gradient, light at the top and dark at the bottom, tiled: its first row
    // shows again below the picture's 22 rows; the left shadow at the left edge.
    const DWORD top = shown.At(60, 0), bottom = shown.At(60, 21), again = shown.At(60, 22);
    EXPECT_TRUE(RgbNear(top, 0x5A8CD6, 16)) << std::hex << top;
    EXPECT_TRUE(RgbNear(bottom, 0x1C3878, 16)) << std::hex << bottom;
    EXPECT_TRUE(RgbNear(again, top, 8)) << std::hex << again;
    EXPECT_TRUE(RgbNear(shown.At(0, 12), 0x102048, 16)) << std::hex << shown.At(0, 12);
    // White text in the first column, and the dividers in the theme's colours.
    int white = 0;
    for (int x = 6; x < 114; x++)
        for (int y = 4; y < 20; y++)
            white += RgbNear(shown.At(x, y), 0xFFFFFF, 40);
    EXPECT_GT(white, 10);
    EXPECT_TRUE(RgbNear(shown.At(119, 12), 0x102048, 16)) << std::hex << shown.At(119, 12);
    EXPECT_TRUE(RgbNear(shown.At(120, 12), 0x6EA0E6, 16)) << std::hex << shown.At(120, 12);
    // The sort arrow at the right end of the right-aligned column (ends at 120 + 90 - 6).
    int arrow = 0;
    for (int x = 196; x < 204; x++)
        for (int y = 8; y < 16; y++)
            arrow += RgbNear(shown.At(x, y), 0x968059, 24) || RgbNear(shown.At(x, y), 0x0A0200, 24);
    EXPECT_GT(arrow, 4);

    // After a change of theme the picture is stretched over the whole height.
    ::SendMessageA(header.m_hWnd, ODChangeThemeMsg(), 0, 0);
    Picture stretched = PrintClient(header.m_hWnd);
    SavePicture(stretched, "themed_header_stretched.bmp");
    EXPECT_TRUE(RgbNear(stretched.At(60, 23), 0x1C3878, 16)) << std::hex << stretched.At(60, 23);
}
