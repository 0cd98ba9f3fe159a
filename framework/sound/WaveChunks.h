// The RIFF wave reader behind the wave sound list. Layout (all numbers little-endian):
//   "RIFF" u32 size "WAVE", then chunks until the end of size: id[4] u32 length, data,
//   one pad byte after an odd length. "fmt " holds u16 tag, u16 channels, u32 rate,
//   u32 bytes per second, u16 block align, u16 bits (then an optional u16 extra size);
//   "data" holds the samples. Only PCM (tag 1) is taken.
#pragma once

#include "vntypes.h"

// The wave format as the first 18 bytes of "fmt " give it (the extra size 0 when absent).
struct WaveFormat
{
    WORD formatTag;       // 1: PCM
    WORD channels;        // 1 or 2
    DWORD samplesPerSec;  // 1 .. 200000 Hz
    DWORD avgBytesPerSec; // as stored
    WORD blockAlign;      // channels * bits / 8
    WORD bitsPerSample;   // 8 or 16
    WORD cbSize;          // as stored, 0 when the chunk has only 16 bytes
};

struct WaveData
{
    WaveFormat format;
    size_t dataOffset;   // of the first sample in the file
    DWORD dataSize;      // bytes of samples, a whole number of blocks, at least one block
};

// Reads a whole wave file of `size` bytes. Every length is checked against what holds it:
// each chunk against the RIFF body, which ends at the file's end when the RIFF size claims
// more; in such a cut file the "data" chunk gives the whole blocks that are there. FALSE for
// anything but a PCM wave with a "fmt " chunk before a "data" chunk of at least one block.
BOOL ParseWave(const BYTE* file, size_t size, WaveData* out);
