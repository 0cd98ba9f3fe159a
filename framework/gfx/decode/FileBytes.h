// Reading a picture file whole.
#pragma once

#include <windows.h>
#include <vector>

// The whole file, opened for shared reading; false (and `out` empty) when it cannot be opened,
// is empty, is 2 GB or more, or cannot be read whole.
bool ReadFileBytes(const char* path, std::vector<BYTE>* out);
