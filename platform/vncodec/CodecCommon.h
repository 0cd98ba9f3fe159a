// Shared by the codec stand-in libraries: reading a whole file, decoding one picture
// through WIC into a 32-bit top-down DIB section, and the size caps every codec applies.
#pragma once

#include <windows.h>
#include <objbase.h>
#include <vector>

#include "CodecApi.h"   // the loaders' shape and the size caps, as the program expects them

namespace vncodec {

// COM for the length of one call; a thread already in another apartment keeps it.
class ComScope {
public:
    ComScope() : m_init(SUCCEEDED(CoInitializeEx(NULL, COINIT_APARTMENTTHREADED))) {}
    ~ComScope() { if (m_init) CoUninitialize(); }
private:
    ComScope(const ComScope&);
    ComScope& operator=(const ComScope&);
    bool m_init;
};

// The whole file, opened for shared reading; false when it cannot be opened or read whole.
bool ReadFileBytes(const char* path, std::vector<BYTE>* out);

// The file's bytes through a memory loader of that shape; FALSE when the file cannot be read.
BOOL LoadFileWith(LoadFromMemFn load, const char* path, HBITMAP* bitmap, HPALETTE* palette,
                  int* width, int* height);

// Decodes the first frame of a picture of the given container format (GUID_ContainerFormat...)
// into a new 32-bit top-down DIB section that the caller owns; FALSE on any failure.
BOOL WicDecode(REFGUID container, const BYTE* bytes, int length, HBITMAP* bitmap, int* width, int* height);

// The same pixels as BGRX rows of width * 4 bytes, top row first, in a movable global block
// that the caller frees with GlobalFree; NULL on any failure.
HGLOBAL WicDecodePixels(REFGUID container, const BYTE* bytes, int length, int* width, int* height);

}  // namespace vncodec
