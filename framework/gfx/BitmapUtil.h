// Free functions on Windows bitmaps shared by every window that draws pictures: window
// regions from a bitmap's non-key pixels, top-down DIB sections, copying and stretching,
// plain, tiled and transparent drawing, loading a BMP file, and copying a dialog template.
// Every bitmap, region or block returned belongs to the caller.
#pragma once

#include <windows.h>

// Region of every pixel whose 565 value differs from the key pixel's; a negative keyX or
// keyY stands for the last column or row. NULL for a NULL bitmap, a key position outside
// the bitmap, when every pixel is a key pixel, or when nothing can be made.
HRGN BitmapToRegion(HBITMAP bitmap, int keyX, int keyY);
// The same with the key given as a colour, compared in 565.
HRGN BitmapToRegionByColor(HBITMAP bitmap, COLORREF key);

// A top-down DIB section of 1, 2, 4, 8, 16 (565 bit fields), 24 or 32 bits per pixel. With
// bitsOut the pixel pointer is handed out and the pixels are left as made; without it they
// are cleared. NULL for any other depth or size, or when the section cannot be made.
HBITMAP CreateTopDownDIB(int width, int height, int bitsPerPixel, void** bitsOut);

// Copies sourceRect of source onto destinationRect of destination (whole bitmaps for NULL
// rectangles), stretching when the sizes differ, through palette on a palette device.
BOOL CopyBitmap(HBITMAP destination, HBITMAP source, HPALETTE palette, const RECT* sourceRect,
                const RECT* destinationRect);

BOOL GetBitmapSize(HBITMAP bitmap, int* width, int* height);
// A BMP file loaded as a bitmap of its natural size; NULL on failure.
HBITMAP LoadBitmapFromFile(HINSTANCE instance, const char* path);
// The whole bitmap at (x, y), copied; FALSE when its size cannot be read.
BOOL DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y);

// The bitmap drawn at (x, y) without its key-colour pixels. width or height 0: the bitmap's
// own size; otherwise the picture is stretched to |width| x |height| and a negative value
// mirrors it. mode 1 masks the target and paints the picture (grey: the picture's part of
// the target is first ANDed with the grey-text colour); mode 2 inverts the target by the
// picture. Leaves the device's background white and its text colour black (or grey text).
BOOL DrawTransparentBitmap(HBITMAP bitmap, COLORREF key, int mode, HDC dc, int x, int y,
                           int width, int height, BOOL grey);

// sourceRect of the bitmap (NULL: all of it) repeated over destination from its top-left
// corner, the last column and row cut to it. Draws nothing for a tile or destination of no
// size.
void TileBitmap(HDC dc, const RECT* destination, HBITMAP bitmap, const RECT* sourceRect);

// A copy of the dialog-template resource name of module in a block the caller frees with
// free; its size, or 0 with *out NULL when there is none.
int LoadResourceCopy(void** out, HMODULE module, const char* name);
