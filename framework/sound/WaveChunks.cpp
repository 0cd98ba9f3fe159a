// See WaveChunks.h.
#include "WaveChunks.h"

#include <string.h>

namespace {

// Reduces a RIFF wave held in memory to its format and the position of its samples. ParseWave
// walks the chunks in file order, passes the format chunk to ReadFormat and returns at the first
// data chunk, so nothing after the samples is looked at. The result builds up in a local WaveData
// and reaches the caller only on success.
DWORD U32(const BYTE* p) { return p[0] | p[1] << 8 | p[2] << 16 | (DWORD)p[3] << 24; }
WORD U16(const BYTE* p) { return (WORD)(p[0] | p[1] << 8); }

BOOL ReadFormat(const BYTE* p, DWORD len, WaveFormat* f)
{
    if (len < 16)
        return FALSE;
    f->formatTag = U16(p);
    f->channels = U16(p + 2);
    f->samplesPerSec = U32(p + 4);
    f->avgBytesPerSec = U32(p + 8);
    f->blockAlign = U16(p + 12);
    f->bitsPerSample = U16(p + 14);
    f->cbSize = len >= 18 ? U16(p + 16) : 0;
    if (f->formatTag != 1 || f->channels < 1 || f->channels > 2)
        return FALSE;
    if (f->bitsPerSample != 8 && f->bitsPerSample != 16)
        return FALSE;
    if (f->samplesPerSec < 1 || f->samplesPerSec > 200000)
        return FALSE;
    // Ties the block size to the other fields, as in 2 channels * 16 bits / 8 = 4. It comes out at
    // least 1, so the modulo in ParseWave cannot divide by zero.
    return f->blockAlign == f->channels * f->bitsPerSample / 8;
}

} // namespace

BOOL ParseWave(const BYTE* file, size_t size, WaveData* out)
{
    if (!file || !out || size < 12 || memcmp(file, "RIFF", 4) != 0 || memcmp(file + 8, "WAVE", 4) != 0)
        return FALSE;
    DWORD riffSize = U32(file + 4);
    if (riffSize < 4)
        return FALSE;
    // A RIFF size past the file is a file cut short (often by its last pad byte): the body
    // ends where the file does, and the samples present are played.
    const bool cut = riffSize > size - 8;
    const size_t end = cut ? size : 8 + (size_t)riffSize;
    size_t pos = 12;
    BOOL haveFormat = FALSE;
    WaveData w;
    memset(&w, 0, sizeof w);
    // pos starts at 12 and never passes end, which is at least 12, so this unsigned subtraction
    // cannot wrap.
    while (end - pos >= 8) {
        const BYTE* head = file + pos;
        DWORD len = U32(head + 4);
        pos += 8;
        const bool isData = memcmp(head, "data", 4) == 0;
        if (len > end - pos) {
            if (!cut || !isData)
                return FALSE;
            len = DWORD(end - pos);
        }
        if (memcmp(head, "fmt ", 4) == 0) {
            if (haveFormat || !ReadFormat(file + pos, len, &w.format))
                return FALSE;
            haveFormat = TRUE;
        } else if (isData) {
            if (!haveFormat)
                return FALSE;
            w.dataOffset = pos;
            // Leaves out a partial last block: 1003 bytes with a blockAlign of 4 give 1000.
            w.dataSize = len - len % w.format.blockAlign;
            if (w.dataSize == 0)
                return FALSE;
            *out = w;
            return TRUE;
        }
        pos += len;
        if ((len & 1) && pos < end)
            pos++;
    }
    return FALSE;
}
