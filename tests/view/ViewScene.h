// A whole table for pictures and the benchmark: generated pop, shooter, ceiling and effect
// pictures, four boards full of pops, flights in the air and every effect, and one frame
// composed in the table window's layer order. Portable; the animations come from the caller.
#pragma once

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "GameViewCore.h"

namespace viewscene
{

const WORD kKey = 0xF81F;   // magenta: the key of every generated picture

inline WORD Rgb(int r, int g, int b)
{
    r = r < 0 ? 0 : r > 255 ? 255 : r;
    g = g < 0 ? 0 : g > 255 ? 255 : g;
    b = b < 0 ? 0 : b > 255 ? 255 : b;
    return WORD((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

inline WORD Grey(int v) { return Rgb(v, v, v); }

// A shaded disc on the key colour and, when asked, its soft-edged mask. Every colour has its
// own mark (a bar, a ring, a dot...) so that it can be told apart without its hue.
inline void Disc(CSurface16& s, CSurface16* mask, int size, int r, int g, int b, int mark)
{
    s.Create(size, size);
    if (mask)
        mask->Create(size, size);
    const double rad = size / 2.0;
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++) {
            const double dx = x + 0.5 - rad, dy = y + 0.5 - rad, d = sqrt(dx * dx + dy * dy);
            WORD px = kKey, m = 0;
            if (d < rad) {
                const double light = 1.15 - 0.5 * hypot(dx + rad / 3, dy + rad / 3) / rad;
                int k = 0;
                const double u = dx / rad, v = dy / rad;
                switch (mark) {
                case 1: k = fabs(v) < 0.12 && fabs(u) < 0.45; break;
                case 2: k = fabs(u) < 0.12 && fabs(v) < 0.45; break;
                case 3: k = hypot(u, v) < 0.22; break;
                case 4: k = fabs(hypot(u, v) - 0.35) < 0.09; break;
                case 5: k = (fabs(u) < 0.1 || fabs(v) < 0.1) && fabs(u) < 0.45 && fabs(v) < 0.45; break;
                case 6: k = fabs(u - v) < 0.14 && fabs(u) < 0.4; break;
                case 7: k = fabs(u) < 0.3 && fabs(v) < 0.3 && !(fabs(u) < 0.15 && fabs(v) < 0.15); break;
                }
                px = k ? Grey(245) : Rgb(int(r * light), int(g * light), int(b * light));
                if (d > rad - 1.5 && !k)
                    px = Rgb(r / 3, g / 3, b / 3);
                const double a = d < rad - 1.5 ? 1.0 : (rad - d) / 1.5;
                m = Grey(int(a * 255));
            }
            s.GetRow(y)[x] = px;
            if (mask)
                mask->GetRow(y)[x] = m;
        }
    s.SetColorKey(RGB(255, 0, 255));
}

// A ring, a star burst or a blob on the key colour, for the effects.
inline void Effect(CSurface16& s, int w, int h, int shape, int r, int g, int b)
{
    s.Create(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const double u = (x + 0.5) / w * 2 - 1, v = (y + 0.5) / h * 2 - 1, d = hypot(u, v);
            double a = 0;
            if (shape == 0)
                a = 1 - fabs(d - 0.8) * 8;                      // ring
            else if (shape == 1)
                a = (1 - d) * (0.5 + 0.5 * cos(atan2(v, u) * 8));   // burst
            else
                a = 1 - d;                                      // blob
            s.GetRow(y)[x] = a > 0.05 ? Rgb(int(r * a), int(g * a), int(b * a)) : kKey;
        }
    s.SetColorKey(RGB(255, 0, 255));
}

struct Layout
{
    POINT frames[4];    // board frame points (the skin's User points)
    int radius[4];
};

inline Layout TableLayout()
{
    Layout l = {{{40, 150}, {360, 150}, {505, 150}, {650, 150}}, {16, 8, 8, 8}};
    return l;
}

// The board pictures, the background with four framed boards, pops, dots and the shooter.
inline void MakePictures(CGameViewCore& v, const Layout& l)
{
    static const int kRgb[10][3] = {{0, 0, 0},       {230, 60, 50},  {60, 170, 70},
                                    {50, 110, 230},  {240, 200, 40}, {150, 70, 200},
                                    {40, 200, 210},  {245, 140, 40}, {140, 140, 140},
                                    {90, 90, 110}};
    CSurface16 scratch;
    Disc(scratch, &v.m_pops[0], 32, 0, 0, 0, 0);
    Disc(scratch, &v.m_smallPops[0], 16, 0, 0, 0, 0);
    for (int c = 1; c < 10; c++) {
        Disc(v.m_pops[c], NULL, 32, kRgb[c][0], kRgb[c][1], kRgb[c][2], c <= 7 ? c : 0);
        if (c < 9)
            Disc(v.m_smallPops[c], NULL, 16, kRgb[c][0], kRgb[c][1], kRgb[c][2], 0);
        if (c <= 8)
            Disc(v.m_track[c - 1], NULL, 6, kRgb[c][0], kRgb[c][1], kRgb[c][2], 0);
    }
    v.m_trackOffset[0] = v.m_trackOffset[1] = 3;

    v.m_bkbmp.Create(800, 600);
    for (int y = 0; y < 600; y++)
        for (int x = 0; x < 800; x++)
            v.m_bkbmp.GetRow(y)[x] = Rgb(20 + y / 12, 40 + y / 10, 70 + x / 20);
    for (int i = 0; i < 4; i++) {
        const int R = l.radius[i], h = int(sqrt(3.0) * R) + 1;
        const int w = 16 * R, ht = 13 * h + 2 * R;
        v.m_bkbmp.FillRect(l.frames[i].x - 4, l.frames[i].y - 4, w + 8, ht + 8, Rgb(120, 110, 80));
        v.m_bkbmp.FillRect(l.frames[i].x, l.frames[i].y, w, ht, Rgb(12, 18, 34));
    }
    // Ceiling strips: a riveted plate, opaque.
    CSurface16* strips[2][2] = {{&v.m_bkBoard, &v.m_bkBoardAlpha},
                                {&v.m_bkSmallBoard, &v.m_bkSmallBoardAlpha}};
    for (int k = 0; k < 2; k++) {
        const int w = k ? 128 : 256, ht = k ? 14 * 13 : 28 * 13;
        strips[k][0]->Create(w, ht);
        strips[k][1]->Create(w, ht);
        strips[k][1]->FillRect(0, 0, w, ht, 0xFFFF);
        for (int y = 0; y < ht; y++)
            for (int x = 0; x < w; x++)
                strips[k][0]->GetRow(y)[x] =
                    (x % 16 == 8 && y % 12 == 6) ? Grey(200) : Rgb(90 + (y % 12) * 4, 80, 70);
    }
    // The shooter: an arrow pointing up in a square, its base and right part.
    const int s = 48;
    v.m_shooterPic.Create(s, s);
    v.m_shooterAlpha.Create(s, s);
    for (int y = 0; y < s; y++)
        for (int x = 0; x < s; x++) {
            const int cx = x - s / 2;
            const bool shaft = abs(cx) <= 3 && y > 12 && y < s - 4;
            const bool head = y >= 2 && y <= 14 && abs(cx) <= (y - 2) / 2 + 1;
            const bool on = shaft || head;
            v.m_shooterPic.GetRow(y)[x] = on ? Rgb(250, 230, 120 - y) : 0;
            v.m_shooterAlpha.GetRow(y)[x] = on ? 0xFFFF : 0;
        }
    const int side = int(sin(0.7853981633974483) * s + cos(0.7853981633974483) * s) + 1;
    v.m_rotated.Create(side, side);
    v.m_rotatedAlpha.Create(side, side);
    v.m_blank.Create(side, side);
    v.m_blank.FillRect(0, 0, side, side, 0);
    Disc(v.m_shooterBase, &v.m_shooterBaseAlpha, 40, 110, 100, 90, 0);
    Disc(v.m_shooterRight, &v.m_shooterRightAlpha, 28, 160, 120, 60, 4);
    v.m_back.Create(800, 600);
}

// Boards with their radius and origin, `rows` rows below the ceiling full of pops.
inline void MakeBoards(CGameBoard* boards, const Layout& l, int rows, unsigned seed)
{
    BYTE pairs[CGameBoard::kMapSize * 2] = {};
    for (int i = 0; i < 4; i++) {
        CGameBoard& b = boards[i];
        b.SetRadius(l.radius[i]);
        b.m_nOriginX = l.frames[i].x + l.radius[i];
        b.m_nOriginY = l.frames[i].y + l.radius[i];
        const int ceiling = i == 0 ? 1 : 2;
        for (int c = 0; c < CGameBoard::kMapSize; c++) {
            seed = seed * 1103515245u + 12345u;
            const int row = c / CGameBoard::kCols;
            pairs[c * 2] = row >= ceiling && row < ceiling + rows ? BYTE(1 + (seed >> 16) % 7) : 0;
        }
        b.SetLayout(pairs, ceiling, 3, 5);
    }
}

// Ten pop flights in the air: local shots and shots on the small boards.
inline void StartFlights(CGameViewCore& v, CGameBoard* boards)
{
    static const int kAngles[] = {35, 60, 80, 100, 125, 150, 45, 135, 70, 110};
    for (int i = 0; i < 10; i++) {
        const int slot = i < 6 ? 0 : 1 + (i - 6) % 3;
        CGameBoard& b = boards[slot];
        BoardCell* cell = NULL;
        POINT pts[CGameBoard::kMaxShotPoints];
        int n = 0;
        if (b.ResolveShot(kAngles[i], &cell, pts, &n))
            v.AddFlyAnimation(1 + i % 7, pts, n, cell->row, cell->col, slot, 1, slot ? 15 : 30,
                              kAngles[i]);
    }
}

// Every effect over the table. anims: explosion, small explosion, cut effect, shield,
// revenge, weapon explosion, weapon (item flight), pet expression; fading: an opaque picture.
inline void StartEffects(CGameViewCore& v, CGameBoard* boards, void* const anims[8],
                         CSurface16* fading)
{
    Sprite* templates[] = {&v.m_popExplode, &v.m_smallExplode, &v.m_popCutEft, &v.m_shield,
                           &v.m_revenge, &v.m_weaponExplode};
    const int modes[] = {3, 3, 0, 5, 3, 4};
    for (int i = 0; i < 6; i++) {
        Sprite& t = *templates[i];
        memset(&t, 0, sizeof t);
        t.autoDelete = t.active = t.running = 1;
        t.type = ViewFx::kTypeAnim;
        t.picture = anims[i];
        t.interval = 100;
        t.loop = 1;     // one-frame pictures: they fade out instead of ending at once
        t.drawMode = DWORD(modes[i]);
        t.fade = ViewFx::MakeFade(ViewFx::kFadeOut, 0, 255);
        t.alpha = ViewFx::MakeAlpha(230, 4);
    }
    memset(&v.m_itemFlightSprite, 0, sizeof v.m_itemFlightSprite);
    v.m_itemFlightSprite.interval = 60;
    v.m_itemFlightSprite.drawMode = 0;
    v.m_itemFlightSprite.fade = ViewFx::MakeFade(ViewFx::kFadePulse, 120, 255);
    v.m_itemFlightSprite.alpha = ViewFx::MakeAlpha(120, 10);
    v.m_itemFlightSprite.loop = 1;
    const POINT path[] = {{168, 560}, {300, 420}, {424, 250}};
    g_itemPaths[0].count = 3;
    memcpy(g_itemPaths[0].points, path, sizeof path);
    v.AddItemFlight(0, 0, 1, 53);
    for (int i = 0; i < 5; i++) {
        POINT c;
        boards[0].GetCellPos(2, 1 + i, &c);
        v.AddExplosion(0, c.x, c.y);
        boards[2].GetCellPos(3, i, &c);
        v.AddExplosion(1, c.x, c.y);
    }
    POINT c;
    boards[0].GetCellPos(3, 6, &c);
    v.AddCutEffect(0, c.x, c.y);
    v.AddShield(3);
    v.AddRevenge(1);
    boards[0].GetCellPos(7, 3, &c);
    v.AddFadingPicture(0, fading, c.x, c.y);
    for (int i = 0; i < 4; i++) {
        v.m_petPos[i] = POINT{i == 0 ? 340 : 424 + (i - 1) * 145, i == 0 ? 590 : 420};
        v.m_lists[3].Add(&v.m_petSprites[i]);
        v.SetExpression(i, i % 6);
    }
    (void)anims[7];
}

// One frame in the table window's order, without the static panel and the buttons.
inline void ComposeFrame(CGameViewCore& v)
{
    v.DrawBackground(&v.m_back);
    v.UpdateList(0);
    v.UpdateList(1);
    v.DrawAimGuide(0);
    for (int slot = 0; slot < 4; slot++)
        v.DrawBoard(slot);
    v.UpdateList(2);
    v.DrawShooters();
    v.UpdateList(3);
    v.UpdateList(4);
}

// A surface as the bytes of a 24-bit bottom-up .bmp file.
inline std::vector<unsigned char> BmpBytes(const CSurface16& s)
{
    const int w = s.GetWidth(), h = s.GetHeight(), stride = (w * 3 + 3) & ~3;
    const unsigned size = 54 + unsigned(stride) * unsigned(h);
    std::vector<unsigned char> out(size, 0);
    auto put = [&](int at, unsigned v, int n) {
        for (int i = 0; i < n; i++)
            out[size_t(at + i)] = (unsigned char)(v >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    put(2, size, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, unsigned(w), 4);
    put(22, unsigned(h), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, unsigned(stride) * unsigned(h), 4);
    for (int y = 0; y < h; y++) {
        unsigned char* row = &out[54 + size_t(h - 1 - y) * size_t(stride)];
        for (int x = 0; x < w; x++) {
            const WORD p = s.GetRow(y)[x];
            row[x * 3 + 0] = (unsigned char)((p & 0x1F) * 255 / 31);
            row[x * 3 + 1] = (unsigned char)(((p >> 5) & 0x3F) * 255 / 63);
            row[x * 3 + 2] = (unsigned char)((p >> 11) * 255 / 31);
        }
    }
    return out;
}

inline bool SaveBmp(const CSurface16& s, const char* path)
{
    const std::vector<unsigned char> bytes = BmpBytes(s);
    FILE* f = fopen(path, "wb");
    if (!f)
        return false;
    const bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return fclose(f) == 0 && ok;
}

}  // namespace viewscene
