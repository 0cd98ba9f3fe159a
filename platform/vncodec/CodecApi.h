// VnPNG.dll, VnJPG.dll and VnGIFTGA.dll's public header: the shape of their memory loaders
// and the size caps each applies to a decoded picture, which the program checks too.
#pragma once

#include <windows.h>

namespace vncodec {

const int kMaxSide = 16384;                    // pixels per side
const long kMaxPixels = 64L * 1024 * 1024;     // pixels per picture

// LoadPNGFromMem, LoadJpgFromMem: bytes, length -> a new bitmap, its palette (or NULL) and size.
typedef BOOL(WINAPI* LoadFromMemFn)(const BYTE*, int, HBITMAP*, HPALETTE*, int*, int*);

}  // namespace vncodec
