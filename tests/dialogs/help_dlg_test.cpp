// The help dialog under Wine with the default theme and the registered browser stand-in: it
// opens modally, themed, centred on its parent, shows the local help page of the program's
// folder (help_dialog.bmp is its picture from the screen) and ends with OK.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <afxdisp.h>

#include <string>

#include "HelpDlg.h"
#include "ODTheme.h"
#include "tvkit/Files.h"
#include "tvkit/Pixels.h"
#include "ui_win_helpers.h"

namespace {

class HelpDialog : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_NE(uitest::UseResourceLibrary(), nullptr) << "Tessavune_Res.dll";
        AfxEnableControlContainer();
        ASSERT_EQ(1, ODInit("odctrls\\Tessavune_skn.ini", ODTHEME_INI));
    }
};

TEST_F(HelpDialog, TheHelpPageIsTheFileInTheProgramsFolder)
{
    std::string path = tvkit::ProgramFolder() + "help\\index.htm";
    EXPECT_STREQ(CHelpDlg::PagePath(), path.c_str());
    EXPECT_NE(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(HelpDialog, OpensModallyShowsTheLocalPageAndEndsWithOK)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "table", WS_POPUP | WS_VISIBLE, 420, 150, 600, 450, NULL, 0));
    CHelpDlg dlg(&parent);
    std::wstring title;
    CString url;
    bool centred = false, themed = false, shown = false;
    tvkit::Picture pic;
    uitest::Driver driver([&]() {
        if (!dlg.m_hWnd || !dlg.m_browser.m_hWnd || !dlg.IsWindowVisible())
            return true;
        if (dlg.m_browser.GetLocationName() != CString("泡泡对战 游戏帮助"))
            return true;
        url = dlg.m_browser.GetLocationURL();
        themed = ::GetPropA(dlg.m_hWnd, "ODDialog") == (HANDLE)ODPROP_DIALOG && dlg.m_ok.GetSafeHwnd() &&
                 ::GetPropA(dlg.m_ok.m_hWnd, "ODButton") == (HANDLE)ODPROP_BUTTON;
        CRect p, d;
        parent.GetWindowRect(&p);
        dlg.GetWindowRect(&d);
        centred = abs(p.CenterPoint().x - d.CenterPoint().x) <= 1 && abs(p.CenterPoint().y - d.CenterPoint().y) <= 1;
        uitest::Pump(300);  // the page's text painted
        pic = tvkit::WindowPixels(dlg.m_hWnd);
        tvkit::SavePicture(pic, "help_dialog.bmp");
        shown = true;
        dlg.m_ok.SendMessage(BM_CLICK);
        return false;
    }, 50, 20000);
    INT_PTR result = dlg.DoModal();
    parent.DestroyWindow();
    ASSERT_FALSE(driver.TimedOut()) << "the help page's title never showed";
    ASSERT_TRUE(shown);
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(themed);
    EXPECT_TRUE(centred);
    EXPECT_STRCASEEQ(std::string((LPCSTR)url).c_str(), (tvkit::ProgramFolder() + "help\\index.htm").c_str());
    // The browser's area shows the page: dark text on its light face.
    ASSERT_GT(pic.width, 0);
    int dark = 0;
    for (int y = pic.height / 4; y < pic.height / 2; ++y)
        for (int x = 20; x < pic.width - 20; ++x) {
            DWORD c = pic.At(x, y);
            dark += ((c >> 16 & 255) + (c >> 8 & 255) + (c & 255)) < 200;
        }
    EXPECT_GT(dark, 100);
}

}  // namespace
