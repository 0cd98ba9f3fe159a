// WIC decoding and file reading for the codec stand-ins.
#include "CodecCommon.h"

#include <wincodec.h>
#include <cstring>

namespace vncodec {

// Reads whole files into memory and decodes one picture from memory through WIC, into either a DIB
// section or a global memory block. Both decoders share one template, Decode: it checks the
// picture, asks a callback for a buffer of the size found, copies the pixels in, then calls the
// callback again with zeros to let the buffer go. Nothing is kept between calls, and a decoder
// that fails frees what it allocated.
bool ReadFileBytes(const char* path, std::vector<BYTE>* out)
{
    out->clear();
    if (!path)
        return false;
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool ok = false;
    DWORD high = 0, size = GetFileSize(file, &high);
    // An empty file counts as a failure, and so does one of 0x7FFFFFFF bytes or more, so the int
    // length that LoadFileWith passes on stays positive.
    if (size != INVALID_FILE_SIZE && high == 0 && size > 0 && size < 0x7FFFFFFF) {
        try {
            // resize throws when memory runs out; catching it here lets the handle still be
            // closed.
            out->resize(size);
            DWORD got = 0;
            ok = ReadFile(file, out->data(), size, &got, NULL) && got == size;
        } catch (...) {
            ok = false;
        }
    }
    CloseHandle(file);
    if (!ok)
        out->clear();
    return ok;
}

BOOL LoadFileWith(LoadFromMemFn load, const char* path, HBITMAP* bitmap, HPALETTE* palette,
                  int* width, int* height)
{
    std::vector<BYTE> bytes;
    // Cleared before the read, since a file that cannot be read never reaches the loader; bitmap,
    // width and height are then left as they were.
    if (palette)
        *palette = NULL;
    if (!ReadFileBytes(path, &bytes))
        return FALSE;
    return load(bytes.data(), int(bytes.size()), bitmap, palette, width, height);
}

namespace {

template <class T> void Release(T*& p)
{
    if (p) {
        p->Release();
        p = nullptr;
    }
}

// Decodes into the buffer that alloc(width, height) returns (rows of width * 4 bytes).
template <class Alloc>
bool Decode(REFGUID container, const BYTE* bytes, int length, int* width, int* height, Alloc alloc)
{
    if (!bytes || length <= 0)
        return false;
    // Destroyed on return, after the Release calls below, so COM is still up when the interfaces
    // go.
    ComScope com;
    IWICImagingFactory* factory = nullptr;
    IWICStream* stream = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* bgr = nullptr;
    bool ok = false;
    UINT w = 0, h = 0;
    // The chain stops at the first failure and leaves the later pointers null, which Release
    // skips. The size limits come before any buffer: 16384 by 4096 is exactly 67108864 pixels and
    // passes, and its 268435456 bytes still fit the UINT given to CopyPixels.
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, NULL, CLSCTX_INPROC_SERVER,
                                   IID_IWICImagingFactory, (void**)&factory))
        && SUCCEEDED(factory->CreateStream(&stream))
        && SUCCEEDED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes), DWORD(length)))
        && SUCCEEDED(factory->CreateDecoder(container, NULL, &decoder))
        && SUCCEEDED(decoder->Initialize(stream, WICDecodeMetadataCacheOnDemand))
        && SUCCEEDED(decoder->GetFrame(0, &frame))
        && SUCCEEDED(frame->GetSize(&w, &h))
        && w > 0 && h > 0 && w <= UINT(kMaxSide) && h <= UINT(kMaxSide)
        && long(w) * long(h) <= kMaxPixels
        // The factory's converter rather than WICConvertBitmapSource, whose import would
        // load the imaging library with every codec library, also for files it never reads.
        && SUCCEEDED(factory->CreateFormatConverter(&bgr))
        && SUCCEEDED(bgr->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, NULL, 0.0,
                                     WICBitmapPaletteTypeCustom))) {
        BYTE* pixels = alloc(int(w), int(h));
        if (pixels) {
            ok = SUCCEEDED(bgr->CopyPixels(NULL, w * 4, w * 4 * h, pixels));
            alloc(0, 0);   // done with the buffer: a lock is released
        }
    }
    Release(bgr);
    Release(frame);
    Release(decoder);
    Release(stream);
    Release(factory);
    if (ok) {
        *width = int(w);
        *height = int(h);
    }
    return ok;
}

}  // namespace

BOOL WicDecode(REFGUID container, const BYTE* bytes, int length, HBITMAP* bitmap, int* width, int* height)
{
    if (!bitmap || !width || !height)
        return FALSE;
    HBITMAP made = NULL;
    bool ok = Decode(container, bytes, length, width, height, [&](int w, int h) -> BYTE* {
        // The closing call: a DIB section has no lock to undo, and made must survive it.
        if (!w)
            return nullptr;
        BITMAPINFO bi;
        memset(&bi, 0, sizeof bi);
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = w;
        // A negative height puts the top row first. Rows of 32-bit pixels need no padding, so
        // their stride is the w * 4 that Decode copies with.
        bi.bmiHeader.biHeight = -h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        made = CreateDIBSection(NULL, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
        return made ? static_cast<BYTE*>(bits) : nullptr;
    });
    if (!ok) {
        if (made)
            DeleteObject(made);
        return FALSE;
    }
    GdiFlush();
    *bitmap = made;
    return TRUE;
}

HGLOBAL WicDecodePixels(REFGUID container, const BYTE* bytes, int length, int* width, int* height)
{
    if (!width || !height)
        return NULL;
    HGLOBAL block = NULL;
    bool ok = Decode(container, bytes, length, width, height, [&](int w, int h) -> BYTE* {
        if (!w) {
            // Undoes the GlobalLock of the first call, also when the copy failed, so the block is
            // unlocked before it is returned or freed.
            GlobalUnlock(block);
            return nullptr;
        }
        block = GlobalAlloc(GMEM_MOVEABLE, SIZE_T(w) * 4 * h);
        return block ? static_cast<BYTE*>(GlobalLock(block)) : nullptr;
    });
    if (!ok) {
        if (block)
            GlobalFree(block);
        return NULL;
    }
    return block;
}

}  // namespace vncodec
