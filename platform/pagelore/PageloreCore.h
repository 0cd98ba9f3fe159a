// The converter's core, free of Windows: text from one code page to another through UTF-16,
// written into a destination of a known size and never past it. A result that does not fit
// is cut after its last whole character and always ends in a NUL. The code pages themselves
// come from a codec (the system's in Pagelore.dll).
#pragma once

#include <stdint.h>

struct PageloreCodec
{
    // As MultiByteToWideChar: units written into out (or needed, with out NULL); 0 on error.
    int (*toWide)(void* ctx, unsigned cp, const char* src, int srcLen, uint16_t* out, int outLen);
    // As WideCharToMultiByte for one character of units UTF-16 units: bytes written, 0 on
    // error. defaultChar: what stands for a missing character, NULL for the code page's own.
    int (*fromWide)(void* ctx, unsigned cp, const uint16_t* w, int units, char* out, int outSize,
                    const char* defaultChar);
    void* ctx;
};

// srcLen bytes of src into dst (dstSize bytes, NUL-terminated); the length written, or -1
// for bad arguments or an unknown code page. dst may be src itself.
int PageloreConvert(const char* src, int srcLen, char* dst, int dstSize, unsigned fromCp,
                    unsigned toCp, char defaultChar, const PageloreCodec& codec);
