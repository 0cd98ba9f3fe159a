// The scroll bar's pixels: the skin's cells for the normal, hot and pressed rows on a
// vertical bar, the thumb's three pieces, the classic look without a skin and its thumb's
// hot colour while hovered and dragged.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdlib.h>

#include "ODScrollBarCtrl.h"
#include "Surface16.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/Pixels.h"

using namespace tvkit;

namespace
{
bool Near(DWORD got, DWORD want)
{
    for (int shift : {0, 8, 16})
        if (abs((int)((got >> shift) & 255) - (int)((want >> shift) & 255)) > 10)
            return false;
    return true;
}

// 0xRRGGBB of a colour index: every part of every row gets its own.
DWORD Colour(int part, int row) { return (DWORD)((part * 0x30 + 0x20) << 16 | (row * 0x50 + 0x20) << 8 | (part * 0x18)); }

enum { ARROW1, ARROW2, THUMB_START, THUMB_MID, THUMB_END, TRACK, PARTS };

// A skin of V = 15, L = 10 (vertical cells only) filled part by part, row by row.
HBITMAP MakeSkin()
{
    const int V = 15, L = 10;
    CSurface16 skin;
    skin.Create(4 * V + 40, 3 * L);
    auto fill = [&](int x, int y, int w, int h, DWORD rgb) {
        skin.FillRect(x, y, w, h, CSurface16::ColorTo565(RGB(rgb >> 16, (rgb >> 8) & 255, rgb & 255)));
    };
    for (int row = 0; row < 3; row++) {
        int y = row * L;
        fill(0, y, V, L, Colour(ARROW1, row));
        fill(V, y, V, L, Colour(ARROW2, row));
        fill(2 * V, y, V, L / 2, Colour(THUMB_START, row));
        fill(2 * V, y + L / 2, V, L / 2, Colour(THUMB_END, row));
        fill(2 * V, y + L / 2, V, 1, Colour(THUMB_MID, row));
        fill(3 * V, y, V, L, Colour(TRACK, row));
    }
    return skin.ToHBITMAP();
}
} // namespace

TEST(ScrollBarPaint, SkinCellsByState)
{
    struct Row
    {
        const char* what;
        int hotY;       // a move without the button to this y (-1: none)
        int pressY;     // the button goes down here (-1: none)
        int arrow1, arrow2, thumb;  // the row each shows
    } rows[] = {
        {"normal", -1, -1, 0, 0, 0},
        {"hot second arrow", 95, -1, 0, 1, 0},
        {"hot thumb", 25, -1, 0, 0, 1},
        {"pressed first arrow", -1, 5, 2, 0, 0},
        {"dragged thumb", -1, 25, 0, 0, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TestParent owner(700, 400, 100, 200);
        CODScrollBarCtrl bar;
        RECT r = {0, 0, 15, 100};
        ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, r, CWnd::FromHandle(owner.hwnd()), 1));
        bar.SetArrowSize(10);
        bar.SetSkinMargins(8, 8, 15, 10);
        ASSERT_TRUE(bar.SetSkinImage(TRUE, MakeSkin()));
        bar.SetRange(0, 99, TRUE);
        bar.SetThumbSize(CScrollBarModel::THUMB_PIXELS, 20);  // thumb 10..30 at position 0
        bar.SetHotTrack(0, 0, TRUE);
        if (row.hotY >= 0) {
            ::SendMessage(bar.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(7, row.hotY));
            ::SendMessage(bar.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(7, row.hotY));
        }
        if (row.pressY >= 0) {
            POINT p = {7, row.pressY};
            ::ClientToScreen(bar.m_hWnd, &p);
            ::SetCursorPos(p.x, p.y);
            ::SendMessage(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(7, row.pressY));
            ::KillTimer(bar.m_hWnd, SBTIMER_DELAY);
        }
        Picture pic = PrintClient(bar.m_hWnd);
        ASSERT_EQ(pic.width, 15);
        SavePicture(pic, "scrollbar_skin.bmp");
        EXPECT_TRUE(Near(pic.At(7, 4), Colour(ARROW1, row.arrow1))) << std::hex << pic.At(7, 4);
        EXPECT_TRUE(Near(pic.At(7, 95), Colour(ARROW2, row.arrow2))) << std::hex << pic.At(7, 95);
        // The thumb in three pieces: start over its first 5 pixels, the middle row stretched
        // over the next 10, the end cell over its last 5.
        EXPECT_TRUE(Near(pic.At(7, 10), Colour(THUMB_START, row.thumb))) << std::hex << pic.At(7, 10);
        EXPECT_TRUE(Near(pic.At(7, 14), Colour(THUMB_START, row.thumb))) << std::hex << pic.At(7, 14);
        EXPECT_TRUE(Near(pic.At(7, 20), Colour(THUMB_MID, row.thumb))) << std::hex << pic.At(7, 20);
        EXPECT_TRUE(Near(pic.At(7, 29), Colour(THUMB_END, row.thumb))) << std::hex << pic.At(7, 29);
        // The track after the thumb is the background's normal track cell.
        EXPECT_TRUE(Near(pic.At(7, 60), Colour(TRACK, 0))) << std::hex << pic.At(7, 60);
        if (row.pressY >= 0)
            ::SendMessage(bar.m_hWnd, WM_LBUTTONUP, 0, 0);
    }
}

TEST(ScrollBarPaint, ClassicLookWithoutASkin)
{
    TestParent owner(700, 400, 100, 200);
    CODScrollBarCtrl bar;
    RECT r = {0, 0, 15, 100};
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, r, CWnd::FromHandle(owner.hwnd()), 1));
    bar.SetBkColor(RGB(0, 0, 255));
    bar.SetThumbColor(RGB(255, 0, 0));
    bar.SetRange(0, 99, TRUE);
    bar.SetThumbSize(CScrollBarModel::THUMB_PIXELS, 20);  // thumb 18..38
    Picture pic = PrintClient(bar.m_hWnd);
    ASSERT_EQ(pic.height, 100);
    SavePicture(pic, "scrollbar_classic.bmp");
    // The track: a checkerboard of grey and the background colour.
    EXPECT_TRUE(Near(pic.At(4, 60), 0x7F7F7F) || Near(pic.At(4, 60), 0x0000FF)) << std::hex << pic.At(4, 60);
    EXPECT_NE(pic.At(4, 60), pic.At(5, 60));
    EXPECT_EQ(pic.At(4, 60), pic.At(5, 61));
    // The thumb's face in the thumb colour, its outer frame black at the bottom right.
    EXPECT_TRUE(Near(pic.At(3, 30), 0xFF0000)) << std::hex << pic.At(3, 30);
    EXPECT_EQ(pic.At(14, 30), 0x000000u);
    // Disabled: a plain fill of the background colour.
    bar.EnableBar(FALSE);
    pic = PrintClient(bar.m_hWnd);
    EXPECT_TRUE(Near(pic.At(4, 60), 0x0000FF)) << std::hex << pic.At(4, 60);
    EXPECT_EQ(pic.At(4, 60), pic.At(5, 60));
}

TEST(ScrollBarPaint, ClassicThumbIsHotOnlyOverItsPlaceAtThePosition)
{
    const DWORD face = 0xFF0000, hot = 0x00FF00;  // as the pictures hold them: 0xRRGGBB
    struct Row
    {
        const char* what;
        BOOL hotTrack;
        int hoverY;   // a move without the button to this y (-1: none)
        int pressY;   // the button goes down here (-1: none)
        int dragY;    // then a move with the button to this y (-1: none)
        int sampleY;  // a pixel of the thumb's face (off its grip) where it is drawn
        DWORD want;
    } rows[] = {
        {"hovered", TRUE, 20, -1, -1, 27, hot},
        {"hovered, no hot tracking", FALSE, 20, -1, -1, 27, face},
        {"dragged, not moved", TRUE, -1, 20, -1, 27, hot},
        {"dragged within its place", TRUE, -1, 20, 24, 31, hot},
        {"dragged away from its place", TRUE, -1, 20, 60, 67, face},
        {"dragged away, no hot tracking", FALSE, -1, 20, 60, 67, face},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TestParent owner(700, 400, 100, 200);
        CODScrollBarCtrl bar;
        RECT r = {0, 0, 15, 100};
        ASSERT_TRUE(
            bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, r, CWnd::FromHandle(owner.hwnd()), 1));
        bar.SetArrowSize(10);
        bar.SetThumbColor(RGB(255, 0, 0));
        bar.SetRange(0, 99, TRUE);
        bar.SetThumbSize(CScrollBarModel::THUMB_PIXELS, 20);  // thumb 10..30 at position 0
        bar.SetHotTrack(RGB(0, 255, 0), 0, row.hotTrack);
        if (row.hoverY >= 0) {
            ::SendMessage(bar.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(7, row.hoverY));
            ::SendMessage(bar.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(7, row.hoverY));
        }
        if (row.pressY >= 0)
            ::SendMessage(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(7, row.pressY));
        if (row.dragY >= 0)
            ::SendMessage(bar.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(7, row.dragY));
        Picture pic = PrintClient(bar.m_hWnd);
        ASSERT_EQ(pic.height, 100);
        SavePicture(pic, "scrollbar_classic_thumb.bmp");
        EXPECT_TRUE(Near(pic.At(3, row.sampleY), row.want)) << std::hex << pic.At(3, row.sampleY);
        if (row.pressY >= 0)
            ::SendMessage(bar.m_hWnd, WM_LBUTTONUP, 0, 0);
    }
}
