// The GIF library binding.
#include "VnGifDecoder.h"

#include "CodecLibrary.h"
#include "VnGifTgaApi.h"

namespace {

const char* const kGifEntries[] = {
    "GetNextRawFrameData", "GetGlobalColorIndexData", "GetGlobalColorIndexTotal", "GetNextImage",
    "GetImageSize", "CloseGifHandle", "LoadGifFromMem", "LoadGifFile", "Reset", "CreateCurrentBmp",
    NULL};
// Looked up, never needed nor called.
const char* const kTgaEntries[] = {
    "LoadTGAFile", "LoadTgaFromMem", "CreateBitmapFromTGA", "CloseTGAHandle", "GetTgaWidth",
    "GetTgaHeight", "GetTgaPalNum", "GetTgaPixelDepth", "GetTgaGetImageData",
    "GetTgaGetImagePalData", "GetTgaGetImageAlphaData", NULL};

typedef VnGifLoadFromMemFn OpenMemFn;
typedef VnGifLoadFileFn OpenFileFn;
typedef VnGifCloseFn CloseFn;
typedef VnGifImageSizeFn SizeFn;
typedef VnGifColorTotalFn TotalFn;
typedef VnGifColorDataFn DataFn;
typedef VnGifRawFrameFn RawFn;
typedef VnGifNextImageFn ImageFn;

template <class F> F Bound(const char* name)
{
    return LoadGifLibrary() ? GifCodecLibrary().EntryAs<F>(name) : NULL;
}

}  // namespace

CVnCodecLibrary& GifCodecLibrary()
{
    static CVnCodecLibrary library("VnGIFTGA.dll", kGifEntries, kTgaEntries);
    return library;
}

BOOL LoadGifLibrary()
{
    return GifCodecLibrary().Load();
}

void FreeRawFrame(DWORD* record)
{
    if (!record)
        return;
    if (record[12])
        DeleteObject(HPALETTE(UINT_PTR(record[12])));
    if (record[13])
        HeapFree(GetProcessHeap(), 0, reinterpret_cast<void*>(UINT_PTR(record[13])));
    HeapFree(GetProcessHeap(), 0, record);
}

CVnGifDecoder::CVnGifDecoder() : m_handle(NULL) {}

CVnGifDecoder::~CVnGifDecoder()
{
    Close();
}

int CVnGifDecoder::OpenMemory(const BYTE* bytes, int length, int flag)
{
    Close();
    OpenMemFn open = Bound<OpenMemFn>("LoadGifFromMem");
    if (!open || !bytes || length <= 0)
        return 3;
    m_handle = open(bytes, length, flag);
    return m_handle ? 0 : 3;
}

int CVnGifDecoder::OpenFile(const char* path)
{
    Close();
    OpenFileFn open = Bound<OpenFileFn>("LoadGifFile");
    if (!open || !path)
        return 3;
    m_handle = open(path);
    return m_handle ? 0 : 3;
}

void CVnGifDecoder::Close()
{
    if (!m_handle)
        return;
    if (CloseFn close = Bound<CloseFn>("CloseGifHandle"))
        close(m_handle);
    m_handle = NULL;
}

BOOL CVnGifDecoder::GetImageSize(int* width, int* height, COLORREF* background)
{
    SizeFn fn = m_handle ? Bound<SizeFn>("GetImageSize") : NULL;
    return fn ? fn(m_handle, width, height, background) : FALSE;
}

int CVnGifDecoder::GetGlobalColorIndexTotal(WORD* out)
{
    TotalFn fn = m_handle ? Bound<TotalFn>("GetGlobalColorIndexTotal") : NULL;
    return fn ? fn(m_handle, out) : 0;
}

BOOL CVnGifDecoder::GetGlobalColorIndexData(BYTE* rgb, int bytes)
{
    DataFn fn = m_handle ? Bound<DataFn>("GetGlobalColorIndexData") : NULL;
    return fn ? fn(m_handle, rgb, bytes) : FALSE;
}

DWORD* CVnGifDecoder::GetNextRawFrameData()
{
    RawFn fn = m_handle ? Bound<RawFn>("GetNextRawFrameData") : NULL;
    return fn ? fn(m_handle) : NULL;
}

int CVnGifDecoder::GetNextImage(int* x, int* y, int* width, int* height, HBITMAP* bitmap,
                                int* transparent, int* transparentIndex, HPALETTE* palette,
                                int* disposal, int* delay)
{
    ImageFn fn = m_handle ? Bound<ImageFn>("GetNextImage") : NULL;
    return fn ? fn(m_handle, x, y, width, height, bitmap, transparent, transparentIndex, palette,
                   disposal, delay)
              : 0;
}
