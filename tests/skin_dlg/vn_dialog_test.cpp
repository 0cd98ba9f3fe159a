// The skinned dialog under Wine with a skin written by the test: a dialog without a skin name
// stays plain; a skinned one has no system frame, draws its backgrounds (the inactive one
// while inactive), caption buttons and their states, hit-tests its grips, buttons and caption,
// closes and maximises by its buttons, shapes its region from one cached region per
// background, clamps the skin's sizes, refuses paths that do not fit and a missing close
// button, colours its controls, and hides and shows by WM_COPYDATA from another process.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <stdio.h>
#include <functional>
#include <string>
#include <vector>

#include "VnDialog.h"
#include "VnSkinMsgBox.h"
#include "VnSkinWaitDlg.h"
#include "tvkit/Files.h"
#include "tvkit/Pixels.h"
#include "VnMsgBox.h"
#include "VnWaitDlg.h"

namespace {

const UINT kIdd = 500, kIdStatic = 501;
// Open gives each test dialog this size whatever its template says, so points can be written as
// distances from the right and bottom edges.
const int W = 300, H = 200;

// Colours of the test skin's pictures.
const DWORD kBg = 0x0078C8, kBgNa = 0x787878, kCommonNa = 0x800080, kDefaultBg = 0xFF8000;
// The index is the frame number in the picture: normal, hot, pressed, disabled. Colours here are
// 0xRRGGBB, unlike a COLORREF, which has red in its low byte.
const DWORD kClose[4] = {0xC80000, 0x00C800, 0x0000C8, 0x646464};
const DWORD kMax = 0xC8C800, kRestore = 0x00C8C8;

// WriteSkin sets it, so it must run before UseSkin.
std::string g_dir;  // the skin folder, with its separator

// Writes a 24-bit BMP by asking colour for each pixel, counted from the top left. The arg is
// passed through unchanged, so one plain function can serve several pictures.
void WriteBmp(const std::string& path, int w, int h, DWORD (*colour)(int x, int y, int w, int h, DWORD arg), DWORD arg)
{
    // BMP rows are padded to a multiple of 4 bytes: 90 pixels take 270 bytes and are stored in
    // 272.
    int stride = (w * 3 + 3) & ~3;
    std::string px(size_t(stride) * h, '\0');
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            DWORD c = colour(x, y, w, h, arg);
            // A positive biHeight means the rows are stored from the bottom up, so row 0 goes
            // last. Each pixel is stored blue, green, red.
            size_t o = size_t(h - 1 - y) * stride + size_t(x) * 3;
            px[o] = char(c & 255);
            px[o + 1] = char((c >> 8) & 255);
            px[o + 2] = char((c >> 16) & 255);
        }
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = DWORD(fh.bfOffBits + px.size());
    ih.biSize = sizeof ih;
    ih.biWidth = w;
    ih.biHeight = h;
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f) << path;
    fwrite(&fh, sizeof fh, 1, f);
    fwrite(&ih, sizeof ih, 1, f);
    fwrite(px.data(), 1, px.size(), f);
    fclose(f);
}

// A background of one colour whose outer corners (x + y < 4 from each corner) are the key.
DWORD Background(int x, int y, int w, int h, DWORD c)
{
    // Folds the point onto the top left quarter, so one test cuts all four corners alike. On the
    // top row of a 90-pixel picture, x = 3 and x = 86 are key colour, while 4 and 85 are not; the
    // region test's points rely on this.
    int dx = x < w / 2 ? x : w - 1 - x, dy = y < h / 2 ? y : h - 1 - y;
    return dx + dy < 4 ? 0xFF00FF : c;
}
// An arg of 0 asks for the close button's own first colour, so black cannot be chosen as a first
// frame here.
DWORD Frames(int x, int, int w, int, DWORD arg)
{
    // four frames of 16: the given colour in the first, then the close button's others
    int f = x / (w / 4);
    return arg == 0 ? kClose[f] : (f == 0 ? arg : kClose[f]);
}

// Button pictures: four frames of 60 x 20; the first in the given colour, then hot, pressed
// and disabled shades.
const DWORD kYes = 0x20A020, kNo = 0xA02020, kDefaultButton = 0xE08020;
const DWORD kHotShade = 0xFFFF80, kPressedShade = 0x404040;
DWORD ButtonFrames(int x, int, int w, int, DWORD c)
{
    // The 240-pixel picture divides into frames of 60, so x = 59 is still normal and x = 60 is
    // hot.
    int f = x / (w / 4);
    return f == 0 ? c : f == 1 ? kHotShade : f == 2 ? kPressedShade : 0x808080;
}
// A shaped button: five frames of 20 x 20, the fifth a disc on the key colour.
DWORD RoundFrames(int x, int y, int w, int, DWORD c)
{
    // f is the frame and fx the column inside it: x = 87 of 100 is column 7 of frame 4, the mask
    // frame.
    int f = x / (w / 5), fx = x % (w / 5);
    if (f < 4)
        return f == 0 ? c : f == 1 ? kHotShade : f == 2 ? kPressedShade : 0x808080;
    int dx = fx - 10, dy = y - 10;
    // A disc of radius 9 around 10, 10. The corner 0, 0 gives 200 and 19, 19 gives 162, both above
    // 81, so they are key colour and fall outside the button's region.
    return dx * dx + dy * dy <= 81 ? 0xFFFFFF : 0xFF00FF;
}

// A 16 x 16 icon file of one colour.
void WriteIcon(const std::string& path)
{
    // The file is put together byte by byte, low byte first, so no struct packing can shift a
    // field.
    std::string f;
    auto u16 = [&f](int v) { f += char(v & 255); f += char((v >> 8) & 255); };
    auto u32 = [&f](DWORD v) { for (int i = 0; i < 4; ++i) f += char((v >> (8 * i)) & 255); };
    // The header's 40 bytes, 1024 of colour and 64 of mask: a mask row of 16 bits is padded to 4
    // bytes. The directory entry needs this total, 1128, before the image is written.
    const int n = 16, image = 40 + n * n * 4 + n * 4;
    u16(0); u16(1); u16(1);                     // icon directory, one image
    f += char(n); f += char(n); f += char(0); f += char(0);
    u16(1); u16(32); u32(image); u32(6 + 16);   // its entry
    // In an icon the header's height counts the colour rows and the mask rows together, hence 2 *
    // n.
    u32(40); u32(n); u32(2 * n); u16(1); u16(32); u32(0); u32(n * n * 4); u32(0); u32(0); u32(0); u32(0);
    for (int i = 0; i < n * n; ++i)
        u32(0xFF3060C0);                        // opaque
    for (int i = 0; i < n; ++i)
        u32(0);                                 // AND mask: all shown
    FILE* fp = fopen(path.c_str(), "wb");
    ASSERT_TRUE(fp);
    fwrite(f.data(), 1, f.size(), fp);
    fclose(fp);
}

// Writes the pictures and both ini files into a folder under the system's temporary path. It runs
// once for the suite; files from an earlier run are overwritten.
void WriteSkin()
{
    char tmp[MAX_PATH];
    GetTempPathA(sizeof tmp, tmp);
    g_dir = std::string(tmp) + "tv_skin_dlg\\";
    CreateDirectoryA(g_dir.c_str(), NULL);
    WriteBmp(g_dir + "bg.bmp", 90, 90, Background, kBg);
    WriteBmp(g_dir + "bgna.bmp", 90, 90, Background, kBgNa);
    WriteBmp(g_dir + "common_na.bmp", 90, 90, Background, kCommonNa);
    WriteBmp(g_dir + "dialogBK.jpg", 90, 90, Background, kDefaultBg);  // a BMP under the default name
    WriteBmp(g_dir + "close.bmp", 64, 16, Frames, 0);
    WriteBmp(g_dir + "max.bmp", 64, 16, Frames, kMax);
    WriteBmp(g_dir + "restore.bmp", 64, 16, Frames, kRestore);
    WriteBmp(g_dir + "yes.bmp", 240, 20, ButtonFrames, kYes);
    WriteBmp(g_dir + "no.bmp", 240, 20, ButtonFrames, kNo);
    WriteBmp(g_dir + "dlgbutton.bmp", 240, 20, ButtonFrames, kDefaultButton);
    WriteBmp(g_dir + "round.bmp", 100, 20, RoundFrames, kYes);
    WriteIcon(g_dir + "q.ico");
    // The two names agree in their first 74 characters and differ in the next one, so a cache that
    // shortened its keys to 64 would mix them up.
    std::string longA = "bg_" + std::string(70, 'n') + "_a.bmp", longB = "bg_" + std::string(70, 'n') + "_b.bmp";
    WriteBmp(g_dir + longA, 90, 90, Background, kBg);
    WriteBmp(g_dir + longB, 90, 90, Background, kBg);
    // [VNDLG] holds the common values and a dialog's own section overrides them: Test replaces the
    // inactive background but inherits bg.bmp. Two values have text and a comma before the file
    // name, and the tests expect the picture after the comma to be used.
    std::string ini =
        "[VNDLG]\r\nbackgrdbmp=bg.bmp\r\nbackgrdbmpNA=common_na.bmp\r\ntitleclose=close.bmp\r\n"
        "titlemax=max.bmp\r\ntitlerestore=restore image, "
        "restore.bmp\r\nCaptionHeight=24\r\nBorderWidth=4\r\n"
        "ctrlcolor=10,20,30\r\nctrltextcolor=250,240,230\r\n"
        "[VNDLG_Test]\r\nbackgrdbmpNA=bgna.bmp\r\nResize=1\r\nusetitlemax=1\r\ntitle=Skinned\r\n"
        "[VNDLG_Neg]\r\nBorderWidth=-5\r\nCaptionHeight=-3\r\n"
        "[VNDLG_NoClose]\r\ntitleclose=missing.bmp\r\n"
        "[VNDLG_MsgBox]\r\nIDYES=yes.bmp\r\nIDNO=no.bmp\r\nICONQUESTION=q.ico\r\n"
        "[VNDLG_Shaped]\r\nIDOK=shaped, round.bmp\r\n"
        "[VNDLG_NoButton]\r\nIDOK=missing_button.bmp\r\n"
        "[VNDLG_LongA]\r\nbackgrdbmp=" +
        longA + "\r\n[VNDLG_LongB]\r\nbackgrdbmp=" + longB + "\r\n";
    FILE* f = fopen((g_dir + "skin.ini").c_str(), "wb");
    fwrite(ini.data(), 1, ini.size(), f);
    fclose(f);
    // This skin names no background at all, but it still needs a close picture, since a dialog
    // whose close picture is missing is not created.
    std::string bare = "[VNDLG]\r\ntitleclose=close.bmp\r\n";
    f = fopen((g_dir + "bare.ini").c_str(), "wb");
    fwrite(bare.data(), 1, bare.size(), f);
    fclose(f);
}

// Changes the settings object that the dialogs share, so it must run before a dialog is created,
// and its effect lasts until the next call.
void UseSkin(const char* ini)
{
    SkinSettings& s = VnSkinSettings();
    s.enabled = TRUE;
    s.resourceMode = FALSE;
    lstrcpynA(s.imageFolder, g_dir.c_str(), MAX_PATH);
    lstrcpynA(s.iniPath, (g_dir + ini).c_str(), MAX_PATH);
}

// Compares two 0xRRGGBB values channel by channel and allows a difference of 8, so slight rounding
// by the display passes. 0x0078C0 is near 0x0078C8, but 0x0078BF is not.
bool Near(DWORD got, DWORD want)
{
    for (int shift = 0; shift < 24; shift += 8)
        if (abs(int((got >> shift) & 255) - int((want >> shift) & 255)) > 8)
            return false;
    return true;
}

// A modeless dialog on the test template. The skin name is given in the constructor because
// creation already needs it; a NULL name leaves the dialog plain.
class TestDlg : public CVnDialog
{
public:
    explicit TestDlg(const char* skin) : CVnDialog(kIdd)
    {
        if (skin)
            SetSkinName(skin);
    }
    // Creates the dialog and sets its known size. It returns FALSE when creation fails, before any
    // window call is made.
    BOOL Open(bool show = true)
    {
        if (!Create(kIdd, NULL))
            return FALSE;
        SetWindowPos(NULL, 620, 440, W, H, SWP_NOZORDER);  // away from where other tests point
        if (show)
            ShowWindow(SW_SHOWNA);  // not activated: other tests' windows keep the focus
        return TRUE;
    }
    // Counts instead of calling the base class, so the window outlives a cancel and one test can
    // check several presses.
    void OnCancel() override { ++cancels; }
    int cancels = 0;
};

// Runs this thread's messages for at least ms milliseconds, and makes at least one pass even for
// 0. The unsigned subtraction stays right when the tick count wraps.
void Pump(DWORD ms)
{
    DWORD start = GetTickCount();
    MSG m;
    do {
        while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
        Sleep(5);
    } while (GetTickCount() - start < ms);
}

// Turns a point counted from the window's top left corner, not the client area's, into the screen
// coordinates that WM_NCHITTEST and the non-client mouse messages carry.
LPARAM Screen(HWND h, int x, int y)
{
    RECT rc;
    GetWindowRect(h, &rc);
    return MAKELPARAM(rc.left + x, rc.top + y);
}

// The files and the resource handle are set up once for the suite; the settings and the region
// cache are reset before each test.
class SkinDialog : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        WriteSkin();
        // The boxes' templates and captions are the resource library's.
        HMODULE res = LoadLibraryA((tvkit::ProgramFolder() + "Tessavune_Res.dll").c_str());
        ASSERT_NE(res, (HMODULE)NULL);
        AfxSetResourceHandle(res);
    }
    void SetUp() override
    {
        // Tests change the ini path, the image folder and the enabled flag, so each starts again
        // from skin.ini. Clearing the cache lets a test count its entries from 0.
        UseSkin("skin.ini");
        SkinRegionCacheClear();
    }
};

TEST_F(SkinDialog, WithoutASkinNameItIsAPlainDialog)
{
    // The skin itself is switched on here; the missing name alone keeps the dialog plain.
    TestDlg dlg(NULL);
    ASSERT_TRUE(dlg.Open());
    CRect wr, cr;
    dlg.GetWindowRect(&wr);
    dlg.GetClientRect(&cr);
    EXPECT_LT(cr.Height(), wr.Height());  // the system's caption
    EXPECT_NE(GetWindowLongPtrA(dlg.m_hWnd, GWLP_USERDATA), VN_SKIN_WINDOW_DATA);
    EXPECT_EQ(SendMessageA(dlg.m_hWnd, WM_NCHITTEST, 0, Screen(dlg.m_hWnd, W / 2, 8)), HTCAPTION);
    // GetWindowRgn copies into a region that already exists, so an empty one is made first. It
    // returns ERROR for a window that has no region.
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetWindowRgn(dlg.m_hWnd, rgn), ERROR);  // no region
    DeleteObject(rgn);
    EXPECT_EQ(SkinRegionCacheCount(), 0);
}

TEST_F(SkinDialog, DrawsItsBackgroundsButtonsAndTitle)
{
    TestDlg dlg("Test");
    ASSERT_TRUE(dlg.Open());
    CRect wr, cr;
    dlg.GetWindowRect(&wr);
    dlg.GetClientRect(&cr);
    EXPECT_EQ(cr.Size(), wr.Size());  // no non-client area
    EXPECT_EQ(GetWindowLongPtrA(dlg.m_hWnd, GWLP_USERDATA), VN_SKIN_WINDOW_DATA);
    CString title;
    dlg.GetWindowText(title);
    EXPECT_EQ(title, "Skinned");
    // Open does not activate the window, so the active look is asked for by message.
    SendMessageA(dlg.m_hWnd, WM_NCACTIVATE, TRUE, 0);
    tvkit::Picture pic = tvkit::PrintClient(dlg.m_hWnd);
    ASSERT_EQ(pic.width, W);
    EXPECT_TRUE(Near(pic.At(W / 2, H / 2), kBg));
    EXPECT_TRUE(Near(pic.At(W / 2, H - 2), kBg));
    // Buttons from the right: close 6 from the edge, the maximise button 1 pixel before it.
    CCaptionButtons& b = dlg.GetCaptionButtons();
    // The array runs from left to right: maximise is 0 and close is 1. With W = 300 close spans
    // 278 to 294 and maximise 261 to 277, so the samples at 286 and 269 fall in their middles.
    ASSERT_EQ(b.GetCount(), 2);
    EXPECT_EQ(b[1].command, UINT(VN_CMD_SKIN_CLOSE));
    EXPECT_EQ(CRect(b[1].rect), CRect(W - 6 - 16, 3, W - 6, 19));
    EXPECT_EQ(CRect(b[0].rect), CRect(W - 6 - 16 - 1 - 16, 3, W - 6 - 16 - 1, 19));
    EXPECT_TRUE(Near(pic.At(W - 6 - 8, 10), kClose[0]));
    EXPECT_TRUE(Near(pic.At(W - 6 - 17 - 8, 10), kMax));
    tvkit::SavePicture(tvkit::WindowPixels(dlg.m_hWnd), "skin_dialog.bmp");  // as the screen shows it

    // Hot, then pressed.
    SendMessageA(dlg.m_hWnd, WM_NCMOUSEMOVE, HTCLOSE, Screen(dlg.m_hWnd, W - 12, 10));
    EXPECT_TRUE(Near(tvkit::PrintClient(dlg.m_hWnd).At(W - 6 - 8, 10), kClose[1]));
    // The button was hot already; the press must move it on to the third frame. The move to the
    // caption that follows must drop both states at once.
    SendMessageA(dlg.m_hWnd, WM_NCLBUTTONDOWN, HTCLOSE, Screen(dlg.m_hWnd, W - 12, 10));
    EXPECT_TRUE(Near(tvkit::PrintClient(dlg.m_hWnd).At(W - 6 - 8, 10), kClose[2]));
    SendMessageA(dlg.m_hWnd, WM_NCMOUSEMOVE, HTCAPTION, Screen(dlg.m_hWnd, 60, 10));
    EXPECT_TRUE(Near(tvkit::PrintClient(dlg.m_hWnd).At(W - 6 - 8, 10), kClose[0]));

    // Inactive: the section's inactive background, not VNDLG's.
    SendMessageA(dlg.m_hWnd, WM_NCACTIVATE, FALSE, 0);
    EXPECT_TRUE(Near(tvkit::PrintClient(dlg.m_hWnd).At(W / 2, H / 2), kBgNa));
}

TEST_F(SkinDialog, HitTestsGripsButtonsAndCaption)
{
    TestDlg dlg("Test");
    ASSERT_TRUE(dlg.Open());
    // Points on the frame come before the caption: 150, 1 lies in the caption's 24 rows but also
    // in the 4-pixel border, so it is the top grip. The button points are 288 for close and 270
    // for maximise.
    struct { int x, y; LRESULT want; } cases[] = {
        {0, 0, HTTOPLEFT}, {W - 1, H - 1, HTBOTTOMRIGHT}, {0, 100, HTLEFT}, {W - 2, 100, HTRIGHT},
        {150, 1, HTTOP}, {150, H - 2, HTBOTTOM}, {6, 6, HTSYSMENU},
        {W - 12, 10, HTCLOSE}, {W - 30, 10, HTMAXBUTTON}, {150, 10, HTCAPTION}, {150, 100, HTCLIENT},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SendMessageA(dlg.m_hWnd, WM_NCHITTEST, 0, Screen(dlg.m_hWnd, c.x, c.y)), c.want)
            << c.x << ", " << c.y;
}

TEST_F(SkinDialog, TheCloseButtonClosesOnlyWhenReleasedOnIt)
{
    TestDlg dlg("Test");
    ASSERT_TRUE(dlg.Open());
    HWND h = dlg.m_hWnd;
    // The press begins on the button but ends on the caption, which must count as a change of
    // mind.
    SendMessageA(h, WM_NCLBUTTONDOWN, HTCLOSE, Screen(h, W - 12, 10));
    SendMessageA(h, WM_NCLBUTTONUP, HTCAPTION, Screen(h, 60, 10));
    // Lets posted messages arrive, so that the count of 0 is not just a command still waiting in
    // the queue.
    Pump(50);
    EXPECT_EQ(dlg.cancels, 0);
    SendMessageA(h, WM_NCLBUTTONDOWN, HTCLOSE, Screen(h, W - 12, 10));
    SendMessageA(h, WM_NCLBUTTONUP, HTCLOSE, Screen(h, W - 12, 10));
    Pump(50);
    EXPECT_EQ(dlg.cancels, 1);  // WM_COMMAND 29735, then WM_CLOSE
}

TEST_F(SkinDialog, MaximisesAndRestoresWithoutLeavingAnimationOff)
{
    // Switched on where the system lets it be set; either way it must end as it began.
    ANIMATIONINFO ai = {sizeof ai, 1};
    SystemParametersInfoA(SPI_SETANIMATION, sizeof ai, &ai, 0);
    // The setting is read back, since the call above may have been refused. Later checks compare
    // with this value and not with 1.
    ANIMATIONINFO start = {sizeof start, 0};
    SystemParametersInfoA(SPI_GETANIMATION, sizeof start, &start, 0);
    TestDlg dlg("Test");
    ASSERT_TRUE(dlg.Open(false));  // hidden: a window over the whole screen would take the shared pointer
    HWND h = dlg.m_hWnd;
    // Kept for the end, where restoring must bring back exactly this rectangle.
    CRect before;
    dlg.GetWindowRect(&before);
    SendMessageA(h, WM_NCLBUTTONDBLCLK, HTCAPTION, Screen(h, 150, 10));
    EXPECT_TRUE(dlg.IsMaximized());
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    CRect now;
    dlg.GetWindowRect(&now);
    EXPECT_EQ(now.left, work.left);
    EXPECT_EQ(now.Width(), work.right - work.left);
    // One pixel less than the screen's height at most, even where the work area is the whole
    // screen.
    EXPECT_LE(now.Height(), GetSystemMetrics(SM_CYSCREEN) - 1);
    // The buttons keep their distance from the right edge, so their places must be worked out
    // again from the new width.
    int wNow = now.Width();
    EXPECT_TRUE(Near(tvkit::PrintClient(h).At(wNow - 6 - 17 - 8, 10), kRestore));
    // Maximised: the grips are gone, and pressing on the caption does not drag.
    EXPECT_EQ(SendMessageA(h, WM_NCHITTEST, 0, Screen(h, 0, 100)), HTCLIENT);
    // Checked here and again after restoring, because both changes of state could leave the
    // animation switched off.
    ANIMATIONINFO got = {sizeof got, 0};
    SystemParametersInfoA(SPI_GETANIMATION, sizeof got, &got, 0);
    EXPECT_EQ(got.iMinAnimate, start.iMinAnimate);
    // The button restores.
    SendMessageA(h, WM_NCLBUTTONDOWN, HTMAXBUTTON, Screen(h, wNow - 30, 10));
    SendMessageA(h, WM_NCLBUTTONUP, HTMAXBUTTON, Screen(h, wNow - 30, 10));
    Pump(50);
    EXPECT_FALSE(dlg.IsMaximized());
    dlg.GetWindowRect(&now);
    EXPECT_EQ(now, before);
    SystemParametersInfoA(SPI_GETANIMATION, sizeof got, &got, 0);
    EXPECT_EQ(got.iMinAnimate, start.iMinAnimate);
}

TEST_F(SkinDialog, TheRegionIsShapedFromOneCachedRegionPerBackground)
{
    // The section Neg names no background and takes the common one, so both dialogs end up with
    // the same picture and must share one cache entry.
    TestDlg a("Test"), b("Neg");
    ASSERT_TRUE(a.Open());
    ASSERT_TRUE(b.Open());
    EXPECT_EQ(SkinRegionCacheCount(), 1);  // both use bg.bmp
    // Looked up in capitals while the ini has small letters: the cache must ignore case.
    HRGN cached = SkinRegionCacheFind("BG.BMP");
    ASSERT_NE(cached, (HRGN)NULL);
    // The picture is 90 x 90, yet the cut corners must stay 4 pixels at both window sizes: 4, 0 is
    // the first point inside on the top row. Corners stretched along with the picture would fail
    // here.
    for (CSize size : {CSize(W, H), CSize(420, 260)}) {
        SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
        a.SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        HRGN rgn = CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(GetWindowRgn(a.m_hWnd, rgn), ERROR);
        struct { int x, y; BOOL in; } points[] = {
            {0, 0, FALSE}, {size.cx - 1, 0, FALSE}, {0, size.cy - 1, FALSE}, {size.cx - 1, size.cy - 1, FALSE},
            {4, 0, TRUE}, {size.cx - 5, 0, TRUE}, {0, size.cy - 5, TRUE}, {size.cx / 2, size.cy / 2, TRUE},
            {size.cx - 1, size.cy / 2, TRUE},
        };
        for (const auto& p : points)
            EXPECT_EQ(PtInRegion(rgn, p.x, p.y), p.in) << p.x << ", " << p.y;
        DeleteObject(rgn);
        // A region given to SetWindowRgn belongs to the system afterwards, so each window needs
        // its own copy. GetRgnBox returns 0 for a handle that is no longer valid.
        RECT box;
        EXPECT_NE(GetRgnBox(cached, &box), 0);  // the cached region was not handed to the window
    }
    // Names are kept whole: two long names alike in their first 64 characters are two entries.
    TestDlg la("LongA"), lb("LongB");
    ASSERT_TRUE(la.Open());
    ASSERT_TRUE(lb.Open());
    // bg.bmp from the first two dialogs and one entry for each long name.
    EXPECT_EQ(SkinRegionCacheCount(), 3);
}

TEST_F(SkinDialog, BackgroundNamesFallBackToTheCommonSectionAndTheDefault)
{
    // Replaces the skin chosen by SetUp. The file under the default name holds BMP data, so this
    // also needs a loader that goes by content and not by the extension.
    UseSkin("bare.ini");  // no background named anywhere: dialogBK.jpg
    TestDlg dlg("Any");
    ASSERT_TRUE(dlg.Open());
    EXPECT_TRUE(Near(tvkit::PrintClient(dlg.m_hWnd).At(W / 2, H / 2), kDefaultBg));
}

TEST_F(SkinDialog, SkinSizesBelowZeroAreZero)
{
    // The ini asks for a border of -5 and a caption of -3. Taken as they stand they would make the
    // inner rectangle larger than the client area; as 0 they leave the two equal.
    TestDlg dlg("Neg");
    ASSERT_TRUE(dlg.Open());
    EXPECT_EQ(dlg.GetBorderWidth(), 0);
    EXPECT_EQ(dlg.GetCaptionHeight(), 0);
    RECT inner, client;
    dlg.GetInnerRect(&inner);
    dlg.GetClientRect(&client);
    EXPECT_EQ(CRect(inner), CRect(client));
}

TEST_F(SkinDialog, CreationFailsWithoutItsPictures)
{
    struct { const char* what; const char* skin; bool longFolder; } cases[] = {
        {"no close button image", "NoClose", false},
        {"image paths longer than MAX_PATH", "Test", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the folder that a case before this one may have changed.
        UseSkin("skin.ini");
        // The folder is longer than the buffer, so lstrcpynA cuts it to 259 characters. That
        // leaves no room for even a one-letter file name, and the join must fail.
        if (c.longFolder)
            lstrcpynA(VnSkinSettings().imageFolder, (g_dir + std::string(250, 'x') + "\\").c_str(), MAX_PATH);
        TestDlg dlg(c.skin);
        EXPECT_FALSE(dlg.Create(kIdd, NULL));
        EXPECT_EQ(dlg.GetSafeHwnd(), (HWND)NULL);
    }
}

TEST_F(SkinDialog, ControlsTakeTheSkinsColours)
{
    TestDlg dlg("Test");
    ASSERT_TRUE(dlg.Open());
    HDC dc = GetDC(dlg.m_hWnd);
    // Asks as a static control would when it is about to be painted. The answer has two parts: the
    // returned brush, and the text colour and background mode set on the dc.
    HBRUSH forStatic = (HBRUSH)SendMessageA(dlg.m_hWnd, WM_CTLCOLORSTATIC, (WPARAM)dc,
                                            (LPARAM)GetDlgItem(dlg.m_hWnd, kIdStatic));
    LOGBRUSH lb = {};
    ASSERT_NE(forStatic, (HBRUSH)NULL);
    GetObjectA(forStatic, sizeof lb, &lb);
    EXPECT_EQ(lb.lbColor, RGB(10, 20, 30));
    EXPECT_EQ(GetTextColor(dc), RGB(250, 240, 230));
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    HBRUSH forDlg = (HBRUSH)SendMessageA(dlg.m_hWnd, WM_CTLCOLORDLG, (WPARAM)dc, (LPARAM)dlg.m_hWnd);
    // An empty brush for the dialog itself, so that the system does not paint over the background
    // picture.
    EXPECT_EQ(forDlg, (HBRUSH)GetStockObject(NULL_BRUSH));
    ReleaseDC(dlg.m_hWnd, dc);
}

// The sender's answer (its exit code) to a data word sent to h from another process.
int SendFromAnotherProcess(HWND h, DWORD word)
{
    // An array and not a literal, since CreateProcess is given a writable command line.
    char cmd[MAX_PATH + 64];
    // Both numbers are written in hexadecimal because the sender reads them in base 16. A window
    // handle has 32 significant bits, so the cast to long loses nothing.
    snprintf(cmd, sizeof cmd, "\"%scopydata_sender.exe\" %lx %lx", tvkit::ProgramFolder().c_str(),
             (unsigned long)(ULONG_PTR)h, (unsigned long)word);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    // -1 means that the sender could not be started; it matches none of the answers the tests
    // expect.
    if (!CreateProcessA(NULL, cmd, NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi))
        return -1;
    // The dialog answers from this thread's queue while the sender waits.
    DWORD code = 0;
    // A plain wait would block both sides: the sender's SendMessage returns only after this thread
    // has handled the message. The loop gives up after about 400 * 25 ms = 10 seconds; the exit
    // code is then STILL_ACTIVE, 259, which fails the test.
    for (int i = 0; i < 400 && WaitForSingleObject(pi.hProcess, 0) == WAIT_TIMEOUT; ++i)
        Pump(25);
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    return int(code);
}

TEST_F(SkinDialog, HidesAndShowsByCopyDataFromAnotherProcess)
{
    TestDlg dlg("Test");
    ASSERT_TRUE(dlg.Open());
    HWND h = dlg.m_hWnd;
    // The answer tells that the command was known, not which one it was: hide, show and the
    // unnamed 07 all give 1, and 07 leaves the window as it is.
    EXPECT_EQ(SendFromAnotherProcess(h, 0xEBEBEB00u), 1);
    EXPECT_FALSE(IsWindowVisible(h));
    EXPECT_EQ(SendFromAnotherProcess(h, 0xEBEBEB01u), 1);
    EXPECT_TRUE(IsWindowVisible(h));
    EXPECT_EQ(SendFromAnotherProcess(h, 0xEBEBEB07u), 1);
    EXPECT_TRUE(IsWindowVisible(h));
    EXPECT_EQ(SendFromAnotherProcess(h, 0x12345678u), 0);
    EXPECT_EQ(SendMessageA(h, WM_COPYDATA, 0, 0), 0);  // no record: nothing read
    // Hidden before: hiding and showing leaves it hidden.
    dlg.ShowWindow(SW_HIDE);
    EXPECT_EQ(SendFromAnotherProcess(h, 0xEBEBEB00u), 1);
    EXPECT_EQ(SendFromAnotherProcess(h, 0xEBEBEB01u), 1);
    EXPECT_FALSE(IsWindowVisible(h));
}

// ---- skinned message box, wait window and cool button ---------------------------------------

std::vector<UINT> g_sounds;
// Takes the place of the sound player and keeps the ids in the order they were asked for. The
// player is set for the whole class, so a test that sets it puts NULL back at its end.
void RecordSound(UINT id)
{
    g_sounds.push_back(id);
}

// Runs step every 50 ms on this thread's loop (a modal box's too) until it returns false.
std::function<bool()> g_step;
void CALLBACK StepTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    // The step is cleared and its timer stopped as soon as it returns false, so it does not run
    // again after the test's locals, which it holds by reference, are gone.
    if (g_step && !g_step()) {
        g_step = nullptr;
        KillTimer(NULL, id);
    }
}
// Starts a step and returns at once, so it is called before the modal call it is to drive. There
// is one g_step, so a new step replaces the one before.
void Drive(std::function<bool()> step)
{
    g_step = step;
    // The timer belongs to no window, so whichever loop the thread is in dispatches it. The system
    // picks the id and hands it to StepTimer, which needs it to stop the timer.
    SetTimer(NULL, 0, 50, &StepTimer);
}

BOOL CALLBACK FindBox(HWND h, LPARAM lp)
{
    // The first button's control id tells a message box from the other windows of this thread.
    // Returning FALSE ends the search at the first match.
    if (IsWindowVisible(h) && GetDlgItem(h, VN_IDC_MSGBOX_BUTTON1)) {
        *(HWND*)lp = h;
        return FALSE;
    }
    return TRUE;
}
// NULL until the box is on the screen; a step then returns true and tries again 50 ms later.
HWND ThreadBox()
{
    HWND h = NULL;
    EnumThreadWindows(GetCurrentThreadId(), &FindBox, (LPARAM)&h);
    return h;
}

TEST_F(SkinDialog, AYesNoQuestionBoxReadsItsKeysAndAnswersByItsButtons)
{
    // 0x24 is MB_YESNO, 4, with MB_ICONQUESTION, 0x20; the key must come from the icon bits alone.
    EXPECT_STREQ(CVnSkinMsgBox::IconKey(0x24), "ICONQUESTION");
    EXPECT_STREQ(CVnSkinMsgBox::ButtonKey(IDYES), "IDYES");
    EXPECT_STREQ(CVnSkinMsgBox::ButtonKey(IDNO), "IDNO");
    g_sounds.clear();
    CCoolButton::SetSoundPlayer(&RecordSound);
    CVnSkinMsgBox box("要继续吗?", MB_YESNO | MB_ICONQUESTION, 0);
    bool checked = false;
    int phase = 0;
    // Runs inside DoModal's loop in two rounds. The first checks the look and ends with a release
    // outside "No"; the second finds the box still open and answers with "Yes".
    Drive([&]() {
        HWND h = ThreadBox();
        if (!h)
            return true;
        HWND yes = GetDlgItem(h, VN_IDC_MSGBOX_BUTTON1), no = GetDlgItem(h, VN_IDC_MSGBOX_BUTTON1 + 1);
        if (phase == 0) {
            EXPECT_EQ(box.GetButtonCount(), 2);
            EXPECT_TRUE(IsWindowVisible(yes));
            EXPECT_TRUE(IsWindowVisible(no));
            // The box's template has more buttons than this question needs; the spare one must be
            // hidden.
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(h, VN_IDC_MSGBOX_BUTTON1 + 2)));
            RECT r;
            GetWindowRect(yes, &r);
            EXPECT_EQ(r.right - r.left, 60);  // one frame of the skin's picture
            EXPECT_EQ(r.bottom - r.top, 20);
            EXPECT_NE(box.GetIcon(), LoadIcon(NULL, IDI_QUESTION));  // the skin's icon
            for (auto b : {std::make_pair(yes, kYes), std::make_pair(no, kNo)}) {
                tvkit::Picture pic = tvkit::PrintClient(b.first);
                EXPECT_EQ(pic.width, 60);
                if (pic.width != 60)
                    continue;
                // (hot when the pointer of the shared display happens to be over it)
                CCoolButton& cb = box.GetButton(b.first == yes ? 0 : 1);
                // State 1 is hot, so the expected colour follows the state that was really drawn.
                EXPECT_TRUE(Near(pic.At(3, 3), cb.GetDrawnState() == 1 ? kHotShade : b.second)) << std::hex << pic.At(3, 3);
            }
            SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            tvkit::SavePicture(tvkit::WindowPixels(h), "skin_msgbox.bmp");
            // Over "No": hot with its sound; then pressed with the other, released outside.
            SendMessageA(no, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
            SendMessageA(no, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
            // 500, 500 is far outside the 60 x 20 button, so the press must not count as a click.
            SendMessageA(no, WM_LBUTTONUP, 0, MAKELPARAM(500, 500));
            phase = 1;
            return true;
        }
        // Nothing was chosen by the release outside; "Yes" answers.
        SendMessageA(yes, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageA(yes, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        checked = true;
        return false;
    });
    EXPECT_EQ(box.DoModal(), IDYES);
    // Shows that the result came from the second round and not from a box that ended early.
    EXPECT_TRUE(checked);
    CCoolButton::SetSoundPlayer(NULL);
}

TEST_F(SkinDialog, CoolButtonsPlayTheirSoundsAndTakeTheDefaultPicture)
{
    g_sounds.clear();
    CCoolButton::SetSoundPlayer(&RecordSound);
    TestDlg dlg("Test");  // no IDOK key anywhere: dlgbutton.bmp
    ASSERT_TRUE(dlg.Open());
    HWND button = CreateWindowExA(0, "BUTTON", "ok", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 40, 60, 80, 30,
                                  dlg.m_hWnd, (HMENU)(UINT_PTR)IDOK, NULL, NULL);
    ASSERT_NE(button, (HWND)NULL);
    CCoolButton cool;
    // Init finds the button by its id in the dialog, so the window must exist first. 7001 is the
    // sound for becoming hot and 7002 the one for the click.
    ASSERT_TRUE(cool.Init(&dlg, IDOK, dlg.GetSkinSection(), "IDOK", 7001, 7002, TRUE));
    EXPECT_FALSE(cool.IsShaped());
    RECT r;
    GetWindowRect(button, &r);
    // Made 80 wide, the button must shrink to one frame of its picture, 240 / 4 = 60.
    EXPECT_EQ(r.right - r.left, 60);
    tvkit::Picture pic = tvkit::PrintClient(button);
    ASSERT_EQ(pic.width, 60);
    // (hot when the pointer of the shared display happens to be over it)
    EXPECT_TRUE(Near(pic.At(3, 3), cool.GetDrawnState() == 1 ? kHotShade : kDefaultButton)) << std::hex << pic.At(3, 3);
    SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(6, 5));  // still hot: no second sound
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    // Two moves, a press and a release give two sounds in this order: the second move finds the
    // button hot already.
    EXPECT_EQ(g_sounds, (std::vector<UINT>{7001, 7002}));
    // 300, 300 lies outside the button. It must then let go of the mouse capture, or other windows
    // would get no mouse messages.
    SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(300, 300));  // leaves
    EXPECT_NE(GetCapture(), button);
    // cool is destroyed before dlg, while the button's window still exists, so it lets go of the
    // window first.
    cool.UnsubclassWindow();
    CCoolButton::SetSoundPlayer(NULL);
}

TEST_F(SkinDialog, ACoolButtonWithoutItsPictureStaysThePlainButton)
{
    g_sounds.clear();
    CCoolButton::SetSoundPlayer(&RecordSound);
    TestDlg dlg("NoButton");
    ASSERT_TRUE(dlg.Open());
    HWND button = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 40, 60,
                                  80, 30, dlg.m_hWnd, (HMENU)(UINT_PTR)601, NULL, NULL);
    ASSERT_NE(button, (HWND)NULL);
    CCoolButton cool;
    // The section's IDOK key names a file that is not there. The control's id, 601, and the key
    // are separate arguments and need not agree.
    EXPECT_FALSE(cool.Init(&dlg, 601, dlg.GetSkinSection(), "IDOK", 7001, 7002, TRUE));
    EXPECT_TRUE(cool.IsPlain());
    // An owner-drawn style left behind here would give a button that nobody paints.
    EXPECT_EQ(GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
    RECT r;
    GetWindowRect(button, &r);
    EXPECT_EQ(r.right - r.left, 80);
    // The system draws it: its face, not an empty owner-drawn square.
    tvkit::Picture pic = tvkit::PrintClient(button);
    tvkit::SavePicture(pic, "cool_button_plain.bmp");
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Turns the COLORREF round into the 0xRRGGBB order that Near and the pictures use.
    DWORD faceRgb = GetRValue(face) << 16 | GetGValue(face) << 8 | GetBValue(face);
    EXPECT_TRUE(Near(pic.At(40, 15), faceRgb)) << std::hex << pic.At(40, 15);
    // The mouse goes to the system's button: it is pushed, and no skin sound plays.
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // The pushed state is kept by the system's own button procedure, so it shows that the press
    // was passed on to it.
    EXPECT_TRUE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
    EXPECT_TRUE(g_sounds.empty());
    cool.UnsubclassWindow();
    CCoolButton::SetSoundPlayer(NULL);
}

TEST_F(SkinDialog, ACoolButtonsTimerShowsItsFirstTwoFramesWhileTheCursorIsOverIt)
{
    TestDlg dlg("Test");  // dlgbutton.bmp: normal, hot, pressed and disabled frames
    ASSERT_TRUE(dlg.Open());
    HWND button = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 40, 60,
                                  80, 30, dlg.m_hWnd, (HMENU)(UINT_PTR)IDOK, NULL, NULL);
    CCoolButton cool;
    ASSERT_TRUE(cool.Init(&dlg, IDOK, dlg.GetSkinSection(), "IDOK", 0, 0, TRUE));
    RECT r;
    GetWindowRect(button, &r);
    // Reads the pixel that stands in the window without asking the button to draw again, so a
    // timer message that draws nothing leaves the old colour to be seen.
    auto shown = [&]() {
        HDC dc = GetDC(button);
        COLORREF c = GetPixel(dc, 3, 3);
        ReleaseDC(button, dc);
        return DWORD(GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c));
    };
    // The real cursor is moved, not just a message sent. The forced redraw that follows must
    // already find the button hot before the timer steps begin.
    SetCursorPos(r.left + 10, r.top + 10);
    RedrawWindow(button, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_EQ(cool.GetDrawnState(), 1);
    // The steps depend on their order: each timer message shows the other of the two frames, and
    // the last step expects the frame left by the step before it.
    struct Step
    {
        const char* what;
        bool over;   // the cursor is over the button
        DWORD want;  // what the button shows after a WM_TIMER
    } steps[] = {
        {"first frame", true, kDefaultButton},
        {"second frame", true, kHotShade},
        {"first again", true, kDefaultButton},
        {"second again", true, kHotShade},
        {"cursor away: nothing drawn", false, kHotShade},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (!s.over)
            SetCursorPos(r.left + 200, r.top + 200);
        // Sent directly, so the frames do not depend on when a real timer would fire.
        SendMessageA(button, WM_TIMER, 1, 0);
        EXPECT_TRUE(Near(shown(), s.want)) << std::hex << shown();
    }
    cool.UnsubclassWindow();
}

TEST_F(SkinDialog, AShapedCoolButtonTakesItsRegionFromTheFifthFrame)
{
    TestDlg dlg("Shaped");
    ASSERT_TRUE(dlg.Open());
    CreateWindowExA(0, "BUTTON", "ok", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 40, 60, 80, 30, dlg.m_hWnd,
                    (HMENU)(UINT_PTR)IDOK, NULL, NULL);
    CCoolButton cool;
    ASSERT_TRUE(cool.Init(&dlg, IDOK, dlg.GetSkinSection(), "IDOK", 0, 0, TRUE));
    EXPECT_TRUE(cool.IsShaped());
    // Five frames in 100 pixels: the extra one makes the button shaped and must not change the
    // division into equal widths.
    EXPECT_EQ(cool.FrameWidth(), 20);
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(cool.m_hWnd, rgn), ERROR);
    // The corner 0, 0 and 19, 19 lie on the key colour of the fifth frame and 10, 10 is the middle
    // of its disc.
    EXPECT_FALSE(PtInRegion(rgn, 0, 0));
    EXPECT_TRUE(PtInRegion(rgn, 10, 10));
    EXPECT_FALSE(PtInRegion(rgn, 19, 19));
    DeleteObject(rgn);
    cool.UnsubclassWindow();
}

TEST_F(SkinDialog, TheWaitWindowIsCancelledButStays)
{
    CVnSkinWaitDlg wait(NULL, FALSE, NULL, NULL);
    EXPECT_STREQ(wait.GetSkinSection(), "VNDLG_Wait");
    ASSERT_TRUE(wait.Show("短", TRUE, FALSE));
    EXPECT_TRUE(wait.IsWindowVisible());
    RECT r;
    ::GetWindowRect(::GetDlgItem(wait.m_hWnd, VN_IDC_WAIT_TEXT), &r);
    // The text is far narrower than the minimum, so the control gets exactly the minimum width.
    EXPECT_EQ(r.right - r.left, VN_SKIN_WAIT_MIN_TEXT);
    HWND cancel = ::GetDlgItem(wait.m_hWnd, VN_IDC_WAIT_CANCEL);
    EXPECT_TRUE(::IsWindowVisible(cancel));
    SendMessageA(cancel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageA(cancel, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    Pump(50);
    // Cancelling sets a flag and leaves the window open; closing it is left to the code that shows
    // it.
    EXPECT_TRUE(wait.IsCancelled());
    EXPECT_TRUE(wait.IsWindowVisible());
    // Again without Cancel: the button goes.
    wait.ResetCancelled();
    ASSERT_TRUE(wait.Show("不能取消的等待", FALSE, FALSE));
    // The handle is the one from the first Show: the same window is used again and its button is
    // hidden.
    EXPECT_FALSE(::IsWindowVisible(cancel));
    EXPECT_EQ(wait.GetText(), "不能取消的等待");
}

TEST_F(SkinDialog, TheMessageBoxFunctionsTakeTheSkinnedBoxWhenTheSkinIsOn)
{
    for (BOOL enabled : {TRUE, FALSE}) {
        SCOPED_TRACE(enabled ? "skin on" : "skin off");
        VnSkinSettings().enabled = enabled;
        LONG_PTR data = 0;
        Drive([&]() {
            HWND h = ThreadBox();
            if (!h)
                return true;
            // The mark that skinned windows carry in their user data. It has to be read while the
            // box is open, since the window is gone when ShowMsgBox returns.
            data = GetWindowLongPtrA(h, GWLP_USERDATA);
            // Posted, so that this step has returned before the box handles the click and closes.
            PostMessageA(h, WM_COMMAND, MAKEWPARAM(VN_IDC_MSGBOX_BUTTON1, BN_CLICKED),
                         (LPARAM)GetDlgItem(h, VN_IDC_MSGBOX_BUTTON1));
            return false;
        });
        EXPECT_EQ(ShowMsgBox("好的", MB_OK, 0), IDOK);
        EXPECT_EQ(data == VN_SKIN_WINDOW_DATA, enabled == TRUE);
    }
    VnSkinSettings().enabled = TRUE;
}

TEST_F(SkinDialog, TheSkinnedBoxCountsDownToItsDefaultResult)
{
    // The result at the end follows the default button: with MB_DEFBUTTON2 the second one, "No",
    // and without such a flag the first, "OK".
    struct { UINT type; int want; } cases[] = {
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_OKCANCEL, IDOK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.type);
        CVnSkinMsgBox box("倒计时", c.type, 2);
        std::string shown;
        Drive([&]() {
            HWND h = ThreadBox();
            if (!h)
                return true;
            // Read at the first step that finds the box, well within its first second, so the
            // start value 2 must still be shown.
            char digits[8] = "";
            GetDlgItemTextA(h, VN_IDC_MSGBOX_COUNTDOWN, digits, sizeof digits);
            shown = digits;
            return false;
        });
        DWORD start = GetTickCount();
        EXPECT_EQ(box.DoModal(), c.want);
        // The limit is lower than the full 2 seconds to allow for coarse timers, but a box that
        // ends after one second still fails.
        EXPECT_GE(GetTickCount() - start, 1500u);
        EXPECT_EQ(shown, "2");
    }
}

}  // namespace
