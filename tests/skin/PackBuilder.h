// A small writer of resource packs for the tests: header, then entries as given.
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <zlib.h>

#include <string>
#include <vector>

// Describes one entry, including entries whose header contradicts their contents, so that a reader
// can be tried on damaged packs.
struct PackEntrySpec {
    std::string name;
    std::string data;       // stored bytes, or the plain bytes when compress is set
    bool compress = false;
    bool deleted = false;
    std::string extra;
    // INT32_MIN marks "not set", which leaves 0, -1 and other negative sizes available to write.
    int32_t sizeOverride = INT32_MIN;   // written as the data size when set
    int32_t extraOverride = INT32_MIN;  // written as the extra size when set
};

inline void PutU32(std::string& s, uint32_t v)
{
    // Lowest byte first, whatever the host: 257 becomes 01 01 00 00.
    for (int i = 0; i < 4; ++i)
        s.push_back((char)(v >> (8 * i)));
}

inline std::string Compressed(const std::string& plain, uint32_t announced = UINT32_MAX)
{
    // On entry n is the room available, and compress2 replaces it with the real length, to which
    // the buffer is then cut.
    uLongf n = compressBound(plain.size());
    std::string out(n, 0);
    compress2((Bytef*)&out[0], &n, (const Bytef*)plain.data(), plain.size(), 6);
    out.resize(n);
    std::string block;
    // The plain size precedes the zlib stream; passing announced writes a size that need not
    // match.
    PutU32(block, announced == UINT32_MAX ? (uint32_t)plain.size() : announced);
    return block + out;
}

inline std::string PackBytes(const std::vector<PackEntrySpec>& entries, uint32_t version = 257,
                             const char* magic = "VNS")
{
    std::string s(4, 0);
    // At most four bytes are copied, so the default "VNS" keeps a zero as its fourth.
    memcpy(&s[0], magic, strlen(magic) < 4 ? strlen(magic) : 4);
    std::string title(128, 0);
    memcpy(&title[0], "test pack", 9);
    s += title;
    PutU32(s, version);
    // Only version 257 has the date, so the entries begin at byte 145 there and at byte 137
    // otherwise.
    if (version == 257) {
        double date = 46000.5;
        s.append((const char*)&date, 8);
    }
    s.push_back(0);   // flag byte
    for (const PackEntrySpec& e : entries) {
        std::string data = e.compress ? Compressed(e.data) : e.data;
        s.push_back(e.deleted ? 1 : 0);
        std::string name(263, 0);
        // Copying at most 262 of the 263 bytes keeps a terminating zero behind the longest name.
        memcpy(&name[0], e.name.data(), e.name.size() < 262 ? e.name.size() : 262);
        s += name;
        // The size counts stored bytes; for a compressed entry that includes the 4-byte plain
        // size.
        PutU32(s, (uint32_t)(e.sizeOverride != INT32_MIN ? e.sizeOverride : (int32_t)data.size()));
        PutU32(s, e.compress ? 1 : 0);
        PutU32(s, (uint32_t)(e.extraOverride != INT32_MIN ? e.extraOverride
                                                          : (int32_t)e.extra.size()));
        s += data;
        s += e.extra;
    }
    return s;
}

inline bool WriteFileBytes(const std::string& path, const std::string& bytes)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that the file is closed even after a short write, and its result
    // reveals a failed flush.
    return fclose(f) == 0 && ok;
}

// Gives -1 when the file cannot be opened, which tells it apart from an empty file with 0.
inline long FileSize(const std::string& path)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return -1;
    fseek(f, 0, SEEK_END);
    long n = ftell(f);
    fclose(f);
    return n;
}
