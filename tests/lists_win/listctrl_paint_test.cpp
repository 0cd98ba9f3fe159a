// The list control's pixels under Wine, drawn through WM_PRINTCLIENT into a DIB section with
// the default theme: row colours by selection, focus and palette, cell images, check states,
// grid lines, expand boxes and tree lines, the empty list, and the drawing notifications.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "ImageStrip.h"
#include "ODListCtrl.h"
#include "ODTheme.h"
#include "ODThemeManager.h"
#include "tvkit/Files.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/Pixels.h"

using namespace tvkit;

namespace
{
bool Near(DWORD got, COLORREF want, int tolerance = 8)
{
    const int w[3] = {GetRValue(want), GetGValue(want), GetBValue(want)};
    const int g[3] = {(int)((got >> 16) & 255), (int)((got >> 8) & 255), (int)(got & 255)};
    for (int i = 0; i < 3; ++i)
        if (abs(w[i] - g[i]) > tolerance)
            return false;
    return true;
}

bool Red(DWORD p)
{
    return ((p >> 16) & 255) > 200 && ((p >> 8) & 255) < 80 && (p & 255) < 80;
}

void Theme()
{
    static bool once = false;
    if (!once) {
        ASSERT_EQ(1, ODInit("odctrls\\Tessavune_skn.ini", ODTHEME_INI));
    }
    once = true;
}

// The control's protected switches a test needs.
class PaintList : public CODListCtrl
{
public:
    void ShowTreeLines() { m_treeLines = TRUE; }
};

// A parent with a list of three 80-pixel columns; counts the drawing notifications.
struct PaintFixture
{
    TestParent owner{640, 400, 360, 260};
    PaintList list;
    int extraAreas = 0;
    std::vector<int> drawnRows;  // row of each -2063

    explicit PaintFixture(DWORD style = 0)
    {
        Theme();
        owner.answer = [this](UINT m, WPARAM, LPARAM lp, LRESULT* result) {
            if (m != WM_NOTIFY || ((NMHDR*)lp)->hwndFrom != list.m_hWnd)
                return false;
            const int code = (int)((NMHDR*)lp)->code;
            if (code == ODLVN_EXTRAAREA)
                ++extraAreas;
            if (code == ODLVN_DRAWCELL)
                drawnRows.push_back(((ODNMLVDRAWCELL*)lp)->item->row);
            *result = 0;
            return true;
        };
        RECT r = {10, 10, 310, 210};
        EXPECT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | style, r, CWnd::FromHandle(owner.hwnd()), 7));
        for (int c = 0; c < 3; ++c)
            list.InsertColumn(c, "Col", 0, 80);
    }
    void Rows(int n)
    {
        for (int i = 0; i < n; ++i) {
            char text[16];
            snprintf(text, sizeof text, "row %d", i);
            list.InsertItem(i, text, i);
        }
    }
    void SetCell(int row, int col, UINT mask, int value)
    {
        ODLVITEM item;
        memset(&item, 0, sizeof item);
        item.row = row;
        item.col = col;
        item.mask = mask;
        item.image = item.check = item.rowColor = item.extraHeight = value;
        item.state = (DWORD)value;
        ASSERT_TRUE(list.SetItem(&item));
    }
    // The list's client area as drawn, with the focus flag as asked.
    Picture Draw(bool focused)
    {
        ::SendMessage(list.m_hWnd, focused ? WM_SETFOCUS : WM_KILLFOCUS, 0, 0);
        return PrintClient(list.m_hWnd);
    }
    int RowY(int d) const { return list.GetRowsRect().top + d * list.GetRowHeight(); }
    int Mid(int d) const { return RowY(d) + list.GetRowHeight() / 2; }
};

}  // namespace

TEST(ListPaint, RowColoursFollowSelectionFocusAndThePalette)
{
    struct Case
    {
        const char* what;
        DWORD style;
        bool focused;
        int slotOfSelected;  // colour slot of the selected row, -1 the plain background
    } cases[] = {
        {"focused", 0, true, ODLC_BKSELECTED},
        {"without focus", 0, false, -1},
        {"without focus, shown always", ODLCS_SHOWSELALWAYS, false, ODLC_BKSELECTEDNOFOCUS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PaintFixture f(c.style);
        f.Rows(4);
        const COLORREF palette[] = {RGB(10, 200, 10), RGB(200, 10, 200)};
        f.list.SetPaletteColors(palette, 2);
        f.SetCell(2, 0, ODLVIF_ROWCOLOR, 1);
        f.SetCell(3, 0, ODLVIF_ROWCOLOR, 7);  // outside the palette: none
        f.list.SelectRange(1, 1, TRUE, FALSE, FALSE, FALSE);
        Picture p = f.Draw(c.focused);
        ASSERT_GT(p.width, 250);
        const int x = 200;  // column 2: no text
        const COLORREF plain = f.list.GetColor(ODLC_BACKGROUND);
        EXPECT_TRUE(Near(p.At(x, f.Mid(0)), plain)) << std::hex << p.At(x, f.Mid(0));
        const COLORREF sel = c.slotOfSelected < 0 ? plain : f.list.GetColor(c.slotOfSelected);
        EXPECT_TRUE(Near(p.At(x, f.Mid(1)), sel)) << std::hex << p.At(x, f.Mid(1));
        EXPECT_TRUE(Near(p.At(x, f.Mid(2)), palette[1])) << std::hex << p.At(x, f.Mid(2));
        EXPECT_TRUE(Near(p.At(x, f.Mid(3)), plain)) << std::hex << p.At(x, f.Mid(3));
        if (c.focused) {
            // The focus row (1) has its dotted frame on the row's edge.
            int dots = 0;
            for (int xx = 100; xx < 140; ++xx)
                dots += Near(p.At(xx, f.RowY(1)), RGB(0, 0, 0), 30);
            EXPECT_GT(dots, 5);
            EXPECT_LT(dots, 35);
        }
    }
}

TEST(ListPaint, CheckStatesImagesAndTheirPlaces)
{
    PaintFixture f;
    f.Rows(5);
    // A strip of two 8 x 8 frames: a keyed rim around a green (frame 0) or blue (1) square.
    CImageStrip* strip = new CImageStrip;
    strip->m_surface = new CSurface16;
    ASSERT_TRUE(strip->m_surface->Create(16, 8));
    strip->m_surface->FillRect(0, 0, 16, 8, 0xF81F);
    strip->m_surface->FillRect(2, 2, 4, 4, 0x07E0);
    strip->m_surface->FillRect(10, 2, 4, 4, 0x001F);
    strip->m_count = 2;
    strip->m_frameWidth = strip->m_frameHeight = 8;
    f.list.SetImageStrip(strip);
    f.SetCell(0, 1, ODLVIF_IMAGE, 0);
    f.SetCell(1, 1, ODLVIF_IMAGE, 1);
    const int checks[] = {3, 5, 9, 0, -1};  // checked crossed box, checked radio, none, box, none
    for (int r = 0; r < 5; ++r)
        if (checks[r] != -1)
            f.SetCell(r, 2, ODLVIF_CHECK, checks[r]);
    Picture p = f.Draw(false);
    const COLORREF plain = f.list.GetColor(ODLC_BACKGROUND);
    const int h = f.list.GetRowHeight();

    // Images: at the cell's left plus the margin, centred in the row.
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        const int top = (f.RowY(r) + f.RowY(r) + h) / 2 - 4 + 1;
        const DWORD centre = p.At(80 + 6 + 4, top + 4);
        EXPECT_TRUE(Near(centre, r == 0 ? RGB(0, 255, 0) : RGB(0, 0, 255), 12)) << std::hex << centre;
        EXPECT_TRUE(Near(p.At(80 + 6, top), plain)) << "the keyed rim shows the row";
    }
    // Check boxes: in column 2 at its left plus the margin.
    struct Box
    {
        int red, other;
    } boxes[5];
    for (int r = 0; r < 5; ++r) {
        boxes[r] = {0, 0};
        for (int y = f.RowY(r) + 1; y < f.RowY(r) + h - 1; ++y)
            for (int x = 160 + 6; x < 160 + 6 + h; ++x) {
                const DWORD px = p.At(x, y);
                if (Red(px))
                    ++boxes[r].red;
                else if (!Near(px, plain, 4))
                    ++boxes[r].other;
            }
    }
    EXPECT_GT(boxes[0].red, 4) << "state 3: crossed in red";
    EXPECT_GT(boxes[0].other, 4);
    EXPECT_EQ(boxes[1].red, 0) << "state 5: a radio button, no cross";
    EXPECT_GT(boxes[1].other, 4);
    EXPECT_EQ(boxes[2].red + boxes[2].other, 0) << "state 9: nothing";
    EXPECT_EQ(boxes[3].red, 0);
    EXPECT_GT(boxes[3].other, 4);
    EXPECT_EQ(boxes[4].red + boxes[4].other, 0);
}

TEST(ListPaint, GridLinesAlongRowsAndColumns)
{
    PaintFixture f(ODLCS_HGRID | ODLCS_VGRID);
    f.Rows(3);
    Picture p = f.Draw(false);
    const COLORREF grid = f.list.GetColor(ODLC_GRID), plain = f.list.GetColor(ODLC_BACKGROUND);
    ASSERT_FALSE(Near(grid, plain, 2));
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(d);
        EXPECT_TRUE(Near(p.At(200, f.RowY(d + 1) - 1), grid)) << std::hex << p.At(200, f.RowY(d + 1) - 1);
        EXPECT_TRUE(Near(p.At(200, f.RowY(d + 1) - 3), plain));
    }
    // Vertical lines at every column's right edge, below the rows too.
    EXPECT_TRUE(Near(p.At(79, f.Mid(0)), grid));
    EXPECT_TRUE(Near(p.At(159, 190), grid));
    EXPECT_TRUE(Near(p.At(157, 190), plain));
    // No horizontal lines below the last row without the owner-draw style.
    EXPECT_TRUE(Near(p.At(200, f.RowY(4) - 1), plain));
}

TEST(ListPaint, ExpandBoxesAndDottedTreeLines)
{
    PaintFixture f(ODLCS_TREELINES);
    f.list.ShowTreeLines();
    const int a = f.list.InsertTreeItem(ODTVI_ROOT, ODTVI_LAST, "a");
    ASSERT_GE(a, 0);
    ODListTreeNode* node = f.list.GetRowNode(a);
    ASSERT_NE(node, (ODListTreeNode*)NULL);
    ASSERT_GE(f.list.InsertTreeItem(node, ODTVI_LAST, "a1"), 0);
    ASSERT_GE(f.list.InsertTreeItem(ODTVI_ROOT, ODTVI_LAST, "b"), 0);
    ASSERT_GE(f.list.InsertTreeItem(f.list.GetRowNode(2), ODTVI_LAST, "b1"), 0);
    ASSERT_TRUE(f.list.Expand(node, 1));  // a open, b closed: a, a1, b shown
    ASSERT_EQ(f.list.GetDisplayCount(), 3);
    Picture p = f.Draw(false);
    const int h = f.list.GetRowHeight();
    const COLORREF plain = f.list.GetColor(ODLC_BACKGROUND), text = f.list.GetColor(ODLC_TEXT);
    const COLORREF shadow = f.list.GetColor(ODLC_3DSHADOW);
    struct Expect
    {
        int display;
        bool plus;
    } boxes[] = {{0, false}, {2, true}};
    for (const Expect& e : boxes) {
        SCOPED_TRACE(e.display);
        const int bx = (h - 9) / 2, by = f.RowY(e.display) + (h - 9) / 2;
        EXPECT_TRUE(Near(p.At(bx, by), shadow)) << std::hex << p.At(bx, by);
        EXPECT_TRUE(Near(p.At(bx + 4, by + 4), text)) << "minus stroke";
        EXPECT_TRUE(Near(p.At(bx + 2, by + 2), plain));
        EXPECT_EQ(Near(p.At(bx + 4, by + 2), text), e.plus) << "the vertical stroke of a plus";
    }
    // a1 (level 2): a dotted line across the half row before its indent, at its middle.
    int dark = 0, light = 0;
    const int y = f.RowY(1) + h / 2;
    for (int x = 2 * h - h / 2; x < 2 * h; ++x)
        (Near(p.At(x, y), RGB(0, 0, 0), 40) ? dark : light)++;
    EXPECT_GT(dark, 1);
    EXPECT_GT(light, 1);
    // ... and up toward a's row.
    EXPECT_TRUE(Near(p.At(2 * h - h / 2, y - 2), RGB(0, 0, 0), 40) ||
                Near(p.At(2 * h - h / 2, y - 3), RGB(0, 0, 0), 40));
}

TEST(ListPaint, AnEmptyListDrawsOnlyItsBackground)
{
    PaintFixture f;
    Picture p = f.Draw(true);
    const COLORREF plain = f.list.GetColor(ODLC_BACKGROUND);
    const RECT& rows = f.list.GetRowsRect();
    int bad = 0;
    for (int y = rows.top; y < rows.bottom; ++y)
        for (int x = 0; x < p.width; ++x)
            bad += !Near(p.At(x, y), plain, 0);
    EXPECT_EQ(bad, 0);
    f.list.SetEmptyText("Nothing here");
    p = f.Draw(true);
    bad = 0;
    for (int x = 0; x < p.width; ++x)
        for (int y = rows.top + 2; y < rows.top + 2 + f.list.GetRowHeight(); ++y)
            bad += !Near(p.At(x, y), plain, 0);
    EXPECT_GT(bad, 10);  // the text, centred in its band
}

TEST(ListPaint, CellsTheParentDrawsAndExtraAreas)
{
    {
        PaintFixture f(ODLCS_OWNERDRAW);
        f.Rows(3);
        f.Draw(false);
        EXPECT_EQ(f.drawnRows, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2}));
    }
    PaintFixture f;
    f.Rows(3);
    f.SetCell(1, 0, ODLVIF_STATE, ODLVS_OWNERDRAW);  // only row 1's cells
    f.SetCell(2, 0, ODLVIF_HEIGHT, 10);
    f.Draw(false);
    EXPECT_EQ(f.drawnRows, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(f.extraAreas, 1);
    f.Draw(false);
    EXPECT_EQ(f.extraAreas, 2);  // once per paint
}

TEST(ListPaint, ABorderedListHasASunkenEdge)
{
    PaintFixture f(WS_BORDER);
    RECT w, c;
    ::GetWindowRect(f.list.m_hWnd, &w);
    ::GetClientRect(f.list.m_hWnd, &c);
    EXPECT_EQ(c.right, (w.right - w.left) - 2 * ::GetSystemMetrics(SM_CXEDGE));
    EXPECT_EQ(c.bottom, (w.bottom - w.top) - 2 * ::GetSystemMetrics(SM_CYEDGE));
    ::RedrawWindow(f.list.m_hWnd, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    Picture p = WindowPixels(f.list.m_hWnd);
    // The edge's outer top-left line is the shadow, the outer bottom-right the highlight.
    EXPECT_TRUE(Near(p.At(20, 0), ::GetSysColor(COLOR_BTNSHADOW))) << std::hex << p.At(20, 0);
    EXPECT_TRUE(Near(p.At(20, p.height - 1), ::GetSysColor(COLOR_BTNHIGHLIGHT))) << std::hex
                                                                                   << p.At(20, p.height - 1);
}

// The cell text's quick way (a line that fits goes straight out) against DrawText with the
// cell's flags, pixel for pixel, on seeded random texts, boxes, alignments and fonts.
TEST(ListPaint, CellTextDrawsAsDrawTextDoes)
{
    const char* const words[] = {"row", "a", "&", "&&", "Hall B", "中文", "表 7", "W", "iii", "  ", "x\ty", "(1,2)"};
    HFONT normal = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
    LOGFONT lf;
    ::GetObjectA(normal, sizeof lf, &lf);
    lf.lfWeight = FW_BOLD;
    HFONT bold = ::CreateFontIndirectA(&lf);
    unsigned seed = 12345;
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int i = 0; i < 300; ++i) {
        std::string text;
        for (unsigned w = 0, n = next(4); w < n; ++w)
            text += std::string(w ? " " : "") + words[next(sizeof words / sizeof words[0])];
        const int width = 1 + (int)next(120), height = 8 + (int)next(24), align = (int)next(3);
        const RECT box = {3, 2, 3 + width, 2 + height};
        Dib quick(130, 40), slow(130, 40);
        quick.Fill(0xFFFFFF);
        slow.Fill(0xFFFFFF);
        for (HDC dc : {quick.dc(), slow.dc()}) {
            ::SelectObject(dc, i % 2 ? bold : normal);
            ::SetBkMode(dc, TRANSPARENT);
            ::SetTextColor(dc, RGB(20, 30, 200));
        }
        ODListDrawCellText(quick.dc(), box, text.c_str(), (int)text.size(), align, NULL);
        RECT r = box;
        ::DrawTextA(slow.dc(), text.c_str(), (int)text.size(), &r,
                    DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX |
                        (align == 1 ? DT_RIGHT : align == 2 ? DT_CENTER : DT_LEFT));
        ::GdiFlush();
        SCOPED_TRACE(testing::Message() << "\"" << text << "\" in " << width << " x " << height << ", align " << align);
        ASSERT_TRUE(SamePicture(slow.Snapshot(), quick.Snapshot(), 0, "listctrl-cell-text"));
    }
    ::DeleteObject(bold);
}

// An "&" in a cell is a letter: "&&" draws two of them, not the one a mnemonic prefix leaves.
TEST(ListPaint, AnAmpersandInACellIsALetter)
{
    PaintFixture f;
    f.list.InsertItem(0, "&&", 0);
    f.list.InsertItem(1, "&", 0);
    const Picture p = f.Draw(false);
    const int h = f.list.GetRowHeight();
    int differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 80; ++x)
            differing += p.At(x, f.RowY(0) + y) != p.At(x, f.RowY(1) + y);
    EXPECT_GT(differing, 0);
}

// A step that leaves the thumb where it was does not draw the window's own bar again; every
// step must still leave the bar as a full redraw would show it.
TEST(ListPaint, TheOwnScrollBarShowsEveryStep)
{
    PaintFixture f;
    f.Rows(600);  // a line moves the thumb by less than a pixel
    f.list.UpdateWindow();
    struct Step
    {
        const char* what;
        int code;   // WM_VSCROLL code, or -1: 300 rows more (a smaller thumb)
        int times;
    } steps[] = {
        {"lines down", SB_LINEDOWN, 40},
        {"pages down", SB_PAGEDOWN, 6},
        {"rows added", -1, 1},
        {"lines up", SB_LINEUP, 25},
        {"bottom", SB_BOTTOM, 1},
        {"top", SB_TOP, 1},
    };
    for (const Step& s : steps) {
        for (int i = 0; i < s.times; ++i) {
            SCOPED_TRACE(testing::Message() << s.what << " " << i);
            if (s.code < 0)
                f.Rows(300);
            else
                ::SendMessage(f.list.m_hWnd, WM_VSCROLL, (WPARAM)s.code, 0);
            f.list.UpdateWindow();
            const Picture shown = WindowPixels(f.list.m_hWnd);
            ::RedrawWindow(f.list.m_hWnd, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
            ASSERT_TRUE(SamePicture(WindowPixels(f.list.m_hWnd), shown, 0, "listctrl-own-bar"));
        }
    }
}

// A theme with a background picture and the three edge pictures: the edges are tiled just below
// the header over the tiled background; a theme change back to pictures of 0 frees them all.
TEST(ListPaint, EdgePicturesOverTheBackgroundUntilAThemeTakesThemAway)
{
    Theme();
    const std::string ini = ProgramFolder() + "odctrls\\listctrl_edges.ini";
    {
        FILE* file = fopen(ini.c_str(), "wb");
        ASSERT_TRUE(file != NULL);
        fputs("[Resource]\r\nResFile=Skinvault.dll\r\n[ODListCtrl]\r\nBkImageID=140\r\n"
              "TopLeftImageID=131\r\nLeftImageID=130\r\nTopImageID=120\r\n", file);
        fclose(file);
    }
    ASSERT_EQ(1, ODThemeManager().Load(ini.c_str(), ODTHEME_INI));
    ODListCtrlLoadDefaults();
    const Picture back = BitmapPixels(ODLoadImageById(140, "VnImage"));
    const Picture corner = BitmapPixels(ODLoadImageById(131, "VnImage"));
    const Picture left = BitmapPixels(ODLoadImageById(130, "VnImage"));
    const Picture top = BitmapPixels(ODLoadImageById(120, "VnImage"));
    PaintFixture f;
    // The default theme again, its pictures 0, before anything can fail.
    ASSERT_EQ(1, ODThemeManager().Load("odctrls\\Tessavune_skn.ini", ODTHEME_INI));
    ASSERT_GT(back.width, 0);
    ASSERT_GT(corner.width, 0);
    ASSERT_GT(left.width, 0);
    ASSERT_GT(top.width, 0);
    ASSERT_LT(corner.width, left.width + 40);

    const Picture p = PrintClient(f.list.m_hWnd);
    SavePicture(p, "listctrl-edges");
    const RECT rows = f.list.GetRowsRect();
    // The background tiles from the client's left and from the painted area's top (the rows'
    // top: the header is left out).
    auto backAt = [&](int x, int y) { return back.At(x % back.width, (y - rows.top) % back.height); };
    auto differ = [](DWORD a, DWORD b) {
        for (int shift : {0, 8, 16})
            if (abs((int)((a >> shift) & 255) - (int)((b >> shift) & 255)) > 24)
                return true;
        return false;
    };
    struct Probe
    {
        const char* what;
        const Picture* picture;  // the picture expected there
        int x, y;                // client point
        int px, py;              // the picture's pixel
    };
    std::vector<Probe> probes = {{"corner", &corner, rows.left, rows.top, 0, 0},
                                 {"middle", &back, rows.left + 150, rows.top + 120, 0, 0}};
    // Along each edge, far from the corner, a point where the edge and the background differ:
    // an edge that is not drawn shows there.
    for (int y = rows.bottom - 1; y > rows.top + 60; --y)
        if (differ(left.At(1, (y - rows.top) % left.height), backAt(rows.left + 1, y))) {
            probes.push_back({"left edge", &left, rows.left + 1, y, 1, (y - rows.top) % left.height});
            break;
        }
    for (int x = rows.right - 1; x > rows.left + 100; --x)
        if (differ(top.At((x - rows.left) % top.width, 1), backAt(x, rows.top + 1))) {
            probes.push_back({"top edge", &top, x, rows.top + 1, (x - rows.left) % top.width, 1});
            break;
        }
    ASSERT_EQ(probes.size(), 4u) << "the edge pictures look like the background everywhere";
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.what);
        const DWORD want = probe.picture == &back ? backAt(probe.x, probe.y) : probe.picture->At(probe.px, probe.py);
        const COLORREF wantRef = RGB((want >> 16) & 255, (want >> 8) & 255, want & 255);
        EXPECT_TRUE(Near(p.At(probe.x, probe.y), wantRef)) << std::hex << p.At(probe.x, probe.y) << " " << want;
    }

    ::SendMessage(f.list.m_hWnd, ODChangeThemeMsg(), 0, 0);
    const Picture plain = PrintClient(f.list.m_hWnd);
    const COLORREF background = f.list.GetColor(ODLC_BACKGROUND);
    int pictured = 0;  // pixels of the rows area not in the background colour
    for (int y = rows.top; y < rows.bottom; ++y)
        for (int x = rows.left; x < rows.right; ++x)
            pictured += Near(plain.At(x, y), background) ? 0 : 1;
    EXPECT_EQ(pictured, 0);
}
