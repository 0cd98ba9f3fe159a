// The owner-drawn menu under Wine: the shell type table, colour lightening, loading a menu
// resource into owner-drawn items and the process-wide pop-up list, keyboard shortcuts (also
// through a button's WM_MENUCHAR), measuring, the classic look's pixels, and the item
// pictures: the shared list with its variants and their drawing in both looks, also through
// the button's WM_DRAWITEM.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <string>
#include <vector>

#include "DalvMenu.h"
#include "DalvMenuTemplate.h"
#include "ODButton.h"
#include "controls_util.h"

using odctl::Parent;

namespace {

// A menu resource: one pop-up "&Game" with the given items (a NULL text is a separator).
std::vector<uint8_t> MenuTemplate(const std::vector<std::pair<const char16_t*, uint16_t>>& items)
{
    // The header of a standard menu template: two words, the version and the extra header size,
    // both 0.
    std::vector<uint8_t> b = {0, 0, 0, 0};
    auto word = [&](uint16_t w) {
        b.push_back((uint8_t)w);
        b.push_back((uint8_t)(w >> 8));
    };
    // A NULL text writes just the terminating zero word, which is what a separator needs.
    auto text = [&](const char16_t* s) {
        for (; s && *s; s++)
            word((uint16_t)*s);
        word(0);
    };
    // A pop-up entry has no id word, so its text follows the flags directly. The end flag marks it
    // as the last entry of the top level.
    word(DALVMENU_POPUP | DALVMENU_END);
    text(u"&Game");
    for (size_t i = 0; i < items.size(); i++) {
        // Flags, id and text per item. The last item must carry the end flag, since nothing else
        // closes the list: of "&Open", a separator and "E&xit", the flag words are 0, MF_SEPARATOR
        // and DALVMENU_END.
        word((uint16_t)((items[i].first ? 0 : MF_SEPARATOR) | (i + 1 == items.size() ? DALVMENU_END : 0)));
        word(items[i].second);
        text(items[i].first);
    }
    return b;
}

TEST(DalvMenu, ShellTypes)
{
    // The platform alone does not decide: within NT, 4.0, 5.0 and 5.1 have types of their own,
    // while 3.51 and the versions from 5.2 on share DALVMENU_NT.
    struct Row { DWORD platform, major, minor; int type; } rows[] = {
        {VER_PLATFORM_WIN32s, 3, 10, DALVMENU_WIN32S},
        {VER_PLATFORM_WIN32_WINDOWS, 4, 0, DALVMENU_WIN95},
        {VER_PLATFORM_WIN32_WINDOWS, 4, 10, DALVMENU_WIN98},
        {VER_PLATFORM_WIN32_WINDOWS, 4, 90, DALVMENU_WINME},
        {VER_PLATFORM_WIN32_NT, 3, 51, DALVMENU_NT},
        {VER_PLATFORM_WIN32_NT, 4, 0, DALVMENU_NT4},
        {VER_PLATFORM_WIN32_NT, 5, 0, DALVMENU_WIN2000},
        {VER_PLATFORM_WIN32_NT, 5, 1, DALVMENU_WINXP},
        {VER_PLATFORM_WIN32_NT, 5, 2, DALVMENU_NT},  // Server 2003: never the flat look
        {VER_PLATFORM_WIN32_NT, 6, 1, DALVMENU_NT},
        {VER_PLATFORM_WIN32_NT, 10, 0, DALVMENU_NT},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.platform << " " << r.major << "." << r.minor);
        EXPECT_EQ(DalvMenu::ShellTypeOf(r.platform, r.major, r.minor), r.type);
    }
}

TEST(DalvMenu, LighteningMovesEachChannelTowardsWhite)
{
    // Each channel gains the given share of its distance to 255, with the fraction dropped: for
    // 0.5, 100 becomes 100 + 77.5 = 177 and 0 becomes 127, while 255 stays. A factor outside 0 to
    // 1 leaves the colour as it is.
    struct Row { COLORREF in; double f; COLORREF out; } rows[] = {
        {RGB(0, 100, 255), 0.5, RGB(127, 177, 255)},
        {RGB(10, 20, 30), 1.0, RGB(255, 255, 255)},
        {RGB(10, 20, 30), 0.0, RGB(10, 20, 30)},
        {RGB(10, 20, 30), 1.5, RGB(10, 20, 30)},
        {RGB(10, 20, 30), -0.5, RGB(10, 20, 30)},
        {RGB(0, 0, 0), 0.85, RGB(216, 216, 216)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.f);
        EXPECT_EQ(DalvMenu::LightenColor(r.in, r.f), r.out);
    }
}

TEST(DalvMenu, LoadingMakesOwnerDrawnItemsAndRegistersThePopups)
{
    std::vector<uint8_t> t = MenuTemplate({{u"&Open", 100}, {nullptr, 0}, {u"E&xit", 101}});
    // Declared outside the block, so that the handle can still be looked up after the menu object
    // is gone.
    HMENU popup;
    {
        DalvMenu menu;
        // One byte short cuts the zero that ends the last item's text. The load must fail as a
        // whole and leave no menu handle behind.
        EXPECT_FALSE(menu.LoadFromTemplate(t.data(), t.size() - 1));
        EXPECT_EQ(menu.m_hMenu, (HMENU)NULL);
        ASSERT_TRUE(menu.LoadFromTemplate(t.data(), t.size()));
        CMenu* sub = menu.GetSubMenu(0);
        ASSERT_TRUE(sub != NULL);
        popup = sub->m_hMenu;
        EXPECT_TRUE(DalvMenu::IsMenu(popup));
        EXPECT_TRUE(DalvMenu::IsMenu(sub));
        // The list holds the pop-ups and not the top-level menu that contains them.
        EXPECT_FALSE(DalvMenu::IsMenu(menu.m_hMenu));
        EXPECT_FALSE(DalvMenu::IsMenu((HMENU)NULL));
        ASSERT_EQ(GetMenuItemCount(popup), 3);
        for (int i = 0; i < 3; i++) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(GetMenuState(popup, i, MF_BYPOSITION) & MF_OWNERDRAW);
        }
        // Positions count the separator, so the third entry is "E&xit".
        EXPECT_EQ(GetMenuItemID(popup, 2), 101u);
        EXPECT_FALSE(menu.LoadMenu(4711));  // no such resource
        EXPECT_TRUE(DalvMenu::IsMenu(popup)); // a failed load keeps the menu held so far
        // Destroying must do both: take the pop-up off the class's list and free the Windows menu
        // itself, which the global IsMenu checks.
        EXPECT_TRUE(menu.DestroyMenu());
        EXPECT_FALSE(DalvMenu::IsMenu(popup));
        EXPECT_FALSE(::IsMenu(popup));
        // The same object can be loaded again after DestroyMenu. This time it is left loaded, so
        // that its destructor has a menu to clean up.
        ASSERT_TRUE(menu.LoadFromTemplate(t.data(), t.size()));
        popup = menu.GetSubMenu(0)->m_hMenu;
    }
    EXPECT_FALSE(DalvMenu::IsMenu(popup));  // the destructor destroys it
}

TEST(DalvMenu, KeyboardShortcutsMatchAmpersandAndKeyAnywhereWithoutCase)
{
    // "&Open" and "Also &open" share a key to show which one wins, and the third text has its
    // ampersand inside brackets after characters outside ASCII.
    std::vector<uint8_t> t = MenuTemplate({{u"&Open", 100}, {u"E&xit", 101}, {u"打开(&K)", 102}, {u"Also &open", 103}});
    DalvMenu menu;
    ASSERT_TRUE(menu.LoadFromTemplate(t.data(), t.size()));
    // FromHandlePermanent finds the object that is attached to the handle and makes no temporary
    // wrapper. The class is checked before the pointer is used as a DalvMenu.
    DalvMenu* popup = (DalvMenu*)CMenu::FromHandlePermanent(menu.GetSubMenu(0)->m_hMenu);
    ASSERT_TRUE(popup != NULL && popup->IsKindOf(RUNTIME_CLASS(DalvMenu)));
    // A hit has the item's position in the low word and MNC_SELECT in the high word. A result of 0
    // is MNC_IGNORE: no match, no MF_POPUP flag, or no menu given.
    struct Row { char key; UINT flags; bool given; LRESULT result; } rows[] = {
        {'o', MF_POPUP, true, MAKELRESULT(0, MNC_SELECT)},  // the first of two
        {'O', MF_POPUP, true, MAKELRESULT(0, MNC_SELECT)},
        {'X', MF_POPUP, true, MAKELRESULT(1, MNC_SELECT)},
        {'k', MF_POPUP, true, MAKELRESULT(2, MNC_SELECT)},
        {'e', MF_POPUP, true, 0},  // "E" without its ampersand
        {'z', MF_POPUP, true, 0},
        {'o', 0, true, 0},
        {'o', MF_POPUP, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.key << " " << r.flags << " " << r.given);
        EXPECT_EQ(DalvMenu::FindKeyboardShortcut(r.key, r.flags, r.given ? popup : NULL), r.result);
    }
    // An item added behind the records' back: they are rebuilt from the menu first.
    AppendMenuW(popup->m_hMenu, MF_STRING, 104, L"&Quit");
    // The four loaded items have positions 0 to 3, so the appended one is found at 4, and the
    // record count grows to 5 with it.
    EXPECT_EQ(DalvMenu::FindKeyboardShortcut('q', MF_POPUP, popup), MAKELRESULT(4, MNC_SELECT));
    EXPECT_EQ(popup->GetRecordCount(), 5);

    // The button answers WM_MENUCHAR for menus the class knows, and leaves the others.
    Parent parent(40, 40, 200, 100);
    CODButton button;
    // For a child window the menu argument is the control id, here 3.
    HWND h = CreateWindowExA(0, "BUTTON", "m", WS_CHILD | WS_VISIBLE, 5, 5, 80, 24, parent.m_hWnd, (HMENU)3, NULL, NULL);
    ASSERT_TRUE(button.SubclassWindow(h));
    // WM_MENUCHAR carries the key in the low word of wParam, the menu flags in the high word and
    // the menu handle in lParam. "E&xit" is at position 1.
    EXPECT_EQ(SendMessageA(h, WM_MENUCHAR, MAKEWPARAM('x', MF_POPUP), (LPARAM)popup->m_hMenu), MAKELRESULT(1, MNC_SELECT));
    HMENU foreign = CreatePopupMenu();
    // The text would match the key x, so an ignored key shows that the menu was not searched,
    // rather than searched in vain.
    AppendMenuA(foreign, MF_STRING, 1, "&xyz");
    EXPECT_EQ(HIWORD(SendMessageA(h, WM_MENUCHAR, MAKEWPARAM('x', MF_POPUP), (LPARAM)foreign)), (WORD)MNC_IGNORE);
    DestroyMenu(foreign);
}

TEST(DalvMenu, MeasuresSeparatorsAndItems)
{
    std::vector<uint8_t> t = MenuTemplate({{u"Go", 100}, {nullptr, 0}, {u"A much longer item", 101}});
    DalvMenu menu;
    ASSERT_TRUE(menu.LoadFromTemplate(t.data(), t.size()));
    DalvMenu* popup = (DalvMenu*)CMenu::FromHandlePermanent(menu.GetSubMenu(0)->m_hMenu);
    ASSERT_FALSE(DalvMenu::IsXPStyle());  // Wine reports a later NT: the classic look
    int menuH = GetSystemMetrics(SM_CYMENU);
    // Filled by hand, as no menu is shown: itemData carries the item's record, from which
    // MeasureItem works. Clearing the structure first makes sure that a size found in it
    // afterwards was set by the call.
    MEASUREITEMSTRUCT m[3];
    for (int i = 0; i < 3; i++) {
        memset(&m[i], 0, sizeof(m[i]));
        m[i].CtlType = ODT_MENU;
        m[i].itemData = (ULONG_PTR)popup->GetRecord(i);
        popup->MeasureItem(&m[i]);
    }
    EXPECT_EQ(m[1].itemWidth, 0u);
    // 15 is the picture height and 4 its margin. With a system menu height of 18, an item gets
    // max(18, 19) = 19 and a separator max(9, 9) = 9, as both halves are rounded down.
    EXPECT_EQ((int)m[1].itemHeight, std::max(menuH / 2, (15 + 4) / 2));
    EXPECT_EQ((int)m[0].itemHeight, std::max(menuH, 15 + 4));
    // Two picture widths and a pixel are exceeded even by the short "Go"; the longer text must
    // then add to the width.
    EXPECT_GT((int)m[0].itemWidth, 2 * 16 + 1);
    EXPECT_GT(m[2].itemWidth, m[0].itemWidth);
}

TEST(DalvMenu, ClassicLookColours)
{
    std::vector<uint8_t> t = MenuTemplate({{u"&Open", 100}, {nullptr, 0}});
    DalvMenu menu;
    ASSERT_TRUE(menu.LoadFromTemplate(t.data(), t.size()));
    DalvMenu* popup = (DalvMenu*)CMenu::FromHandlePermanent(menu.GetSubMenu(0)->m_hMenu);
    tvkit::Dib dib(120, 20);
    // The at60 colour is compared at (110, 2), near the right end of the item and clear of the
    // short text.
    struct Row { const char* name; int item; UINT state; COLORREF at60; } rows[] = {
        {"normal", 0, 0, GetSysColor(COLOR_MENU)},
        {"selected", 0, ODS_SELECTED, GetSysColor(COLOR_HIGHLIGHT)},
        {"separator", 1, 0, GetSysColor(COLOR_MENU)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A start colour that the item has to paint over: a pixel that DrawItem misses would still
        // read 0x123456.
        dib.Fill(0x123456);
        DRAWITEMSTRUCT d;
        memset(&d, 0, sizeof(d));
        d.CtlType = ODT_MENU;
        d.itemState = r.state;
        d.hDC = dib.dc();
        SetRect(&d.rcItem, 0, 0, 120, 20);
        // As in measuring, the record passed in itemData tells DrawItem which item it has.
        d.itemData = (ULONG_PTR)popup->GetRecord(r.item);
        popup->DrawItem(&d);
        tvkit::Picture pic = dib.Snapshot();
        tvkit::SavePicture(pic, (std::string("odcontrols-menu-") + r.name + ".bmp").c_str());
        EXPECT_TRUE(odctl::Near(pic.At(110, 2), r.at60, 2)) << std::hex << pic.At(110, 2);
        // The picture column keeps the menu colour, also when selected.
        EXPECT_TRUE(odctl::Near(pic.At(2, 2), GetSysColor(COLOR_MENU), 2));
    }
}

// A strip of 16 x 15 pictures on a background (the bitmap background 0xC0C0C0 unless given),
// picture i with a square (x 3..12, y 3..11) in colours[i].
HBITMAP PictureStrip(const std::vector<COLORREF>& colours, int height = 15,
                     COLORREF back = RGB(192, 192, 192))
{
    int w = 16 * (int)colours.size();
    DWORD* bits = NULL;
    HBITMAP b = tvkit::CreateDib32(w, height, &bits);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < w; x++) {
            // px is the column within one picture and x / 16 the picture's index: x = 20 is column
            // 4 of picture 1, inside its square.
            int px = x % 16;
            COLORREF c = px >= 3 && px <= 12 && y >= 3 && y <= 11 ? colours[x / 16] : back;
            // COLORREF has red in the low byte and the bitmap has blue there, so the channels are
            // swapped. The caller owns the returned bitmap and has to delete it.
            bits[y * w + x] = GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
        }
    return b;
}

// A toolbar resource: version 1, 16 x 15, the ids.
std::vector<uint8_t> Toolbar(std::vector<uint16_t> ids, uint16_t width = 16, uint16_t version = 1)
{
    // Four header words come before the ids. Toolbar({3100, 0, 3101}) gives the words 1, 16, 15,
    // 3, 3100, 0, 3101, which is 14 bytes; the count includes separators.
    std::vector<uint16_t> words = {version, width, 15, (uint16_t)ids.size()};
    words.insert(words.end(), ids.begin(), ids.end());
    std::vector<uint8_t> b;
    // Low byte first: 3100 is 0x0C1C and is stored as 1C 0C.
    for (uint16_t w : words) {
        b.push_back((uint8_t)w);
        b.push_back((uint8_t)(w >> 8));
    }
    return b;
}

// 0xRRGGBB of a system colour, as the pictures hold it.
DWORD Sys(COLORREF c)
{
    return GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
}

bool NearRgb(DWORD got, DWORD want)
{
    // Both values are 0xRRGGBB here, unlike in odctl::Near, which takes a COLORREF. Up to 2 steps
    // per channel are allowed: 0xFD0000 passes for 0xFF0000, 0xFC0000 does not.
    for (int shift : {0, 8, 16})
        if (abs((int)((got >> shift) & 255) - (int)((want >> shift) & 255)) > 2)
            return false;
    return true;
}

TEST(DalvMenu, ToolbarPicturesGoToTheSharedListWithTheirVariants)
{
    // The picture list is shared by the whole process and outlives the menus of single tests, so
    // the tests use separate id ranges (3100, 3200, 3300 and 3400 upwards). The checks for -1
    // below rely on ids that no other test has added.
    DalvMenu menu;
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    HBITMAP strip = PictureStrip({red, blue});
    std::vector<uint8_t> bar = Toolbar({3100, 0, 3101});  // a separator takes no picture
    // Refused: pictures not of the list's size, a short or unknown record, a narrow strip.
    struct Bad
    {
        const char* what;
        // The strip holds two pictures, so a record naming three buttons asks for more than there
        // are. The cut record still announces three ids but ends one byte early.
        std::vector<uint8_t> bar;
    } bad[] = {
        {"16 x 16 buttons", Toolbar({3100, 3101}, 17)},
        {"version 2", Toolbar({3100, 3101}, 16, 2)},
        {"ids cut", std::vector<uint8_t>(bar.begin(), bar.end() - 1)},
        {"three pictures", Toolbar({3100, 3101, 3102})},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        EXPECT_FALSE(menu.AddToolbarPictures(b.bar.data(), b.bar.size(), strip));
        // A refusal must come before anything is stored: the first id may not be left in the list.
        EXPECT_EQ(DalvMenu::FindPicture(3100, NULL), -1);
    }
    // Here the record is good and the bitmap is wrong: 16 pixels high where the list takes 15.
    HBITMAP tall = PictureStrip({red, blue}, 16);
    EXPECT_FALSE(menu.AddToolbarPictures(bar.data(), bar.size(), tall));
    DeleteObject(tall);

    ASSERT_TRUE(menu.AddToolbarPictures(bar.data(), bar.size(), strip));
    BOOL variants = FALSE;
    int first = DalvMenu::FindPicture(3100, &variants);
    ASSERT_GE(first, 0);
    EXPECT_TRUE(variants);
    // A picture takes three entries in a row: itself, a washed-out variant and a shadow variant.
    // The second picture therefore starts 3 after the first; the separator between them uses up no
    // entry.
    EXPECT_EQ(DalvMenu::FindPicture(3101, NULL), first + 3);
    EXPECT_EQ(DalvMenu::FindPicture(0, NULL), -1);
    EXPECT_EQ(DalvMenu::FindPicture(3102, NULL), -1);
    const int count = DalvMenu::SharedImages().GetImageCount();
    // Loaded again: the entries are replaced, not added.
    ASSERT_TRUE(menu.AddToolbarPictures(bar.data(), bar.size(), strip));
    EXPECT_EQ(DalvMenu::SharedImages().GetImageCount(), count);
    // The list holds its own copy of the pictures: they are drawn from it further down, after the
    // strip is deleted.
    DeleteObject(strip);

    // Which colour is transparent: the bitmap background, or the button face for CLR_DEFAULT.
    struct Back
    {
        const char* what;
        COLORREF setting, drawnOn;
        // True when the green below must show through at the background pixel (1, 1).
        bool clear;
    } backs[] = {
        {"face on the default background", RGB(192, 192, 192), GetSysColor(COLOR_BTNFACE), false},
        {"face for CLR_DEFAULT", CLR_DEFAULT, GetSysColor(COLOR_BTNFACE), true},
        {"0xC0C0C0 for CLR_DEFAULT", CLR_DEFAULT, RGB(192, 192, 192), false},
    };
    // A new id per row, so that FindPicture returns the picture just added and not that of an
    // earlier row.
    UINT nextId = 3110;
    for (const Back& b : backs) {
        SCOPED_TRACE(b.what);
        // Set before the pictures are added, since the background is made transparent at that
        // point. Later changes leave stored entries alone: the first ones are drawn again below
        // and are still transparent.
        menu.SetBitmapBackground(b.setting);
        HBITMAP onFace = PictureStrip({red}, 15, b.drawnOn);
        UINT id = nextId++;
        ASSERT_TRUE(menu.AddPictures(onFace, &id, 1));
        DeleteObject(onFace);
        tvkit::Dib over(16, 15);
        over.Fill(0x00FF00);
        ImageList_Draw(DalvMenu::SharedImages().GetSafeHandle(), DalvMenu::FindPicture(id, NULL),
                       over.dc(), 0, 0, ILD_TRANSPARENT);
        // Compared with the flag, so that the check works both ways: a background that should stay
        // opaque fails the test if it vanishes. The pixel (8, 7) lies inside the square and must
        // be there in each case.
        EXPECT_EQ(over.At(1, 1) == 0x00FF00u, b.clear) << std::hex << over.At(1, 1);
        EXPECT_EQ(over.At(8, 7), 0xFF0000u);
    }
    menu.SetBitmapBackground(RGB(192, 192, 192));

    // The three entries over green: the square in its colour, washed out, and in the shadow
    // colour; the bitmap background stays transparent in all of them.
    tvkit::Dib dib(16, 15);
    DWORD square[3];
    for (int k = 0; k < 3; k++) {
        SCOPED_TRACE(k);
        dib.Fill(0x00FF00);
        // The offsets 0, 1 and 2 from the first entry are the picture, the washed-out variant and
        // the shadow.
        ImageList_Draw(DalvMenu::SharedImages().GetSafeHandle(), first + k, dib.dc(), 0, 0,
                       ILD_TRANSPARENT);
        tvkit::Picture pic = dib.Snapshot();
        EXPECT_EQ(pic.At(1, 1), 0x00FF00u);
        EXPECT_EQ(pic.At(14, 13), 0x00FF00u);
        square[k] = pic.At(8, 7);
    }
    EXPECT_EQ(square[0], 0xFF0000u);
    // Lightening by 0.3 raises a channel of 0 to 255 * 0.3 = 76.5, cut to 76, and higher channels
    // stay above that. Red becomes about (255, 76, 76).
    for (int shift : {0, 8, 16})
        EXPECT_GE((int)((square[1] >> shift) & 255), 76)
            << std::hex << square[1];  // lightened by 0.3
    EXPECT_NE(square[1], square[0]);
    EXPECT_TRUE(NearRgb(square[2], Sys(DalvMenu::LightenColor(GetSysColor(COLOR_BTNSHADOW), 0.49))))
        << std::hex << square[2];
}

// One item of a loaded menu drawn into a 120 x 20 picture in a look.
struct PictureMenu
{
    PictureMenu()
    {
        // Item 0 gets a picture through its id 3200; item 1 has none, which leaves its column free
        // for the check mark.
        std::vector<uint8_t> t = MenuTemplate({{u"Pictured", 3200}, {u"Plain", 3201}});
        // EXPECT and not ASSERT: the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(menu.LoadFromTemplate(t.data(), t.size()));
        // The pop-up object belongs to the menu, so this pointer must not be used once the menu is
        // destroyed.
        popup = (DalvMenu*)CMenu::FromHandlePermanent(menu.GetSubMenu(0)->m_hMenu);
        HBITMAP strip = PictureStrip({RGB(255, 0, 0)});
        UINT id = 3200;
        EXPECT_TRUE(menu.AddPictures(strip, &id, 1));
        DeleteObject(strip);
    }
    tvkit::Picture Draw(int item, UINT state, bool flat, const char* name)
    {
        tvkit::Dib dib(120, 20);
        dib.Fill(0x123456);
        DRAWITEMSTRUCT d;
        memset(&d, 0, sizeof(d));
        d.CtlType = ODT_MENU;
        d.itemID = item == 0 ? 3200 : 3201;
        d.itemState = state;
        d.hDC = dib.dc();
        SetRect(&d.rcItem, 0, 0, 120, 20);
        d.itemData = (ULONG_PTR)popup->GetRecord(item);
        // The two drawing methods are called directly, so that the flat look can be tested
        // although IsXPStyle is false under Wine.
        if (flat)
            popup->DrawItemXP(&d, popup->GetRecord(item));
        else
            popup->DrawItemClassic(&d, popup->GetRecord(item));
        tvkit::Picture pic = dib.Snapshot();
        tvkit::SavePicture(pic, (std::string("odcontrols-menu-picture-") +
                                 (flat ? "flat-" : "classic-") + name + ".bmp")
                                    .c_str());
        return pic;
    }
    DalvMenu menu;
    DalvMenu* popup;
};

struct Probe
{
    int x, y;
    // The wanted pixel as 0xRRGGBB, not as a COLORREF; system colours go through Sys first.
    DWORD want;
};

void ExpectProbes(const tvkit::Picture& pic, std::initializer_list<Probe> probes)
{
    // Each probe is reported by itself with its position, and a failure does not stop the ones
    // after it.
    for (const Probe& p : probes)
        EXPECT_TRUE(NearRgb(pic.At(p.x, p.y), p.want))
            << "at " << p.x << "," << p.y << ": " << std::hex << pic.At(p.x, p.y) << " not "
            << p.want;
}

TEST(DalvMenu, ItemPicturesInTheClassicLook)
{
    PictureMenu m;
    const DWORD light = Sys(GetSysColor(COLOR_BTNHIGHLIGHT)),
                dark = Sys(GetSysColor(COLOR_BTNSHADOW));
    const DWORD menuBack = Sys(GetSysColor(COLOR_MENU));
    const DWORD checkedBack = Sys(DalvMenu::LightenColor(GetSysColor(COLOR_MENU), 0.6));
    // The picture column is 20 wide; the picture stands at (2, 2), its square at (5..14, 5..13).
    struct Row
    {
        const char* name;
        UINT state;
        // Selected has a light left edge and dark right and bottom edges, so it looks raised;
        // checked has them the other way round and looks sunken. Disabled draws the shape dark
        // over a light copy one pixel right and down: (15, 14) is just outside the square at
        // (5..14, 5..13), but inside the copy.
        std::vector<Probe> probes;
    } rows[] = {
        {"normal", 0, {{10, 9, 0xFF0000}, {1, 1, menuBack}, {18, 18, menuBack}}},
        {"selected",
         ODS_SELECTED,
         {{10, 9, 0xFF0000}, {0, 5, light}, {19, 5, dark}, {0, 19, dark}}},
        {"checked",
         ODS_CHECKED,
         {{10, 9, 0xFF0000}, {0, 5, dark}, {19, 5, light}, {2, 2, checkedBack}}},
        {"disabled", ODS_DISABLED, {{10, 9, dark}, {15, 14, light}, {1, 1, menuBack}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        tvkit::Picture pic = m.Draw(0, r.state, false, r.name);
        // Passed one at a time, because a vector does not convert to the initializer list that
        // ExpectProbes takes.
        for (const Probe& p : r.probes)
            ExpectProbes(pic, {p});
    }
}

TEST(DalvMenu, ItemPicturesInTheFlatLook)
{
    PictureMenu m;
    // The same colour as the third entry of a picture in the shared list.
    const DWORD shadow = Sys(DalvMenu::LightenColor(GetSysColor(COLOR_BTNSHADOW), 0.49));
    const DWORD checkedBack = Sys(DalvMenu::LightenColor(GetSysColor(COLOR_HIGHLIGHT), 0.85));
    // The column is 23 wide; the picture stands at (3, 2), its square at (6..15, 5..13).
    tvkit::Picture normal = m.Draw(0, 0, true, "normal");
    ExpectProbes(normal, {{10, 9, 0xFF0000}});
    // Selected: lifted one pixel up and left over its shadow one pixel down and right.
    tvkit::Picture selected = m.Draw(0, ODS_SELECTED, true, "selected");
    // The lifted square covers (5..14, 4..12) and the shadow (7..16, 6..14). The first probe is
    // the lifted one's top left corner; the other two are the shadow's bottom corners, below the
    // reach of the lifted square.
    ExpectProbes(selected, {{5, 4, 0xFF0000}, {16, 14, shadow}, {7, 14, shadow}});
    // Checked: on its lighter box (1..20, 0..18) inside the column, unlifted.
    const DWORD column = Sys(DalvMenu::LightenColor(GetSysColor(COLOR_BTNFACE), 0.25));
    tvkit::Picture checked = m.Draw(0, ODS_CHECKED, true, "checked");
    // Two corners of the box, then the column left and right of it, then the picture. The last
    // probe, (5, 4), would be red if the picture were lifted as in the selected state.
    ExpectProbes(checked, {{1, 0, checkedBack},
                           {20, 18, checkedBack},
                           {0, 10, column},
                           {22, 10, column},
                           {10, 9, 0xFF0000},
                           {5, 4, checkedBack}});
    // Disabled: the washed-out variant, never lifted.
    tvkit::Picture disabled = m.Draw(0, ODS_DISABLED | ODS_SELECTED, true, "disabled");
    DWORD washed = disabled.At(10, 9);
    EXPECT_NE(washed, 0xFF0000u);
    for (int shift : {0, 8, 16})
        EXPECT_GE((int)((washed >> shift) & 255), 76) << std::hex << washed;
    // The two pixels share a background, so they differ if a lifted square reaches (5, 4).
    EXPECT_EQ(disabled.At(5, 4), disabled.At(1, 1));  // nothing drawn where the lifted one would be
}

TEST(DalvMenu, CheckMarkImagesStandInForTheDrawnMark)
{
    PictureMenu m;
    // Without a list: the drawn mark in the menu text colour somewhere in the column.
    tvkit::Picture drawn = m.Draw(1, ODS_CHECKED, false, "check-drawn");
    // A list of one 8 x 8 magenta picture: it stands centred in the column (at 6..13, 6..13).
    CImageList* list = new CImageList;
    ASSERT_TRUE(list->Create(8, 8, ILC_COLOR24 | ILC_MASK, 1, 1));
    tvkit::Dib square(8, 8);
    square.Fill(0xFF00FF);
    // The magenta square is copied into a separate bitmap through a memory DC, as the list takes a
    // bitmap handle.
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 32, NULL);
    HDC dc = CreateCompatibleDC(NULL);
    HGDIOBJ old = SelectObject(dc, bitmap);
    BitBlt(dc, 0, 0, 8, 8, square.dc(), 0, 0, SRCCOPY);
    // The bitmap has to leave the DC before the list uses it, since a bitmap can be selected into
    // one DC at a time.
    SelectObject(dc, old);
    DeleteDC(dc);
    // The first picture gets index 0. The list copies it, so the bitmap can be deleted straight
    // after.
    EXPECT_EQ(list->Add(CBitmap::FromHandle(bitmap), NULL), 0);
    DeleteObject(bitmap);
    m.menu.SetCheckMarkImages(list, FALSE);  // the menu's now, handed to its pop-ups
    for (bool flat : {false, true}) {
        SCOPED_TRACE(flat ? "flat" : "classic");
        tvkit::Picture pic = m.Draw(1, ODS_CHECKED, flat, "check-image");
        // The middle of the column, 20 / 2 = 10 in the classic look and 23 / 2 = 11 in the flat
        // one. The second probe, 3 pixels left and up, is still inside the 8 x 8 picture.
        int cx = flat ? 11 : 10;
        ExpectProbes(pic, {{cx, 10, 0xFF00FF}, {cx - 3, 7, 0xFF00FF}});
    }
    // Guards the checks above: the mark drawn without a list is not magenta at this place, so the
    // magenta came from the list.
    EXPECT_NE(drawn.At(10, 10), 0xFF00FFu);
    m.menu.DestroyMenu();  // frees the list
}

TEST(DalvMenu, ItemPicturesThroughTheButtonsDrawItem)
{
    Parent parent(40, 40, 200, 100);
    CODButton button;
    HWND h = CreateWindowExA(0, "BUTTON", "m", WS_CHILD | WS_VISIBLE, 5, 5, 80, 24, parent.m_hWnd,
                             (HMENU)3, NULL, NULL);
    ASSERT_TRUE(button.SubclassWindow(h));
    std::vector<uint8_t> t = MenuTemplate({{u"Pictured", 3300}});
    // The button holds a menu object of its own, which is loaded and given pictures here in the
    // same way as a separate one.
    ASSERT_TRUE(button.GetMenu()->LoadFromTemplate(t.data(), t.size()));
    HBITMAP strip = PictureStrip({RGB(0, 0, 255)});
    UINT id = 3300;
    ASSERT_TRUE(button.GetMenu()->AddPictures(strip, &id, 1));
    DeleteObject(strip);
    HMENU popup = button.GetMenu()->GetSubMenu(0)->m_hMenu;
    DalvMenu* sub = (DalvMenu*)CMenu::FromHandlePermanent(popup);
    ASSERT_TRUE(sub != NULL);
    tvkit::Dib dib(120, 20);
    dib.Fill(0x123456);
    DRAWITEMSTRUCT d;
    memset(&d, 0, sizeof(d));
    d.CtlType = ODT_MENU;
    d.itemID = 3300;
    // For a menu item hwndItem holds the menu's handle, not a window's.
    d.hwndItem = (HWND)popup;
    d.hDC = dib.dc();
    SetRect(&d.rcItem, 0, 0, 120, 20);
    d.itemData = (ULONG_PTR)sub->GetRecord(0);
    // Sent to the button, as Windows does for the owner of a menu. The drawing goes to the DC in
    // the structure, so it ends up in the test's picture and not on the button.
    SendMessageA(h, WM_DRAWITEM, 0, (LPARAM)&d);
    tvkit::Picture pic = dib.Snapshot();
    tvkit::SavePicture(pic, "odcontrols-menu-picture-button.bmp");
    EXPECT_TRUE(NearRgb(pic.At(10, 9), 0x0000FF)) << std::hex << pic.At(10, 9);
    EXPECT_TRUE(NearRgb(pic.At(110, 2), Sys(GetSysColor(COLOR_MENU))))
        << std::hex << pic.At(110, 2);
    button.GetMenu()->DestroyMenu();
}

TEST(DalvMenu, PicturesFromToolbarAndBitmapResources)
{
    // The resource handle is process-wide state: it is kept here and put back after the loads, so
    // that other tests find it unchanged.
    HINSTANCE before = AfxGetResourceHandle();
    AfxSetResourceHandle(GetModuleHandle(NULL));  // this program's toolbar 3400 and strips
    DalvMenu menu;
    EXPECT_FALSE(menu.LoadToolbar(4711));
    ASSERT_TRUE(menu.LoadToolbar(3400));
    // Three ids for a strip of two pictures: the call with all three must fail, and the one with
    // the first two succeeds.
    const UINT ids[3] = {3410, 3411, 3412};
    EXPECT_FALSE(menu.LoadBitmapPictures(4711, ids, 2));
    EXPECT_FALSE(menu.LoadBitmapPictures(3402, ids, 3));  // a strip of two
    ASSERT_TRUE(menu.LoadBitmapPictures(3402, ids, 2));
    AfxSetResourceHandle(before);
    // The first two ids come from the toolbar resource and the last two from the bitmap strip.
    // Both ways must end in the same kind of entries, variants included.
    struct Row
    {
        UINT id;
        DWORD square;
    } rows[] = {
        {3400, 0xFF0000},
        {3401, 0x0000FF},
        {3410, 0xFF0000},
        {3411, 0x0000FF},
    };
    tvkit::Dib dib(16, 15);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        BOOL variants = FALSE;
        int at = DalvMenu::FindPicture(r.id, &variants);
        ASSERT_GE(at, 0);
        EXPECT_TRUE(variants);
        dib.Fill(0x00FF00);
        ImageList_Draw(DalvMenu::SharedImages().GetSafeHandle(), at, dib.dc(), 0, 0,
                       ILD_TRANSPARENT);
        tvkit::Picture pic = dib.Snapshot();
        EXPECT_EQ(pic.At(8, 7), r.square) << std::hex << pic.At(8, 7);
        EXPECT_EQ(pic.At(1, 1), 0x00FF00u);  // the bitmap background is transparent
    }
    // The refused load of three ids left nothing behind for the third one.
    EXPECT_EQ(DalvMenu::FindPicture(3412, NULL), -1);
}

}  // namespace
