// The table window's skin pictures and item records with the default skin, from the pack and
// from the folder, and with broken values and pictures.
#include <gtest/gtest.h>

#include "SkinSource.h"
#include "SkinTestKit.h"
#include "TableSkin.h"
#include "ViewScene.h"

namespace {

class TableSkinTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on entries
    // being filled.
    void SetUp() override
    {
        entries = DefaultPackEntries();
        ASSERT_FALSE(entries.empty());
        text = entries["Skin.skn"];
        SkinClearFailure();
    }

    // The pictures of skn from a pack of entries (the default ones when none are given).
    BOOL Load(CTableSkin& skin, const std::string& skn,
              const std::map<std::string, std::string>* changed = nullptr)
    {
        // Two stages can fail: ReadTableLayout on the text, before any pack is opened, and
        // LoadTablePictures on the pictures, which it puts into skin through Targets(). ini and
        // pack are gone on return, so what skin holds must not depend on them.
        CIniFile ini;
        EXPECT_TRUE(ini.LoadFromMemory(skn.data(), (int)skn.size()));
        TableSkinLayout layout;
        if (!ReadTableLayout(&ini, "", &layout))
            return FALSE;
        std::string path = "skin.vnr";
        if (changed) {
            path = testing::TempDir() + "table_skin.vnr";
            EXPECT_TRUE(WritePack(path, *changed));
        }
        CVnPackFile pack;
        EXPECT_TRUE(pack.Open(path.c_str(), FALSE));
        CSkinSource src(&pack);
        return LoadTablePictures(src, &ini, layout, skin.Targets());
    }

    std::map<std::string, std::string> entries;
    std::string text;
};

// Serves the pack and the folder alike; the counts and kinds belong to the default skin.
void ExpectDefaultPictures(const CTableSkin& s)
{
    EXPECT_TRUE(s.helpPic.HasPixels());
    for (int b = 0; b < kSkinButtonCount; b++) {
        SCOPED_TRACE(kSkinButtonKeys[b].pictureKey);
        // A strip is four equal frames, so it needs a pixel for each and a width that divides by
        // 4.
        EXPECT_GE(s.buttonPics[b].GetWidth(), 4);
        EXPECT_EQ(s.buttonPics[b].GetWidth() % 4, 0);
    }
    // The restore strip takes the maximise strip's place on the same button, so both need one
    // width.
    EXPECT_EQ(s.restorePic.GetWidth(), s.buttonPics[kSkinMax].GetWidth());
    EXPECT_EQ(s.countDown.GetWidth() % 6, 0);
    COLORREF key;
    EXPECT_TRUE(s.countDown.GetColorKey(&key));
    EXPECT_EQ(key, RGB(0, 0, 0));
    for (int n = 0; n < 4; n++) {
        // There are three index pictures for each n, but four for each order.
        for (int t = 0; t < 3; t++)
            EXPECT_TRUE(s.index[n][t].HasPixels()) << n << " " << t;
        for (int t = 0; t < 4; t++) {
            EXPECT_TRUE(s.bigOrder[n][t].HasPixels());
            EXPECT_LT(s.smallOrder[n][t].GetWidth(), s.bigOrder[n][t].GetWidth());
        }
    }
    for (int t = 0; t < 3; t++) {
        EXPECT_GT(s.midFrame[t].GetWidth(), s.leftFrame[t].GetWidth());
        EXPECT_EQ(s.rightFrame[t].GetWidth(), s.leftFrame[t].GetWidth());
    }
    // Team frames differ in colour: team A's and team B's.
    EXPECT_NE(s.midFrame[0].GetPixel16(1, 20), s.midFrame[1].GetPixel16(1, 20));
    // ASSERT guards the reads of items[0] to items[15] that follow.
    ASSERT_EQ(s.itemCount, 16);
    EXPECT_EQ(s.items[0].kind, 1);
    EXPECT_EQ(s.items[15].kind, 110);
    for (int i = 0; i < s.itemCount; i++) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(s.items[i].icon.HasPixels());
        EXPECT_TRUE(s.items[i].picture2.GetColorKey(&key));
        EXPECT_GT(s.items[i].label.GetWidth(), 10);
        EXPECT_GT(strlen(s.items[i].text), 0u);
        // The layout was read with an empty folder, so "sound\" is the part that the reader adds
        // itself.
        EXPECT_NE(strstr(s.items[i].soundPath, "sound\\"), nullptr);
    }
}

TEST_F(TableSkinTest, LoadsFromThePackAndFromTheFolder)
{
    CTableSkin packed;
    ASSERT_TRUE(Load(packed, text)) << SkinFailure();
    ExpectDefaultPictures(packed);

    CIniFile ini;
    ASSERT_TRUE(ini.Load("Skin.skn"));
    TableSkinLayout layout;
    ASSERT_TRUE(ReadTableLayout(&ini, "", &layout));
    // The same loader now reads from a folder; the trailing separator is part of the path.
    CSkinSource folder("Skin\\");
    CTableSkin fromFolder;
    ASSERT_TRUE(LoadTablePictures(folder, &ini, layout, fromFolder.Targets())) << SkinFailure();
    ExpectDefaultPictures(fromFolder);
    EXPECT_EQ(fromFolder.helpPic.GetWidth(), packed.helpPic.GetWidth());

    // A white label on black: some white pixels, the key around them.
    const CSurface16& label = packed.items[0].label;
    // Only exact white counts, so any blended edge pixels add nothing.
    int white = 0;
    for (int y = 0; y < label.GetHeight(); y++)
        for (int x = 0; x < label.GetWidth(); x++)
            white += label.GetPixel(x, y) == RGB(255, 255, 255);
    EXPECT_GT(white, 10);
    EXPECT_EQ(label.GetPixel(0, 0), RGB(0, 0, 0));
}

TEST_F(TableSkinTest, BrokenValuesAndPicturesNameTheirKey)
{
    // 3 pixels cannot give four button frames a pixel each, nor can 5 serve the six of the
    // count-down. 0x07E0 is full green in 565.
    CSurface16 narrow;
    narrow.Create(3, 20);
    narrow.FillRect(0, 0, 3, 20, 0x07E0);
    std::vector<unsigned char> bmp = viewscene::BmpBytes(narrow);
    // Built from iterators, so zero bytes in the bitmap do not end the string.
    const std::string narrowBmp(bmp.begin(), bmp.end());
    CSurface16 five;
    five.Create(5, 20);
    five.FillRect(0, 0, 5, 20, 0x07E0);
    bmp = viewscene::BmpBytes(five);
    const std::string fiveBmp(bmp.begin(), bmp.end());

    struct Case {
        const char* what;
        std::string extra;          // appended to the layout text
        const char* entry;          // an entry replaced, or NULL
        std::string bytes;
        const char* failure;
    };
    // The cases fail at different stages. An item with an empty second picture passes
    // ReadTableLayout and is refused by LoadTablePictures; one without a sound field already fails
    // in ReadTableLayout. An index needs three names and an order four, so each of those rows is
    // one short.
    const Case cases[] = {
        {"empty second picture", "[pop]\r\nitem5=item5.bmp,x,,a.wav\r\n", nullptr, "", "pop/item5"},
        {"item without a sound field", "[pop]\r\nitem5=item5.bmp,x\r\n", nullptr, "", "pop/item5"},
        {"index with two pictures", "[skin]\r\nIndex3=index3_0.bmp,index3_1.bmp\r\n", nullptr, "",
         "skin/Index3"},
        {"order without its mask", "[skin]\r\nSmallOrder2=sorder2_0.bmp,sorder2_1.bmp,sorder2_a.bmp\r\n",
         nullptr, "", "skin/SmallOrder2"},
        {"frame leaving the skin", "[pop]\r\nLeftFrame=..\\a.bmp,b.bmp,c.bmp\r\n", nullptr, "",
         "pop/LeftFrame"},
        {"button strip under 4 wide", "", "btn_close.bmp", narrowBmp, "skin/close"},
        {"count-down under 6 wide", "", "countdown.bmp", fiveBmp, "skin/CountDown"},
        {"help picture not a picture", "", "help_panel.bmp", "BM garbage", "skin/HelpPic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A failure text left by the case before must not stand in for this one's.
        SkinClearFailure();
        CTableSkin skin;
        std::map<std::string, std::string> changed = entries;
        if (c.entry)
            changed[c.entry] = c.bytes;
        // The added line break keeps extra off the text's last line, and values that come last win
        // over earlier ones. Only cases that replace an entry write a pack; the others use
        // skin.vnr.
        EXPECT_FALSE(Load(skin, text + "\r\n" + c.extra, c.entry ? &changed : nullptr));
        EXPECT_STREQ(SkinFailure(), c.failure);
    }
}

}  // namespace
