// The table window's layout keys: defaults, item records, sound paths.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "IniFile.h"
#include "SkinLayout.h"

namespace {

// Parses text and reads the layout from it, with "C:\game\" as the folder put before sound paths.
// The failure text is cleared before the read, so a later SkinFailure() speaks of this read alone.
// ini is gone on return, so the layout has to hold its own copies.
BOOL Read(const std::string& text, TableSkinLayout* out)
{
    CIniFile ini;
    // EXPECT, because ASSERT needs a function that returns void.
    EXPECT_TRUE(ini.LoadFromMemory(text.data(), (int)text.size()));
    SkinClearFailure();
    return ReadTableLayout(&ini, "C:\\game\\", out);
}

TEST(SkinLayout, MissingKeysKeepTheirDefaults)
{
    TableSkinLayout l;
    // The short chatrc does not fail the read; it only leaves the rectangle at its default.
    ASSERT_TRUE(Read("[skin]\r\nclosePt=770,4\r\nchatrc=1,2,3\r\n", &l));
    EXPECT_EQ(l.captionHeight, 30);
    EXPECT_EQ(l.itemGap, 2);
    EXPECT_EQ(l.popRadius, 16);
    EXPECT_EQ(l.smallPopRadius, 8);
    EXPECT_EQ(l.buttonPos[kSkinClose].x, 770);
    EXPECT_EQ(l.buttonPos[kSkinClose].y, 4);
    for (int b = 0; b < kSkinButtonCount; b++)
        if (b != kSkinClose) {
            EXPECT_EQ(l.buttonPos[b].x, kSkinUnplaced) << b;
            EXPECT_EQ(l.buttonPos[b].y, kSkinUnplaced) << b;
        }
    EXPECT_EQ(l.chatRect[2], 0);    // three fields of four: not taken
    EXPECT_EQ(l.user[2].x, 0);
    EXPECT_EQ(l.itemCount, 0);
    EXPECT_STREQ(l.sounds[0], "C:\\game\\sound\\");   // even when empty
}

TEST(SkinLayout, ReadsEveryLayoutKey)
{
    // [pop] and [Pop] fill one section, so a key may stand under either. Indexpt is four x,y pairs
    // in a row: pair 3 is numbers 6 and 7 counted from 0, which are 40 and 41.
    const char text[] =
        "[skin]\r\nCaptionHeight=24\r\nstartPt=1,2\r\nmaxPt=3,4\r\n"
        "Indexpt=10,11,20,21,30,31,40,41\r\nchatrc=500,300,280,240\r\nTitleRC=50,8,400,24\r\n"
        "[pop]\r\nUserFrame3=7,8\r\nItemGap=5\r\nFirst=232,510\r\n"
        "[Pop]\r\nPopRadius=18\r\nSmallPopRadius=9\r\nUser1=20,44\r\n"
        "[Sound]\r\n\xb7\xa2\xc9\xe4=shoot.wav\r\n";   // 发射
    TableSkinLayout l;
    ASSERT_TRUE(Read(text, &l));
    EXPECT_EQ(l.captionHeight, 24);
    EXPECT_EQ(l.buttonPos[kSkinStart].y, 2);
    EXPECT_EQ(l.buttonPos[kSkinMax].x, 3);
    EXPECT_EQ(l.indexPt[3].x, 40);
    EXPECT_EQ(l.indexPt[3].y, 41);
    EXPECT_EQ(l.chatRect[3], 240);
    EXPECT_EQ(l.titleRect[0], 50);
    EXPECT_EQ(l.userFrame[3].y, 8);
    EXPECT_EQ(l.itemGap, 5);
    EXPECT_EQ(l.itemBar.x, 232);
    EXPECT_EQ(l.popRadius, 18);
    EXPECT_EQ(l.smallPopRadius, 9);
    EXPECT_EQ(l.user[1].y, 44);
    EXPECT_STREQ(l.sounds[2], "C:\\game\\sound\\shoot.wav");
}

TEST(SkinLayout, ItemRecords)
{
    struct Case {
        const char* what;
        std::string items;          // lines of the [pop] section
        BOOL ok;
        const char* failure;
        int count;
        int firstKind, lastKind;
    };
    std::string many;
    // The keys run from item10 to item250 in steps of 10, so the first twenty end at item200.
    for (int k = 1; k <= 25; k++)
        many += "item" + std::to_string(k * 10) + "=i.bmp,t,p.bmp,s.wav\r\n";
    // Records come out by number, not by their place in the text: item9 followed by item3 gives
    // kinds 3 and 9. The second picture may be empty, but a record without its sound field is
    // refused. The 250-character sound name is 264 long behind "C:\game\sound\".
    const Case cases[] = {
        {"two keys", "item9=b.bmp,B,pb.bmp,b.wav\r\nitem3=a.bmp,A,pa.bmp,a.wav\r\n", TRUE, "", 2, 3, 9},
        {"the first twenty of 25", many, TRUE, "", 20, 10, 200},
        {"icon and text only", "item5=a.bmp,A\r\n", FALSE, "pop/item5", 0, 0, 0},
        {"no sound field", "item2=a.bmp,A,pa.bmp\r\n", FALSE, "pop/item2", 0, 0, 0},
        {"empty second picture", "item4=a.bmp,A,,a.wav\r\n", TRUE, "", 1, 4, 4},
        {"text too long", "item6=a.bmp," + std::string(300, 'x') + ",p.bmp,s.wav\r\n", FALSE,
         "pop/item6", 0, 0, 0},
        {"sound path too long", "item7=a.bmp,A,p.bmp," + std::string(250, 's') + "\r\n", FALSE,
         "pop/item7", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableSkinLayout l;
        EXPECT_EQ(Read("[pop]\r\n" + c.items, &l), c.ok);
        EXPECT_STREQ(SkinFailure(), c.failure);
        if (!c.ok)
            continue;
        // ASSERT, because items[c.count - 1] is read below.
        ASSERT_EQ(l.itemCount, c.count);
        EXPECT_EQ(l.items[0].kind, c.firstKind);
        EXPECT_EQ(l.items[c.count - 1].kind, c.lastKind);
    }
    TableSkinLayout l;
    ASSERT_TRUE(Read("[Pop]\r\nitem12=ic.bmp,\xc3\xfb,pp.bmp,it.wav\r\n", &l));
    // The pictures keep their bare names; only the sound gets the folder in front.
    EXPECT_STREQ(l.items[0].icon, "ic.bmp");
    EXPECT_STREQ(l.items[0].text, "\xc3\xfb");
    EXPECT_STREQ(l.items[0].picture2, "pp.bmp");
    EXPECT_STREQ(l.items[0].sound, "C:\\game\\sound\\it.wav");
}

TEST(SkinLayout, TheDefaultSkinPlacesEverything)
{
    CIniFile ini;
    ASSERT_TRUE(ini.Load("Skin.skn")) << "run from the program folder";
    TableSkinLayout l;
    ASSERT_TRUE(ReadTableLayout(&ini, "", &l)) << SkinFailure();
    for (int b = 0; b < kSkinButtonCount; b++) {
        SCOPED_TRACE(kSkinButtonKeys[b].pointKey);
        EXPECT_GE(l.buttonPos[b].x, 0);
        EXPECT_LT(l.buttonPos[b].x, 800);
        EXPECT_GE(l.buttonPos[b].y, 0);
        EXPECT_LT(l.buttonPos[b].y, 600);
    }
    EXPECT_GT(l.chatRect[2], 100);
    EXPECT_GT(l.itemCount, 10);
    // chatRect holds left, top, width and height, so these sums are its right and bottom edges.
    EXPECT_LE(l.chatRect[0] + l.chatRect[2], 800);
    EXPECT_LE(l.chatRect[1] + l.chatRect[3], 600);
}

}  // namespace
