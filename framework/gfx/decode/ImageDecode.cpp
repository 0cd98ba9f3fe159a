// Picture decoding by signature, the JPEG and PNG library bindings, and the OLE road.
#include "afx.h"   // AfxGetResourceHandle: the application's resource module
#include "ImageDecode.h"

#include <ole2.h>
#include <olectl.h>
#include <cstring>
#include <vector>
#include "BitmapUtil.h"
#include "BmpReader.h"
#include "CodecApi.h"
#include "FileBytes.h"
#include "CodecLibrary.h"
#include "VnGifDecoder.h"

namespace {

// All of these are passed as required, so a VnJPG.dll lacking one name fails to load altogether,
// even though only LoadJpgFromMem is called here. The library object keeps pointers to the names,
// so they must live as long as it does.
const char* const kJpgEntries[] = {
    "LoadJpgFileImageData", "LoadJpgImageDataFromMem", "LoadJpgFile", "LoadJpgFromMem",
    "WriteBitmapToJpeg", "WriteDibToJpeg", "WriteDibToJpegMEM", "GetPointerFromHandleLock",
    "UnLockDataHandle", "FreeDataHandle", NULL};
const char* const kPngEntries[] = {
    "LoadPNGFile", "LoadPNGFromMem", "WriteBmpToPNGMem", "WriteBmpToPNGFile",
    "WriteImageDataToPNGMem", NULL};

using vncodec::LoadFromMemFn;

// COM for the length of one call; a thread already in another apartment keeps it.
class ComScope {
public:
    // S_FALSE, COM already running on this thread, counts as success too and needs its own
    // CoUninitialize; a thread in another apartment model gives an error, and then nothing is
    // undone.
    ComScope() : m_init(SUCCEEDED(CoInitializeEx(NULL, COINIT_APARTMENTTHREADED))) {}
    ~ComScope()
    {
        if (m_init)
            CoUninitialize();
    }

private:
    ComScope(const ComScope&);
    ComScope& operator=(const ComScope&);
    bool m_init;   // this call started COM and ends it
};

CVnCodecLibrary& PngCodecLibrary()
{
    static CVnCodecLibrary library("VnPNG.dll", kPngEntries, NULL);
    return library;
}

BOOL CallLoader(CVnCodecLibrary& library, const char* entry, const BYTE* bytes, int length,
                HBITMAP* bitmap, HPALETTE* palette, int* width, int* height)
{
    if (!library.Load() || !bytes || length <= 0 || !bitmap || !palette || !width || !height)
        return FALSE;
    LoadFromMemFn fn = library.EntryAs<LoadFromMemFn>(entry);
    *bitmap = NULL;
    *palette = NULL;
    return fn && fn(bytes, length, bitmap, palette, width, height) && *bitmap;
}

HBITMAP DecodeBmp(const BYTE* bytes, int length)
{
    BmpImage image;
    if (!ReadBmp(bytes, length, &image))
        return NULL;
    HDC screen = GetDC(NULL);
    if (!screen)
        return NULL;
    void* bits = NULL;
    HBITMAP dib = CreateDIBSection(screen, reinterpret_cast<const BITMAPINFO*>(image.info),
                                   DIB_RGB_COLORS, &bits, NULL, 0);
    ReleaseDC(NULL, screen);
    if (!dib)
        return NULL;
    if (!bits) {
        DeleteObject(dib);
        return NULL;
    }
    // One block copy serves because BMP rows and DIB section rows are padded alike to 4 bytes: 5
    // pixels at 24 bits take (120 + 31) / 32 * 4 = 16 bytes in both.
    memcpy(bits, image.bits, image.bitsBytes);
    GdiFlush();
    return dib;
}

HBITMAP DecodeGifFirstFrame(const BYTE* bytes, int length, HPALETTE* palette, int* width, int* height)
{
    CVnGifDecoder decoder;
    if (decoder.OpenMemory(bytes, length, 1) != 0)
        return NULL;
    int x, y, delay, disposal, transparent, index;
    HBITMAP bitmap = NULL;
    // Whatever a failed call left in bitmap or palette is deleted here, and the palette is cleared
    // so that DecodeImageBytes does not delete it again.
    if (!decoder.GetNextImage(&x, &y, width, height, &bitmap, &transparent, &index, palette,
                              &disposal, &delay)) {
        if (bitmap)
            DeleteObject(bitmap);
        if (*palette)
            DeleteObject(*palette);
        *palette = NULL;
        bitmap = NULL;
    }
    decoder.Close();
    return bitmap;
}

// A decoded bitmap with a palette becomes a screen-compatible copy made through it.
HBITMAP WithoutPalette(HBITMAP decoded, HPALETTE palette, int width, int height)
{
    if (!palette)
        return decoded;
    HBITMAP compatible = NULL;
    HDC screen = GetDC(NULL);
    if (screen) {
        compatible = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(NULL, screen);
    }
    if (compatible && !CopyBitmap(compatible, decoded, palette, NULL, NULL)) {
        DeleteObject(compatible);
        compatible = NULL;
    }
    DeleteObject(palette);
    // Without a copy the decoded bitmap itself goes back; either way the palette is gone and
    // exactly one bitmap is left for the caller.
    if (!compatible)
        return decoded;
    DeleteObject(decoded);
    return compatible;
}

// The bytes of a found resource; NULL when it is missing or empty.
const BYTE* ResourceBytes(HMODULE module, HRSRC found, int* size)
{
    HGLOBAL loaded = found ? LoadResource(module, found) : NULL;
    const BYTE* bytes = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : NULL;
    DWORD n = found ? SizeofResource(module, found) : 0;
    // The bytes belong to the loaded module, so nothing is freed, and they stay valid only while
    // it stays loaded. The upper limit lets the size fit an int.
    if (!bytes || n == 0 || n > 0x7FFFFFFF)
        return NULL;
    *size = int(n);
    return bytes;
}

HMODULE ResourceModule(HMODULE module)
{
    return module ? module : HMODULE(AfxGetResourceHandle());
}

}  // namespace

CVnCodecLibrary& JpgCodecLibrary()
{
    static CVnCodecLibrary library("VnJPG.dll", kJpgEntries, NULL);
    return library;
}

BOOL LoadJpgLibrary()
{
    return JpgCodecLibrary().Load();
}

BOOL LoadPngLibrary()
{
    return PngCodecLibrary().Load();
}

BOOL JpgLoadFromMem(const BYTE* bytes, int length, HBITMAP* bitmap, HPALETTE* palette, int* width,
                    int* height)
{
    return CallLoader(JpgCodecLibrary(), "LoadJpgFromMem", bytes, length, bitmap, palette, width, height);
}

BOOL PngLoadFromMem(const BYTE* bytes, int length, HBITMAP* bitmap, HPALETTE* palette, int* width,
                    int* height)
{
    return CallLoader(PngCodecLibrary(), "LoadPNGFromMem", bytes, length, bitmap, palette, width, height);
}

HBITMAP DecodeImageBytes(const BYTE* bytes, int length)
{
    // Six bytes are the most the signature tests below read: the GIF test ends at bytes[5], and so
    // does the PNG test, which starts at bytes[1].
    if (!bytes || length < 6)
        return NULL;
    HBITMAP bitmap = NULL;
    HPALETTE palette = NULL;
    int width = 0, height = 0;
    bool gif = memcmp(bytes, "GIF8", 4) == 0 && (bytes[4] == '7' || bytes[4] == '9') && bytes[5] == 'a';
    if (gif) {
        bitmap = DecodeGifFirstFrame(bytes, length, &palette, &width, &height);
    } else if (memcmp(bytes + 1, "PNG\r\n", 5) == 0) {
        if (!PngLoadFromMem(bytes, length, &bitmap, &palette, &width, &height))
            bitmap = NULL;
    } else if (bytes[0] == 'B' && bytes[1] == 'M') {
        return DecodeBmp(bytes, length);
    } else {
        // No JPEG signature is tested: whatever matched nothing above goes to this library, and
        // its loader decides.
        if (!JpgLoadFromMem(bytes, length, &bitmap, &palette, &width, &height))
            bitmap = NULL;
    }
    if (!bitmap) {
        if (palette)
            DeleteObject(palette);
        return NULL;
    }
    return WithoutPalette(bitmap, palette, width, height);
}

// A NULL module means a file here, not the application's resources as in LoadOlePictureResource,
// and type and language are then ignored.
HBITMAP LoadImageBytes(HMODULE module, const char* nameOrPath, const char* type, WORD language)
{
    if (!nameOrPath)
        return NULL;
    if (!module) {
        std::vector<BYTE> bytes;
        if (!ReadFileBytes(nameOrPath, &bytes))
            return NULL;
        return DecodeImageBytes(bytes.data(), int(bytes.size()));
    }
    int size = 0;
    // FindResourceExA takes the type before the name, the reverse of FindResourceA.
    const BYTE* bytes = ResourceBytes(module, FindResourceExA(module, type, nameOrPath, language), &size);
    return bytes ? DecodeImageBytes(bytes, size) : NULL;
}

HBITMAP LoadOlePictureBytes(const BYTE* bytes, int length)
{
    if (!bytes || length <= 0)
        return NULL;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, SIZE_T(length));
    if (!memory)
        return NULL;
    void* copy = GlobalLock(memory);
    if (!copy) {
        GlobalFree(memory);
        return NULL;
    }
    memcpy(copy, bytes, size_t(length));
    GlobalUnlock(memory);

    // Declared before the stream and the picture are made, so COM ends only after both have been
    // released.
    ComScope com;
    IStream* stream = NULL;
    // TRUE passes the block to the stream, whose last Release frees it; only when this call fails
    // must it be freed here.
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        GlobalFree(memory);
        return NULL;
    }
    IPicture* picture = NULL;
    HBITMAP result = NULL;
    if (SUCCEEDED(OleLoadPicture(stream, length, FALSE, IID_IPicture, reinterpret_cast<void**>(&picture)))
        && picture) {
        OLE_XSIZE_HIMETRIC himetricWidth = 0;
        OLE_YSIZE_HIMETRIC himetricHeight = 0;
        picture->get_Width(&himetricWidth);
        picture->get_Height(&himetricHeight);
        HDC screen = GetDC(NULL);
        if (screen) {
            // HIMETRIC units are hundredths of a millimetre, 2540 to the inch: 5080 units at 96
            // dots per inch give 5080 * 96 / 2540 = 192 pixels. If get_Width or get_Height fails,
            // the zero set above stays and the size test rejects it.
            int width = MulDiv(himetricWidth, GetDeviceCaps(screen, LOGPIXELSX), 2540);
            int height = MulDiv(himetricHeight, GetDeviceCaps(screen, LOGPIXELSY), 2540);
            HDC memDC = NULL;
            // The side limits come first and keep the product within a 32-bit long: at most 16384
            // * 16384 = 268435456. A picture of 16384 by 4096 is exactly kMaxPixels and passes.
            if (width > 0 && height > 0 && width <= vncodec::kMaxSide && height <= vncodec::kMaxSide
                && long(width) * height <= vncodec::kMaxPixels) {
                // Made from the screen DC, because a new memory DC holds a monochrome bitmap and
                // would give a monochrome one.
                result = CreateCompatibleBitmap(screen, width, height);
                memDC = result ? CreateCompatibleDC(screen) : NULL;
            }
            if (memDC) {
                HGDIOBJ old = SelectObject(memDC, result);
                // IPicture's source runs bottom-up: origin at the bottom, negative height.
                HRESULT hr = picture->Render(memDC, 0, 0, width, height, 0, himetricHeight,
                                             himetricWidth, -himetricHeight, NULL);
                // A bitmap cannot be deleted while it is selected into a DC, so it comes out
                // before the failure path below.
                SelectObject(memDC, old);
                DeleteDC(memDC);
                if (FAILED(hr)) {
                    DeleteObject(result);
                    result = NULL;
                }
            } else if (result) {
                DeleteObject(result);
                result = NULL;
            }
            ReleaseDC(NULL, screen);
        }
        picture->Release();
    }
    stream->Release();
    return result;
}

HBITMAP LoadOlePictureResource(HMODULE module, const char* name, const char* type)
{
    module = ResourceModule(module);
    if (!name || !type)
        return NULL;
    int size = 0;
    const BYTE* bytes = ResourceBytes(module, FindResourceA(module, name, type), &size);
    return bytes ? LoadOlePictureBytes(bytes, size) : NULL;
}

// Each kind looks under one resource type only: a picture stored as "JPEG" is not found by kind 1.
HBITMAP LoadPicture(HMODULE module, const char* name, int kind)
{
    switch (kind) {
    case 0: return LoadBitmapA(module, name);
    case 1: return LoadOlePictureResource(module, name, "JPG");
    case 2: return LoadOlePictureResource(module, name, "JPEG");
    case 3: return LoadOlePictureResource(module, name, "GIF");
    default: return NULL;
    }
}

// MAKEINTRESOURCEA puts the id in the low word of a pointer, so name may be a number and must not
// be read as a string on the way. Id 0 becomes NULL, which kinds 1 to 3 refuse.
HBITMAP LoadPictureById(HMODULE module, WORD id, int kind)
{
    return LoadPicture(module, MAKEINTRESOURCEA(id), kind);
}
