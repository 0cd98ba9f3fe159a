// The pack's compression binding: VnCompress.dll loaded on first use (on the host build
// zlib is called directly). A failed load is remembered and never retried.
#pragma once

#include "vntypes.h"

BOOL LoadCompressLibrary();
// The output length, 0 on failure.
int ZipUncompress(BYTE* dest, int destSize, const BYTE* source, int sourceLength);
int ZipCompress(BYTE* dest, int destSize, const BYTE* source, int sourceLength);
// block: u32 uncompressed length, then the compressed bytes. A new buffer (free()) of the
// inflated bytes with *length set to their count, or NULL.
BYTE* InflateBlock(const BYTE* block, int* length);
