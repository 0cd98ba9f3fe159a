// Builds small RIFF wave files in memory for the wave tests.
#pragma once

#include <stdint.h>
#include <string>

namespace wavebuild {

inline std::string U32(uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
inline std::string U16(uint16_t v) { return std::string{char(v), char(v >> 8)}; }

inline std::string Chunk(const char* id, const std::string& body)
{
    std::string c = std::string(id, 4) + U32(uint32_t(body.size())) + body;
    if (body.size() & 1)
        c += '\0';
    return c;
}

inline std::string Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits)
{
    uint16_t align = uint16_t(channels * bits / 8);
    return Chunk("fmt ", U16(tag) + U16(channels) + U32(rate) + U32(rate * align) + U16(align) + U16(bits));
}

inline std::string Riff(const std::string& chunks) { return "RIFF" + U32(uint32_t(chunks.size() + 4)) + "WAVE" + chunks; }

// A PCM wave of `bytes` bytes of samples (a soft square wave).
inline std::string Pcm(uint32_t rate, uint16_t channels, uint16_t bits, size_t bytes)
{
    std::string data(bytes, '\0');
    for (size_t i = 0; i < bytes; i++)
        data[i] = char((i / 64) & 1 ? 0x90 : 0x70);
    return Riff(Fmt(1, channels, rate, bits) + Chunk("data", data));
}

} // namespace wavebuild
