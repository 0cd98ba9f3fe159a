// Reading a whole file (or a stretch of it) into a padded heap buffer, and the content
// checksum of the file stamp.
#pragma once

#include "vntypes.h"

// A malloc'd buffer with `prefix` bytes before the data and max(extra, 1) bytes after it;
// the data are `length` bytes from `offset` (0: up to the end, and never past it), followed
// by a zero byte. *pSize gets the data's size. NULL when the file cannot be opened, is
// shorter than `offset`, or nothing would be read. The caller frees the buffer.
BYTE* ReadWholeFile(LPCSTR path, DWORD* pSize, DWORD prefix, DWORD extra, DWORD offset, DWORD length);

// The content checksum: bytes gathered most significant first into 32-bit words; after each
// fourth byte sum = (key ^ sum) + word and the key falls by a fixed step; the result is the
// sum plus the last, incomplete word.
DWORD ContentChecksum(const BYTE* data, DWORD size);

// Mode 0 of the file stamp: the checksum of the file's bytes, 0xFFFFFFFF when it cannot be read.
DWORD FileContentStamp(LPCSTR path);
