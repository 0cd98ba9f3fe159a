// The themed dialog under Wine with the default theme: its set-up (caption height, client size
// kept, every library button transparent), the non-client hit zones and caption buttons as
// message sequences, the region rules, and the frame and caption in pixels captured from the
// screen (odcontrols-dialog.bmp is the picture of a themed dialog with its controls).
#include <gtest/gtest.h>

#include <afxwin.h>

#include <functional>

#include "../classlib_wnd/wnd_test_util.h"
#include "ODButton.h"
#include "ODDialog.h"
#include "ODStatic.h"
#include "ODTheme.h"
#include "ODTitleBarDefaults.h"
#include "controls_util.h"
#include "tvkit/MsgSeq.h"

using namespace tvkit;

namespace {

enum { IDC_NAME = 10, IDC_LINK, IDC_OK, IDC_SOUND, IDC_FAST, IDC_SLOW };

class TestDialog : public RecordedWnd<CODDialog>
{
public:
    using CODDialog::SetTipText;
    CODStatic name, link;
    CODButton ok, sound, fast, slow;
    bool controls = true;  // the template holds the controls

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        if (!controls)
            return;
        DDX_Control(dx, IDC_NAME, name);
        DDX_Control(dx, IDC_LINK, link);
        DDX_Control(dx, IDC_OK, ok);
        DDX_Control(dx, IDC_SOUND, sound);
        DDX_Control(dx, IDC_FAST, fast);
        DDX_Control(dx, IDC_SLOW, slow);
    }
};

DlgTemplate Template(DWORD style, bool controls)
{
    DlgTemplate t(style, 200, 110, L"Tessavune");
    if (controls) {
        t.Add(IDC_NAME, 0x82, SS_LEFT, 8, 8, 120, 12, L"Player settings");
        t.Add(IDC_LINK, 0x82, SS_LEFT, 8, 22, 120, 12, L"www.example.com");
        t.Add(IDC_SOUND, 0x80, BS_AUTOCHECKBOX | WS_TABSTOP, 8, 40, 80, 12, L"Sound");
        t.Add(IDC_FAST, 0x80, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 8, 56, 80, 12, L"Fast");
        t.Add(IDC_SLOW, 0x80, BS_AUTORADIOBUTTON, 8, 70, 80, 12, L"Slow");
        t.Add(IDC_OK, 0x80, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 130, 88, 60, 16, L"OK");
    }
    return t;
}

class Dialog : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(1, ODInit("odctrls\\Tessavune_skn.ini", ODTHEME_INI)); }

    // Creates the dialog at (60, 60) and shows it.
    void Open(DWORD style, bool controls = true)
    {
        m_tmpl.reset(new DlgTemplate(Template(style, controls)));
        dlg.controls = controls;
        ASSERT_TRUE(dlg.CreateIndirect(m_tmpl->Get(), NULL));
        dlg.SetWindowPos(NULL, 60, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        dlg.ShowWindow(SW_SHOWNOACTIVATE);
        dlg.UpdateWindow();
        odctl::Pump(100);
    }
    void TearDown() override
    {
        if (dlg.m_hWnd)
            dlg.DestroyWindow();
    }
    // The client size the template asks for, in pixels.
    SIZE TemplateSize()
    {
        RECT r = {0, 0, 200, 110};
        dlg.MapDialogRect(&r);
        SIZE s = {r.right, r.bottom};
        return s;
    }

    TestDialog dlg;
    std::unique_ptr<DlgTemplate> m_tmpl;
};

const DWORD kCaptioned = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

TEST_F(Dialog, SetUpKeepsTheClientSizeAndMakesEveryLibraryButtonTransparent)
{
    Open(kCaptioned);
    EXPECT_STREQ(dlg.GetRuntimeClass()->m_lpszClassName, "CODDialog");
    EXPECT_TRUE(GetPropA(dlg.m_hWnd, "ODDialog") != NULL);
    EXPECT_EQ(dlg.GetStyle() & WS_SYSMENU, 0u);
    EXPECT_TRUE(dlg.GetInitStyle() & WS_SYSMENU);
    ASSERT_FALSE(dlg.CODTitleBar::GetImage(CODTitleBar::IMG_CENTER)->IsEmpty());
    EXPECT_EQ(dlg.GetCaptionHeight(), dlg.CODTitleBar::GetImage(CODTitleBar::IMG_CENTER)->GetFrameSize().cy);
    RECT client;
    dlg.GetClientRect(&client);
    SIZE want = TemplateSize();
    EXPECT_EQ(client.right, want.cx);
    EXPECT_EQ(client.bottom, want.cy);
    // A library button's type is BS_OWNERDRAW after subclassing, bit 1 set: the push button
    // becomes transparent too.
    for (CODButton* b : {&dlg.ok, &dlg.sound, &dlg.fast, &dlg.slow}) {
        SCOPED_TRACE(b->GetDlgCtrlID());
        EXPECT_TRUE(b->IsTransparent());
    }
    EXPECT_FALSE(dlg.ok.IsCheckBox());
    EXPECT_TRUE(dlg.ok.IsDefault());
    CODDialog other(77, NULL);
    EXPECT_EQ(other.GetCaptionHeight(), 20);
    CODDialog plain;
    EXPECT_EQ(plain.GetCaptionHeight(), 25);
}

TEST_F(Dialog, NonClientHitZonesFollowTheDrawnCaption)
{
    Open(kCaptioned);
    RECT wr;
    dlg.GetWindowRect(&wr);
    int w = wr.right - wr.left, ch = dlg.GetCaptionHeight();
    RECT caption = {0, 0, w, ch};
    ODTitleLayoutOut l;
    dlg.Layout(&caption, &l);
    ASSERT_TRUE(l.hasClose);
    RECT client;
    dlg.GetClientRect(&client);
    dlg.ClientToScreen(&client);
    struct Row { const char* where; int x, y; LRESULT hit; } rows[] = {
        {"caption middle", w / 2, ch / 2, HTCAPTION},
        {"caption text", l.text.left + 2, (l.text.top + l.text.bottom) / 2, HTCAPTION},
        {"close button", (l.closeBtn.left + l.closeBtn.right) / 2, (l.closeBtn.top + l.closeBtn.bottom) / 2, HTBORDER},
        {"left frame", 0, ch + 20, HTBORDER},
        {"bottom frame", w / 2, wr.bottom - wr.top - 1, HTBORDER},
        {"client", client.left - wr.left + 5, client.top - wr.top + 5, HTCLIENT},
        {"outside", -5, -5, HTNOWHERE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where);
        LRESULT hit = SendMessageA(dlg.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(wr.left + row.x, wr.top + row.y));
        EXPECT_EQ(hit, row.hit);
    }

    // A press elsewhere and a release over the close button: the dialog posts itself WM_CLOSE.
    MsgRecorder rec;
    rec.Flush();
    rec.WatchControl(dlg.m_hWnd);
    for (UINT m : {WM_NCPAINT, WM_PAINT, WM_ERASEBKGND, WM_CTLCOLORDLG, WM_CTLCOLORSTATIC, WM_CTLCOLORBTN,
                   WM_SYSCOMMAND, WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE, WM_CAPTURECHANGED, WM_NCMOUSELEAVE,
                   WM_SETCURSOR, WM_NCHITTEST, WM_DRAWITEM, WM_ENTERIDLE})
        rec.Ignore(m);
    rec.Ignore(0x014F);  // sent by Wine's default handling of the press, not ours
    LPARAM closePt = MAKELPARAM(wr.left + (l.closeBtn.left + l.closeBtn.right) / 2,
                                wr.top + (l.closeBtn.top + l.closeBtn.bottom) / 2);
    SendMessageA(dlg.m_hWnd, WM_NCLBUTTONDOWN, HTBORDER, MAKELPARAM(wr.left + 1, wr.top + ch + 20));
    SendMessageA(dlg.m_hWnd, WM_NCLBUTTONUP, HTBORDER, closePt);
    rec.Flush();
    EXPECT_SEQUENCE(rec, {{WM_NCLBUTTONDOWN, sent | defwinproc | wparam, HTBORDER},
                          {WM_NCLBUTTONUP, sent | wparam, HTBORDER},
                          {WM_CLOSE, posted | defwinproc}});
}

TEST_F(Dialog, MouseOverACaptionButtonLightsItAndTheClientAreaPutsItOut)
{
    Open(kCaptioned);
    RECT wr;
    dlg.GetWindowRect(&wr);
    RECT caption = {0, 0, wr.right - wr.left, dlg.GetCaptionHeight()};
    ODTitleLayoutOut l;
    dlg.Layout(&caption, &l);
    SendMessageA(dlg.m_hWnd, WM_NCMOUSEMOVE, HTBORDER,
                 MAKELPARAM(wr.left + (l.minBtn.left + l.minBtn.right) / 2, wr.top + (l.minBtn.top + l.minBtn.bottom) / 2));
    EXPECT_EQ(dlg.GetButtonState(ODTITLE_MINIMIZE), 1);
    EXPECT_EQ(dlg.GetButtonState(ODTITLE_CLOSE), 0);
    SendMessageA(dlg.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(dlg.GetButtonState(ODTITLE_MINIMIZE), 0);
}

TEST_F(Dialog, WithoutCaptionOrBorderThereIsNoFrameAndNoRegion)
{
    Open(WS_POPUP, false);
    RECT wr, client;
    dlg.GetWindowRect(&wr);
    dlg.GetClientRect(&client);
    EXPECT_EQ(client.right, wr.right - wr.left);
    EXPECT_EQ(client.bottom, wr.bottom - wr.top);
    HRGN r = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetWindowRgn(dlg.m_hWnd, r), ERROR);
    DeleteObject(r);
}

// A frame without a caption: the client keeps the template's size whatever the frame widths;
// an empty Border image falls back to its Edge image (4 pixels in the default theme, the
// Border ones 2); the region leaves out only the key-coloured pixels of the frame's images.
TEST_F(Dialog, ABorderOnlyDialogKeepsItsClientSizeAndItsRegionFollowsTheFrame)
{
    const ODDialogDefaults saved = g_odDialogDefaults;
    const struct
    {
        const char* name;
        const char* leftImg;     // BorderLeftImg, NULL = the theme's
        const char* leftTopImg;  // BorderLeftTopImg, NULL = the theme's
        RECT widths;             // left, top, right, bottom
        bool keyedCorner;        // the left-top corner's key pixels are cut out
    } cases[] = {
        {"the theme's frame", NULL, NULL, {2, 2, 2, 2}, false},
        {"left falls back to its edge image", "", NULL, {4, 2, 2, 2}, false},
        {"a keyed left-top corner", NULL, "0,203,16711935", {2, 2, 2, 2}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_odDialogDefaults = saved;
        if (c.leftImg)
            ODCopyText(g_odDialogDefaults.BorderLeftImg, sizeof g_odDialogDefaults.BorderLeftImg, c.leftImg);
        if (c.leftTopImg)
            ODCopyText(g_odDialogDefaults.BorderLeftTopImg, sizeof g_odDialogDefaults.BorderLeftTopImg, c.leftTopImg);
        Open(WS_POPUP | WS_BORDER);
        RECT widths, wr, client;
        dlg.GetWidths(&widths);
        EXPECT_TRUE(EqualRect(&widths, &c.widths))
            << widths.left << "," << widths.top << "," << widths.right << "," << widths.bottom;
        dlg.GetWindowRect(&wr);
        dlg.GetClientRect(&client);
        SIZE want = TemplateSize();
        EXPECT_EQ(client.right, want.cx);
        EXPECT_EQ(client.bottom, want.cy);
        const int w = wr.right - wr.left, h = wr.bottom - wr.top;
        EXPECT_EQ(w, want.cx + c.widths.left + c.widths.right);
        EXPECT_EQ(h, want.cy + c.widths.top + c.widths.bottom);
        POINT origin = {0, 0};
        dlg.ClientToScreen(&origin);
        EXPECT_EQ(origin.x - wr.left, c.widths.left);
        EXPECT_EQ(origin.y - wr.top, c.widths.top);

        HRGN rgn = CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(GetWindowRgn(dlg.m_hWnd, rgn), ERROR);
        EXPECT_EQ(PtInRegion(rgn, 0, 0) != FALSE, !c.keyedCorner);  // the icon's corner is key colour
        EXPECT_TRUE(PtInRegion(rgn, 6, 8));                          // its picture is not
        for (POINT p : {POINT{w - 1, 0}, POINT{0, h - 1}, POINT{w - 1, h - 1}, POINT{w / 2, h / 2}})
            EXPECT_TRUE(PtInRegion(rgn, p.x, p.y)) << p.x << "," << p.y;
        EXPECT_FALSE(PtInRegion(rgn, w, h / 2));
        DeleteObject(rgn);
        dlg.DestroyWindow();
    }
    g_odDialogDefaults = saved;
}

TEST_F(Dialog, FrameAndCaptionOfTheDefaultTheme)
{
    Open(kCaptioned);
    SetForegroundWindow(dlg.m_hWnd);
    dlg.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    odctl::Pump(200);
    Picture pic = WindowPixels(dlg.m_hWnd);
    ASSERT_GT(pic.width, 0);
    EXPECT_TRUE(SavePicture(pic, "odcontrols-dialog.bmp"));
    RECT wr, client;
    dlg.GetWindowRect(&wr);
    dlg.GetClientRect(&client);
    dlg.ClientToScreen(&client);
    OffsetRect(&client, -wr.left, -wr.top);
    int ch = dlg.GetCaptionHeight();
    // The caption text in its colour, inside the caption.
    RECT captionBand = {0, 0, pic.width, ch};
    EXPECT_GT(odctl::CountNear(pic, captionBand, g_odTitleBarDefaults.TxtMovNormalColor, 40), 10);
    // The frame below the caption is the edge image, not the client's colours.
    EXPECT_FALSE(odctl::Near(pic.At(0, ch + 40), g_odDialogDefaults.ClientStartColor, 6));
    // The client gradient: its start colour at the left edge, its end colour at the right edge,
    // away from the controls.
    int y = client.bottom - 3;
    EXPECT_TRUE(odctl::Near(pic.At(client.left, y), g_odDialogDefaults.ClientStartColor, 10))
        << std::hex << pic.At(client.left, y);
    EXPECT_TRUE(odctl::Near(pic.At(client.right - 1, y), g_odDialogDefaults.ClientEndColor, 10))
        << std::hex << pic.At(client.right - 1, y);
    // A transparent check box shows the dialog's gradient beside its picture and text.
    RECT sound;
    dlg.sound.GetWindowRect(&sound);
    OffsetRect(&sound, -wr.left, -wr.top);
    DWORD right = pic.At(sound.right - 2, (sound.top + sound.bottom) / 2);
    EXPECT_FALSE(odctl::Near(right, GetSysColor(COLOR_BTNFACE), 2)) << std::hex << right;
}

// Runs this thread's messages as the class library's loop does: each goes through the
// PreTranslateMessage of its window and of the windows above it first.
void PumpThroughPreTranslate(int ms, const std::function<bool()>& done)
{
    DWORD end = GetTickCount() + (DWORD)ms;
    do {
        MSG m;
        while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE)) {
            CWinThread* thread = AfxGetThread();
            if (thread ? thread->PreTranslateMessage(&m) : CWnd::WalkPreTranslateTree(NULL, &m))
                continue;
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
        if (done())
            return;
        Sleep(5);
    } while ((int)(end - GetTickCount()) > 0);
}

// The dialog, a static and a button each show their tip through their own tooltip, fed by the
// message loop: the static's is the hovered cell's text; a window without a text has none.
TEST_F(Dialog, TheDialogItsStaticsAndButtonsShowTheirTipsThroughTheMessageLoop)
{
    Open(kCaptioned);
    dlg.name.SetText("<TR><TD ToolTip=cell-tip>Player settings</TD></TR>");
    dlg.ok.SetTipText("Confirm");
    dlg.SetTipText("Settings of the table");
    EXPECT_TRUE(dlg.link.GetTooltip()->m_hWnd == NULL);
    EXPECT_TRUE(dlg.sound.GetTooltip()->m_hWnd == NULL);
    SetForegroundWindow(dlg.m_hWnd);
    odctl::Pump(50);
    RECT name, ok, client;
    dlg.name.GetWindowRect(&name);
    dlg.ok.GetWindowRect(&ok);
    dlg.GetClientRect(&client);
    dlg.ClientToScreen(&client);
    struct Row { const char* where; POINT at; CODTooltip* tip; const char* text; } rows[] = {
        {"the static's cell", {name.left + 8, (name.top + name.bottom) / 2}, dlg.name.GetTooltip(), "cell-tip"},
        {"the button", {(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2}, dlg.ok.GetTooltip(), "Confirm"},
        {"the dialog", {client.right - 20, client.top + 30}, dlg.GetTooltip(), "Settings of the table"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.where);
        ASSERT_TRUE(r.tip->m_hWnd != NULL || r.tip == dlg.name.GetTooltip());
        bool shown = false;
        for (int tries = 0; tries < 3 && !shown; tries++) {
            // A few small moves: the static finds its hovered cell from the second on.
            for (int step = 0; step < 4; step++) {
                SetCursorPos(r.at.x + step + 4 * tries, r.at.y);
                PumpThroughPreTranslate(60, [] { return false; });
            }
            PumpThroughPreTranslate(2000, [&] { return r.tip->m_hWnd && IsWindowVisible(r.tip->m_hWnd); });
            shown = r.tip->m_hWnd && IsWindowVisible(r.tip->m_hWnd);
        }
        ASSERT_TRUE(shown);
        EXPECT_STREQ((LPCTSTR)r.tip->GetCurrentTool().text, r.text);
        EXPECT_EQ(r.tip->GetCurrentTool().hWnd, r.tip == dlg.GetTooltip() ? dlg.m_hWnd
                                                 : r.tip == dlg.ok.GetTooltip() ? dlg.ok.m_hWnd : dlg.name.m_hWnd);
        r.tip->Hide();
    }
    EXPECT_STREQ((LPCTSTR)dlg.name.GetTipText(), "cell-tip");
    SetCursorPos(900, 700);
    odctl::Pump(50);
    HWND tips[] = {dlg.name.GetTooltip()->m_hWnd, dlg.ok.GetTooltip()->m_hWnd};
    dlg.DestroyWindow();
    for (HWND t : tips)
        EXPECT_FALSE(IsWindow(t));
}

TEST_F(Dialog, AMaximizedDialogCannotBeDraggedByItsCaption)
{
    Open(kCaptioned);
    dlg.ShowWindow(SW_MAXIMIZE);
    odctl::Pump(50);
    ASSERT_TRUE(dlg.IsZoomed());
    RECT wr;
    dlg.GetWindowRect(&wr);
    MsgRecorder rec;
    rec.Flush();
    rec.WatchControl(dlg.m_hWnd);
    for (UINT m : {WM_NCPAINT, WM_PAINT, WM_ERASEBKGND, WM_CTLCOLORDLG, WM_CTLCOLORSTATIC, WM_CTLCOLORBTN,
                   WM_SETCURSOR, WM_NCHITTEST, WM_DRAWITEM})
        rec.Ignore(m);
    rec.IgnoreActivation();  // other programs on the shared display take the activation
    SendMessageA(dlg.m_hWnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM((wr.left + wr.right) / 2, wr.top + 3));
    rec.Flush();
    // The press is swallowed: no default handling, so no SC_MOVE.
    EXPECT_SEQUENCE(rec, {{WM_NCLBUTTONDOWN, sent | wparam, HTCAPTION}});
}

}  // namespace
