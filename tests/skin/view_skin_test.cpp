// The game view's skin loaders with the default skin, from the pack and from the folder, and
// with broken layout texts, packs and pictures.
#include <gtest/gtest.h>

#include "GameView.h"
#include "SkinSource.h"
#include "SkinTestKit.h"
#include "ViewScene.h"
#include "ViewTestKit.h"
#include "SkinValues.h"

namespace {

// entries and text are read afresh for each test, so a test can build broken variants without
// touching the others.
class ViewSkinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        entries = DefaultPackEntries();
        ASSERT_FALSE(entries.empty()) << "skin.vnr in the program folder";
        text = entries["Skin.skn"];
        ASSERT_FALSE(text.empty());
        SkinClearFailure();
    }

    // Returns 1 when the view loads with the layout text skn, and 0 when it does not. The pictures
    // come from the unchanged skin.vnr; the test with broken packs calls LoadSkinFromPack itself.
    // ini and pack end with the call, so the view must not lean on them later.
    int LoadFromText(CGameView& view, const std::string& skn)
    {
        CIniFile ini;
        EXPECT_TRUE(ini.LoadFromMemory(skn.data(), (int)skn.size()));
        CVnPackFile pack;
        EXPECT_TRUE(pack.Open("skin.vnr", FALSE));
        return view.LoadSkinFromPack(&ini, &pack);
    }

    std::map<std::string, std::string> entries;
    std::string text;
};

// Both loaders have to fill the same members with the same values. g_itemPaths, checked near the
// end, is global and not part of the view: a later load overwrites it, whichever view does the
// loading.
void ExpectDefaultMembers(CGameView& v)
{
    EXPECT_EQ(v.m_bkbmp.GetWidth(), 800);
    EXPECT_EQ(v.m_bkbmp.GetHeight(), 600);
    EXPECT_EQ(v.m_back.GetWidth(), 800);
    // The back surface starts with the background's picture, sampled here at its centre.
    EXPECT_EQ(v.m_back.GetPixel16(400, 300), v.m_bkbmp.GetPixel16(400, 300));
    // The counts differ: ten pops, nine small pops and eight tracks, with the ninth track left
    // empty.
    for (int n = 0; n < 10; n++) {
        SCOPED_TRACE(n);
        EXPECT_EQ(v.m_pops[n].GetWidth(), 32);
        EXPECT_EQ(v.m_pops[n].GetHeight(), 32);
        EXPECT_NE(v.m_pops[n].GetKeyMode(), 0);
        if (n < 9)
            EXPECT_EQ(v.m_smallPops[n].GetWidth(), 16);
        if (n < 8)
            EXPECT_TRUE(v.m_track[n].HasPixels());
    }
    EXPECT_FALSE(v.m_track[8].HasPixels());
    // The colours differ from each other.
    for (int a = 1; a <= 7; a++)
        for (int b = a + 1; b <= 7; b++)
            EXPECT_NE(v.m_pops[a].GetPixel16(10, 22), v.m_pops[b].GetPixel16(10, 22)) << a << " " << b;
    EXPECT_EQ(v.m_trackOffset[0], 5);
    EXPECT_EQ(v.m_trackOffset[1], 5);
    const int w = v.m_shooterPic.GetWidth(), h = v.m_shooterPic.GetHeight();
    // Side of the square that holds the picture turned by 45 degrees (0.785398163 rad), rounded
    // down plus 1. A 40 by 40 picture gives 56.57, so 57.
    const int side = (int)(sin(0.785398163) * w + cos(0.785398163) * h) + 1;
    EXPECT_EQ(v.m_rotated.GetWidth(), side);
    EXPECT_EQ(v.m_blank.GetHeight(), side);
    EXPECT_EQ(v.m_blank.GetPixel16(side / 2, side / 2), 0);
    for (CSurface16* s : {&v.m_shooterBase, &v.m_shooterBaseAlpha, &v.m_shooterRight,
                          &v.m_shooterRightAlpha, &v.m_bkBoard, &v.m_bkBoardAlpha,
                          &v.m_bkSmallBoard, &v.m_bkSmallBoardAlpha})
        EXPECT_TRUE(s->HasPixels());
    EXPECT_EQ(v.m_bkBoard.GetWidth(), v.m_bkBoardAlpha.GetWidth());

    // Templates: fields 1 to 6 of the skin's values.
    EXPECT_EQ(v.m_popExplode.picture, &v.m_popExplodeAnim);
    EXPECT_EQ(v.m_popExplode.drawMode, 2u);
    EXPECT_EQ(v.m_popExplode.autoDelete, 1u);
    EXPECT_EQ(v.m_popExplode.fade, ViewFx::MakeFade(ViewFx::kFadeOut, 0, 255));
    // The fade-out's alpha begins at the upper bound of its range, 255 of 0 to 255; the pulse of
    // m_popBurn begins at the lower, 140 of 140 to 255.
    EXPECT_EQ(v.m_popExplode.alpha, ViewFx::MakeAlpha(255, 30));
    EXPECT_EQ(v.m_popExplode.interval, (DWORD)v.m_popExplodeAnim.m_nDelay);
    EXPECT_GT(v.m_popExplodeAnim.m_nFrames, 1);
    EXPECT_EQ(v.m_popBurn.fade, ViewFx::MakeFade(ViewFx::kFadePulse, 140, 255));
    EXPECT_EQ(v.m_popBurn.alpha, ViewFx::MakeAlpha(140, 12));
    EXPECT_EQ(v.m_popBurn.active, 0u);
    EXPECT_EQ(v.m_popBurn.loop, 1u);
    EXPECT_EQ(v.m_shield.loop, 1u);
    EXPECT_EQ(v.m_weaponExplode.loop, 0u);
    EXPECT_EQ(v.m_revenge.drawMode, 3u);
    // Three pets with six animations each; a Pet line with only five names is a failure further
    // down.
    for (int p = 0; p < 3; p++)
        for (int e = 0; e < 6; e++)
            EXPECT_GT(v.m_petAnims[p][e].m_nFrames, 0) << p << " " << e;
    for (int i = 0; i < 3; i++)
        EXPECT_GT(v.m_weapons[i].m_nFrames, 0);
    EXPECT_EQ(v.m_petPos[0].x, 189);
    EXPECT_EQ(v.m_petPos[3].y, 242);
    for (int n = 0; n < 6; n++)
        EXPECT_EQ(g_itemPaths[n].count, 12);
    EXPECT_EQ(v.m_itemFlight.message, 0x402u);
    EXPECT_EQ(v.m_itemFlight.kind, ViewFx::kFlightTag);
    EXPECT_EQ(v.m_itemFlightSprite.picture, &v.m_weapons[0]);
    EXPECT_EQ(v.m_itemFlightSprite.fade, ViewFx::MakeFade(ViewFx::kFadePulse, 160, 255));
    EXPECT_EQ(v.m_lists[2].GetCount(), 2);
    EXPECT_EQ(v.m_lists[3].GetCount(), 4);
}

TEST_F(ViewSkinTest, LoadsTheDefaultSkinFromThePack)
{
    CGameView view;
    ASSERT_EQ(LoadFromText(view, text), 1) << SkinFailure();
    ExpectDefaultMembers(view);

    // A second configuration step lists the riding templates and pets once.
    CIniFile ini;
    ASSERT_TRUE(ini.LoadFromMemory(text.data(), (int)text.size()));
    // The lists already hold these entries from the load; adding them again would give 4 and 8.
    ASSERT_EQ(view.LoadSkinConfig(&ini), 1);
    EXPECT_EQ(view.m_lists[2].GetCount(), 2);
    EXPECT_EQ(view.m_lists[3].GetCount(), 4);
}

TEST_F(ViewSkinTest, LoadsTheDefaultSkinFromTheFolderWithTheSamePictures)
{
    CIniFile ini;
    ASSERT_TRUE(ini.Load("Skin.skn"));
    CGameView folder;
    ASSERT_EQ(folder.LoadSkinFromFolder(&ini, "Skin\\"), 1) << SkinFailure();
    ExpectDefaultMembers(folder);
    CGameView packed;
    ASSERT_EQ(LoadFromText(packed, text), 1);
    // The bitmap-file road and the decoder may round to 565 differently, by one step.
    for (int n = 0; n < 10; n++)
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++) {
                COLORREF a = folder.m_pops[n].GetPixel(x, y), b = packed.m_pops[n].GetPixel(x, y);
                // A 565 step is about 8 in red and blue and 4 in green, so 16 allows one step in
                // two channels but not in all three, about 20. ASSERT stops at the first bad pixel
                // of the 10,240.
                ASSERT_LE(abs(GetRValue(a) - GetRValue(b)) + abs(GetGValue(a) - GetGValue(b)) +
                              abs(GetBValue(a) - GetBValue(b)), 16)
                    << "pop " << n << " at " << x << "," << y;
            }
    // Keys match in any case, and both spellings of a section are one.
    CGameView cased;
    // PopTrack3 is dropped and comes back as Poptrack3 under [pop], so the track loads only if
    // case matters in neither name.
    std::string lower = EditSkin(text, {"PopTrack3"}, "[pop]\r\nPoptrack3=dot4.bmp\r\n");
    ASSERT_EQ(LoadFromText(cased, lower), 1) << SkinFailure();
    EXPECT_TRUE(cased.m_track[3].HasPixels());
}

TEST_F(ViewSkinTest, BrokenLayoutTextsFailNamingTheFirstBadKey)
{
    struct Case {
        const char* what;
        std::vector<std::string> drop;
        const char* extra;
        const char* failure;
    };
    // A failure names the key at fault, not always the one edited: pathcount3=21 breaks the limit
    // of 20 and is named itself, while pathcount2=13 asks for 26 numbers, more than path2 holds,
    // so path2 is named. Weapon1 needs more than its file name. The last row has to load: a GIF
    // will do for the background, and a second field does no harm.
    const Case cases[] = {
        {"missing pop", {"PopPic4"}, "", "Pop/PopPic4"},
        {"missing small pop", {"SmallPop0"}, "", "Pop/SmallPop0"},
        {"missing background", {"bkSmallBoardAlpha"}, "", "skin/bkSmallBoardAlpha"},
        {"missing effect", {"Revenge"}, "", "GIF/Revenge"},
        {"pet with five fields", {}, "[GIF]\r\nPet2=pet2_0.gif,pet2_1.gif,pet2_2.gif,pet2_3.gif,pet2_4.gif\r\n",
         "GIF/Pet2"},
        {"effect with six fields", {}, "[GIF]\r\nShield=shield.gif,0,0,2,60,220\r\n", "GIF/Shield"},
        {"weapon 1 without its fields", {}, "[GIF]\r\nWeapon1=weapon1.gif\r\n", "GIF/Weapon1"},
        {"path count above 20", {}, "[GIF]\r\npathcount3=21\r\n", "GIF/pathcount3"},
        {"path with too few points", {}, "[GIF]\r\npathcount2=13\r\n", "GIF/path2"},
        {"name leaving the skin", {}, "[Pop]\r\nShooter=..\\Tessavune.exe\r\n", "Pop/Shooter"},
        {"absolute name", {}, "[Pop]\r\nShooter=C:\\windows\\x.bmp\r\n", "Pop/Shooter"},
        {"entry not in the pack", {}, "[skin]\r\nbkBoard=nothere.bmp\r\n", "skin/bkBoard"},
        {"a GIF named as a picture", {}, "[skin]\r\nbkbmp=shield.gif,x\r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SkinClearFailure();
        CGameView view;
        int result = LoadFromText(view, EditSkin(text, c.drop, c.extra));
        // An empty failure text marks a case that must load.
        if (!*c.failure) {
            EXPECT_EQ(result, 1) << SkinFailure();   // any picture the decoder reads will do
            continue;
        }
        EXPECT_EQ(result, 0);
        EXPECT_STREQ(SkinFailure(), c.failure);
    }

    // A count of 0 with no points loads, and leaves that path empty.
    CGameView view;
    // With a count of 0 the missing path4 key is no failure. Keys count from 1 and g_itemPaths
    // from 0, so pathcount4 is entry 3, which an earlier load had filled.
    ASSERT_EQ(LoadFromText(view, EditSkin(text, {"pathcount4", "path4"}, "[GIF]\r\npathcount4=0\r\n")), 1);
    EXPECT_EQ(g_itemPaths[3].count, 0);
}

TEST_F(ViewSkinTest, BrokenPicturesAndPacksFailCleanly)
{
    struct Case {
        const char* what;
        const char* entry;
        std::string bytes;      // empty: the entry is left out
        const char* failure;
    };
    std::string pop = entries["pop3.bmp"];
    // Half of pop3.bmp keeps the start of the file but not all its pixels, and "GIF89a" is a valid
    // signature with junk behind it, so the first bytes alone do not give either away.
    const Case cases[] = {
        {"garbage picture", "pop3.bmp", std::string(200, 'x'), "Pop/PopPic3"},
        {"cut bitmap", "pop3.bmp", pop.substr(0, pop.size() / 2), "Pop/PopPic3"},
        {"garbage animation", "shield.gif", "GIF89a" + std::string(40, '\x7f'), "GIF/Shield"},
        {"missing entry", "base_a.bmp", "", "Pop/ShooterbaseAlpha"},
    };
    std::string path = testing::TempDir() + "view_skin_broken.vnr";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::string, std::string> changed = entries;
        if (c.bytes.empty())
            changed.erase(c.entry);
        else
            changed[c.entry] = c.bytes;
        ASSERT_TRUE(WritePack(path, changed));
        SkinClearFailure();
        // The layout text is good here; only the pack is broken. pack and view end with each
        // round, before the next one writes the same file again.
        CIniFile ini;
        ASSERT_TRUE(ini.LoadFromMemory(text.data(), (int)text.size()));
        CVnPackFile pack;
        ASSERT_TRUE(pack.Open(path.c_str(), FALSE));
        CGameView view;
        EXPECT_EQ(view.LoadSkinFromPack(&ini, &pack), 0);
        EXPECT_STREQ(SkinFailure(), c.failure);
    }
    remove(path.c_str());
}

}  // namespace

namespace {

// The default skin in the view's own drawing: four boards with pops, ceilings, flights, the
// shooter turned and the aiming guide, saved as test-output/default_skin_frame.bmp.
TEST_F(ViewSkinTest, ComposesATableWithTheDefaultSkin)
{
    using namespace viewscene;
    CGameView view;
    ASSERT_EQ(LoadFromText(view, text), 1) << SkinFailure();
    CIniFile ini;
    ASSERT_TRUE(ini.LoadFromMemory(text.data(), (int)text.size()));
    Layout l;
    for (int i = 0; i < 4; i++) {
        char key[16];
        snprintf(key, sizeof key, "User%d", i);
        ASSERT_TRUE(ParsePoint(ini.FindValue("Pop", key), &l.frames[i]));
        // Slot 0 is the large board and takes PopRadius; slots 1 to 3 take SmallPopRadius.
        l.radius[i] = ini.GetInt("Pop", i ? "SmallPopRadius" : "PopRadius", 0);
    }
    FakeOwner owner;
    MakeBoards(owner.boards, l, 6, 17u);
    owner.aim = 105;
    // Slot 2 gets the status whose board is expected to be grey at the end.
    owner.status[2] = 4;
    owner.pet[1] = 2;
    owner.pet[2] = 3;
    view.BindBoards(&owner);
    for (int slot = 0; slot < 4; slot++) {
        POINT p;
        owner.boards[slot].GetShooterPos(&p);
        view.SetShooterPos(p.x, p.y, slot);
        view.SetExpression(slot, slot == 3 ? 4 : 0);
    }
    // The same 105 as owner.aim, so the shooter picture and the owner's aim agree.
    view.SetShooterAngle(105, 0);
    StartFlights(view, owner.boards);
    view.AddShield(3);
    view.AddExplosion(0, 300, 200);
    for (int i = 0; i < 3; i++)
        ComposeFrame(view);
    // SaveBmp needs this folder. The path is relative to the working folder, and the result is
    // ignored because the folder may exist.
    CreateDirectoryA("..\\test-output", NULL);
    EXPECT_TRUE(SaveBmp(view.m_back, "..\\test-output\\default_skin_frame.bmp"));

    // The local board's pops show their colours; the lost board is grey.
    POINT c;
    ASSERT_TRUE(owner.boards[0].GetCellPos(3, 2, &c));
    // A pixel that differs from the background here shows that a pop was drawn over it. The small
    // board is sampled 3 pixels off instead of 6, as its pops are half the size.
    EXPECT_NE(view.m_back.GetPixel16(c.x - 6, c.y + 6), view.m_bkbmp.GetPixel16(c.x - 6, c.y + 6));
    ASSERT_TRUE(owner.boards[2].GetCellPos(3, 2, &c));
    COLORREF grey = view.m_back.GetPixel(c.x - 3, c.y + 3);
    // In grey, red and blue are nearly equal; a pixel with red 200 and blue 40 would differ by 160
    // and fail.
    EXPECT_LT(abs(GetRValue(grey) - GetBValue(grey)), 40);
}

}  // namespace

namespace {

// A name ending in ".bmp" in any case is read as a bitmap file, anything else through the
// picture decoder: a JPEG named .BMP fails, the same bytes named .jpg load.
TEST(ViewSkinFiles, PictureFilesGoByTheirNames)
{
    char program[MAX_PATH];
    ASSERT_TRUE(CSkinSource::ProgramFolder(program, sizeof program));
    const std::string dir = std::string(program) + "test-output\\";
    CreateDirectoryA(dir.c_str(), NULL);
    const std::string bmp = dir + "TABLE.BMP", jpg = dir + "blocks.jpg", fake = dir + "blocks.BMP";
    // FALSE lets the copy overwrite a file left from an earlier run.
    ASSERT_TRUE(CopyFileA((std::string(program) + "Skin\\table.bmp").c_str(), bmp.c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((std::string(program) + "testpics\\blocks.jpg").c_str(), jpg.c_str(), FALSE));
    // The same bytes as blocks.jpg, so only the name can make this one fail.
    ASSERT_TRUE(CopyFileA(jpg.c_str(), fake.c_str(), FALSE));
    CGameView view;
    CSurface16 s;
    EXPECT_EQ(view.LoadPictureFile(&s, bmp.c_str()), 1);
    EXPECT_EQ(s.GetWidth(), 800);
    EXPECT_EQ(view.LoadPictureFile(&s, jpg.c_str()), 1);
    EXPECT_GT(s.GetWidth(), 0);
    // s held the 800-wide table before, so another width shows that the JPEG replaced it.
    EXPECT_NE(s.GetWidth(), 800);
    EXPECT_EQ(view.LoadPictureFile(&s, fake.c_str()), 0);
    EXPECT_EQ(view.LoadPictureFile(&s, (dir + "none.png").c_str()), 0);
    for (const std::string& f : {bmp, jpg, fake})
        DeleteFileA(f.c_str());
}

}  // namespace
