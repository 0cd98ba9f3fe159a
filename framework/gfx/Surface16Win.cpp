// CSurface16's meeting points with Windows: drawing into a device context (plain and keyed,
// by the device's colour depth), and conversion to and from bitmaps.
#include <windows.h>

#include <stdlib.h>
#include <string.h>

#include "BitmapUtil.h"
#include "GdiScope.h"
#include "Surface16.h"

using gdi::ScreenDC;
using gdi::SelectedDC;

namespace
{
// Device contexts are addressed with 16-bit coordinates in the worst case: the clipping
// of the drawing treats the device as a picture of this size.
const int kDeviceSize = 65535;

// The colour depth of what a DC draws into: for a memory DC, the selected bitmap's (the
// device caps of a memory DC describe the screen it was made for).
int DeviceBitsPerPixel(HDC dc)
{
    if (GetObjectType(dc) == OBJ_MEMDC) {
        BITMAP bm;
        HGDIOBJ selected = GetCurrentObject(dc, OBJ_BITMAP);
        if (selected != NULL && GetObject(selected, sizeof(bm), &bm) != 0)
            return bm.bmBitsPixel * bm.bmPlanes;
    }
    return GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES);
}

// The colour the key took in a rendering of the surface: the first pixel equal to the key,
// else the first nearest to it as a 32-bit number. A pixel's rendering depends only on its
// 565 value, so each value is read from the device once.
COLORREF RenderedKey(HDC rendered, const CSurface16& surface, COLORREF key)
{
    COLORREF* colours = (COLORREF*)malloc(65536 * sizeof(COLORREF));
    BYTE* seen = (BYTE*)calloc(65536 / 8, 1);
    COLORREF best = key;
    if (colours != NULL && seen != NULL) {
        long long bestDistance = -1;
        for (int y = 0; y < surface.GetHeight() && bestDistance != 0; y++) {
            const WORD* row = surface.GetRow(y);
            for (int x = 0; x < surface.GetWidth(); x++) {
                WORD v = row[x];
                if (seen[v >> 3] & (1 << (v & 7)))
                    continue;  // as near as where it was first seen, and not first
                seen[v >> 3] |= (BYTE)(1 << (v & 7));
                colours[v] = ::GetPixel(rendered, x, y);
                long long distance = llabs((long long)colours[v] - (long long)key);
                if (bestDistance < 0 || distance < bestDistance) {
                    best = colours[v];
                    bestDistance = distance;
                    if (distance == 0)
                        break;
                }
            }
        }
    }
    free(colours);
    free(seen);
    return best;
}
} // namespace

BOOL CSurface16::DrawToDC(HDC dc, const RECT* srcRect, int x, int y) const
{
    if (m_pixels == NULL)
        return TRUE;
    RECT r = srcRect != NULL ? *srcRect : RECT{0, 0, m_width, m_height};
    if (!ClipBlt(&r, m_width, m_height, &x, &y, kDeviceSize, kDeviceSize))
        return TRUE;
    const int rows = r.bottom - r.top;
    // Source y counts from the bottom even for top-down rows.
    int lines = SetDIBitsToDevice(dc, x, y, r.right - r.left, rows, r.left, m_height - r.bottom, 0,
                                  m_height, m_pixels, (const BITMAPINFO*)m_header, DIB_RGB_COLORS);
    // Systems report either the rows drawn or all the scan lines handed over.
    return lines == rows || lines == m_height;
}

BOOL CSurface16::DrawKeyedToDC(HDC dc, const RECT* srcRect, int x, int y) const
{
    WORD key565;
    if (m_pixels == NULL || !GetKey565(&key565))
        return DrawToDC(dc, srcRect, x, y);
    RECT r = srcRect != NULL ? *srcRect : RECT{0, 0, m_width, m_height};
    if (!ClipBlt(&r, m_width, m_height, &x, &y, kDeviceSize, kDeviceSize))
        return TRUE;
    const int cw = r.right - r.left, ch = r.bottom - r.top;

    if (DeviceBitsPerPixel(dc) == 16) {
        // Read the device under the target, lay the non-key pixels over it, write it back.
        void* bits = NULL;
        HBITMAP dib = CreateTopDownDIB(cw, ch, 16, &bits);
        if (dib == NULL)
            return FALSE;
        BOOL ok = FALSE;
        {
            SelectedDC work(dc, dib);
            if (work.dc() != NULL) {
                BitBlt(work.dc(), 0, 0, cw, ch, dc, x, y, SRCCOPY);
                GdiFlush();
                const int pitch = (cw * 2 + 3) & ~3;
                for (int k = 0; k < ch; k++) {
                    const WORD* s = GetRow(r.top + k) + r.left;
                    WORD* d = (WORD*)((BYTE*)bits + (size_t)k * pitch);
                    for (int i = 0; i < cw; i++)
                        if (s[i] != key565)
                            d[i] = s[i];
                }
                ok = BitBlt(dc, x, y, cw, ch, work.dc(), 0, 0, SRCCOPY);
            }
        }
        DeleteObject(dib);
        return ok;
    }

    // Other depths: a monochrome mask of the key as rendered on this device; the device is
    // ANDed with the mask and ORed with the picture, whose key pixels were made black.
    const COLORREF oldBk = SetBkColor(dc, RGB(255, 255, 255));
    const COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
    BOOL ok = FALSE;
    HBITMAP picture = CreateCompatibleBitmap(dc, m_width, m_height);
    HBITMAP mask = CreateBitmap(m_width, m_height, 1, 1, NULL);
    if (picture != NULL && mask != NULL) {
        SelectedDC pictureDC(dc, picture), maskDC(dc, mask);
        if (pictureDC.dc() != NULL && maskDC.dc() != NULL) {
            DrawToDC(pictureDC.dc(), NULL, 0, 0);
            GdiFlush();
            COLORREF rendered = m_keyMode == KEY_FIRST_PIXEL
                                    ? ::GetPixel(pictureDC.dc(), 0, 0)
                                    : RenderedKey(pictureDC.dc(), *this, m_keyColor);
            SetBkColor(pictureDC.dc(), rendered);
            BitBlt(maskDC.dc(), 0, 0, m_width, m_height, pictureDC.dc(), 0, 0, SRCCOPY);
            SetBkColor(pictureDC.dc(), RGB(0, 0, 0));
            SetTextColor(pictureDC.dc(), RGB(255, 255, 255));
            BitBlt(pictureDC.dc(), 0, 0, m_width, m_height, maskDC.dc(), 0, 0, SRCAND);
            ok = BitBlt(dc, x, y, cw, ch, maskDC.dc(), r.left, r.top, SRCAND) &&
                 BitBlt(dc, x, y, cw, ch, pictureDC.dc(), r.left, r.top, SRCPAINT);
        }
    }
    if (picture != NULL)
        DeleteObject(picture);
    if (mask != NULL)
        DeleteObject(mask);
    SetBkColor(dc, oldBk);
    SetTextColor(dc, oldText);
    return ok;
}

BOOL CSurface16::FromHBITMAP(HBITMAP bitmap)
{
    int width, height;
    if (!GetBitmapSize(bitmap, &width, &height) || !Create(width, height))
        return FALSE;
    ScreenDC screen;
    if (screen.dc() == NULL)
        return FALSE;
    void* bits = NULL;
    HBITMAP section = CreateDIBSection(screen.dc(), (const BITMAPINFO*)m_header, DIB_RGB_COLORS,
                                       &bits, NULL, 0);
    if (section == NULL)
        return FALSE;
    BOOL ok = FALSE;
    {
        SelectedDC from(screen.dc(), bitmap), to(screen.dc(), section);
        if (from.dc() != NULL && to.dc() != NULL &&
            BitBlt(to.dc(), 0, 0, width, height, from.dc(), 0, 0, SRCCOPY)) {
            GdiFlush();
            memcpy(m_pixels, bits, (size_t)m_pitch * m_height);
            ok = TRUE;
        }
    }
    DeleteObject(section);
    return ok;
}

HBITMAP CSurface16::ToHBITMAP() const
{
    if (m_pixels == NULL)
        return NULL;
    ScreenDC screen;
    if (screen.dc() == NULL)
        return NULL;
    HBITMAP bitmap = CreateCompatibleBitmap(screen.dc(), m_width, m_height);
    if (bitmap == NULL)
        return NULL;
    BOOL ok;
    {
        SelectedDC to(screen.dc(), bitmap);
        ok = to.dc() != NULL && DrawToDC(to.dc(), NULL, 0, 0);
    }
    if (!ok) {
        DeleteObject(bitmap);
        return NULL;
    }
    return bitmap;
}

BOOL CSurface16::FromFile(HINSTANCE instance, const char* path)
{
    HBITMAP bitmap = LoadBitmapFromFile(instance, path);
    if (bitmap == NULL)
        return FALSE;
    BOOL ok = FromHBITMAP(bitmap);
    DeleteObject(bitmap);
    return ok;
}
