// CGameView: the Windows side of the game view.
#include "GameView.h"

#include <string.h>

namespace
{

// Supplies the game view's clock, animation access, line walking and score text by means of GDI
// and CGifAnim. Animations travel as void pointers: WeaponAnim and PetAnim return NULL for an
// index out of range, and the frame, delay, size and draw methods accept NULL as an animation with
// nothing in it. AddScoreText renders into the surface of a slot and then passes the slot to
// AddScoreTextSurface.
struct LineCtx
{
    void (*point)(int, int, void*);
    void* ctx;
};

void CALLBACK LinePoint(int x, int y, LPARAM data)
{
    LineCtx* c = reinterpret_cast<LineCtx*>(data);
    c->point(x, y, c->ctx);
}

}  // namespace

CGameView::CGameView()
{
}

CGameView::~CGameView()
{
    // The records point at the animations below, which go before the core's destructor runs.
    ClearLists();
}

// Milliseconds that wrap to 0 after about 49.7 days, so times are to be compared by unsigned
// difference.
DWORD CGameView::Now()
{
    return GetTickCount();
}

int CGameView::AnimFrames(const void* anim)
{
    return anim ? static_cast<const CGifAnim*>(anim)->m_nFrames : 0;
}

int CGameView::AnimDelay(const void* anim)
{
    return anim ? static_cast<const CGifAnim*>(anim)->m_nDelay : 0;
}

void CGameView::AnimSize(const void* anim, int* w, int* h)
{
    const CGifAnim* a = static_cast<const CGifAnim*>(anim);
    *w = a ? a->m_nWidth : 0;
    *h = a ? a->m_nHeight : 0;
}

void CGameView::DrawAnim(void* anim, int frame, int x, int y, int mode, int alpha, const RECT* src)
{
    if (anim)
        static_cast<CGifAnim*>(anim)->Draw(frame, &m_back, x, y, mode, alpha, src);
}

void* CGameView::WeaponAnim(int weapon)
{
    // A weapon whose animation has no frames counts as absent, just like an index out of range.
    if (weapon < 0 || weapon > 2 || m_weapons[weapon].m_nFrames <= 0)
        return NULL;
    return &m_weapons[weapon];
}

void* CGameView::PetAnim(int pet, int expression)
{
    // Pets count from 1 and expressions from 0: pet 3 with expression 5 is m_petAnims[2][5].
    if (pet < 1 || pet > 3 || expression < 0 || expression > 5)
        return NULL;
    return &m_petAnims[pet - 1][expression];
}

BOOL CGameView::WalkLine(int x1, int y1, int x2, int y2, void (*point)(int, int, void*), void* ctx)
{
    // The record can live on the stack because LineDDA makes all its calls before it returns.
    // LineDDA leaves out the end point: from (0, 0) to (3, 0) the callback sees x = 0, 1 and 2.
    LineCtx c = {point, ctx};
    return LineDDA(x1, y1, x2, y2, LinePoint, reinterpret_cast<LPARAM>(&c));
}

void CGameView::AddScoreText(int slot, const char* text)
{
    if (slot < 0 || slot > 3 || !text)
        return;
    // The text in red on black, keyed on its black top-left pixel.
    HFONT font = CreateFontA(-40, 0, 0, 0, 900, FALSE, FALSE, FALSE, 134, 3, 2, 1, 2, "宋体");
    HDC screen = GetDC(NULL);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ oldFont = SelectObject(dc, font ? (HGDIOBJ)font : GetStockObject(SYSTEM_FONT));
    SIZE size = {0, 0};
    const int len = (int)strlen(text);
    GetTextExtentPoint32A(dc, text, len, &size);
    CSurface16& s = m_textSurf[slot];
    // An empty text has no width, so no surface is created and the slot is not added.
    BOOL ok = size.cx > 0 && size.cy > 0 && s.Create(size.cx, size.cy);
    if (ok) {
        BITMAPINFO bi;
        memset(&bi, 0, sizeof bi);
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = size.cx;
        // The negative height stores the top row first, so y means the same row in the bitmap and
        // in the surface.
        bi.bmiHeader.biHeight = -size.cy;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* bits = NULL;
        HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
        ok = bmp != NULL;
        if (ok) {
            HGDIOBJ oldBmp = SelectObject(dc, bmp);
            RECT r = {0, 0, size.cx, size.cy};
            FillRect(dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH));
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, RGB(255, 50, 50));
            TextOutA(dc, 0, 0, text, len);
            // The loop below reads the bitmap's memory directly, so pending GDI drawing must be
            // finished first.
            GdiFlush();
            const DWORD* px = static_cast<const DWORD*>(bits);
            for (int y = 0; y < size.cy; y++)
                for (int x = 0; x < size.cx; x++) {
                    // Rows of 32-bit pixels have no padding, so row y starts at y * size.cx. A
                    // pixel is 0x00RRGGBB while RGB puts red lowest, hence the shifts: 0x00FF3232
                    // becomes RGB(255, 50, 50).
                    DWORD p = px[y * size.cx + x];
                    s.GetRow(y)[x] = CSurface16::ColorTo565(
                        RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
                }
            SelectObject(dc, oldBmp);
            DeleteObject(bmp);
            s.SetColorKeyFirstPixel();
        }
    }
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    ReleaseDC(NULL, screen);
    if (font)
        DeleteObject(font);
    if (ok)
        AddScoreTextSurface(slot);
}
