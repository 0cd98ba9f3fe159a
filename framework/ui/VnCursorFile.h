// The hand cursor over links is kept in the resource library as a .cur file:
//   header  (6 bytes):  reserved 0, type 2 (cursor), image count
//   entries (16 bytes each): width, height, colours, reserved (bytes); hot spot x, hot spot y
//                        (u16); image size, image offset from the file start (u32)
//   images: BITMAPINFOHEADER (40 bytes), colour table, XOR mask, AND mask
// CreateIconFromResourceEx wants a cursor as hot spot x, hot spot y (u16 each) followed by
// the image, so the first image is rebuilt in that form. Portable.
#pragma once

#include <stddef.h>
#include <vector>

#include "vntypes.h"

// FALSE when the bytes are no cursor file or its first image lies outside them.
BOOL VnCursorResourceBits(const BYTE* file, size_t size, std::vector<BYTE>& bits);
