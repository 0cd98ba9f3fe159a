// The theme object under Wine: a failed start, every loader reading its section, keys that a
// later theme lacks keeping their values, the second ODInit, the theme window's reload on
// "ChangeThemeMsg" and a themed window repainting on it, and the library path rules.
// The library keeps one theme for the whole process, so the tests run in this order.
#include "afx_test_app.h"

#include <gtest/gtest.h>

#include "ODButtonDefaults.h"
#include "RC6Cipher.h"
#include "ODComboBoxDefaults.h"
#include "ODComboListDefaults.h"
#include "ODDialogDefaults.h"
#include "ODEditDefaults.h"
#include "ODHeaderCtrlDefaults.h"
#include "ODListBoxDefaults.h"
#include "ODListCtrlDefaults.h"
#include "ODLoaders.h"
#include "ODMenuDefaults.h"
#include "ODMsgDlgDefaults.h"
#include "ODNcMgrWndDefaults.h"
#include "ODProgressBlockDefaults.h"
#include "ODProgressDefaults.h"
#include "ODScrollBarDefaults.h"
#include "ODStaticDefaults.h"
#include "ODTabCtrlDefaults.h"
#include "ODThemeManager.h"
#include "ODTitleBarDefaults.h"
#include "ODToolTipDefaults.h"
#include "ODTxtMovDefaults.h"
#include "ODWaitDlgDefaults.h"
#include "SBContainerDefaults.h"

#include <stdio.h>
#include <string>

namespace {

// The name is joined on with no separator, so ProgramFolder() has to end in a backslash.
std::string BinPath(const char* name) { return CODThemeManager::ProgramFolder() + name; }

// Replaces the whole file. Binary mode keeps the \r\n pairs and enciphered bytes exactly as given.
// A failed ASSERT_TRUE leaves this helper but not the test that called it.
void WriteFile(const char* name, const std::string& text) {
    FILE* f = fopen(BinPath(name).c_str(), "wb");
    ASSERT_TRUE(f);
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
}

// One key of every loader's section (and of the two loaders they run first).
const char kThemeA[] =
    "[Resource]\r\nResFile=Tessavune_Res.dll\r\n"
    "[Values]\r\nred=#255#0#0\r\nnum=12abc\r\npt=(3,x)\r\nempty=\r\nletters=abc\r\n"
    "[ODEdit]\r\nBorderWidth=3\r\nTextFont=Arial 12\r\n"
    "[ODProgress]\r\nBlockCount=7\r\nBorderWidth=4\r\n"
    "[ODStatic]\r\nBorderWidth=5\r\n"
    "[ODDialog]\r\nClientBkMode=1\r\nTitleBkMode=1\r\nTitleTextPos=(9,8)\r\n"
    "[ODMsgDlg]\r\nBtn3ID=16\r\nMB_YESNO=Ja,Nein\r\n"
    "[ODWaitDlg]\r\nBtnID=12\r\n"
    "[ODMenu]\r\nColumnColor=#1#2#3\r\n"
    "[ODNcMgrWnd]\r\nColorBorder=#0#255#0\r\n"
    "[ODButton]\r\nSetSizeToContent=0\r\n"
    "[ODListBox]\r\nColorHotText=#9#9#9\r\n"
    "[ODToolTip]\r\nColorLink=#10#20#30\r\n"
    "[ODListCtrl]\r\nBkImageID=77\r\n"
    "[ODComboBox]\r\nImageDropBtnIn=31\r\n"
    "[SBContainer]\r\nScrollSize=17\r\n"
    "[ODHeaderCtrl]\r\nHeaderImageID=55\r\n"
    "[ODTabCtrl]\r\nDefBkImage=66\r\n"
    "[ScrollBarEx]\r\nFixedSliderSize=9\r\n"
    "[ODTxtMov]\r\nTxtMovVisitedColor=#1#1#1\r\n";

// One check: the loader's name, a getter for a field it fills, and the value kThemeA gives that
// field. Captureless lambdas convert to the plain function pointer, and long long holds both
// signed numbers and COLORREF values.
struct LoaderRow {
    const char* loader;
    long long (*get)();
    long long want;
};

// The getters read the globals when called, so the same rows serve again after a reload. Colours
// have red in the low byte: #10#20#30 becomes 0x1E140A. A loader may fill another struct than its
// own, as ODDialogLoadDefaults does with the title bar's, and ODComboListLoadDefaults ends up with
// the 31 written under [ODComboBox].
const LoaderRow kLoaderRows[] = {
    {"ODEditLoadDefaults", [] { return (long long)g_odEditDefaults.BorderWidth; }, 3},
    {"ODProgressLoadDefaults", [] { return (long long)g_odProgressBlockDefaults.BlockCount; }, 7},
    {"ODProgressLoadDefaults", [] { return (long long)g_odProgressDefaults.BorderWidth; }, 4},
    {"ODStaticLoadDefaults", [] { return (long long)g_odStaticDefaults.BorderWidth; }, 5},
    {"ODDialogLoadDefaults", [] { return (long long)g_odDialogDefaults.ClientBkMode; }, 1},
    {"ODDialogLoadDefaults", [] { return (long long)g_odTitleBarDefaults.TitleBkMode; }, 1},
    {"ODDialogLoadDefaults", [] { return (long long)g_odTitleBarDefaults.TitleTextPos.x; }, 9},
    {"ODMsgDlgLoadDefaults", [] { return (long long)g_odMsgDlgDefaults.Btn3ID; }, 16},
    {"ODWaitDlgLoadDefaults", [] { return (long long)g_odWaitDlgDefaults.BtnID; }, 12},
    {"ODMenuLoadDefaults", [] { return (long long)g_odMenuDefaults.ColumnColor; }, 0x030201},
    {"ODNcMgrWndLoadDefaults", [] { return (long long)g_odNcMgrWndDefaults.ColorBorder; }, 0x00FF00},
    {"ODButtonLoadDefaults", [] { return (long long)g_odButtonDefaults.SetSizeToContent; }, 0},
    {"ODListBoxLoadDefaults", [] { return (long long)g_odListBoxDefaults.ColorHotText; }, 0x090909},
    {"ODToolTipLoadDefaults", [] { return (long long)g_odToolTipDefaults.ColorLink; }, 0x1E140A},
    {"ODListCtrlLoadDefaults", [] { return (long long)g_odListCtrlDefaults.BkImageID; }, 77},
    {"ODComboBoxLoadDefaults", [] { return (long long)g_odComboBoxDefaults.ImageDropBtnIn; }, 31},
    {"SBContainerLoadDefaults", [] { return (long long)g_sbContainerDefaults.ScrollSize; }, 17},
    {"ODHeaderCtrlLoadDefaults", [] { return (long long)g_odHeaderCtrlDefaults.HeaderImageID; }, 55},
    {"ODTabCtrlLoadDefaults", [] { return (long long)g_odTabCtrlDefaults.DefBkImage; }, 66},
    {"ODScrollBarLoadDefaults", [] { return (long long)g_odScrollBarDefaults.FixedSliderSize; }, 9},
    {"ODComboListLoadDefaults", [] { return (long long)g_odComboListDefaults.ImageDropBtnIn; }, 31},
    {"ODTxtMovLoadDefaults", [] { return (long long)g_odTxtMovDefaults.TxtMovVisitedColor; }, 0x010101},
};

// The property marks a theme window. Returning TRUE keeps the enumeration going, so a second
// marked window would be counted too.
BOOL CALLBACK CountThemeWindow(HWND w, LPARAM count) {
    if (GetPropA(w, "ODThemeWnd"))
        ++*(int*)count;
    return TRUE;
}

// Looks at the calling thread's non-child windows, so it has to run on the thread that created the
// theme window.
int CountThemeWindows() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountThemeWindow, (LPARAM)&count);
    return count;
}

// Has to run before any successful ODInit: it checks the built-in defaults, and a loaded theme
// would have replaced them.
TEST(ThemeManager, FailedStartKeepsDefaults) {
    CTestWinApp* app = AfxGetTestApp();
    // The count is taken as a base, so boxes shown earlier in the process do not matter.
    const int boxes = app->m_nBoxCount;
    EXPECT_EQ(0, ODInit("theme_missing\\none.ini", ODTHEME_INI));
    EXPECT_FALSE(ODIsThemeLoaded());
    EXPECT_EQ(boxes + 2, app->m_nBoxCount);   // no theme file, then no library
    EXPECT_EQ((UINT)MB_ICONHAND, app->m_lastBoxType & MB_ICONMASK);
    // The built-in values; kThemeA later turns this 13 into 17 and the -1 below into 9.
    EXPECT_EQ(13, g_sbContainerDefaults.ScrollSize);
    EXPECT_EQ(-1, g_odScrollBarDefaults.FixedSliderSize);
    // With no theme loaded, a lookup returns the caller's own default.
    EXPECT_EQ(7, ODGetThemeInt("ODEdit", "BorderWidth", 7));
    EXPECT_EQ(0, ODInit("theme_missing.pack", ODTHEME_PACK));
    EXPECT_FALSE(ODIsThemeLoaded());
}

// Performs the one start that takes effect. The later tests of this suite rely on the theme and
// the library it leaves loaded.
TEST(ThemeManager, EveryLoaderReadsItsSection) {
    WriteFile("theme_test_a.ini", kThemeA);
    // ASSERT rather than EXPECT, since no check below means anything without a loaded theme.
    ASSERT_EQ(1, ODInit("theme_test_a.ini", ODTHEME_INI));
    EXPECT_TRUE(ODIsThemeLoaded());
    EXPECT_TRUE(ODThemeManager().GetLibrary() != NULL);
    for (const LoaderRow& r : kLoaderRows) {
        SCOPED_TRACE(r.loader);
        EXPECT_EQ(r.want, r.get());
    }
    EXPECT_STREQ("Arial 12", g_odEditDefaults.TextFont);
    // The MB_YESNO key fills TextYesNo, with the comma still in it; the loader does not split the
    // two captions.
    EXPECT_STREQ("Ja,Nein", g_odMsgDlgDefaults.TextYesNo);
    EXPECT_EQ(8, g_odTitleBarDefaults.TitleTextPos.y);
    EXPECT_EQ(65535, g_odTitleBarDefaults.TitleExitBtnPos.y);   // not in the theme
    // Every loader of the reload is one of those checked above.
    int loaders = 0;
    // The list ends at the entry whose load is null.
    for (const ODLoaderEntry* e = g_odThemeLoaders; e->load; ++e, ++loaders) {
        bool checked = false;
        // Matching goes from the reload's list to the table. The table names 19 loaders and the
        // list has 18 entries, so a row's loader need not be in the list.
        for (const LoaderRow& r : kLoaderRows)
            checked = checked || strcmp(r.loader, e->name) == 0;
        EXPECT_TRUE(checked) << e->name;
    }
    // A loader added to the list needs a row in kLoaderRows and a new count here.
    EXPECT_EQ(18, loaders);
}

// Reads the [Values] section of the theme loaded by the test before. A key that is absent or empty
// gives the default 5, while text without a leading number gives 0: "letters" is 0, "empty" is 5,
// and "12abc" stops at the a and gives 12.
TEST(ThemeManager, Values) {
    struct Row {
        const char* key;
        int def;
        int want;
    } rows[] = {{"red", 5, 255}, {"num", 5, 12}, {"empty", 5, 5}, {"letters", 5, 0}, {"none", 5, 5}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(r.want, ODGetThemeInt("Values", r.key, r.def));
    }
    // The 7s show whether the call wrote to the point. For "(3,x)" it succeeds with y as 0,
    // because an unreadable coordinate counts as zero.
    POINT p = {7, 7};
    EXPECT_TRUE(ODGetThemePoint("Values", "pt", &p));
    EXPECT_EQ(3, p.x);
    EXPECT_EQ(0, p.y);
    p.x = p.y = 7;
    // An empty value and a missing section both fail and leave the point as it was.
    EXPECT_FALSE(ODGetThemePoint("Values", "empty", &p));
    EXPECT_FALSE(ODGetThemePoint("Nowhere", "pt", &p));
    EXPECT_EQ(7, p.x);
    char out[8] = "keep";
    // A missing key with a null default returns 0 and does not even clear the buffer.
    EXPECT_EQ(0, ODGetThemeString("Values", "none", NULL, out, sizeof(out)));
    EXPECT_STREQ("keep", out);
    // The size counts the terminator: 4 leaves room for three characters, so "#255#0#0" is cut to
    // "#25". The result is the length copied, 3, not the full length of 8.
    EXPECT_EQ(3, ODGetThemeString("Values", "red", NULL, out, 4));
    EXPECT_STREQ("#25", out);
    EXPECT_EQ(0, ODGetThemeString("Values", "red", NULL, out, 0));
}

// A second ODInit reports success but keeps the first theme: BorderWidth stays 3 although the new
// file says 8, and the theme window is neither replaced nor doubled.
TEST(ThemeManager, SecondInitChangesNothing) {
    HWND themeWnd = ODThemeWindow().GetSafeHwnd();
    ASSERT_TRUE(IsWindow(themeWnd));
    EXPECT_EQ((HANDLE)4096, GetPropA(themeWnd, "ODCtrl"));
    EXPECT_EQ((HANDLE)4096, GetPropA(themeWnd, "ODThemeWnd"));
    WriteFile("theme_test_b.ini", "[Resource]\r\nResFile=Tessavune_Res.dll\r\n[ODEdit]\r\nBorderWidth=8\r\n");
    EXPECT_EQ(1, ODInit("theme_test_b.ini", ODTHEME_INI));
    EXPECT_EQ(3, g_odEditDefaults.BorderWidth);
    EXPECT_EQ(themeWnd, ODThemeWindow().GetSafeHwnd());
    EXPECT_EQ(1, CountThemeWindows());
}

TEST(ThemeManager, ChangeThemeMsgReloadsAndKeepsMissingKeys) {
    // The theme file itself changes; the reload reads it again.
    WriteFile("theme_test_a.ini", "[Resource]\r\nResFile=Tessavune_Res.dll\r\n[ODEdit]\r\nBorderWidth=8\r\n");
    // SendMessage returns after the window has handled the message, so the reloaded values can be
    // checked at once.
    EXPECT_EQ(0, ::SendMessageA(ODThemeWindow().GetSafeHwnd(), ODChangeThemeMsg(), 0, 0));
    EXPECT_EQ(8, g_odEditDefaults.BorderWidth);
    // None of these keys is in the shortened file, so each must still hold its value from kThemeA.
    // The ODEdit row is skipped because its BorderWidth has just become 8.
    for (const LoaderRow& r : kLoaderRows) {
        if (strcmp(r.loader, "ODEditLoadDefaults") == 0)
            continue;
        SCOPED_TRACE(r.loader);
        EXPECT_EQ(r.want, r.get());
    }
    // Keys are kept one by one: TextFont survives although its section is present in the new file.
    EXPECT_STREQ("Arial 12", g_odEditDefaults.TextFont);
    // Puts the shared theme back for the tests that follow. The reload is needed as well, since
    // writing the file does not change the loaded values.
    WriteFile("theme_test_a.ini", kThemeA);
    ASSERT_EQ(1, ODReloadTheme());
}

// A themed window as every library class keeps one: a property with its set flag, applied
// again on "ChangeThemeMsg", and a repaint.
class CThemedTestWnd : public CWnd {
public:
    // Init gives a starting value without marking it as set, so a later Apply may still replace
    // it.
    CThemedTestWnd() : m_paints(0) { m_border.Init(g_odNcMgrWndDefaults.ColorBorder); }
    CODThemeProp<COLORREF> m_border;
    // Counts handled WM_PAINT messages, so a test can tell a real repaint from a mere change of
    // value.
    int m_paints;

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
        // The message number comes from a function call, so it is compared with if and could not
        // be a case label.
        if (message == ODChangeThemeMsg()) {
            // The loader must run before Apply, which would otherwise hand over the old colour.
            // Invalidate only marks the window; the painting follows when WM_PAINT is dispatched.
            ODNcMgrWndLoadDefaults();
            m_border.Apply(g_odNcMgrWndDefaults.ColorBorder);
            Invalidate(TRUE);
        }
        if (message == WM_PAINT) {
            PAINTSTRUCT ps;
            // BeginPaint also validates the update region. Without it Windows would keep sending
            // WM_PAINT and the test's message loop would not run dry.
            HDC dc = ::BeginPaint(m_hWnd, &ps);
            HBRUSH b = CreateSolidBrush(m_border.value);
            RECT r;
            GetClientRect(&r);
            FillRect(dc, &r, b);
            DeleteObject(b);
            ::EndPaint(m_hWnd, &ps);
            ++m_paints;
            return 0;
        }
        // The theme message reaches the base class too, since its branch above does not return.
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(ThemeManager, ChangeThemeMsgRepaintsAThemedWindow) {
    CThemedTestWnd wnd;
    // A popup without a border has its client area start at the window's corner, so pixel (5,5)
    // lies well inside the filled part.
    ASSERT_TRUE(wnd.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), "themed", WS_POPUP | WS_VISIBLE,
                             0, 0, 20, 20, NULL, NULL));
    // Forces the first paint now, so it is already in the count taken as before.
    wnd.UpdateWindow();
    EXPECT_EQ(0x00FF00u, wnd.m_border.value);
    CThemedTestWnd set;
    // An explicit Set must outlast the theme: after the message this object still holds RGB(1, 2,
    // 3), while wnd takes the new colour.
    set.m_border.Set(RGB(1, 2, 3));
    // The section now occurs twice, and the later ColorBorder wins: blue 200 instead of green 255.
    WriteFile("theme_test_a.ini", std::string(kThemeA) + "[ODNcMgrWnd]\r\nColorBorder=#0#0#200\r\n");
    const int before = wnd.m_paints;
    ::SendMessageA(ODThemeWindow().GetSafeHwnd(), ODChangeThemeMsg(), 0, 0);   // reload first
    wnd.SendMessage(ODChangeThemeMsg());
    set.SendMessage(ODChangeThemeMsg());   // no window: only the property logic runs
    MSG msg;
    // Runs until the queue is empty, which delivers the WM_PAINT that Invalidate caused.
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    EXPECT_EQ(RGB(0, 0, 200), wnd.m_border.value);
    EXPECT_GT(wnd.m_paints, before);
    EXPECT_EQ(RGB(1, 2, 3), set.m_border.value);
    HDC dc = ::GetDC(wnd.m_hWnd);
    const COLORREF seen = ::GetPixel(dc, 5, 5);   // through the screen's depth
    // The limits leave room for rounding: with five bits per channel, 200 comes back as 200 or
    // about 205.
    EXPECT_LT(GetRValue(seen) + GetGValue(seen), 16) << std::hex << seen;
    EXPECT_GT(GetBValue(seen), 190) << std::hex << seen;
    ::ReleaseDC(wnd.m_hWnd, dc);
    wnd.DestroyWindow();
    WriteFile("theme_test_a.ini", kThemeA);
    ASSERT_EQ(1, ODReloadTheme());
}

// Returns the bytes unchanged, or an empty string if the file cannot be opened.
std::string ReadFile(const char* name) {
    std::string out;
    FILE* f = fopen(BinPath(name).c_str(), "rb");
    if (!f)
        return out;
    // An int keeps a 0xFF byte apart from EOF, which matters for enciphered files.
    int c;
    while ((c = fgetc(f)) != EOF)
        out += (char)c;
    fclose(f);
    return out;
}

// An enciphered theme is read as it is and never written back, in either form.
TEST(ThemeManager, EncipheredThemeIsOnlyRead) {
    // The appended section overrides BorderWidth=3, so reading 6 proves that the enciphered text
    // was understood and not just left at old values.
    std::string text = std::string(kThemeA) + "[ODEdit]\r\nBorderWidth=6\r\n";
    // The four leading bytes stay plain; encryption starts at index 4, right behind them.
    std::string file = std::string("\x01\xBE\x02\xED", 4) + text;
    CRC6Cipher cipher;
    // SetKey takes the key length in bits, hence the factor of 8.
    ASSERT_TRUE(cipher.SetKey((const BYTE*)CVnIniFile::GetDefaultKey().c_str(),
                              8 * (int)CVnIniFile::GetDefaultKey().size()));
    cipher.Encrypt((BYTE*)&file[4], (int)text.size());
    WriteFile("theme_test_a.ini", file);
    ASSERT_EQ(1, ODReloadTheme());
    EXPECT_EQ(6, g_odEditDefaults.BorderWidth);
    // The second reload would fail or change the file if the first had written anything back.
    ASSERT_EQ(1, ODReloadTheme());
    EXPECT_EQ(file, ReadFile("theme_test_a.ini"));
    WriteFile("theme_test_a.ini", kThemeA);
    ASSERT_EQ(1, ODReloadTheme());
    EXPECT_EQ(std::string(kThemeA), ReadFile("theme_test_a.ini"));
    EXPECT_EQ(3, g_odEditDefaults.BorderWidth);
}

// A bare library name goes to the theme's folder, or to the program folder if the theme has none.
// A full path stays as it is, and a relative path with a folder in it starts from the program
// folder, not from the theme's.
TEST(ThemeManager, LibraryPaths) {
    const std::string bin = CODThemeManager::ProgramFolder();
    struct Row {
        const char* theme;
        const char* res;
        std::string want;
    } rows[] = {
        {"c:\\games\\odctrls\\t.ini", "Skinvault.dll", "c:\\games\\odctrls\\Skinvault.dll"},
        {"c:\\games\\odctrls\\t.ini", "d:\\lib\\x.dll", "d:\\lib\\x.dll"},
        {"c:\\games\\odctrls\\t.ini", "sub\\x.dll", bin + "sub\\x.dll"},
        {"t.ini", "Skinvault.dll", bin + "Skinvault.dll"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.theme + std::string(" ") + r.res);
        EXPECT_EQ(r.want, CODThemeManager::ResolveLibraryPath(r.theme, r.res));
    }
    EXPECT_EQ(bin + "odctrls\\t.ini", CODThemeManager::ResolveThemePath("odctrls\\t.ini"));
    EXPECT_EQ("c:\\t.ini", CODThemeManager::ResolveThemePath("c:\\t.ini"));
}

TEST(ThemeManager, LibraryFoundBesideTheTheme) {
    // The theme was started by bare name, so its folder and the program folder are the same here.
    EXPECT_EQ(BinPath("Tessavune_Res.dll"), ODThemeManager().GetLibraryPath());
}

}  // namespace
