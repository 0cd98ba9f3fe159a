// CVnBitmap: loading (BMP bytes are checked before the system sees them) and drawing.
#include "VnBitmap.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "DibCheck.h"
#include "decode/ImageDecode.h"

// Turns picture files and packed DIBs into a bitmap the object owns, then draws it through a
// memory DC. BMP paths go through ReadStretch and the byte check into LoadFromDIB, which makes the
// palette first and the bitmap with it; other paths hand the raw bytes to the OLE loader. Draw
// settles which part of the bitmap to use, sets palette and clipping, then stretches directly or
// lets TilePart lay the pieces. DrawAt and DrawNinePatch work by choosing its arguments.
IMPLEMENT_DYNAMIC(CVnBitmap, CBitmap)

namespace
{
// Largest stretch of a file read at once.
const DWORD kMaxFileBytes = 256u << 20;

bool ContainsBmp(const char* path)
{
    // The && chain stops at the first mismatch, so a path ending in ".b" is not read past its
    // terminator. OR with 0x20 folds case: 'B', 0x42, becomes 0x62. A match anywhere counts, so
    // "a.bmp.old" is read as BMP too.
    for (const char* p = path; *p != '\0'; p++)
        if (p[0] == '.' && (p[1] | 0x20) == 'b' && (p[2] | 0x20) == 'm' && (p[3] | 0x20) == 'p')
            return true;
    return false;
}

// length bytes from offset (0: to the end) into a new block; NULL when the file cannot be
// opened or holds fewer bytes.
BYTE* ReadStretch(const char* path, DWORD offset, DWORD length, DWORD* got)
{
    FILE* f = fopen(path, "rb");
    if (f == NULL)
        return NULL;
    BYTE* bytes = NULL;
    long size = -1;
    if (fseek(f, 0, SEEK_END) == 0)
        size = ftell(f);
    if (size >= 0 && offset <= (unsigned long)size) {
        // Cannot wrap, as offset was tested against the size first. In a 1000-byte file, offset
        // 200 with length 0 reads 800 bytes, while length 801 gives NULL; so does an empty
        // stretch.
        unsigned long rest = (unsigned long)size - offset;
        if (length == 0)
            length = (DWORD)rest;
        if (length != 0 && length <= rest && length <= kMaxFileBytes &&
            fseek(f, (long)offset, SEEK_SET) == 0) {
            bytes = (BYTE*)malloc(length);
            if (bytes != NULL && fread(bytes, 1, length, f) != length) {
                free(bytes);
                bytes = NULL;
            }
        }
    }
    fclose(f);
    *got = length;
    return bytes;
}

// A memory DC holding one object for its lifetime. The old object goes back before the DC is
// deleted, which leaves the bitmap free to be deleted or selected elsewhere.
struct MemDC
{
    HDC dc;
    HGDIOBJ old;
    MemDC(HDC like, HGDIOBJ object) : dc(CreateCompatibleDC(like)), old(NULL)
    {
        if (dc != NULL && object != NULL)
            old = SelectObject(dc, object);
    }
    ~MemDC()
    {
        if (dc != NULL) {
            if (old != NULL)
                SelectObject(dc, old);
            DeleteDC(dc);
        }
    }
};
} // namespace

CVnBitmap::CVnBitmap() : m_rop(SRCCOPY), m_paletteBackground(TRUE), m_palette(NULL), m_colorCount(0) {}

CVnBitmap::~CVnBitmap()
{
    DeletePalette();
    DeleteObject();
}

void CVnBitmap::DeletePalette()
{
    if (m_palette != NULL)
        ::DeleteObject(m_palette);
    m_palette = NULL;
}

// On the BMP route a file that cannot be read or fails the check leaves the present picture in
// place, since the old one is dropped in LoadFromDIB. The OLE route ignores offset and length.
BOOL CVnBitmap::LoadFile(const char* path, int unused, DWORD offset, DWORD length)
{
    if (path == NULL)
        return FALSE;
    if (!ContainsBmp(path))
        return LoadOlePicture(path);
    DWORD got = 0;
    BYTE* bytes = ReadStretch(path, offset, length, &got);
    if (bytes == NULL)
        return FALSE;
    BOOL ok = FALSE;
    if (CheckBmpBytes(bytes, got, NULL)) {
        // The block is copied so that the header lies on a 4-byte boundary.
        void* dib = malloc(got - DIB_FILE_HEADER);
        if (dib != NULL) {
            memcpy(dib, bytes + DIB_FILE_HEADER, got - DIB_FILE_HEADER);
            ok = LoadFromDIB((const BITMAPINFO*)dib, unused);
            free(dib);
        }
    }
    free(bytes);
    return ok;
}

// Empties the object before anything else, so after a failure, even for a NULL path, there is no
// bitmap.
BOOL CVnBitmap::LoadOlePicture(const char* path)
{
    DeletePalette();
    DeleteObject();
    if (path == NULL)
        return FALSE;
    DWORD got = 0;
    BYTE* bytes = ReadStretch(path, 0, 0, &got);
    if (bytes == NULL)
        return FALSE;
    HBITMAP bitmap = LoadOlePictureBytes(bytes, (int)got);
    free(bytes);
    return bitmap != NULL && Attach(bitmap);
}

// The colour count is set even when no palette is made: on screens deeper than 8 bits m_palette
// stays NULL and Draw skips its palette steps. info must not be NULL.
void CVnBitmap::CreatePalette(const BITMAPINFO* info)
{
    DeletePalette();
    const BYTE* header = (const BYTE*)&info->bmiHeader;
    DWORD entries = DibTableEntries(header);
    m_colorCount = (int)(entries > (DWORD)DIB_MAX_COLOURS ? (DWORD)DIB_MAX_COLOURS : entries);
    if (m_colorCount == 0)
        return;
    HDC screen = GetDC(NULL);
    int depth = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
    ReleaseDC(NULL, screen);
    if (depth > 8)
        return;
    struct
    {
        WORD version, count;
        PALETTEENTRY entries[DIB_MAX_COLOURS];
    } palette;
    palette.version = 0x300;
    palette.count = (WORD)m_colorCount;
    // The table is found backwards from the pixels it directly precedes: with 256 colours and
    // pixels at byte 1064 it starts at 1064 - 1024 = 40.
    const RGBQUAD* table = (const RGBQUAD*)((const BYTE*)info + DibPixelOffset(header) - 4 * m_colorCount);
    for (int i = 0; i < m_colorCount; i++) {
        palette.entries[i].peRed = table[i].rgbRed;
        palette.entries[i].peGreen = table[i].rgbGreen;
        palette.entries[i].peBlue = table[i].rgbBlue;
        palette.entries[i].peFlags = 0;
    }
    m_palette = ::CreatePalette((const LOGPALETTE*)&palette);
}

BOOL CVnBitmap::LoadFromDIB(const BITMAPINFO* info, int)
{
    DeleteObject();
    DeletePalette();
    m_colorCount = 0;
    if (info == NULL)
        return FALSE;
    CreatePalette(info);
    HDC screen = GetDC(NULL);
    HPALETTE oldPalette = NULL;
    // CreateDIBitmap matches colours to the palette in the DC, so ours has to be selected and
    // realized before that call, and the former one put back before the DC is released.
    if (m_palette != NULL) {
        oldPalette = SelectPalette(screen, m_palette, FALSE);
        RealizePalette(screen);
    }
    const BYTE* pixels = (const BYTE*)info + DibPixelOffset((const BYTE*)&info->bmiHeader);
    HBITMAP bitmap = CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, pixels, info, DIB_RGB_COLORS);
    if (oldPalette != NULL)
        SelectPalette(screen, oldPalette, FALSE);
    ReleaseDC(NULL, screen);
    return bitmap != NULL && Attach(bitmap);
}

BOOL CVnBitmap::GetSize(SIZE* out) const
{
    BITMAP bm;
    if (m_hObject == NULL || out == NULL || ::GetObject(m_hObject, sizeof bm, &bm) == 0)
        return FALSE;
    out->cx = bm.bmWidth;
    out->cy = bm.bmHeight;
    return TRUE;
}

// Lays whole parts until the area is covered; the last may overrun it and are cut by the clip
// region or the buffer's edge. Width 100 with a 30-wide part gives tiles at 0, 30, 60 and 90, the
// last reaching 120. part must be positive both ways or the loops would not end; Draw tests this.
// Subtracting the origin turns target coordinates into buffer ones.
void CVnBitmap::TilePart(HDC target, HDC picture, HDC mask, int x, int y, int width, int height,
                         POINT src, POINT maskSrc, SIZE part, int originX, int originY, bool onlyVisible)
{
    for (long long ty = y; ty < (long long)y + height; ty += part.cy)
        for (long long tx = x; tx < (long long)x + width; tx += part.cx) {
            RECT tile = {(LONG)tx, (LONG)ty, (LONG)(tx + part.cx), (LONG)(ty + part.cy)};
            RECT onTarget = tile;
            OffsetRect(&onTarget, -originX, -originY);
            if (onlyVisible && !RectVisible(target, &onTarget))
                continue;
            if (mask != NULL) {
                BitBlt(target, onTarget.left, onTarget.top, part.cx, part.cy, mask, maskSrc.x, maskSrc.y, SRCAND);
                BitBlt(target, onTarget.left, onTarget.top, part.cx, part.cy, picture, src.x, src.y, SRCPAINT);
            } else {
                BitBlt(target, onTarget.left, onTarget.top, part.cx, part.cy, picture, src.x, src.y, m_rop);
            }
        }
}

// size counts only together with source. A width or height of 0 means no clipping, which is how
// DrawAt places a single part. The result does not reflect whether the single blits succeeded.
BOOL CVnBitmap::Draw(CDC* dc, int x, int y, int width, int height, UINT flags, const POINT* source,
                     const POINT* maskSource, const SIZE* size)
{
    SIZE whole;
    if (dc == NULL || !GetSize(&whole))
        return FALSE;
    HDC target = dc->m_hDC;
    const bool masked = (flags & DRAW_MASKED) != 0;
    POINT src = {0, 0}, maskSrc = {0, 0};
    SIZE part = whole;
    if (source != NULL) {
        src = *source;
        if (size != NULL)
            part = *size;
        if (masked && maskSource != NULL)
            maskSrc = *maskSource;
    } else if (masked) {
        // Without a source, the left half is the picture and the right half its mask: a 64 x 32
        // bitmap gives a 32 x 32 part with the mask from (32, 0).
        part.cx = whole.cx / 2;
        maskSrc.x = part.cx;
    }

    MemDC picture(target, m_hObject);
    if (picture.dc == NULL)
        return FALSE;
    HPALETTE oldTarget = NULL, oldPicture = NULL;
    if (m_palette != NULL) {
        oldTarget = SelectPalette(target, m_palette, m_paletteBackground);
        RealizePalette(target);
        oldPicture = SelectPalette(picture.dc, m_palette, m_paletteBackground);
        RealizePalette(picture.dc);
    }
    int saved = 0;
    if (width != 0 && height != 0) {
        saved = SaveDC(target);
        IntersectClipRect(target, x, y, x + width, y + height);
    }

    if (part.cx > 0 && part.cy > 0) {
        if ((flags & DRAW_STRETCH) && !(flags & DRAW_TILE)) {
            if (masked) {
                // White mask pixels keep the target and black ones clear it. The OR then adds the
                // picture, which must be black under white mask pixels for the target to show
                // unchanged.
                StretchBlt(target, x, y, width, height, picture.dc, maskSrc.x, maskSrc.y, part.cx, part.cy, SRCAND);
                StretchBlt(target, x, y, width, height, picture.dc, src.x, src.y, part.cx, part.cy, SRCPAINT);
            } else {
                StretchBlt(target, x, y, width, height, picture.dc, src.x, src.y, part.cx, part.cy, m_rop);
            }
        } else {
            int px = x, py = y, areaW = width, areaH = height;
            if (!(flags & DRAW_TILE)) {
                // A 40-wide part in width 100 moves 30 right; a 140-wide one moves 20 left and the
                // clip cuts both sides alike. With width 0 the part is centred on x itself.
                if (flags & DRAW_CENTER_X)
                    px += (width - part.cx) / 2;
                if (flags & DRAW_CENTER_Y)
                    py += (height - part.cy) / 2;
                areaW = part.cx;
                areaH = part.cy;
            }
            if (!masked) {
                TilePart(target, picture.dc, NULL, px, py, areaW, areaH, src, maskSrc, part, 0, 0, true);
            } else {
                // Compose in a buffer: the target area, the mask ANDed, the picture ORed.
                int bw = areaW > part.cx ? areaW : part.cx;
                int bh = areaH > part.cy ? areaH : part.cy;
                HBITMAP buffer = ::CreateCompatibleBitmap(target, bw, bh);
                if (buffer != NULL) {
                    MemDC work(target, buffer);
                    if (work.dc != NULL) {
                        // The buffer has to start as a copy of the target: the AND needs those
                        // pixels, and places no tile covers are copied back with the rest.
                        BitBlt(work.dc, 0, 0, bw, bh, target, px, py, SRCCOPY);
                        // Picture and mask lie in one bitmap, hence the same DC twice. The origin
                        // (px, py) puts the first tile at (0, 0) of the buffer.
                        TilePart(work.dc, picture.dc, picture.dc, px, py, areaW, areaH, src, maskSrc, part, px, py, false);
                        BitBlt(target, px, py, bw, bh, work.dc, 0, 0, SRCCOPY);
                    }
                }
                if (buffer != NULL)
                    ::DeleteObject(buffer);
            }
        }
    }

    // SaveDC ran with our palette already selected, so this must precede putting the old palettes
    // back; afterwards it would select ours again.
    if (saved != 0)
        RestoreDC(target, saved);
    if (m_palette != NULL) {
        SelectPalette(picture.dc, oldPicture, TRUE);
        RealizePalette(picture.dc);
        SelectPalette(target, oldTarget, TRUE);
        RealizePalette(target);
    }
    return TRUE;
}

BOOL CVnBitmap::DrawAt(CDC* dc, int x, int y, UINT flags, const POINT* source, const POINT* maskSource,
                       const SIZE* size)
{
    return Draw(dc, x, y, 0, 0, flags, source, maskSource, size);
}

// Cuts the bitmap into nine equal cells; corners are drawn once, edges and centre tiled.
// Remainders go unused: a width of 32 gives cells of 10 at 0, 10 and 20. An inflate of 5 turns
// 10..110 into 5..115, leaving 15..105 between the corners.
void CVnBitmap::DrawNinePatch(CDC* dc, const RECT* rect, int inflate, BOOL centre)
{
    SIZE whole;
    if (dc == NULL || rect == NULL || !GetSize(&whole))
        return;
    RECT r = *rect;
    InflateRect(&r, inflate, inflate);
    const int cw = whole.cx / 3, ch = whole.cy / 3;
    if (cw <= 0 || ch <= 0)
        return;
    const SIZE cell = {cw, ch};
    const int innerL = r.left + cw, innerT = r.top + ch, innerR = r.right - cw, innerB = r.bottom - ch;
    const int innerW = innerR - innerL, innerH = innerB - innerT;
    POINT p;
    // Top-left, top, top-right, left, centre, right, bottom-left, bottom, bottom-right.
    p = {0, 0};
    Draw(dc, r.left, r.top, 0, 0, 0, &p, NULL, &cell);
    // A frame no wider than two cells has no room between its corners; they then touch or overlap,
    // the later drawn on top.
    if (innerW > 0) {
        p = {cw, 0};
        Draw(dc, innerL, r.top, innerW, ch, DRAW_TILE, &p, NULL, &cell);
    }
    p = {2 * cw, 0};
    Draw(dc, innerR, r.top, 0, 0, 0, &p, NULL, &cell);
    if (innerH > 0) {
        p = {0, ch};
        Draw(dc, r.left, innerT, cw, innerH, DRAW_TILE, &p, NULL, &cell);
        if (centre && innerW > 0) {
            p = {cw, ch};
            Draw(dc, innerL, innerT, innerW, innerH, DRAW_TILE, &p, NULL, &cell);
        }
        p = {2 * cw, ch};
        Draw(dc, innerR, innerT, cw, innerH, DRAW_TILE, &p, NULL, &cell);
    }
    p = {0, 2 * ch};
    Draw(dc, r.left, innerB, 0, 0, 0, &p, NULL, &cell);
    if (innerW > 0) {
        p = {cw, 2 * ch};
        Draw(dc, innerL, innerB, innerW, ch, DRAW_TILE, &p, NULL, &cell);
    }
    p = {2 * cw, 2 * ch};
    Draw(dc, innerR, innerB, 0, 0, 0, &p, NULL, &cell);
}
