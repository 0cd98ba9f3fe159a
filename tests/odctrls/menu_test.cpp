// The owner-drawn menu under Wine: the shell type table, colour lightening, loading a menu
// resource into owner-drawn items and the process-wide pop-up list, keyboard shortcuts (also
// through a button's WM_MENUCHAR), measuring and the classic look's pixels.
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
    std::vector<uint8_t> b = {0, 0, 0, 0};
    auto word = [&](uint16_t w) {
        b.push_back((uint8_t)w);
        b.push_back((uint8_t)(w >> 8));
    };
    auto text = [&](const char16_t* s) {
        for (; s && *s; s++)
            word((uint16_t)*s);
        word(0);
    };
    word(DALVMENU_POPUP | DALVMENU_END);
    text(u"&Game");
    for (size_t i = 0; i < items.size(); i++) {
        word((uint16_t)((items[i].first ? 0 : MF_SEPARATOR) | (i + 1 == items.size() ? DALVMENU_END : 0)));
        word(items[i].second);
        text(items[i].first);
    }
    return b;
}

TEST(DalvMenu, ShellTypes)
{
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
    HMENU popup;
    {
        DalvMenu menu;
        EXPECT_FALSE(menu.LoadFromTemplate(t.data(), t.size() - 1));
        EXPECT_EQ(menu.m_hMenu, (HMENU)NULL);
        ASSERT_TRUE(menu.LoadFromTemplate(t.data(), t.size()));
        CMenu* sub = menu.GetSubMenu(0);
        ASSERT_TRUE(sub != NULL);
        popup = sub->m_hMenu;
        EXPECT_TRUE(DalvMenu::IsMenu(popup));
        EXPECT_TRUE(DalvMenu::IsMenu(sub));
        EXPECT_FALSE(DalvMenu::IsMenu(menu.m_hMenu));
        EXPECT_FALSE(DalvMenu::IsMenu((HMENU)NULL));
        ASSERT_EQ(GetMenuItemCount(popup), 3);
        for (int i = 0; i < 3; i++) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(GetMenuState(popup, i, MF_BYPOSITION) & MF_OWNERDRAW);
        }
        EXPECT_EQ(GetMenuItemID(popup, 2), 101u);
        EXPECT_FALSE(menu.LoadMenu(4711));  // no such resource
        EXPECT_TRUE(DalvMenu::IsMenu(popup)); // a failed load keeps the menu held so far
        EXPECT_TRUE(menu.DestroyMenu());
        EXPECT_FALSE(DalvMenu::IsMenu(popup));
        EXPECT_FALSE(::IsMenu(popup));
        ASSERT_TRUE(menu.LoadFromTemplate(t.data(), t.size()));
        popup = menu.GetSubMenu(0)->m_hMenu;
    }
    EXPECT_FALSE(DalvMenu::IsMenu(popup));  // the destructor destroys it
}

TEST(DalvMenu, KeyboardShortcutsMatchAmpersandAndKeyAnywhereWithoutCase)
{
    std::vector<uint8_t> t = MenuTemplate({{u"&Open", 100}, {u"E&xit", 101}, {u"打开(&K)", 102}, {u"Also &open", 103}});
    DalvMenu menu;
    ASSERT_TRUE(menu.LoadFromTemplate(t.data(), t.size()));
    DalvMenu* popup = (DalvMenu*)CMenu::FromHandlePermanent(menu.GetSubMenu(0)->m_hMenu);
    ASSERT_TRUE(popup != NULL && popup->IsKindOf(RUNTIME_CLASS(DalvMenu)));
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
    EXPECT_EQ(DalvMenu::FindKeyboardShortcut('q', MF_POPUP, popup), MAKELRESULT(4, MNC_SELECT));
    EXPECT_EQ(popup->GetRecordCount(), 5);

    // The button answers WM_MENUCHAR for menus the class knows, and leaves the others.
    Parent parent(40, 40, 200, 100);
    CODButton button;
    HWND h = CreateWindowExA(0, "BUTTON", "m", WS_CHILD | WS_VISIBLE, 5, 5, 80, 24, parent.m_hWnd, (HMENU)3, NULL, NULL);
    ASSERT_TRUE(button.SubclassWindow(h));
    EXPECT_EQ(SendMessageA(h, WM_MENUCHAR, MAKEWPARAM('x', MF_POPUP), (LPARAM)popup->m_hMenu), MAKELRESULT(1, MNC_SELECT));
    HMENU foreign = CreatePopupMenu();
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
    MEASUREITEMSTRUCT m[3];
    for (int i = 0; i < 3; i++) {
        memset(&m[i], 0, sizeof(m[i]));
        m[i].CtlType = ODT_MENU;
        m[i].itemData = (ULONG_PTR)popup->GetRecord(i);
        popup->MeasureItem(&m[i]);
    }
    EXPECT_EQ(m[1].itemWidth, 0u);
    EXPECT_EQ((int)m[1].itemHeight, std::max(menuH / 2, (15 + 4) / 2));
    EXPECT_EQ((int)m[0].itemHeight, std::max(menuH, 15 + 4));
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
    struct Row { const char* name; int item; UINT state; COLORREF at60; } rows[] = {
        {"normal", 0, 0, GetSysColor(COLOR_MENU)},
        {"selected", 0, ODS_SELECTED, GetSysColor(COLOR_HIGHLIGHT)},
        {"separator", 1, 0, GetSysColor(COLOR_MENU)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        dib.Fill(0x123456);
        DRAWITEMSTRUCT d;
        memset(&d, 0, sizeof(d));
        d.CtlType = ODT_MENU;
        d.itemState = r.state;
        d.hDC = dib.dc();
        SetRect(&d.rcItem, 0, 0, 120, 20);
        d.itemData = (ULONG_PTR)popup->GetRecord(r.item);
        popup->DrawItem(&d);
        tvkit::Picture pic = dib.Snapshot();
        tvkit::SavePicture(pic, (std::string("odcontrols-menu-") + r.name + ".bmp").c_str());
        EXPECT_TRUE(odctl::Near(pic.At(110, 2), r.at60, 2)) << std::hex << pic.At(110, 2);
        // The picture column keeps the menu colour, also when selected.
        EXPECT_TRUE(odctl::Near(pic.At(2, 2), GetSysColor(COLOR_MENU), 2));
    }
}

}  // namespace
