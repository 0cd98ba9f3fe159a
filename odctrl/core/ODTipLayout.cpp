// The tooltip's geometry and backgrounds (see ODTipLayout.h).
#include "ODTipLayout.h"

#include <string.h>

const int g_odTipBalloonSizes[ODTIP_SIZES] = {16, 16, 12, 12, 4, 4, 12, 16, 16, 1, 1};
const int g_odTipPlainSizes[ODTIP_SIZES] = {0, 0, 3, 1, 0, 0, 0, 0, 0, 1, 1};

SIZE ODTipWindowSize(SIZE text, SIZE icon, const int sizes[ODTIP_SIZES], DWORD styles)
{
    SIZE content = text;
    if (icon.cx > 0 || icon.cy > 0) {
        content.cx = text.cx + icon.cx + (text.cx != 0 ? sizes[ODTIP_SIZE_MARGINX] : 0);
        content.cy = text.cy > icon.cy ? text.cy : icon.cy;
    }
    SIZE w;
    w.cx = content.cx + 2 * sizes[ODTIP_SIZE_MARGINX];
    w.cy = content.cy + 2 * sizes[ODTIP_SIZE_MARGINY] + sizes[ODTIP_SIZE_ANCHORHEIGHT];
    if (styles & ODTIP_STYLE_SHADOW) {
        w.cx += sizes[ODTIP_SIZE_SHADOWX];
        w.cy += sizes[ODTIP_SIZE_SHADOWY];
    }
    return w;
}

static void PlaceX(int dir, POINT pt, int width, int offset, int screenW, RECT* r)
{
    if (dir == 0 || dir == 2) {
        r->right = pt.x + offset < screenW ? pt.x + offset : screenW;
        r->left = r->right - width;
    } else {
        r->left = pt.x >= offset ? pt.x - offset : 0;
        r->right = r->left + width;
    }
}

static void PlaceY(int dir, POINT pt, int height, int screenH, RECT* r)
{
    if (dir == 0 || dir == 1) {
        r->bottom = pt.y < screenH ? pt.y : screenH;
        r->top = r->bottom - height;
    } else {
        r->top = pt.y > 0 ? pt.y : 0;
        r->bottom = r->top + height;
    }
}

int ODTipPlace(POINT pt, SIZE window, int direction, DWORD styles, const int sizes[ODTIP_SIZES], int screenW,
               int screenH, RECT* out)
{
    int dir = direction & 3;
    int offset = sizes[ODTIP_SIZE_ANCHOROFFSET];
    PlaceX(dir, pt, window.cx, offset, screenW, out);
    if (out->left < 0 || out->right > screenW) {
        static const int flipX[4] = {1, 0, 3, 2};
        dir = flipX[dir];
        PlaceX(dir, pt, window.cx, offset, screenW, out);
    }
    PlaceY(dir, pt, window.cy, screenH, out);
    if (out->top < 0 || out->bottom > screenH) {
        static const int flipY[4] = {2, 3, 0, 1};
        dir = flipY[dir];
        PlaceY(dir, pt, window.cy, screenH, out);
    }
    if ((styles & ODTIP_STYLE_SHADOW) && (dir == 0 || dir == 2)) {
        out->left += sizes[ODTIP_SIZE_SHADOWX];
        out->right += sizes[ODTIP_SIZE_SHADOWX];
        out->top += sizes[ODTIP_SIZE_SHADOWY];
        out->bottom += sizes[ODTIP_SIZE_SHADOWY];
    }
    return dir;
}

void ODTipShape(SIZE window, int direction, DWORD styles, const int sizes[ODTIP_SIZES], POINT pt, RECT* body,
                POINT anchor[3])
{
    body->left = 0;
    body->top = 0;
    body->right = window.cx;
    body->bottom = window.cy;
    if (styles & ODTIP_STYLE_SHADOW) {
        body->right -= sizes[ODTIP_SIZE_SHADOWX];
        body->bottom -= sizes[ODTIP_SIZE_SHADOWY];
    }
    int baseY;
    if (direction == 0 || direction == 1) {
        body->bottom -= sizes[ODTIP_SIZE_ANCHORHEIGHT];
        baseY = body->bottom;
    } else {
        body->top += sizes[ODTIP_SIZE_ANCHORHEIGHT];
        baseY = body->top;
    }
    anchor[0] = pt;
    int off = sizes[ODTIP_SIZE_ANCHOROFFSET], base = sizes[ODTIP_SIZE_ANCHORWIDTH];
    if (direction == 0 || direction == 2) {
        anchor[1].x = body->right - off;
        anchor[2].x = body->right - off - base;
    } else {
        anchor[1].x = body->left + off;
        anchor[2].x = body->left + off + base;
    }
    anchor[1].y = anchor[2].y = baseY;
}

static int Mix(int a, int b, int wa, int wb, int total)
{
    return (a * wa + b * wb) / total;
}

static int Cube(int t)
{
    return (t * t * t / 128) / 128;
}

BOOL ODRenderTipEffect(CODDib* dib, int w, int h, int effect, BYTE granularity, int tintPercent, COLORREF tint,
                       COLORREF begin, COLORREF middle, COLORREF end, ODTipRandFn rnd, void* ctx)
{
    dib->Reset();
    if (effect < 7 || effect > 15 || w < 2 || h < 2 || w > 32767 || h > 32767)
        return FALSE;
    if (dib->Create(w, h, 8) == NULL)
        return FALSE;
    for (int i = 0; i < 128; i++)
        dib->SetPaletteEntry((BYTE)i, (BYTE)Mix(GetRValue(end), GetRValue(middle), 128 - i, i, 128),
                             (BYTE)Mix(GetGValue(end), GetGValue(middle), 128 - i, i, 128),
                             (BYTE)Mix(GetBValue(end), GetBValue(middle), 128 - i, i, 128));
    for (int k = 1; k <= 128; k++)
        dib->SetPaletteEntry((BYTE)(127 + k), (BYTE)Mix(GetRValue(middle), GetRValue(begin), 128 - k, k, 128),
                             (BYTE)Mix(GetGValue(middle), GetGValue(begin), 128 - k, k, 128),
                             (BYTE)Mix(GetBValue(middle), GetBValue(begin), 128 - k, k, 128));
    dib->TintPalette(tint, tintPercent);

    const int g = granularity;
    const int noiseDiv = 32767 / (2 * g > 1 ? 2 * g : 1);
    BYTE* bits = dib->GetBits();
    const int stride = dib->GetStride();
    // Row j counts from the bottom row, which the block stores first.
    if (effect == 15) {
        dib->Fill(0);
        int m = w < h ? w : h;
        for (int n = 0; n < 200; n++) {
            int x0 = rnd(ctx) / (32767 / w);
            int y0 = rnd(ctx) / (32767 / h);
            int length = rnd(ctx) / (32767 / m);
            int value = rnd(ctx) / 819;
            for (int k = 0; k < length / 2; k++) {
                if (x0 - k >= 1 && y0 + k < h)
                    dib->SetPixel(x0 - k, y0 + k, (BYTE)value);
                if (x0 + k < w && y0 - k > 0)
                    dib->SetPixel(w - x0 + k, y0 - k, (BYTE)value);
            }
        }
        int s = (215 - 2 * g) / 2;
        for (int j = 0; j < h; j++) {
            BYTE* row = bits + (size_t)j * stride;
            for (int i = 0; i < w; i++)
                row[i] = (BYTE)(row[i] + s * (w - i) / w + (j * s) / h + rnd(ctx) / noiseDiv);
        }
        return TRUE;
    }
    for (int j = 0; j < h; j++) {
        BYTE* row = bits + (size_t)j * stride;
        for (int i = 0; i < w; i++) {
            int v = 0;
            switch (effect) {
            case 7:
                v = 128;
                break;
            case 8: {
                int s = (255 - 2 * g) / 2;
                v = s * (w - i) / w + (j * s) / h + g;
                break;
            }
            case 9:
                v = (j * (255 - 2 * g)) / h + g;
                break;
            case 10:
                v = ((255 - 2 * g) * (w - i)) / w + g;
                break;
            case 11:
                v = (Cube((j * 255) / h - 127) * (128 - g)) / 128 + 128;
                break;
            case 12:
                v = (Cube((255 * (w - i)) / w - 127) * (128 - g)) / 128 + 128;
                break;
            case 13: {
                int t1 = (j * 255) / h - 127, t2 = (255 * (w - i)) / w - 127;
                v = ((Cube(t1) + Cube(t2)) * (128 - g)) / 128 + 128;
                if (v < g)
                    v = g;
                if (v > 255 - g)
                    v = 255 - g;
                break;
            }
            case 14:
                v = (Cube((j * 255) / h - 127) * (64 - g) * 2) / 128 + 128;
                break;
            }
            v += rnd(ctx) / noiseDiv - g;
            row[i] = (BYTE)v;
        }
        if (effect == 14) {
            int e = w / 6 < 16 ? w / 6 : 16;
            if (e < 1)
                e = 1;
            int hh = h / 2, hw = w / 2;
            int quarter = h * h / 4;
            int limit = (quarter ? e * (j - hh) * (j - hh) / quarter : 0) - e + hw;
            for (int i = 0; i < w; i++) {
                int d = i - hw;
                if (d > limit)
                    row[i] = (BYTE)((128 * (w - i)) / e + g);
                if (limit + d < 0)
                    row[i] = (BYTE)((255 - g) - (128 * i) / e);
                row[i] = (BYTE)(row[i] + rnd(ctx) / noiseDiv - g);
            }
        }
    }
    return TRUE;
}

void ODTipGradientBands(const RECT& rect, COLORREF from, COLORREF to, BOOL horizontal,
                        std::vector<ODGradientBand>* bands)
{
    bands->clear();
    int start = horizontal ? rect.left : rect.top;
    int length = horizontal ? rect.right - rect.left : rect.bottom - rect.top;
    if (length <= 0)
        return;
    for (int k = 0; k < 64; k++) {
        int a = start + ((length * k) >> 6);
        int b = start + ((length * (k + 1)) >> 6);
        if (b <= a)
            continue;
        ODGradientBand band;
        band.rect = rect;
        if (horizontal) {
            band.rect.left = a;
            band.rect.right = b;
        } else {
            band.rect.top = a;
            band.rect.bottom = b;
        }
        band.color = RGB(Mix(GetRValue(from), GetRValue(to), 64 - k, k, 64),
                         Mix(GetGValue(from), GetGValue(to), 64 - k, k, 64),
                         Mix(GetBValue(from), GetBValue(to), 64 - k, k, 64));
        bands->push_back(band);
    }
}
