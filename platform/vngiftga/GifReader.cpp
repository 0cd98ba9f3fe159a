// GIF reader: header, colour tables, extensions, LZW and interlace (layout in GifReader.h).
#include "GifReader.h"

#include <cstring>
#include <new>

namespace {

// Turns the bytes of a GIF into frames of 8-bit colour indices, one for each call. Open checks the
// header and copies the input; NextFrame then walks the blocks, holds a graphic control block
// until the next image, and has ReadImage gather the image's sub-blocks, run them through
// GifDecodeLzw and put interlaced rows in order. The block readers share m_pos, which moves only
// after a length check and so stays within the copy. Once m_ended is set, only Rewind or a new
// Open brings frames again.
const int kMaxCodes = 4096;   // 12-bit codes

inline int U16(const uint8_t* p) { return p[0] | (p[1] << 8); }

bool ReadPalette(const std::vector<uint8_t>& bytes, size_t& pos, int entries, std::vector<GifRgb>* out)
{
    size_t need = size_t(entries) * 3;
    // pos never passes the end, so the subtraction cannot wrap; on failure pos and out stay as
    // they were.
    if (bytes.size() - pos < need)
        return false;
    out->resize(entries);
    for (int i = 0; i < entries; i++) {
        (*out)[i].r = bytes[pos + i * 3];
        (*out)[i].g = bytes[pos + i * 3 + 1];
        (*out)[i].b = bytes[pos + i * 3 + 2];
    }
    pos += need;
    return true;
}

}  // namespace

// Codes are read lowest bit first and stand for strings: literals below clear, then table entries
// made of an earlier string plus one byte. With minCodeSize 2, clear is 4, end is 5, the first new
// entry is 6 and codes start 3 bits wide.
size_t GifDecodeLzw(const uint8_t* data, size_t length, int minCodeSize, uint8_t* out, size_t count)
{
    if (minCodeSize < 1 || minCodeSize > 11)
        return 0;
    static_assert(kMaxCodes == 1 << 12, "table of 12-bit codes");
    uint16_t prefix[kMaxCodes];
    uint8_t suffix[kMaxCodes];
    uint8_t first[kMaxCodes];      // first index of each code's string
    uint8_t stack[kMaxCodes];      // one string, written backwards

    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    for (int i = 0; i < clear; i++) {
        prefix[i] = 0;
        suffix[i] = uint8_t(i);
        first[i] = uint8_t(i);
    }
    int next = clear + 2;
    int width = minCodeSize + 1;
    int prev = -1;

    size_t produced = 0;
    size_t bitPos = 0;
    const size_t totalBits = length * 8;
    while (produced < count) {
        if (totalBits - bitPos < size_t(width))
            break;
        int code = 0;
        for (int b = 0; b < width; b++, bitPos++)
            code |= ((data[bitPos >> 3] >> (bitPos & 7)) & 1) << b;

        if (code == clear) {
            next = clear + 2;
            width = minCodeSize + 1;
            prev = -1;
            continue;
        }
        if (code == end)
            break;

        int string;         // code whose string is emitted
        uint8_t tail;          // appended after it (KwKwK case only)
        bool extra = false;
        if (prev < 0) {
            if (code >= clear)
                break;      // a first code must be a literal
            string = code;
            tail = 0;
        } else if (code < next) {
            string = code;
            tail = 0;
        } else if (code == next) {
            // The code names the entry this very step will add: the previous string followed by
            // its own first byte. After a literal A, code next therefore gives AA.
            string = prev;
            tail = first[prev];
            extra = true;
        } else {
            break;          // undefined code: the image ends here
        }

        int depth = 0;
        if (extra)
            stack[kMaxCodes - 1 - depth++] = tail;
        // Following prefix yields the string from its last byte to its first, hence the filling
        // from the end of stack. A prefix is a lower code than its entry, so the walk ends and
        // fits the 4096 bytes.
        for (int c = string;; c = prefix[c]) {
            stack[kMaxCodes - 1 - depth++] = suffix[c];
            if (c < clear)
                break;
        }
        size_t n = size_t(depth);
        // A string may run past the last pixel; only the part that fits is copied.
        if (n > count - produced)
            n = count - produced;
        memcpy(out + produced, stack + kMaxCodes - depth, n);
        produced += n;

        // The first code after a clear adds nothing, having no predecessor. A full table keeps its
        // entries and 12-bit codes until the next clear.
        if (prev >= 0 && next < kMaxCodes) {
            prefix[next] = uint16_t(prev);
            suffix[next] = extra ? tail : first[code];
            first[next] = first[prev];
            next++;
            // With minCodeSize 2, adding entry 7 makes next 8, so codes grow from 3 to 4 bits.
            if (next == (1 << width) && width < 12)
                width++;
        }
        prev = code;
    }
    return produced;
}

bool GifReader::Open(const uint8_t* bytes, size_t length)
{
    m_bytes.clear();
    m_global.clear();
    m_width = m_height = m_background = 0;
    // Until every check has passed, NextFrame finds nothing to read.
    m_ended = true;
    m_framesRead = 0;
    if (!bytes || length < 13)
        return false;
    if (memcmp(bytes, "GIF87a", 6) != 0 && memcmp(bytes, "GIF89a", 6) != 0)
        return false;
    int width = U16(bytes + 6), height = U16(bytes + 8);
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide
        || long(width) * height > kMaxPixels)
        return false;
    try {
        m_bytes.assign(bytes, bytes + length);
        size_t pos = 13;
        if (bytes[10] & 0x80) {
            // Low bits of 7 give 2 << 7 = 256 entries, or 768 bytes, which puts the first block at
            // offset 781.
            if (!ReadPalette(m_bytes, pos, 2 << (bytes[10] & 7), &m_global)) {
                m_bytes.clear();
                m_global.clear();
                return false;
            }
        }
        m_firstBlock = pos;
    } catch (const std::bad_alloc&) {
        m_bytes.clear();
        m_global.clear();
        return false;
    }
    m_width = width;
    m_height = height;
    m_background = bytes[11];
    Rewind();
    return true;
}

void GifReader::Rewind()
{
    m_pos = m_firstBlock;
    // After a failed Open there are no bytes, so rewinding cannot start a read.
    m_ended = m_bytes.empty();
    m_framesRead = 0;
}

uint32_t GifReader::BackgroundColour() const
{
    if (m_background >= int(m_global.size()))
        return 0;
    const GifRgb& c = m_global[m_background];
    return uint32_t(c.r) | (uint32_t(c.g) << 8) | (uint32_t(c.b) << 16);
}

bool GifReader::ReadSubBlocks(std::vector<uint8_t>* out)
{
    for (;;) {
        if (m_pos >= m_bytes.size())
            return false;
        size_t n = m_bytes[m_pos++];
        if (n == 0)
            return true;
        if (m_bytes.size() - m_pos < n)
            return false;
        if (out)
            out->insert(out->end(), m_bytes.begin() + m_pos, m_bytes.begin() + m_pos + n);
        m_pos += n;
    }
}

bool GifReader::NextFrame(GifFrame& out)
{
    if (m_ended)
        return false;
    // A graphic control extension applies to the next image only.
    bool control = false;
    uint8_t controlPacked = 0;
    int delay = 0, transIndex = 0;
    try {
        while (!m_ended) {
            if (m_pos >= m_bytes.size())
                break;
            uint8_t kind = m_bytes[m_pos++];
            if (kind == 0x21) {
                if (m_pos >= m_bytes.size())
                    break;
                uint8_t label = m_bytes[m_pos++];
                std::vector<uint8_t> body;
                if (!ReadSubBlocks(label == 0xF9 ? &body : nullptr))
                    break;
                if (label == 0xF9 && body.size() >= 4) {
                    control = true;
                    controlPacked = body[0];
                    delay = U16(&body[1]);
                    transIndex = body[3];
                }
            } else if (kind == 0x2C) {
                // Set before ReadImage, which picks its fill value from the transparency. A packed
                // byte of 9 gives transparent and disposal 2; a delay of 5 hundredths gives 50 ms.
                out.transparent = control && (controlPacked & 1);
                out.transparentIndex = transIndex;
                out.delayMs = control ? delay * 10 : 0;
                out.disposal = control ? (controlPacked >> 2) & 7 : 0;
                int r = ReadImage(out) ? 1 : 0;
                if (r && out.width > 0) {
                    m_framesRead++;
                    return true;
                }
                if (!r)
                    break;
                control = false;   // an empty image is skipped with its control block
            } else {
                break;             // trailer or an unknown block
            }
        }
    } catch (const std::bad_alloc&) {
    }
    // Reached on the trailer, broken data and lack of memory alike; later calls return false at
    // once.
    m_ended = true;
    return false;
}

// Reads one image descriptor and its data; an image of zero width or height is consumed
// and reported with width 0.
bool GifReader::ReadImage(GifFrame& out)
{
    if (m_bytes.size() - m_pos < 9)
        return false;
    const uint8_t* d = &m_bytes[m_pos];
    int x = U16(d), y = U16(d + 2), w = U16(d + 4), h = U16(d + 6);
    uint8_t packed = d[8];
    m_pos += 9;
    out.localPalette.clear();
    if (packed & 0x80) {
        if (!ReadPalette(m_bytes, m_pos, 2 << (packed & 7), &out.localPalette))
            return false;
    }
    if (m_pos >= m_bytes.size())
        return false;
    int minCode = m_bytes[m_pos++];
    if (w > kMaxSide || h > kMaxSide || long(w) * h > kMaxPixels)
        return false;
    std::vector<uint8_t> lzw;
    if (!ReadSubBlocks(&lzw))
        return false;
    out.x = x;
    out.y = y;
    out.width = (w > 0 && h > 0) ? w : 0;
    out.height = out.width ? h : 0;
    out.interlaced = (packed & 0x40) != 0;
    out.indices.clear();
    if (!out.width)
        return true;
    // Tested only after an empty image has returned, so such an image passes with any code size.
    // Above 8, literals would not fit a byte.
    if (minCode < 2 || minCode > 8)
        return false;

    size_t count = size_t(w) * h;
    // Pixels the data does not reach stay transparent when the image has a transparent index.
    uint8_t fill = out.transparent ? uint8_t(out.transparentIndex) : 0;
    std::vector<uint8_t> linear(count, fill);
    GifDecodeLzw(lzw.data(), lzw.size(), minCode, linear.data(), count);
    if (!out.interlaced) {
        out.indices.swap(linear);
        return true;
    }
    out.indices.resize(count);
    static const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
    int row = 0;
    for (int pass = 0; pass < 4; pass++) {
        // row counts through the rows as stored while r is their place in the picture. With h 8,
        // stored rows 0 to 7 go to 0, 4, 2, 6, 1, 3, 5, 7.
        for (int r = start[pass]; r < h; r += step[pass], row++)
            memcpy(&out.indices[size_t(r) * w], &linear[size_t(row) * w], w);
    }
    return true;
}
