// GIF87a/89a reader: the logical screen, the colour tables and every image as raw 8-bit
// colour indices with its position, transparency, delay and disposal.
//
// Layout read:  "GIF87a"|"GIF89a", screen width/height (u16 LE), packed (bit 7 global table,
// bits 0-2 table size 2^(n+1)), background index, aspect; [global table: 3 bytes per entry];
// then blocks: 0x21 extension (label, sub-blocks; 0xF9 = graphic control: packed with disposal
// in bits 2-4 and transparency in bit 0, delay in 1/100 s, transparent index), 0x2C image
// (x, y, width, height u16, packed: bit 7 local table, bit 6 interlace, bits 0-2 size;
// [local table]; LZW minimum code size; sub-blocks), 0x3B trailer. A sub-block is a length
// byte and that many bytes; a zero length ends the run.
#pragma once

#include <vector>
#include <cstddef>
#include <cstdint>

struct GifRgb {
    uint8_t r, g, b;
};

struct GifFrame {
    int x, y;                         // position inside the logical screen, pixels
    int width, height;                // size, pixels (1..kMaxSide each)
    bool transparent;                 // the graphic control extension's transparency flag
    int transparentIndex;             // 0..255, meaningful when transparent
    int delayMs;                      // delay of the graphic control extension, milliseconds
    int disposal;                     // 0..7 as written (2 background, 3 previous)
    bool interlaced;                  // rows were stored in the four interlace passes
    std::vector<GifRgb> localPalette; // empty without a local table
    std::vector<uint8_t> indices;        // width * height, top-down, already de-interlaced
};

class GifReader {
public:
    // Hostile files are capped before anything is allocated for them.
    static const int kMaxSide = 16384;
    static const long kMaxPixels = 64L * 1024 * 1024;

    // operations
    bool Open(const uint8_t* bytes, size_t length);   // copies the bytes; false: not a usable GIF
    bool NextFrame(GifFrame& out);                  // false after the last image or at a broken one
    void Rewind();                                  // the next NextFrame gives the first image again

    // accessors (valid after a successful Open)
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int BackgroundIndex() const { return m_background; }
    uint32_t BackgroundColour() const;              // 0x00BBGGRR; black without a global table entry
    const std::vector<GifRgb>& GlobalPalette() const { return m_global; }
    int FramesRead() const { return m_framesRead; }

private:
    bool ReadSubBlocks(std::vector<uint8_t>* out);     // false when a sub-block runs past the end
    bool ReadImage(GifFrame& out);

    std::vector<uint8_t> m_bytes;      // private copy of the file
    size_t m_firstBlock = 0;        // offset of the first block after the header and global table
    size_t m_pos = 0;               // read position, always <= m_bytes.size()
    bool m_ended = false;           // trailer, unknown block or a broken image seen
    int m_width = 0, m_height = 0;  // logical screen, pixels
    int m_background = 0;           // background colour index
    std::vector<GifRgb> m_global;   // global colour table, empty when absent
    int m_framesRead = 0;           // images delivered since Open or Rewind
};

// LZW decoding of one image's data (the concatenated sub-blocks) into count indices.
// Returns the number of indices produced before the end code, the end of the data or an
// undefined code; codes never exceed 12 bits nor the table 4096 entries.
size_t GifDecodeLzw(const uint8_t* data, size_t length, int minCodeSize, uint8_t* out, size_t count);
