// The default theme loads in the form this program was built for (TV_THEME_MODE: 1 the INI
// file with Skinvault.dll, 0 the pack) and every picture, cursor and template that its
// sections name loads from it.
#include "afx_test_app.h"

#include <gtest/gtest.h>

#include "ODButtonDefaults.h"
#include "ODEditDefaults.h"
#include "ODMenuDefaults.h"
#include "ODProgressBlockDefaults.h"
#include "ODTitleBarDefaults.h"
#include "ODComboBoxDefaults.h"
#include "ODDialogDefaults.h"
#include "ODHeaderCtrlDefaults.h"
#include "ODImage.h"
#include "ODMsgDlgDefaults.h"
#include "ODResFormats.h"
#include "ODThemeManager.h"
#include "ODTabCtrlDefaults.h"
#include "SBContainerDefaults.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

#if TV_THEME_MODE
const char kTheme[] = "odctrls\\Tessavune_skn.ini";
#else
const char kTheme[] = "odctrls\\Tessavune_skn.vnr";
#endif

class DefaultTheme : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        DeleteFileA("temp.cur");
        ASSERT_EQ(1, ODInit(kTheme, TV_THEME_MODE));
    }
};

SIZE BitmapSize(HBITMAP b) {
    BITMAP info = {};
    GetObject(b, sizeof(info), &info);
    SIZE s = {info.bmWidth, info.bmHeight};
    return s;
}

TEST_F(DefaultTheme, Loads) {
    EXPECT_TRUE(ODIsThemeLoaded());
    EXPECT_EQ(TV_THEME_MODE, ODThemeManager().GetMode());
    EXPECT_EQ(120, g_sbContainerDefaults.ScrollImageID);
    EXPECT_EQ(1, g_odTitleBarDefaults.TitleBkMode);
    EXPECT_EQ(1, g_odMsgDlgDefaults.DialogID);
#if TV_THEME_MODE
    // The library is mapped as data, never run: the loader does not list it.
    EXPECT_TRUE(ODThemeManager().GetLibrary() != NULL);
    EXPECT_TRUE(GetModuleHandleA("Skinvault.dll") == NULL);
#endif
}

TEST_F(DefaultTheme, PicturesByNumber) {
    struct Row {
        UINT id;
        const char* type;
        LONG width, height;
    } rows[] = {{100, "VnImage", 72, 24}, {103, "VnImage", 72, 24}, {110, "VnImage", 13, 13},
                {120, "VnImage", 9 * 13, 3 * 13}, {300, "GIF", 20, 20}, {301, "GIF", 20, 20}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        HBITMAP b = ODLoadImageById(r.id, r.type);
        ASSERT_TRUE(b != NULL);
        SIZE s = BitmapSize(b);
        EXPECT_EQ(r.width, s.cx);
        EXPECT_EQ(r.height, abs(s.cy));
        DeleteObject(b);
    }
    EXPECT_TRUE(ODLoadImageById(999, "VnImage") == NULL);
    EXPECT_TRUE(ODLoadImageById(100, NULL) == NULL);
}

// Every number and every image description that a section holds names a picture.
TEST_F(DefaultTheme, EverySectionsPicturesLoad) {
    const int numbers[] = {g_odButtonDefaults.ImageBtnChecked, g_odButtonDefaults.ImageBtnUnchecked,
                           g_odButtonDefaults.ImageBtnRadioed, g_odButtonDefaults.ImageBtnUnradioed,
                           g_odButtonDefaults.ImageBtnOut, g_odButtonDefaults.ImageBtnIn,
                           g_sbContainerDefaults.ScrollImageID, g_odHeaderCtrlDefaults.HeaderImageID,
                           g_odHeaderCtrlDefaults.LeftShadowImageID, g_odTabCtrlDefaults.DefBkImage,
                           g_odTabCtrlDefaults.FlipLeftOutImage, g_odTabCtrlDefaults.FlipBottomInImage};
    for (int id : numbers) {
        SCOPED_TRACE(id);
        HBITMAP b = ODLoadImageById((UINT)id, "VnImage");
        EXPECT_TRUE(b != NULL);
        if (b)
            DeleteObject(b);
    }
    for (UINT id : {(UINT)g_odComboBoxDefaults.ImageDropBtnIn, (UINT)g_odComboBoxDefaults.ImageDropBtnOut}) {
        HBITMAP b = ODLoadImageById(id, "GIF");
        EXPECT_TRUE(b != NULL) << id;
        if (b)
            DeleteObject(b);
    }
    const char* descriptions[] = {
        g_odTitleBarDefaults.TitleStartImg, g_odTitleBarDefaults.TitleCenterImg,
        g_odTitleBarDefaults.TitleEndImg, g_odTitleBarDefaults.TitleSyeMenuImg,
        g_odTitleBarDefaults.TitleMinBtnImg, g_odTitleBarDefaults.TitleMaxBtnImg,
        g_odTitleBarDefaults.TitleExitBtnImg, g_odTitleBarDefaults.TitleZoomBtnImg,
        g_odDialogDefaults.EdgeLeftImg, g_odDialogDefaults.EdgeRightBottomImg,
        g_odDialogDefaults.BorderTopImg, g_odMsgDlgDefaults.IconWarning,
        g_odMsgDlgDefaults.IconStop, g_odMenuDefaults.EdgeLeftImg, g_odMenuDefaults.EdgeRightBottomImg,
        g_odEditDefaults.PwdImg, g_odProgressBlockDefaults.BlockImg,
        g_odProgressBlockDefaults.VertBlockImg};
    for (const char* d : descriptions) {
        SCOPED_TRACE(d);
        CODImage image;
        ODLoadImageByName(d, &image);
        EXPECT_FALSE(image.IsEmpty());
    }
    CODImage close;
    ODLoadImageByName(g_odTitleBarDefaults.TitleExitBtnImg, &close);
    EXPECT_EQ(20, close.GetFrameSize().cx);
    EXPECT_EQ(18, close.GetFrameSize().cy);
    EXPECT_EQ(3, close.GetRows());
    EXPECT_TRUE(close.IsTransparent());
}

// A button face drawn through the image object: its rounded corner keeps the background,
// its face is the theme's blue, in both forms.
TEST_F(DefaultTheme, ButtonFaceDrawsKeyed) {
    char desc[32];
    snprintf(desc, sizeof(desc), "0,%d,%d", g_odButtonDefaults.ImageBtnOut,
             (int)g_odButtonDefaults.TransBtnOut);
    CODImage face;
    ODLoadImageByName(desc, &face);
    ASSERT_FALSE(face.IsEmpty());
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = 80;
    bi.bmiHeader.biHeight = -30;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    DWORD* bits = NULL;
    HBITMAP target = CreateDIBSection(NULL, &bi, DIB_RGB_COLORS, (void**)&bits, NULL, 0);
    ASSERT_TRUE(target != NULL);
    for (int i = 0; i < 80 * 30; ++i)
        bits[i] = 0x00FF00;
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    CGdiObject* old = dc.SelectObject(CBitmap::FromHandle(target));
    RECT r = {2, 2, 78, 28};
    face.Draw(&dc, &r, 0);
    GdiFlush();
    const DWORD corner = bits[2 * 80 + 2], centre = bits[14 * 80 + 38];
    EXPECT_EQ(0x00FF00u, corner) << std::hex << corner;
    const int red = (centre >> 16) & 255, blue = centre & 255;
    EXPECT_GT(blue, 150) << std::hex << centre;
    EXPECT_LT(red, 120) << std::hex << centre;
    dc.SelectObject(old);
    dc.DeleteDC();
    DeleteObject(target);
}

TEST_F(DefaultTheme, CursorsAndTemplates) {
    HCURSOR hand = ODLoadCursor(1);
    ASSERT_TRUE(hand != NULL);
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(hand, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(5u, info.xHotspot);
    EXPECT_EQ(0u, info.yHotspot);
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    EXPECT_TRUE(ODLoadCursor(2) != NULL);
    EXPECT_TRUE(ODLoadCursor(77) == NULL);
    // The pack's cursor is built in memory: no file appears in the current folder.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("temp.cur"));

    void* tpl = ODLoadDialogTemplate((UINT)g_odMsgDlgDefaults.DialogID);
    ASSERT_TRUE(tpl != NULL);
    HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(NULL), (LPCDLGTEMPLATEA)tpl, NULL,
                                          (DLGPROC)NULL, 0);
    ASSERT_TRUE(dlg != NULL);
    for (int id : {g_odMsgDlgDefaults.ImageID, g_odMsgDlgDefaults.TextID, g_odMsgDlgDefaults.Btn1ID,
                   g_odMsgDlgDefaults.Btn2ID, g_odMsgDlgDefaults.Btn3ID, g_odMsgDlgDefaults.Btn4ID})
        EXPECT_TRUE(GetDlgItem(dlg, id) != NULL) << id;
    DestroyWindow(dlg);
    free(tpl);
    EXPECT_TRUE(ODLoadDialogTemplate(55) == NULL);
}

}  // namespace
