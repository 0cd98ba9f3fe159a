// An open drop-list combo in the default theme, shown on the screen under Wine and captured
// from it: the picture goes to test-output/combo-open.bmp in the build folder; its face, drop
// button and hot item are checked.
#include <afxwin.h>

#include <gtest/gtest.h>

#include <stdlib.h>

#include "ODListBox.h"
#include "ODTheme.h"
#include "combo_util.h"
#include "tvkit/Pixels.h"

using namespace combo;
using namespace tvkit;

namespace {

bool Near(DWORD got, DWORD want, int tolerance = 12)
{
    for (int shift : {0, 8, 16})
        if (abs((int)((got >> shift) & 255) - (int)((want >> shift) & 255)) > tolerance)
            return false;
    return true;
}

Picture FromScreen(const RECT& r)
{
    Dib dib(r.right - r.left, r.bottom - r.top);
    HDC screen = ::GetDC(NULL);
    ::BitBlt(dib.dc(), 0, 0, dib.width(), dib.height(), screen, r.left, r.top, SRCCOPY);
    ::ReleaseDC(NULL, screen);
    return dib.Snapshot();
}

}  // namespace

TEST(ComboPicture, AnOpenDropListInTheDefaultTheme)
{
    ASSERT_EQ(1, ODInit("odctrls\\Tessavune_skn.ini", ODTHEME_INI));
    ComboDialog dlg;
    ASSERT_TRUE(dlg.Open());
    CODComboBox& c = dlg.list;
    c.SetCurSel(2);
    c.ToggleDropDown(FALSE);
    ASSERT_TRUE(c.GetDroppedState());
    HWND drop = c.GetDropDownWnd()->m_hWnd;
    HWND list = c.GetListBox()->m_hWnd;

    RECT combo, down, area;
    Picture shown;
    for (int tries = 0; tries < 20; tries++) {
        // Another program taking the focus closes the list: it is opened again.
        if (!c.GetDroppedState()) {
            ::SetForegroundWindow(dlg.m_hWnd);
            c.ToggleDropDown(FALSE);
        }
        ::SetWindowPos(drop, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ::SendMessageA(list, WM_MOUSEMOVE, 0, MAKELPARAM(60, 4 * 12 + 6));  // item 4 is hot
        ::RedrawWindow(dlg.m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ::RedrawWindow(drop, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Pump(100);
        ::GetWindowRect(c.m_hWnd, &combo);
        ::GetWindowRect(drop, &down);
        ::UnionRect(&area, &combo, &down);
        ::InflateRect(&area, 6, 6);
        shown = FromScreen(area);
        if (c.GetDroppedState() && Near(shown.At(down.left - area.left + 60, down.top - area.top + 1 + 4 * 12 + 6), 0x4078D0))
            break;
    }
    ASSERT_TRUE(c.GetDroppedState());
    ASSERT_TRUE(SavePicture(shown, "combo-open.bmp"));
    // The hot item in the theme's selection blue, an item below it on white.
    const int dx = down.left - area.left + 1, dy = down.top - area.top + 1;
    EXPECT_TRUE(Near(shown.At(dx + 60, dy + 4 * 12 + 6), 0x4078D0)) << std::hex << shown.At(dx + 60, dy + 54);
    EXPECT_TRUE(Near(shown.At(dx + 100, dy + 6 * 12 + 6), 0xFFFFFF)) << std::hex << shown.At(dx + 100, dy + 78);
    // The face: the theme's white with the chosen text; the drop button drawn from its picture.
    const int fx = combo.left - area.left + 1, fy = combo.top - area.top + 1;
    EXPECT_TRUE(Near(shown.At(fx + 110, fy + 2), 0xFFFFFF)) << std::hex << shown.At(fx + 110, fy + 2);
    int dark = 0;
    for (int x = fx; x < fx + 60; x++)
        for (int y = fy + 4; y < fy + 16; y++)
            dark += Near(shown.At(x, y), 0x000000, 90);
    EXPECT_GT(dark, 10);  // the text "Gamma"
    RECT button;
    ::GetWindowRect(c.GetDropButton()->m_hWnd, &button);
    const DWORD b = shown.At(button.left - area.left + 3, button.bottom - area.top - 5);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    EXPECT_FALSE(Near(b, (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face), 6)) << std::hex << b;
}
