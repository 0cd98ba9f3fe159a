// CVnAnimImage: building image records from the GIF library and rendering into DIB sections.
#include <windows.h>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>
#include "BitmapUtil.h"
#include "CodecApi.h"
#include "FileBytes.h"
#include "Surface16.h"
#include "VnAnimImage.h"
#include "VnGifDecoder.h"

namespace {

// The block comes from malloc because FreeImage releases palettes with free, and it holds at least
// one entry, so NULL means only that memory ran out. The colour 255, 128, 0 becomes 31 << 11 | 32
// << 5 | 0 = 0xFC00.
WORD* PaletteTo565(const PALETTEENTRY* entries, int count)
{
    WORD* out = static_cast<WORD*>(malloc(sizeof(WORD) * (count > 0 ? count : 1)));
    if (out)
        for (int i = 0; i < count; i++)
            out[i] = Rgb565(entries[i].peRed, entries[i].peGreen, entries[i].peBlue);
    return out;
}

// The screen's palette when a GIF has no global table; a device without one gives the
// stock default palette instead.
int SystemPalette(PALETTEENTRY entries[256])
{
    int got = 0;
    HDC screen = GetDC(NULL);
    if (screen) {
        got = int(GetSystemPaletteEntries(screen, 0, 256, entries));
        ReleaseDC(NULL, screen);
    }
    if (got <= 0)
        got = int(GetPaletteEntries(HPALETTE(GetStockObject(DEFAULT_PALETTE)), 0, 256, entries));
    // A count below 256 is kept as it is; DrawFrame skips indices at or beyond it.
    return got > 0 && got <= 256 ? got : 0;
}

// A frame record from a raw record of the library; NULL when it cannot be made. The raw
// record is freed either way.
VnGifFrame* FrameFromRaw(DWORD* raw)
{
    VnGifFrame* f = new (std::nothrow) VnGifFrame();
    const BYTE* rows = reinterpret_cast<const BYTE*>(UINT_PTR(raw[13]));
    int w = int(raw[3]), h = int(raw[4]), pitch = int(raw[5]);
    // DrawFrame reads up to width bytes from a row, so the pitch may not be below the width; its
    // upper limit leaves room for rows padded to 4 bytes, and the caps bound the allocation to
    // 16387 * 16384 bytes.
    bool sane = rows && w > 0 && h > 0 && w <= vncodec::kMaxSide && h <= vncodec::kMaxSide
                && pitch >= w && pitch <= vncodec::kMaxSide + 3;
    if (f && sane)
        f->indices = static_cast<BYTE*>(malloc(size_t(pitch) * h));
    // delete alone is enough here: indices is NULL whenever this branch is taken with a record.
    if (!f || !sane || !f->indices) {
        delete f;
        FreeRawFrame(raw);
        return NULL;
    }
    memcpy(f->indices, rows, size_t(pitch) * h);
    f->x = int(raw[1]);
    f->y = int(raw[2]);
    f->width = w;
    f->height = h;
    f->pitch = pitch;
    f->transparent = raw[6] != 0;
    f->transparentIndex = int(raw[7] & 0xFF);
    f->delay = raw[8];
    f->disposal = int(raw[9]);
    f->localCount = int(raw[11]);
    HPALETTE local = HPALETTE(UINT_PTR(raw[12]));
    if (local && f->localCount > 0 && f->localCount <= 256) {
        PALETTEENTRY entries[256];
        // a table that cannot be read whole is dropped: the image's table serves
        if (GetPaletteEntries(local, 0, UINT(f->localCount), entries) == UINT(f->localCount)) {
            f->palette = PaletteTo565(entries, f->localCount);
            f->paletteCount = f->palette ? f->localCount : 0;
        }
    }
    // The raw record goes last, once its rows and local palette have been read.
    FreeRawFrame(raw);
    return f;
}

}  // namespace

BOOL CVnAnimImage::BuildFrames(int insertAt, CVnGifDecoder* decoder, int x, int y)
{
    if (!decoder || !decoder->IsOpen())
        return FALSE;
    int width = 0, height = 0;
    COLORREF background = 0;
    if (!decoder->GetImageSize(&width, &height, &background) || width <= 0 || height <= 0)
        return FALSE;
    VnGifImage* im = new (std::nothrow) VnGifImage();
    if (!im)
        return FALSE;
    im->width = width;
    im->height = height;
    im->x = x;
    im->y = y;
    im->background = Rgb565(GetRValue(background), GetGValue(background), GetBValue(background));

    bool ok = true;
    WORD total = 0;
    int entries = decoder->GetGlobalColorIndexTotal(&total);
    im->globalCount = total;
    if (entries > 0) {
        BYTE rgb[256 * 3];
        if (entries > 256 || !decoder->GetGlobalColorIndexData(rgb, entries * 3)) {
            ok = false;
        } else {
            PALETTEENTRY pe[256];
            for (int i = 0; i < entries; i++) {
                pe[i].peRed = rgb[i * 3];
                pe[i].peGreen = rgb[i * 3 + 1];
                pe[i].peBlue = rgb[i * 3 + 2];
            }
            im->palette = PaletteTo565(pe, entries);
            im->paletteCount = entries;
        }
    } else {
        PALETTEENTRY pe[256];
        im->paletteCount = SystemPalette(pe);
        im->palette = PaletteTo565(pe, im->paletteCount);
    }
    ok = ok && im->palette;
    if (ok) {
        im->canvas = new (std::nothrow) CSurface16();
        ok = im->canvas && im->canvas->Create(width, height);
    }
    while (ok) {
        DWORD* raw = decoder->GetNextRawFrameData();
        if (!raw)
            break;
        // One frame that cannot be made drops the whole image, earlier frames included.
        VnGifFrame* f = FrameFromRaw(raw);
        if (!f) {
            ok = false;
            break;
        }
        try {
            im->frames.push_back(f);
        } catch (const std::bad_alloc&) {
            // The frame is not in the list yet, so FreeImage would miss it and it is freed here
            // piece by piece.
            free(f->indices);
            free(f->palette);
            delete f;
            ok = false;
        }
    }
    // A picture without a single frame has nothing to show.
    ok = ok && !im->frames.empty();
    if (ok) {
        im->frameCount = int(im->frames.size());
        im->current = 0;
        im->lastTick = GetTickCount();
        ok = InsertImage(insertAt, im) != FALSE;
    }
    // InsertImage takes ownership only when it succeeds; after any failure the record is still
    // this method's, with its frames, palette and canvas.
    if (!ok)
        FreeImage(im);
    return ok;
}

BOOL CVnAnimImage::LoadFromMemory(const BYTE* bytes, int length, int flag)
{
    CVnGifDecoder decoder;
    if (decoder.OpenMemory(bytes, length, flag) != 0)
        return FALSE;
    int width = 0, height = 0;
    COLORREF background;
    // SetSize clears the object, so it must run before BuildFrames or the new image would be
    // freed. A failed open or size query leaves the old images in place, while a failed
    // BuildFrames leaves the object with none.
    BOOL ok = decoder.GetImageSize(&width, &height, &background) && SetSize(width, height)
              && BuildFrames(0, &decoder, 0, 0);
    decoder.Close();
    return ok;
}

BOOL CVnAnimImage::LoadFile(const char* path, int flag)
{
    std::vector<BYTE> bytes;
    if (!ReadFileBytes(path, &bytes))
        return FALSE;
    return LoadFromMemory(bytes.data(), int(bytes.size()), flag);
}

HBITMAP CVnAnimImage::Render(int index, int frame)
{
    VnGifImage* im = GetImage(index);
    if (!im || frame < 0 || m_width <= 0 || m_height <= 0)
        return NULL;
    void* bits = NULL;
    HBITMAP dib = CreateTopDownDIB(m_width, m_height, 16, &bits);
    if (!dib || !bits) {
        if (dib)
            DeleteObject(dib);
        return NULL;
    }
    GdiFlush();
    // Advance turns an out-of-range current into the last frame, and stepping on from there wraps
    // to 0, which also makes ComposeStep refill the canvas.
    im->current = im->frameCount;   // the first advance starts at frame 0
    // Frames are replayed from the first because each may build on the canvas its predecessors
    // left. Past the last frame the loop wraps: with 3 frames, frame 4 composes 0, 1, 2, 0, 1 and
    // ends on 1.
    for (int i = 0; i <= frame; i++) {
        // Advance moves on when now - lastTick exceeds the current frame's delay; with lastTick 0
        // the whole tick count is compared with it, so the loop does not wait between steps.
        im->lastTick = 0;
        ComposeStep(im, static_cast<WORD*>(bits), GetTickCount());
    }
    return dib;
}
