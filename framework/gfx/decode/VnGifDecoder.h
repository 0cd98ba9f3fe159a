// CVnGifDecoder: the program's handle over one picture opened by the GIF library
// VnGIFTGA.dll, which is loaded on first use beside the program and never retried after a
// failed load. Every operation fails (0, 3 or FALSE) without the library or when not open.
#pragma once

#include <windows.h>

class CVnCodecLibrary;

class CVnGifDecoder {
public:
    CVnGifDecoder();
    virtual ~CVnGifDecoder();

    // operations: 0 when opened, 3 on failure
    int OpenMemory(const BYTE* bytes, int length, int flag);
    int OpenFile(const char* path);
    void Close();

    // accessors of the open picture
    BOOL GetImageSize(int* width, int* height, COLORREF* background);
    int GetGlobalColorIndexTotal(WORD* out);            // entries of the global table; 0: none
    BOOL GetGlobalColorIndexData(BYTE* rgb, int bytes); // red, green, blue per entry
    // The next frame: fourteen 32-bit fields (x, y at 1-2, width, height at 3-4, row pitch 5,
    // transparent flag and index 6-7, delay in ms 8, disposal 9, local entries 11, HPALETTE
    // 12, index rows 13); record, rows (process heap) and palette become the caller's.
    DWORD* GetNextRawFrameData();
    // Nonzero while a frame is delivered: its bitmap and palette (or NULL) are the caller's.
    // The transparent index is the value a caller presets to -1; delay in ms.
    int GetNextImage(int* x, int* y, int* width, int* height, HBITMAP* bitmap, int* transparent,
                     int* transparentIndex, HPALETTE* palette, int* disposal, int* delay);
    BOOL IsOpen() const { return m_handle != NULL; }

private:
    CVnGifDecoder(const CVnGifDecoder&);
    CVnGifDecoder& operator=(const CVnGifDecoder&);

    HANDLE m_handle;   // the library's decoder handle; NULL when closed
};

BOOL LoadGifLibrary();
CVnCodecLibrary& GifCodecLibrary();
// Frees a raw frame record with its index rows and palette.
void FreeRawFrame(DWORD* record);
