// The table window's picture: a frame composed every 30 ms in layer order over the static
// background, the background rebuilt on request, the portraits taken from their controls
// and texts rendered into pictures.
#include "GameDlg.h"

#include <string.h>

#include "GameApp.h"

// Pictures flow one way here: RefreshPortraits turns the hidden portrait controls into keyed
// pictures, RebuildBackground lays them with frames, title and score texts onto `background`, and
// ComposeFrame copies that into the back buffer and draws the moving parts on top. A changed
// portrait, team or score therefore shows only after redrawCount has been raised, because
// ComposeFrame rebuilds only while it is above 0. RenderText and SmallPortrait use no table state
// and hand their result to the caller's surface.
#define PORTRAIT_KEY RGB(255, 0, 255)

namespace {

// The board area's centre, from its origin: 16 radii wide, 13 row heights + 2 radii high.
POINT BoardCentre(const POINT& origin, const CGameBoard& b)
{
    // With a radius of 16 and a row height of 28 the centre lies 128 right of the origin and (364
    // + 32) / 2 = 198 below it.
    POINT c = {origin.x + 8 * b.m_nRadius, origin.y + (13 * b.m_nRowHeight + 2 * b.m_nRadius) / 2};
    return c;
}

// A full-width band of the picture. Only the bottom is clamped: rows 10 to 50 of a picture 40 high
// become 10 to 40.
RECT Rows(const CSurface16& s, int top, int bottom)
{
    RECT r = {0, top, s.GetWidth(), bottom < s.GetHeight() ? bottom : s.GetHeight()};
    return r;
}

RECT Width(const CSurface16& s, int width)
{
    RECT r = {0, 0, width < s.GetWidth() ? width : s.GetWidth(), s.GetHeight()};
    return r;
}

// A copy of `src` (part `from`) scaled to w x h, keyed by magenta.
BOOL ScaledCopy(HDC screen, HBITMAP src, const RECT& from, int w, int h, CSurface16* out)
{
    // Callers get the size by integer division, so a tiny control can come out as 0: 1 * 5 / 6 is
    // 0.
    if (w <= 0 || h <= 0)
        return FALSE;
    HDC sdc = ::CreateCompatibleDC(screen);
    HDC ddc = ::CreateCompatibleDC(screen);
    HBITMAP dst = ::CreateCompatibleBitmap(screen, w, h);
    BOOL ok = FALSE;
    // The handles are tested together but released one by one below, so a partial failure still
    // frees what was made.
    if (sdc && ddc && dst) {
        HGDIOBJ oldS = ::SelectObject(sdc, src);
        HGDIOBJ oldD = ::SelectObject(ddc, dst);
        // Whole pixels only, so that the key colour stays exact.
        ::SetStretchBltMode(ddc, COLORONCOLOR);
        ::StretchBlt(ddc, 0, 0, w, h, sdc, from.left, from.top, from.right - from.left, from.bottom - from.top,
                     SRCCOPY);
        ::SelectObject(sdc, oldS);
        ::SelectObject(ddc, oldD);
        // A bitmap can be selected into only one DC at a time, so dst is out of ddc before it is
        // handed on.
        ok = out->FromHBITMAP(dst);
        if (ok)
            out->SetColorKey(PORTRAIT_KEY);
    }
    if (dst)
        ::DeleteObject(dst);
    if (sdc)
        ::DeleteDC(sdc);
    if (ddc)
        ::DeleteDC(ddc);
    return ok;
}

} // namespace

// The small portrait: the part from (49, 20), the capture's width wide and 158 high, scaled
// to two thirds of that width by 105. The part reaches past the capture, so the capture is
// first laid on a magenta canvas that covers it: what lies outside shows as the key.
BOOL CGameDlg::SmallPortrait(HDC screen, HBITMAP captured, SIZE size, CSurface16* out)
{
    if (!screen || !captured || size.cx <= 0 || size.cy <= 0 || !out)
        return FALSE;
    // A 120 x 160 capture gives the part (49, 20) to (169, 178) and a canvas of 169 x 178. The
    // part's last 49 columns and 18 rows are then pure key, and the result is 80 x 105.
    const RECT from = {49, 20, 49 + size.cx, 20 + 158};
    const int cw = from.right > size.cx ? from.right : size.cx;
    const int ch = from.bottom > size.cy ? from.bottom : size.cy;
    HDC sdc = ::CreateCompatibleDC(screen);
    HDC cdc = ::CreateCompatibleDC(screen);
    HBITMAP canvas = ::CreateCompatibleBitmap(screen, cw, ch);
    BOOL ok = FALSE;
    if (sdc && cdc && canvas) {
        HGDIOBJ oldS = ::SelectObject(sdc, captured);
        HGDIOBJ oldC = ::SelectObject(cdc, canvas);
        HBRUSH magenta = ::CreateSolidBrush(PORTRAIT_KEY);
        RECT all = {0, 0, cw, ch};
        ::FillRect(cdc, &all, magenta);
        ::DeleteObject(magenta);
        ::BitBlt(cdc, 0, 0, size.cx, size.cy, sdc, 0, 0, SRCCOPY);
        ::SelectObject(sdc, oldS);
        ::SelectObject(cdc, oldC);
        ok = ScaledCopy(screen, canvas, from, size.cx * 2 / 3, 105, out);
    }
    if (canvas)
        ::DeleteObject(canvas);
    if (sdc)
        ::DeleteDC(sdc);
    if (cdc)
        ::DeleteDC(cdc);
    return ok;
}

void CGameDlg::ComposeFrame()
{
    CSurface16& back = view.m_back;
    if (!back.GetWidth())
        return;
    // One rebuild a frame at most: three requests before a frame mean a rebuild in each of the
    // next three. It must come before the copy below, or the frame would show the old table.
    if (redrawCount > 0) {
        RebuildBackground();
        redrawCount--;
    }
    back.Blt(&background, NULL, 0, 0);

    // The order of the calls from here on is the stacking order: lists 0 and 1 lie under the
    // boards, list 2 over them, lists 3 and 4 over the result and help pictures.
    view.UpdateList(0);
    view.UpdateList(1);
    const BOOL playing = theApp.players[0].status == 3;
    // The swinging shooter of effect 6 shows no aim.
    if (!theApp.spectator && aimGuideOn && playing && ViewEffectKind() != 6)
        view.DrawAimGuide(0);
    // An empty name marks a view without a player, here as in the background and the portraits.
    for (int v = 0; v < 4; v++)
        if (theApp.players[v].name[0])
            view.DrawBoard(v);
    view.UpdateList(2);
    view.DrawShooters();

    if (resultShown)
        DrawOrderPictures();
    if (theApp.players[0].status == 1 && !resultShown)
        back.BltKeyed(&helpPic, NULL, 270, 95);
    view.UpdateList(3);
    view.UpdateList(4);

    if (!theApp.spectator) {
        // The count starts at 10 but the strip ends at 5, so nothing shows for the first seconds.
        // DrawCountDigit itself drops a start count above 5 or a negative shot timer.
        if (shotTimer < 6 && playing && roundRunning)
            DrawCountDigit(shotTimer);
        if (startCountdown > 0)
            DrawCountDigit(startCountdown);
    }
    DrawHeldItems();
    DrawButtons(&back);
}

// Digits 0 to 5 only: the strip holds no other.
void CGameDlg::DrawCountDigit(int digit)
{
    // A strip 240 wide gives digits 40 wide, and digit 3 is cut from x 120 to 160. Without a
    // picture w is 0 and nothing is drawn.
    const int w = countDownPic.GetWidth() / 6;
    if (digit < 0 || digit > 5 || w <= 0)
        return;
    RECT src = {digit * w, 0, digit * w + w, countDownPic.GetHeight()};
    POINT c = BoardCentre(boardOrigins[0], boards[0]);
    view.m_back.BltKeyedAddScaled(&countDownPic, &src, c.x - w / 2, c.y - countDownPic.GetHeight() / 2, 100);
}

void CGameDlg::DrawOrderPictures()
{
    for (DWORD s = 0; s < 4; s++) {
        // resultOrder goes by seat, but players, boards and origins go by view. The value is
        // unsigned, so the one test below also catches a -1.
        const DWORD v = theApp.SeatToView(s);
        if (v > 3)
            continue;
        const PlayerRecord& p = theApp.players[v];
        if (p.status != 4 && !(p.status == 5 && resultOrder[s] != -1))
            continue;
        const int o = resultOrder[s];
        // Both values become indexes: third place for team 2 takes entry [2][2] with its mask in
        // [2][3]. A team of 3 would pick the mask as the picture.
        if (o < 1 || o > 4 || p.team > 2)
            continue;
        CSurface16* entry = v == 0 ? bigOrderPics[o - 1] : smallOrderPics[o - 1];
        const CSurface16& pic = entry[p.team];
        POINT c = BoardCentre(boardOrigins[v], boards[v]);
        view.m_back.BltAlphaMask(&entry[3], &pic, NULL, c.x - pic.GetWidth() / 2, c.y - pic.GetHeight() / 2);
    }
}

void CGameDlg::RebuildBackground()
{
    if (!background.GetWidth())
        return;
    // Code that draws through `target` must reach the static table during the rebuild. The early
    // return stands before this switch, so `target` is never left on the background.
    target = &background;
    view.DrawBackground(&background);
    background.BltKeyed(&titlePic, NULL, titleRect.left, titleRect.top);
    for (int v = 0; v < 4; v++) {
        const PlayerRecord& p = theApp.players[v];
        if (!p.name[0])
            continue;
        const POINT P = indexPoints[v];
        const POINT O = boardOrigins[v];
        const int R = boards[v].m_nRadius, H = boards[v].m_nRowHeight;
        if (p.team == 1 || p.team == 2) {
            // View 0 takes the Mid frame, views 1 and 2 the Left one, view 3 the Right one.
            const int f = v == 0 ? 0 : v == 3 ? 2 : 1;
            background.BltAlphaMask(&framePics[f][2], &framePics[f][p.team - 1], NULL, userFramePoints[v].x,
                                    userFramePoints[v].y);
        }
        // Outside mode 0 the index picture follows the player's seat; in mode 0 it follows the
        // view.
        const DWORD entry = theApp.mode != 0 ? theApp.ViewToSeat(v) : (DWORD)v;
        if (entry < 4 && p.team <= 2)
            background.BltKeyed(&indexPics[entry][p.team], NULL, P.x, P.y);
        const CSurface16& big = portraitPics[v];
        // Centred on the board, then 20 pixels up. With radius 16, row height 28 and a 100 x 120
        // picture the offset is (78, 118).
        const int bx = O.x + (16 * R - big.GetWidth()) / 2;
        const int by = O.y + (13 * H + 2 * R - big.GetHeight()) / 2 - 20;
        // Status 2 shows the portrait in full and status 1 faintly; any other status leaves the
        // board area clear of it.
        if (p.status == 2)
            background.BltKeyed(&big, NULL, bx, by);
        else if (p.status == 1)
            background.BltKeyedAlpha(&big, NULL, bx, by, 40);
        if (v == 0) {
            if (platformIsNew) {
                RECT top = Rows(big, 0, 50);
                background.BltKeyed(&big, &top, P.x + 40, P.y - 10);
            } else {
                // These fixed coordinates fit the unscaled capture, which RefreshPortraits keeps
                // for view 0 when platformIsNew is off.
                RECT part = {45, 40, 105, 80};
                background.BltKeyed(&big, &part, P.x + 40, P.y);
            }
            RECT clip = Width(scoreText[v], 135);
            background.BltKeyed(&scoreText[v], &clip, P.x + 100, P.y);
        } else {
            const CSurface16& small = smallPortraitPics[v];
            RECT band = Rows(small, 10, 50);
            background.BltKeyed(&small, &band, P.x + 40, P.y);
            // The score text starts right of the small portrait, or at a fixed 80 pixels when the
            // top of the large one is drawn over it.
            int sx = P.x + 40 + small.GetWidth();
            if (platformIsNew) {
                RECT top = Rows(big, 0, 50);
                background.BltKeyed(&big, &top, P.x + 40, P.y - 10);
                sx = P.x + 80;
            }
            RECT clip = Width(scoreText[v], 50);
            background.BltKeyed(&scoreText[v], &clip, sx, P.y);
        }
    }
    target = &view.m_back;
}

void CGameDlg::RefreshPortraits()
{
    HDC screen = ::GetDC(NULL);
    if (!screen)
        return;
    for (int v = 0; v < 4; v++) {
        // A skipped view keeps the pictures it had. Nothing here raises redrawCount, so new
        // pictures wait for the next requested rebuild.
        if (!theApp.players[v].name[0] || !portraitFrames[v].GetSafeHwnd())
            continue;
        SIZE sz;
        portraitFrames[v].GetSize(&sz);
        if (sz.cx <= 0 || sz.cy <= 0)
            continue;
        HDC mem = ::CreateCompatibleDC(screen);
        HBITMAP bmp = ::CreateCompatibleBitmap(screen, sz.cx, sz.cy);
        if (mem && bmp) {
            HGDIOBJ old = ::SelectObject(mem, bmp);
            // Whatever the control leaves unpainted stays magenta and so becomes transparent.
            HBRUSH magenta = ::CreateSolidBrush(PORTRAIT_KEY);
            RECT all = {0, 0, sz.cx, sz.cy};
            ::FillRect(mem, &all, magenta);
            ::DeleteObject(magenta);
            portraitFrames[v].DrawTo(CDC::FromHandle(mem), 0, 0, sz.cx, sz.cy);
            ::SelectObject(mem, old);
            // A 120 x 180 control becomes 100 x 150 here; view 0 with platformIsNew off keeps its
            // full size.
            if (platformIsNew || v > 0)
                ScaledCopy(screen, bmp, all, sz.cx * 5 / 6, sz.cy * 5 / 6, &portraitPics[v]);
            else if (portraitPics[v].FromHBITMAP(bmp))
                portraitPics[v].SetColorKey(PORTRAIT_KEY);
            if (v > 0)
                SmallPortrait(screen, bmp, sz, &smallPortraitPics[v]);
        }
        if (bmp)
            ::DeleteObject(bmp);
        if (mem)
            ::DeleteDC(mem);
    }
    ::ReleaseDC(NULL, screen);
}

// Two passes split the text the same way, the first to size the bitmap and the second to draw, so
// a change to the splitting must be made in both. No colour key is set; that is left to the
// caller.
BOOL CGameDlg::RenderText(LPCSTR text, CSurface16* surface, CFont* font, COLORREF textColour,
                          COLORREF backColour, int lineGap)
{
    if (!text || !surface)
        return FALSE;
    HDC screen = ::GetDC(NULL);
    HDC mem = screen ? ::CreateCompatibleDC(screen) : NULL;
    if (!mem) {
        if (screen)
            ::ReleaseDC(NULL, screen);
        return FALSE;
    }
    // Without a font the text is measured and drawn in the DC's default one.
    HGDIOBJ oldFont = font && font->GetSafeHandle() ? ::SelectObject(mem, font->GetSafeHandle()) : NULL;
    TEXTMETRICA tm;
    ::GetTextMetricsA(mem, &tm);
    const int step = tm.tmHeight + lineGap;
    // Measure: the widest line and the number of lines.
    int width = 0, lines = 0;
    for (const char* p = text;; lines++) {
        const char* end = strchr(p, '\n');
        int n = end ? int(end - p) : (int)strlen(p);
        SIZE sz = {0, 0};
        if (n > 0)
            ::GetTextExtentPoint32A(mem, p, n, &sz);
        if (sz.cx > width)
            width = sz.cx;
        // The break skips the loop's own increment, so the last line is counted here. "a\n" counts
        // as two lines, the second one empty.
        if (!end) {
            lines++;
            break;
        }
        p = end + 1;
    }
    const int height = lines * step - lineGap;
    BOOL ok = FALSE;
    // Empty text has no width, so no bitmap is made, the surface stays untouched and the result is
    // FALSE.
    HBITMAP bmp = width > 0 && height > 0 ? ::CreateCompatibleBitmap(screen, width, height) : NULL;
    if (bmp) {
        HGDIOBJ oldBmp = ::SelectObject(mem, bmp);
        HBRUSH back = ::CreateSolidBrush(backColour);
        RECT all = {0, 0, width, height};
        ::FillRect(mem, &all, back);
        ::DeleteObject(back);
        ::SetBkMode(mem, TRANSPARENT);
        ::SetTextColor(mem, textColour);
        int y = 0;
        for (const char* p = text;; y += step) {
            const char* end = strchr(p, '\n');
            int n = end ? int(end - p) : (int)strlen(p);
            if (n > 0)
                ::TextOutA(mem, 0, y, p, n);
            if (!end)
                break;
            p = end + 1;
        }
        ::SelectObject(mem, oldBmp);
        ok = surface->FromHBITMAP(bmp);
        ::DeleteObject(bmp);
    }
    // The font belongs to the caller and must be out of the DC before the DC goes.
    if (oldFont)
        ::SelectObject(mem, oldFont);
    ::DeleteDC(mem);
    ::ReleaseDC(NULL, screen);
    return ok;
}
