// VnGIFTGA.dll's public header: the shapes of its GIF entries (all WINAPI, the handle first).
// A raw frame record is fourteen 32-bit fields: frame number, x, y, width, height, row pitch,
// transparent flag, transparent index, delay (ms), disposal, interlace flag, local table
// entries, HPALETTE of the local table (or NULL), pointer to the index rows.
#pragma once

#include <windows.h>

typedef HANDLE(WINAPI* VnGifLoadFromMemFn)(const BYTE* bytes, int length, int flag);
typedef HANDLE(WINAPI* VnGifLoadFileFn)(const char* path);
typedef BOOL(WINAPI* VnGifCloseFn)(HANDLE);
typedef BOOL(WINAPI* VnGifImageSizeFn)(HANDLE, int* width, int* height, COLORREF* background);
typedef int(WINAPI* VnGifColorTotalFn)(HANDLE, WORD* count);
typedef BOOL(WINAPI* VnGifColorDataFn)(HANDLE, BYTE* rgb, int bytes);
typedef DWORD*(WINAPI* VnGifRawFrameFn)(HANDLE);
// The next frame's ten values; the bitmap and the palette (or NULL) become the caller's.
// Nonzero while a frame is delivered.
typedef int(WINAPI* VnGifNextImageFn)(HANDLE, int* x, int* y, int* width, int* height,
                                      HBITMAP* bitmap, int* transparent, int* transparentIndex,
                                      HPALETTE* palette, int* disposal, int* delay);
typedef BOOL(WINAPI* VnGifResetFn)(HANDLE);
typedef HBITMAP(WINAPI* VnGifCurrentBmpFn)(HANDLE);
