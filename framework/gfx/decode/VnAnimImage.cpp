// Image records, frame timing and GIF compositing. Every read of a palette and every write
// into the canvas or the target is kept inside it: frames that reach beyond the image are
// cut to it, indices beyond their table leave the pixel alone.
#include "VnAnimImage.h"

#include <cstdlib>
#include <new>
#include "Surface16.h"

namespace {

const WORD* FramePalette(const VnGifImage* im, const VnGifFrame* f, int* count)
{
    if (f->palette) {
        *count = f->paletteCount;
        return f->palette;
    }
    *count = im->paletteCount;
    return im->palette;
}

// Draws the frame's non-transparent pixels into dst (dstWidth x dstHeight, pitch bytes)
// with the image's top-left corner at (ox, oy) of dst.
void DrawFrame(const VnGifImage* im, const VnGifFrame* f, WORD* dst, int pitch, int dstWidth,
               int dstHeight, int ox, int oy)
{
    int count;
    const WORD* pal = FramePalette(im, f, &count);
    if (!pal || !f->indices)
        return;
    for (int fy = 0; fy < f->height; fy++) {
        int iy = f->y + fy, ty = oy + iy;
        if (iy < 0 || iy >= im->height || ty < 0 || ty >= dstHeight)
            continue;
        const BYTE* src = f->indices + size_t(fy) * f->pitch;
        WORD* row = reinterpret_cast<WORD*>(reinterpret_cast<BYTE*>(dst) + size_t(ty) * pitch);
        for (int fx = 0; fx < f->width; fx++) {
            int ix = f->x + fx, tx = ox + ix;
            if (ix < 0 || ix >= im->width || tx < 0 || tx >= dstWidth)
                continue;
            int index = src[fx];
            if ((f->transparent && index == f->transparentIndex) || index >= count)
                continue;
            row[tx] = pal[index];
        }
    }
}

// The canvas onto the target at the image's position, key pixels left out.
void CopyCanvas(const VnGifImage* im, WORD* target, int pitch, int width, int height, bool keyed,
                WORD key)
{
    const CSurface16* canvas = im->canvas;
    for (int cy = 0; cy < canvas->GetHeight(); cy++) {
        int ty = im->y + cy;
        if (ty < 0 || ty >= height)
            continue;
        const WORD* src = canvas->GetRow(cy);
        WORD* row = reinterpret_cast<WORD*>(reinterpret_cast<BYTE*>(target) + size_t(ty) * pitch);
        for (int cx = 0; cx < canvas->GetWidth(); cx++) {
            int tx = im->x + cx;
            if (tx < 0 || tx >= width || (keyed && src[cx] == key))
                continue;
            row[tx] = src[cx];
        }
    }
}

}  // namespace

CVnAnimImage::CVnAnimImage() : m_width(0), m_height(0), m_pitch(0) {}

CVnAnimImage::~CVnAnimImage()
{
    Clear();
}

BOOL CVnAnimImage::SetSize(int width, int height)
{
    Clear();
    m_width = width;
    m_height = height;
    m_pitch = (width * 2 + 3) & ~3;
    return TRUE;
}

void CVnAnimImage::FreeImage(VnGifImage* image)
{
    if (!image)
        return;
    for (VnGifFrame* f : image->frames) {
        free(f->indices);
        free(f->palette);
        delete f;
    }
    free(image->palette);
    delete image->canvas;
    delete image;
}

void CVnAnimImage::Clear()
{
    for (VnGifImage* im : m_images)
        FreeImage(im);
    m_images.clear();
    m_width = m_height = m_pitch = 0;
}

VnGifImage* CVnAnimImage::GetImage(int index)
{
    return index >= 0 && index < int(m_images.size()) ? m_images[index] : nullptr;
}

BOOL CVnAnimImage::InsertImage(int insertAt, VnGifImage* image)
{
    if (!image)
        return FALSE;
    try {
        if (insertAt < 0 || insertAt >= int(m_images.size()))
            m_images.push_back(image);
        else
            m_images.insert(m_images.begin() + insertAt, image);
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    return TRUE;
}

int CVnAnimImage::Advance(VnGifImage* im, DWORD now)
{
    if (im->frameCount <= 0)
        return 0;
    if (im->current >= im->frameCount || im->current < 0)
        im->current = im->frameCount - 1;
    if (now - im->lastTick > im->frames[im->current]->delay) {
        im->current = (im->current + 1) % im->frameCount;
        im->lastTick = now;
    }
    return im->current;
}

void CVnAnimImage::ComposeStep(VnGifImage* im, WORD* target, DWORD now)
{
    if (!im || !target || im->frameCount <= 0 || !im->canvas || !im->canvas->HasPixels())
        return;
    // The key: the first frame's transparent colour, unless it is the background.
    bool keyed = false;
    WORD key = 0;
    const VnGifFrame* first = im->frames[0];
    if (first->transparent) {
        int count;
        const WORD* pal = FramePalette(im, first, &count);
        if (pal && first->transparentIndex < count && pal[first->transparentIndex] != im->background) {
            keyed = true;
            key = pal[first->transparentIndex];
        }
    }
    int cur = Advance(im, now);
    CSurface16* canvas = im->canvas;
    if (cur == 0)
        canvas->FillRect(0, 0, canvas->GetWidth(), canvas->GetHeight(), keyed ? key : im->background);
    const VnGifFrame* f = im->frames[cur];
    WORD* bits = canvas->GetRow(0);
    int cw = canvas->GetWidth(), ch = canvas->GetHeight(), cp = canvas->GetPitch();
    switch (f->disposal) {
    case 3:   // restore previous: the canvas stays as it was
        CopyCanvas(im, target, m_pitch, m_width, m_height, keyed, key);
        DrawFrame(im, f, target, m_pitch, m_width, m_height, im->x, im->y);
        break;
    case 2:   // restore to background after showing
        DrawFrame(im, f, bits, cp, cw, ch, 0, 0);
        CopyCanvas(im, target, m_pitch, m_width, m_height, keyed, key);
        canvas->FillRect(f->x, f->y, f->width, f->height, im->background);
        break;
    default:
        DrawFrame(im, f, bits, cp, cw, ch, 0, 0);
        CopyCanvas(im, target, m_pitch, m_width, m_height, keyed, key);
        break;
    }
}
