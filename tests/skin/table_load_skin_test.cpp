// CGameDlg::LoadSkin with the default skin from the pack and from the folder, checking what
// each member got, and with skins that fail, naming the first bad key. The table window is
// not created: the loader needs none.
#include <gtest/gtest.h>

#include "GameApp.h"
#include "GameDlg.h"
#include "SkinSource.h"
#include "SkinTestKit.h"
#include "SkinValues.h"

namespace {

// Holds the pack and the folder to the same result. The literals are the default skin's own
// values, so a change to its layout has to be matched here.
void ExpectDefaultTable(CGameDlg& d)
{
    EXPECT_EQ(d.view.m_bkbmp.GetWidth(), 800);
    EXPECT_EQ(d.view.m_back.GetHeight(), 600);
    EXPECT_EQ(d.captionHeight, 30);
    // Buttons placed with their strips; caption buttons rectangular, the others shaped.
    EXPECT_EQ(d.buttons[BTN_CLOSE].GetPos().x, 774);
    EXPECT_EQ(d.buttons[BTN_CLOSE].GetPos().y, 5);
    EXPECT_EQ(d.buttons[BTN_START].GetPos().x, 232);
    for (int b = 0; b < TABLE_BUTTONS; b++) {
        SCOPED_TRACE(b);
        // Each strip holds four frames side by side.
        EXPECT_EQ(d.buttons[b].GetFrameWidth() * 4, d.buttonPics[b].GetWidth());
        EXPECT_EQ(d.buttons[b].GetState(), CSkinButton::kNormal);
    }
    // onClose lies 6 right of and 5 below the close button's corner at (774, 5).
    CPoint onClose(780, 10), offAll(400, 300);
    EXPECT_EQ(d.ButtonAt(onClose), BTN_CLOSE);
    EXPECT_TRUE(d.IsOnCaptionButton(onClose));
    EXPECT_EQ(d.ButtonAt(offAll), -1);
    // Corner of the round settings button: inside its rectangle, outside its shape.
    EXPECT_EQ(d.ButtonAt(CPoint(513, 565)), -1);
    // 16 pixels further in each direction, inside the round shape.
    EXPECT_EQ(d.ButtonAt(CPoint(529, 581)), BTN_SETTING);

    // CRect takes edges: 508 to 788 and 330 to 550 make an area 280 wide and 220 high.
    EXPECT_EQ(d.chatRect, CRect(508, 330, 788, 550));
    EXPECT_EQ(d.indexPoints[0].x, 232);
    EXPECT_EQ(d.indexPoints[0].y, 466);
    EXPECT_EQ(d.userFramePoints[3].x, 502);
    EXPECT_EQ(d.itemGap, 2);
    EXPECT_EQ(d.itemBarOrigin.y, 514);
    EXPECT_EQ(d.titleRect.left, 52);
    EXPECT_EQ(d.boards[0].m_nRadius, 16);
    EXPECT_EQ(d.boards[1].m_nRadius, 8);
    EXPECT_EQ(d.boardOrigins[2].y, 300);
    EXPECT_EQ(d.boards[2].m_nOriginY, 308);
    POINT shooter;
    // The view has its own shooter position, which must agree with the board's.
    d.boards[0].GetShooterPos(&shooter);
    EXPECT_EQ(d.view.m_shooter[0].x, shooter.x);
    EXPECT_EQ(d.view.m_shooter[0].angle, 90);
    EXPECT_EQ(d.boards[0].m_cells[0][0].colour, 0);
    EXPECT_TRUE(d.helpPic.HasPixels());
    EXPECT_EQ(d.countDownPic.GetWidth() % 6, 0);
    EXPECT_TRUE(d.indexPics[3][2].HasPixels());
    EXPECT_TRUE(d.bigOrderPics[0][3].HasPixels());
    EXPECT_TRUE(d.framePics[2][2].HasPixels());
    EXPECT_TRUE(d.restorePic.HasPixels());
    // ASSERT, since items[9] is read next. The place in the list is not the kind: entry 9 is kind
    // 55.
    ASSERT_EQ(d.itemCount, 16);
    EXPECT_EQ(d.items[9].kind, 55);
    EXPECT_TRUE(d.items[9].label.HasPixels());
    for (int i = 0; i < SOUND_PATHS; i++) {
        SCOPED_TRACE(i);
        EXPECT_NE(d.soundPaths[i].Find("\\sound\\"), -1);
        // The sound files have to exist on disk, also when the skin comes from the pack.
        EXPECT_EQ(GetFileAttributesA(d.soundPaths[i]) != INVALID_FILE_ATTRIBUTES, true);
    }
    // The loader leaves no layout pointer behind, on success here or on failure below.
    EXPECT_EQ(d.skinIni, nullptr);
}

TEST(TableLoadSkin, TheDefaultSkinFromThePack)
{
    CGameDlg dlg;
    ASSERT_TRUE(dlg.LoadSkin("skin.vnr")) << SkinFailure();
    ExpectDefaultTable(dlg);

    // The maximise button shows its restore strip in full screen, and back.
    dlg.ShowMaximiseAsRestore(TRUE);
    CSurface16 drawn;
    ASSERT_TRUE(drawn.Create(800, 600));
    dlg.DrawButtons(&drawn);
    const POINT m = dlg.buttons[BTN_MAXIMISE].GetPos();
    // The normal frame is the first in the strip, so a point has the same coordinates in the
    // button and in the strip.
    EXPECT_EQ(drawn.GetPixel16(m.x + 6, m.y + 14), dlg.restorePic.GetPixel16(6, 14));
    // Disabled buttons draw their fourth frame and are not hit.
    dlg.EnableButton(BTN_START, FALSE);
    const POINT s = dlg.buttons[BTN_START].GetPos();
    dlg.DrawButtons(&drawn);
    const int fw = dlg.buttons[BTN_START].GetFrameWidth();
    // Frame 3 starts at 3 * fw: with frames 40 wide, the pixel 20 into it is at 140.
    EXPECT_EQ(drawn.GetPixel16(s.x + fw / 2, s.y + 5), dlg.buttonPics[BTN_START].GetPixel16(3 * fw + fw / 2, 5));
    EXPECT_EQ(dlg.ButtonAt(CPoint(s.x + fw / 2, s.y + 10)), -1);
    dlg.SetButtonState(BTN_MOUSE, BTN_STATE_PRESSED);
    EXPECT_EQ(dlg.buttons[BTN_MOUSE].GetState(), CSkinButton::kPressed);
    dlg.SetButtonState(BTN_MOUSE, BTN_STATE_NORMAL);
    EXPECT_EQ(dlg.buttons[BTN_MOUSE].GetState(), CSkinButton::kNormal);
    EXPECT_FALSE(dlg.buttons[BTN_MOUSE].IsLocked());
}

TEST(TableLoadSkin, TheDefaultSkinFromTheFolder)
{
    CGameDlg dlg;
    // A .skn name leads to the pictures in the folder, where the .vnr name above opened the pack.
    ASSERT_TRUE(dlg.LoadSkin("Skin.skn")) << SkinFailure();
    ExpectDefaultTable(dlg);
}

TEST(TableLoadSkin, FailuresNameTheFirstBadKey)
{
    std::map<std::string, std::string> entries = DefaultPackEntries();
    ASSERT_FALSE(entries.empty());
    const std::string text = entries["Skin.skn"];
    struct Case {
        const char* what;
        std::string skn;            // the layout text; empty: left out of the pack
        const char* failure;
    };
    // EditSkin drops the listed keys and adds the extra lines. A failure that starts with '/' gets
    // the pack's path in front, since a missing layout file has no section and key to name.
    const Case cases[] = {
        {"no layout file", "", "/Skin.skn"},
        {"item without a sound", EditSkin(text, {}, "[pop]\r\nitem3=a.bmp,x\r\n"), "pop/item3"},
        {"view picture missing", EditSkin(text, {"SmallPop6"}), "Pop/SmallPop6"},
        {"table picture missing", EditSkin(text, {"quit"}), "skin/quit"},
        {"sound path too long", EditSkin(text, {}, "[Sound]\r\n\xcf\xc2\xd7\xb9=" + std::string(259, 'f') + "\r\n"),
         "Sound/\xcf\xc2\xd7\xb9"},
        {"bad radius", EditSkin(text, {}, "[Pop]\r\nSmallPopRadius=0\r\n"), "Pop/SmallPopRadius"},
    };
    char program[MAX_PATH];
    ASSERT_TRUE(CSkinSource::ProgramFolder(program, sizeof program));
    const std::string path = std::string(program) + "test-output\\table_load_skin.vnr";
    // The result is ignored because the folder may be there already.
    CreateDirectoryA((std::string(program) + "test-output").c_str(), NULL);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes a fresh copy, so its damage does not reach the next one.
        std::map<std::string, std::string> changed = entries;
        if (c.skn.empty())
            changed.erase("Skin.skn");
        else
            changed["Skin.skn"] = c.skn;
        ASSERT_TRUE(WritePack(path, changed));
        CGameDlg dlg;
        EXPECT_FALSE(dlg.LoadSkin(path.c_str()));
        std::string want = c.failure[0] == '/' ? path + c.failure : c.failure;
        EXPECT_STREQ(SkinFailure(), want.c_str());
        EXPECT_EQ(dlg.skinIni, nullptr);
    }
    DeleteFileA(path.c_str());

    // A pack that is not there, an extension of neither kind, a layout file that is not there, and
    // a path that climbs out of the folder. Only the refusal is checked, not the failure text.
    for (const char* bad : {"missing.vnr", "skin.txt", "nothere.skn", "..\\Skin.skn"}) {
        SCOPED_TRACE(bad);
        CGameDlg dlg;
        EXPECT_FALSE(dlg.LoadSkin(bad));
    }
}

}  // namespace
