// The bitmap routines: each makes its own device contexts on the screen and releases
// everything it made on every path.
#include "BitmapUtil.h"

#include <stdlib.h>
#include <string.h>

#include "GdiScope.h"
#include "Surface16.h"

namespace
{
using gdi::ScreenDC;
using gdi::SelectedDC;

// Rectangles handed to the system per ExtCreateRegion call: a large, ragged shape is
// neither passed as one huge block nor built rectangle by rectangle.
const int kRegionBlock = 800;

// Laid out like RGNDATA, with the rectangles directly behind the header, so that it can be handed
// to ExtCreateRegion by a cast.
struct RegionBlock
{
    RGNDATAHEADER header;     // 32 bytes
    RECT rects[kRegionBlock]; // 16 bytes each
};

// Empties the block for reuse. The old rectangles stay in memory, but nCount 0 makes them
// meaningless.
void StartBlock(RegionBlock* block)
{
    block->header.dwSize = sizeof(RGNDATAHEADER);
    block->header.iType = RDH_RECTANGLES;
    block->header.nCount = 0;
    block->header.nRgnSize = 0;
    // An inside-out bound: the first run replaces all four sides, as its left and top are smaller
    // and its right and bottom are larger.
    SetRect(&block->header.rcBound, 32767, 32767, 0, 0);
}

// Turns the block into a region united with *region (the first becomes it). FALSE when the
// system cannot make or unite it.
bool FlushBlock(RegionBlock* block, DWORD bytes, HRGN* region)
{
    // bytes covers the header and the used rectangles only: three rectangles make 32 + 3 * 16 =
    // 80.
    HRGN part = ExtCreateRegion(NULL, bytes, (const RGNDATA*)block);
    if (part == NULL)
        return false;
    bool ok = true;
    // The first part is taken over as the result. A later part is merged into it and deleted here;
    // if the merge fails, *region still belongs to the caller, who must delete it.
    if (*region == NULL)
        *region = part;
    else {
        ok = CombineRgn(*region, *region, part, RGN_OR) != ERROR;
        DeleteObject(part);
    }
    StartBlock(block);
    return ok;
}

// The region of every pixel of bitmap whose 565 value is not the key: the pixel at
// (keyX, keyY) when keyFromPixel, else key565.
HRGN BuildRegion(HBITMAP bitmap, bool keyFromPixel, int keyX, int keyY, WORD key565)
{
    int width, height;
    if (bitmap == NULL || !GetBitmapSize(bitmap, &width, &height))
        return NULL;
    // A negative coordinate means the last column or row, so (-1, -1) picks the bottom-right
    // pixel. One beyond the bitmap gives no region.
    if (keyFromPixel) {
        if (keyX < 0)
            keyX = width - 1;
        if (keyY < 0)
            keyY = height - 1;
        if (keyX >= width || keyY >= height)
            return NULL;
    }
    void* bits = NULL;
    // Copying into a 16-bit DIB gives every source format the same 565 pixels, which can be read
    // directly and compared as words.
    HBITMAP dib = CreateTopDownDIB(width, height, 16, &bits);
    if (dib == NULL)
        return NULL;
    HRGN region = NULL;
    RegionBlock* block = (RegionBlock*)malloc(sizeof(RegionBlock));
    bool ok = block != NULL && CopyBitmap(dib, bitmap, NULL, NULL, NULL);
    if (ok) {
        // GDI may still hold the copy in its batch; it has to be carried out before the bits are
        // read through the pointer.
        GdiFlush();
        // DIB rows are padded to 4 bytes: a width of 3 needs 6 bytes and takes 8.
        const int pitch = (width * 2 + 3) & ~3;
        const BYTE* pixels = (const BYTE*)bits;
        if (keyFromPixel)
            key565 = ((const WORD*)(pixels + (size_t)keyY * pitch))[keyX];
        StartBlock(block);
        for (int y = 0; y < height && ok; y++) {
            const WORD* row = (const WORD*)(pixels + (size_t)y * pitch);
            // Turns each run of non-key pixels into a rectangle one row high. For key, A, B, key
            // in row y the run starts at 1 and ends at 3, giving (1, y, 3, y + 1) with right and
            // bottom exclusive.
            for (int x = 0; x < width && ok;) {
                if (row[x] == key565) {
                    x++;
                    continue;
                }
                int first = x;
                while (x < width && row[x] != key565)
                    x++;
                RECT& r = block->rects[block->header.nCount++];
                SetRect(&r, first, y, x, y + 1);
                // ExtCreateRegion gets the bound along with the rectangles, so it must grow with
                // each run.
                RECT& bound = block->header.rcBound;
                bound.left = first < bound.left ? first : bound.left;
                bound.top = y < bound.top ? y : bound.top;
                bound.right = x > bound.right ? x : bound.right;
                bound.bottom = y + 1 > bound.bottom ? y + 1 : bound.bottom;
                // A full block is flushed before the next run, which would otherwise be written
                // past the end of rects.
                if (block->header.nCount == kRegionBlock)
                    ok = FlushBlock(block, sizeof(RegionBlock), &region);
            }
        }
        // Hands over the last, partly filled block; it is skipped when the count came out as an
        // exact multiple of the block size or no run was found.
        if (ok && block->header.nCount > 0)
            ok = FlushBlock(block, sizeof(RGNDATAHEADER) + block->header.nCount * sizeof(RECT),
                            &region);
    }
    free(block);
    DeleteObject(dib);
    // A partial shape is never returned. NULL therefore stands for a failure as well as for a
    // bitmap made up of the key colour alone.
    if (!ok && region != NULL) {
        DeleteObject(region);
        region = NULL;
    }
    return region;
}
} // namespace

// The key is read from the converted copy, so it went through the same 565 conversion as the
// pixels it is compared with. The caller owns the region.
HRGN BitmapToRegion(HBITMAP bitmap, int keyX, int keyY)
{
    return BuildRegion(bitmap, true, keyX, keyY, 0);
}

// The key is reduced to 565 first, so colours that differ only in the dropped low bits count as
// equal to it.
HRGN BitmapToRegionByColor(HBITMAP bitmap, COLORREF key)
{
    return BuildRegion(bitmap, false, 0, 0, CSurface16::ColorTo565(key));
}

// The caller owns the bitmap, and *bitsOut points into it, so the pointer is valid only until the
// bitmap is deleted. On failure *bitsOut is NULL.
HBITMAP CreateTopDownDIB(int width, int height, int bitsPerPixel, void** bitsOut)
{
    if (bitsOut != NULL)
        *bitsOut = NULL;
    // The number of colour table entries for the depth; for 16 bits it counts the three channel
    // masks instead.
    int colors;
    switch (bitsPerPixel) {
    case 1: colors = 2; break;
    case 2: colors = 4; break;
    case 4: colors = 16; break;
    case 8: colors = 256; break;
    case 16: colors = 3; break;
    case 24:
    case 32: colors = 0; break;
    default: return NULL;
    }
    // The product is formed in 64 bits so that the limit check itself cannot overflow.
    if (width <= 0 || height <= 0 || width > CSurface16::MAX_SIDE ||
        height > CSurface16::MAX_SIDE || (long long)width * height > CSurface16::MAX_PIXELS)
        return NULL;
    // Sized for the largest table, 256 entries, so that the masks and every smaller table fit too.
    const size_t size = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);
    BITMAPINFO* info = (BITMAPINFO*)calloc(1, size);
    if (info == NULL)
        return NULL;
    BITMAPINFOHEADER& h = info->bmiHeader;
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = width;
    // A negative height makes row 0 the top row, which BuildRegion relies on when it turns row
    // numbers into y.
    h.biHeight = -height;
    h.biPlanes = 1;
    h.biBitCount = (WORD)bitsPerPixel;
    h.biCompression = bitsPerPixel == 16 ? BI_BITFIELDS : BI_RGB;
    h.biClrUsed = colors;
    // Masks for 5 red, 6 green and 5 blue bits; without them a 16-bit DIB would be read as 555.
    if (bitsPerPixel == 16) {
        DWORD* masks = (DWORD*)info->bmiColors;
        masks[0] = 0xF800;
        masks[1] = 0x07E0;
        masks[2] = 0x001F;
    } else if (bitsPerPixel <= 8) {
        PALETTEENTRY entries[256];
        UINT n = GetPaletteEntries((HPALETTE)GetStockObject(DEFAULT_PALETTE), 0, colors, entries);
        // Entries that the stock palette does not supply stay black from calloc.
        for (UINT i = 0; i < n && i < (UINT)colors; i++) {
            info->bmiColors[i].rgbRed = entries[i].peRed;
            info->bmiColors[i].rgbGreen = entries[i].peGreen;
            info->bmiColors[i].rgbBlue = entries[i].peBlue;
        }
    }
    HBITMAP dib = NULL;
    void* bits = NULL;
    ScreenDC screen;
    if (screen.dc() != NULL)
        dib = CreateDIBSection(screen.dc(), info, DIB_RGB_COLORS, &bits, NULL, 0);
    free(info);
    if (dib == NULL)
        return NULL;
    // Only a caller that did not ask for the bits gets them cleared here. Rows are rounded up to
    // 32 bits: 3 pixels of 24 bits give (72 + 31) / 32 * 4 = 12 bytes.
    if (bitsOut != NULL)
        *bitsOut = bits;
    else
        memset(bits, 0, (size_t)(((long long)width * bitsPerPixel + 31) / 32 * 4) * height);
    return dib;
}

BOOL GetBitmapSize(HBITMAP bitmap, int* width, int* height)
{
    BITMAP bm;
    if (bitmap == NULL || GetObject(bitmap, sizeof(bm), &bm) == 0)
        return FALSE;
    // Either pointer may be NULL when only the other side is wanted.
    if (width != NULL)
        *width = bm.bmWidth;
    if (height != NULL)
        *height = bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight;
    return TRUE;
}

BOOL CopyBitmap(HBITMAP destination, HBITMAP source, HPALETTE palette, const RECT* sourceRect,
                const RECT* destinationRect)
{
    int sw, sh, dw, dh;
    if (destination == NULL || source == NULL || !GetBitmapSize(source, &sw, &sh) ||
        !GetBitmapSize(destination, &dw, &dh))
        return FALSE;
    // A NULL rectangle means the whole bitmap, on either side.
    RECT s = sourceRect != NULL ? *sourceRect : RECT{0, 0, sw, sh};
    RECT d = destinationRect != NULL ? *destinationRect : RECT{0, 0, dw, dh};
    ScreenDC screen;
    if (screen.dc() == NULL)
        return FALSE;
    SelectedDC from(screen.dc(), source), to(screen.dc(), destination);
    if (from.dc() == NULL || to.dc() == NULL)
        return FALSE;
    HPALETTE oldPalette = NULL;
    // A palette matters only on a palette device; the old one is put back below, before the device
    // context goes away.
    if (palette != NULL && (GetDeviceCaps(from.dc(), RASTERCAPS) & RC_PALETTE)) {
        oldPalette = SelectPalette(from.dc(), palette, FALSE);
        RealizePalette(from.dc());
    }
    // Drops or repeats pixels when scaling instead of mixing them, so that no new colours appear.
    SetStretchBltMode(to.dc(), COLORONCOLOR);
    const int swidth = s.right - s.left, sheight = s.bottom - s.top;
    const int dwidth = d.right - d.left, dheight = d.bottom - d.top;
    BOOL ok;
    if (swidth == dwidth && sheight == dheight)
        ok = BitBlt(to.dc(), d.left, d.top, dwidth, dheight, from.dc(), s.left, s.top, SRCCOPY);
    else
        ok = StretchBlt(to.dc(), d.left, d.top, dwidth, dheight, from.dc(), s.left, s.top, swidth,
                        sheight, SRCCOPY);
    if (oldPalette != NULL)
        SelectPalette(from.dc(), oldPalette, FALSE);
    return ok;
}

HBITMAP LoadBitmapFromFile(HINSTANCE instance, const char* path)
{
    if (path == NULL)
        return NULL;
    // Size 0 x 0 with LR_LOADFROMFILE keeps the size stored in the file. The caller deletes the
    // bitmap.
    return (HBITMAP)LoadImageA(instance, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
}

BOOL DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y)
{
    int width, height;
    if (dc == NULL || !GetBitmapSize(bitmap, &width, &height))
        return FALSE;
    SetStretchBltMode(dc, COLORONCOLOR);
    SelectedDC from(dc, bitmap);
    if (from.dc() == NULL)
        return FALSE;
    return BitBlt(dc, x, y, width, height, from.dc(), 0, 0, SRCCOPY);
}

BOOL DrawTransparentBitmap(HBITMAP bitmap, COLORREF key, int mode, HDC dc, int x, int y,
                           int width, int height, BOOL grey)
{
    int bw, bh;
    if ((mode != 1 && mode != 2) || bitmap == NULL || dc == NULL ||
        !GetBitmapSize(bitmap, &bw, &bh))
        return FALSE;
    // One zero side replaces both: width 0 with height 30 draws the bitmap at its own size.
    if (width == 0 || height == 0) {
        width = bw;
        height = bh;
    }
    // A negative side mirrors the picture. The work bitmaps need the positive size; width and
    // height keep their sign for the final draw.
    const int ww = width < 0 ? -width : width, wh = height < 0 ? -height : height;
    if (ww > CSurface16::MAX_SIDE || wh > CSurface16::MAX_SIDE ||
        (long long)ww * wh > CSurface16::MAX_PIXELS)
        return FALSE;

    // When a monochrome bitmap is drawn on a colour context, 1 bits take the background colour and
    // 0 bits the text colour. The mask thus becomes white on key pixels and black, or grey, on the
    // figure.
    SetBkColor(dc, RGB(255, 255, 255));
    SetTextColor(dc, grey ? GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0));

    HWND desktop = GetDesktopWindow();
    HDC desktopDC = GetDC(desktop);
    if (desktopDC == NULL)
        return FALSE;
    HBITMAP work = CreateCompatibleBitmap(desktopDC, ww, wh);
    HBITMAP mask = CreateBitmap(ww, wh, 1, 1, NULL);
    BOOL ok = FALSE;
    if (work != NULL && mask != NULL) {
        SelectedDC picture(desktopDC, bitmap), workDC(desktopDC, work), maskDC(desktopDC, mask);
        if (picture.dc() != NULL && workDC.dc() != NULL && maskDC.dc() != NULL) {
            if (ww == bw && wh == bh)
                BitBlt(workDC.dc(), 0, 0, ww, wh, picture.dc(), 0, 0, SRCCOPY);
            else {
                // Scaling must not blend, or pixels on the figure's edge would no longer match the
                // key exactly.
                SetStretchBltMode(workDC.dc(), COLORONCOLOR);
                StretchBlt(workDC.dc(), 0, 0, ww, wh, picture.dc(), 0, 0, bw, bh, SRCCOPY);
            }
            // Mask: key pixels 1. Then the picture's key pixels become black.
            SetBkColor(workDC.dc(), key);
            // From colour to monochrome, pixels equal to the source's background colour become 1
            // and all others 0, which is why the key was set there first.
            BitBlt(maskDC.dc(), 0, 0, ww, wh, workDC.dc(), 0, 0, SRCCOPY);
            // With these colours the mask reads black on key pixels and white elsewhere, so the
            // AND blackens the key and keeps the figure.
            SetBkColor(workDC.dc(), RGB(0, 0, 0));
            SetTextColor(workDC.dc(), RGB(255, 255, 255));
            BitBlt(workDC.dc(), 0, 0, ww, wh, maskDC.dc(), 0, 0, SRCAND);

            const bool same = width == ww && height == wh;
            auto draw = [&](HDC from, DWORD rop) {
                if (same)
                    BitBlt(dc, x, y, ww, wh, from, 0, 0, rop);
                else
                    StretchBlt(dc, x, y, width, height, from, 0, 0, ww, wh, rop);
            };
            // Mode 1 first clears the figure's shape in the target, or tints it when grey, then
            // ORs the picture in. Mode 2 XORs the picture with the target. Black key pixels leave
            // the target unchanged either way.
            if (mode == 1) {
                draw(maskDC.dc(), SRCAND);
                draw(workDC.dc(), SRCPAINT);
            } else
                draw(workDC.dc(), SRCINVERT);
            ok = TRUE;
        }
    }
    // The device contexts ended with the block above; GDI does not delete a bitmap that is still
    // selected into one.
    if (work != NULL)
        DeleteObject(work);
    if (mask != NULL)
        DeleteObject(mask);
    ReleaseDC(desktop, desktopDC);
    return ok;
}

void TileBitmap(HDC dc, const RECT* destination, HBITMAP bitmap, const RECT* sourceRect)
{
    int bw, bh;
    if (dc == NULL || destination == NULL || bitmap == NULL || !GetBitmapSize(bitmap, &bw, &bh))
        return;
    RECT s = sourceRect != NULL ? *sourceRect : RECT{0, 0, bw, bh};
    const long long tw = (long long)s.right - s.left, th = (long long)s.bottom - s.top;
    // A tile of no size would never advance.
    if (tw <= 0 || th <= 0 || destination->right <= destination->left ||
        destination->bottom <= destination->top)
        return;
    SelectedDC from(dc, bitmap);
    if (from.dc() == NULL)
        return;
    // Tiles start at the top left and the last ones are cut: a width of 100 with 40-pixel tiles
    // draws 40, 40 and 20. The 64-bit steps cannot wrap near the largest coordinate.
    for (long long y = destination->top; y < destination->bottom; y += th) {
        const long long h = destination->bottom - y < th ? destination->bottom - y : th;
        for (long long x = destination->left; x < destination->right; x += tw) {
            const long long w = destination->right - x < tw ? destination->right - x : tw;
            BitBlt(dc, (int)x, (int)y, (int)w, (int)h, from.dc(), s.left, s.top, SRCCOPY);
        }
    }
}

// Finds dialog templates only. On success the caller owns *out and releases it with free;
// otherwise the result is 0 and *out, if given, is NULL.
int LoadResourceCopy(void** out, HMODULE module, const char* name)
{
    if (out == NULL)
        return 0;
    *out = NULL;
    HRSRC info = FindResourceA(module, name, (LPCSTR)RT_DIALOG);
    if (info == NULL)
        return 0;
    HGLOBAL handle = LoadResource(module, info);
    const void* data = handle != NULL ? LockResource(handle) : NULL;
    DWORD size = SizeofResource(module, info);
    if (data == NULL || size == 0)
        return 0;
    // The locked resource belongs to the module and is not meant to be written, so the caller gets
    // memory of its own.
    void* copy = malloc(size);
    if (copy == NULL)
        return 0;
    memcpy(copy, data, size);
    *out = copy;
    return (int)size;
}
