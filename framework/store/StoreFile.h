// File access of the stores: whole-file reads and replacing a file through a temporary one
// in the same folder, so that a failed write leaves the old file as it was.
#pragma once

#include "vntypes.h"

#include <vector>

// The file's bytes (shared reading). createWhenMissing: a missing file is created empty.
// FALSE when it cannot be opened or read, or holds more than 64 MiB.
BOOL StoreReadFile(const char* path, BOOL createWhenMissing, std::vector<BYTE>* out);
// Writes bytes to "<path>.tmp" and moves it over path; the temporary file is removed on
// failure.
BOOL StoreReplaceFile(const char* path, const BYTE* bytes, size_t length);
