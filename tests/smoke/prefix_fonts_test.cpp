// The fonts of the Wine prefix that winrun.sh sets up: 宋体 as the programs ask for it, by a
// 12-pixel cell or a 12-pixel em, is 12 pixels per em and drawn without smoothing into the
// 16-bit surfaces (fewer pixels per em, or grey edges keyed out on black, lose strokes), and
// Marlett is there for the caption buttons of the system's boxes.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>

namespace {

struct SongCase {
    int height;        // CreateFont's height: > 0 a cell, < 0 an em
    BYTE quality;
    const char* face;  // as the program names it
};

const SongCase kSongCases[] = {
    {12, DEFAULT_QUALITY, "宋体"},    // title, score panel
    {-12, DEFAULT_QUALITY, "宋体"},   // item labels; dialogs' FONT 9
    {12, DEFAULT_QUALITY, "SimSun"},
};

// Draws white text on black into a 16-bit (5-5-5) DIB section, as the table's text pictures
// are made; the colours drawn and the number of rows with ink.
std::set<WORD> DrawnColours(HFONT font, const char* text, int* inkRows)
{
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = 120;
    bi.bmiHeader.biHeight = -16;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 16;
    void* bits = NULL;
    HDC dc = CreateCompatibleDC(NULL);
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
    std::set<WORD> colours;
    *inkRows = 0;
    if (!bmp) {
        DeleteDC(dc);
        return colours;
    }
    HGDIOBJ oldBmp = SelectObject(dc, bmp);
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT all = {0, 0, 120, 16};
    FillRect(dc, &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    TextOutA(dc, 0, 2, text, (int)strlen(text));
    GdiFlush();
    const WORD* p = (const WORD*)bits;   // rows of 120 pixels: an even width needs no padding
    for (int y = 0; y < 16; y++) {
        bool ink = false;
        for (int x = 0; x < 120; x++) {
            colours.insert(p[y * 120 + x]);
            ink = ink || p[y * 120 + x] != 0;
        }
        *inkRows += ink;
    }
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBmp);
    DeleteObject(bmp);
    DeleteDC(dc);
    return colours;
}

}  // namespace

TEST(PrefixFonts, SongAtTwelvePixelsIsTwelvePerEmInTwoColours)
{
    for (const SongCase& c : kSongCases) {
        SCOPED_TRACE(testing::Message() << c.face << " height " << c.height << " quality " << int(c.quality));
        HFONT font = CreateFontA(c.height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, c.quality, DEFAULT_PITCH, c.face);
        ASSERT_TRUE(font != NULL);
        HDC dc = CreateCompatibleDC(NULL);
        HGDIOBJ old = SelectObject(dc, font);
        TEXTMETRICA tm;
        ASSERT_TRUE(GetTextMetricsA(dc, &tm));
        char face[LF_FACESIZE] = "";
        GetTextFaceA(dc, sizeof face, face);
        SelectObject(dc, old);
        DeleteDC(dc);
        // A real Song face, not a fallback that happens to hold the glyphs.
        EXPECT_TRUE(std::string(face) == "宋体" || std::string(face) == "SimSun") << face;
        EXPECT_EQ(tm.tmHeight, 12);
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 12) << "pixels per em";
        EXPECT_EQ(tm.tmCharSet, GB2312_CHARSET);

        int inkRows = 0;
        std::set<WORD> colours = DrawnColours(font, "请稍候，泡泡对战 12", &inkRows);
        DeleteObject(font);
        EXPECT_EQ(colours, (std::set<WORD>{0x0000, 0x7FFF})) << colours.size() << " colours";
        EXPECT_GE(inkRows, 11);
    }
}

TEST(PrefixFonts, MarlettIsThereForTheCaptionButtons)
{
    HFONT font = CreateFontA(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SYMBOL_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                             "Marlett");
    ASSERT_TRUE(font != NULL);
    HDC dc = CreateCompatibleDC(NULL);
    HGDIOBJ old = SelectObject(dc, font);
    char face[LF_FACESIZE] = "";
    GetTextFaceA(dc, sizeof face, face);
    TEXTMETRICA tm;
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    EXPECT_STREQ(face, "Marlett");
    EXPECT_EQ(tm.tmCharSet, SYMBOL_CHARSET);
}
