// The themed static under Wine: a click on a linked cell goes through the program's one link
// opener (tests put their own shell call in its place), anything refused beeps and names the
// link; the frame and the background modes in pixels; sizing to the text.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <string>
#include <vector>

#include "../classlib_wnd/afx_test_app.h"
#include "ODStatic.h"
#include "VnLinkOpener.h"
#include "controls_util.h"
#include "tvkit/MsgSeq.h"

using namespace tvkit;
using odctl::Parent;

namespace {

// Kept for the whole run of the program, so a test clears it before its own click; otherwise
// openings of earlier rows would be counted too.
std::vector<std::string> g_opened;  // what reached the shell
// What RecordOpen returns to the link opener; FALSE plays a shell that could not open the link.
BOOL g_shellAnswer = TRUE;

// Stands in for the shell call once given to VnSetShellOpen: it notes the address and starts no
// program.
BOOL RecordOpen(LPCSTR url)
{
    g_opened.push_back(url);
    return g_shellAnswer;
}

// Sets the class defaults for one test and puts the earlier ones back.
struct StaticDefaults
{
    // This initializer runs before the constructor's body, so the copy still holds the earlier
    // values.
    ODStaticDefaults saved = g_odStaticDefaults;
    // Make it before the StaticFixture, as a static is built under the defaults of that moment.
    // Locals are destroyed in reverse order, so the static is gone before the earlier defaults
    // return.
    StaticDefaults(COLORREF border, int width, COLORREF start, COLORREF end, int mode)
    {
        g_odStaticDefaults.BorderColor = border;
        g_odStaticDefaults.BorderWidth = width;
        g_odStaticDefaults.BkStartColor = start;
        g_odStaticDefaults.BkEndColor = end;
        g_odStaticDefaults.BkMode = mode;
        g_odStaticDefaults.BkImg[0] = 0;
    }
    ~StaticDefaults() { g_odStaticDefaults = saved; }
};

// A plain STATIC window on a test parent, subclassed by the recorded CODStatic. The label is
// declared after the parent and is therefore destroyed first.
struct StaticFixture
{
    Parent parent{40, 40, 320, 120};
    RecordedWnd<CODStatic> label;

    // The window starts without text and gets it through SetText once subclassed. Its control id 5
    // comes back in the WM_COMMAND the click test expects. The default rectangle gives a static of
    // 280 by 30 pixels.
    explicit StaticFixture(const char* text, RECT r = {10, 10, 290, 40})
    {
        HWND h = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFT, r.left, r.top, r.right - r.left,
                                 r.bottom - r.top, parent.m_hWnd, (HMENU)5, NULL, NULL);
        // ASSERT_TRUE returns from the function and cannot be used in a constructor, so a failure
        // here is only reported.
        EXPECT_TRUE(label.SubclassWindow(h));
        label.SetText(text);
        UpdateWindow(label.m_hWnd);
        odctl::Pump(20);
    }
};

TEST(ODStatic, ALinkClickGoesOnlyThroughTheLinkOpener)
{
    struct Row { const char* text; BOOL shell; const char* opened; const char* box; } rows[] = {
        {"www.example.com", TRUE, "http://www.example.com", NULL},
        {"<TR Pos=0><TD href=https://example.org/a>open</TD></TR>", TRUE, "https://example.org/a", NULL},
        {"<TR Pos=0><TD href=notepad.exe>run</TD></TR>", TRUE, NULL, "Unable to execute file notepad.exe\n"},
        {"<TR Pos=0><TD href=%s%n%s>fmt</TD></TR>", TRUE, NULL, "Unable to execute file %s%n%s\n"},
        {"<TR Pos=0><TD href=file:///c:/x.bat>file</TD></TR>", TRUE, NULL, "Unable to execute file file:///c:/x.bat\n"},
        {"www.example.com", FALSE, "http://www.example.com", "Unable to execute file www.example.com\n"},
    };
    VnShellOpenFn old = VnSetShellOpen(RecordOpen);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        g_opened.clear();
        g_shellAnswer = row.shell;
        CTestWinApp* app = AfxGetTestApp();
        ASSERT_TRUE(app != NULL);
        // The application's count runs on through all tests, so only the difference counts.
        int boxes = app->m_nBoxCount;
        StaticFixture f(row.text);
        MsgRecorder rec;
        rec.Flush();
        rec.WatchParent(f.parent.m_hWnd);
        rec.WatchControl(f.label.m_hWnd);
        // Activation and focus follow other programs' windows on the shared display.
        rec.IgnoreActivation();
        // Painting, cursor and focus messages depend on the desktop's state and would make the
        // sequence vary from run to run.
        for (UINT m : {WM_PAINT, WM_ERASEBKGND, WM_NCPAINT, WM_SETCURSOR, WM_NCHITTEST, WM_CTLCOLORSTATIC, STM_GETICON,
                       WM_SETFOCUS, WM_KILLFOCUS})
            rec.Ignore(m);
        // The messages are sent straight to the static in its client coordinates, so the real
        // pointer plays no part.
        SendMessageA(f.label.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(4, 6));
        SendMessageA(f.label.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 6));
        // The press alone makes the click: STN_CLICKED is expected before the button comes up.
        SendMessageA(f.label.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
        SendMessageA(f.label.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(5, 6));
        rec.Flush();
        // The click is the static's own: the parent hands STN_CLICKED back to it, its default
        // handling never sees it.
        EXPECT_SEQUENCE(rec, {{WM_MOUSEMOVE, sent | defwinproc},
                              {WM_MOUSEMOVE, sent | defwinproc},
                              {WM_LBUTTONDOWN, sent | defwinproc},
                              {WM_COMMAND, sent | parent | wparam, MAKEWPARAM(5, STN_CLICKED)},
                              {WM_LBUTTONUP, sent | defwinproc}});
        if (row.opened) {
            ASSERT_EQ(g_opened.size(), 1u);
            EXPECT_EQ(g_opened[0], row.opened);
        } else {
            EXPECT_TRUE(g_opened.empty());
        }
        if (row.box) {
            EXPECT_EQ(app->m_nBoxCount, boxes + 1);
            EXPECT_STREQ((LPCTSTR)app->m_lastBoxText, row.box);
        } else {
            EXPECT_EQ(app->m_nBoxCount, boxes);
        }
        ODTxtMovCell cell;
        ASSERT_TRUE(f.label.GetMover()->GetCell(0, 0, &cell));
        // Only a link that really opened is marked visited. In the last row the shell is called
        // and g_opened has its entry, yet the FALSE answer brings the box and leaves the cell
        // unvisited.
        EXPECT_EQ((cell.state & ODTXTMOV_VISITED) != 0, row.box == NULL);
    }
    VnSetShellOpen(old);
}

// SetText turns this same address into a link, as the first row of the click test shows;
// SetMoverText must leave it plain text.
TEST(ODStatic, PlainMoverTextMakesNoLinks)
{
    VnShellOpenFn old = VnSetShellOpen(RecordOpen);
    g_opened.clear();
    StaticFixture f("");
    f.label.SetMoverText("www.example.com");
    ODTxtMovCell cell;
    ASSERT_TRUE(f.label.GetMover()->GetCell(0, 0, &cell));
    EXPECT_TRUE(cell.link.IsEmpty());
    SendMessageA(f.label.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(4, 6));
    SendMessageA(f.label.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 6));
    SendMessageA(f.label.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
    EXPECT_TRUE(g_opened.empty());
    VnSetShellOpen(old);
}

TEST(ODStatic, FrameAndBackgroundModes)
{
    const COLORREF border = RGB(200, 0, 0), start = RGB(0, 0, 255), end = RGB(0, 255, 0);
    const COLORREF behind = RGB(250, 120, 10);
    struct Row { const char* name; int mode; int width; } rows[] = {
        {"gradient", 0, 2}, {"gradient-no-frame", 0, 0}, {"parent", 2, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StaticDefaults defaults(border, row.width, start, end, row.mode);
        // The static is 100 by 30 pixels, so its last pixel is (99, 29).
        StaticFixture f("", {10, 10, 110, 40});
        if (row.mode == 2) {
            // What the dialog hands over from its erase buffer, in the parent's coordinates.
            Dib parentImage(320, 120);
            parentImage.Fill(odctl::Rgb(behind));
            CDC dc;
            dc.Attach(parentImage.dc());
            f.label.CaptureBackground(&dc);
            // Without Detach the destructor of CDC would delete the device context that belongs to
            // parentImage.
            dc.Detach();
        }
        Picture pic = PrintClient(f.label.m_hWnd);
        ASSERT_EQ(pic.width, 100);
        SavePicture(pic, (std::string("odcontrols-static-") + row.name + ".bmp").c_str());
        int w = row.width;
        if (w > 0) {
            EXPECT_TRUE(odctl::Near(pic.At(0, 0), border, 4)) << std::hex << pic.At(0, 0);
            // The innermost column of the left frame: x is 1 for width 2 and 0 for width 1.
            EXPECT_TRUE(odctl::Near(pic.At(w - 1, 15), border, 4));
            EXPECT_TRUE(odctl::Near(pic.At(99, 29), border, 4));
        }
        if (row.mode == 0) {
            // The gradient runs from left to right between the frames. With width 2 the first and
            // last inner columns are 2 and 97, and the colour changes by about 2.7 a pixel over
            // those 96 columns, hence the wider tolerance of 12.
            EXPECT_TRUE(odctl::Near(pic.At(w, 15), start, 12)) << std::hex << pic.At(w, 15);
            EXPECT_TRUE(odctl::Near(pic.At(99 - w, 15), end, 12)) << std::hex << pic.At(99 - w, 15);
        } else {
            EXPECT_TRUE(odctl::Near(pic.At(w, w), behind, 8)) << std::hex << pic.At(w, w);
            EXPECT_TRUE(odctl::Near(pic.At(50, 15), behind, 8));
        }
    }
}

TEST(ODStatic, AutoSizeByTextAddsTheFrame)
{
    StaticDefaults defaults(RGB(0, 0, 0), 1, RGB(255, 255, 255), RGB(255, 255, 255), 0);
    StaticFixture f("Tessavune", {10, 10, 200, 60});
    SIZE out;
    f.label.AutoSize(&out, TRUE);
    CClientDC dc(&f.label);
    SIZE text = f.label.GetMover()->GetContentSize(&dc);
    // An unmeasured text of width 0 would let the comparisons below pass without proving anything.
    ASSERT_GT(text.cx, 0);
    // One pixel of frame on each side makes 2; the window's own 190 by 50 pixels must not show in
    // the result.
    EXPECT_EQ(out.cx, text.cx + 2);
    EXPECT_EQ(out.cy, text.cy + 2);
}

TEST(ODStatic, AScrollingTextStopsUnderTheMouseOnlyWhenTheThemeSaysSo)
{
    for (int stop = 0; stop < 2; stop++) {
        SCOPED_TRACE(stop);
        ODStaticDefaults saved = g_odStaticDefaults;
        g_odStaticDefaults.TxtMovStopOnFocus = stop;
        StaticFixture f("<TR Pos=0 MovingPos=2><TD>moving text</TD></TR>");
        // The defaults go back before the mouse moves, so the static must have taken the stop
        // setting while it was made.
        g_odStaticDefaults = saved;
        ASSERT_TRUE(f.label.GetMover()->Run(TRUE));
        ASSERT_TRUE(f.label.GetMover()->IsRunning());
        SendMessageA(f.label.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        EXPECT_TRUE(f.label.IsHovering());
        // With stop 0 the text runs on under the mouse, with stop 1 it halts; hovering is noted in
        // both cases.
        EXPECT_EQ(f.label.GetMover()->IsRunning(), stop == 0);
        SendMessageA(f.label.m_hWnd, WM_MOUSELEAVE, 0, 0);
        EXPECT_FALSE(f.label.IsHovering());
        // Leaving must set a halted text going again without another call of Run.
        EXPECT_TRUE(f.label.GetMover()->IsRunning());
        f.label.GetMover()->Run(FALSE);
    }
}

}  // namespace
