// What the picture codec libraries (VnPNG.dll, VnJPG.dll, VnGIFTGA.dll) and the program agree
// on: the shape of their memory loaders and the size caps both apply to a decoded picture.
#pragma once

#include <windows.h>

namespace vncodec {

const int kMaxSide = 16384;                    // pixels per side
const long kMaxPixels = 64L * 1024 * 1024;     // pixels per picture

// LoadPNGFromMem, LoadJpgFromMem: bytes, length -> a new bitmap, its palette (or NULL) and size.
typedef BOOL(WINAPI* LoadFromMemFn)(const BYTE*, int, HBITMAP*, HPALETTE*, int*, int*);

}  // namespace vncodec
