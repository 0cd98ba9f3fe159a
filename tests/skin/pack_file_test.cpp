// CVnPackFile: directory scan, look-up by name, compressed and extra data, damaged packs.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "PackBuilder.h"
#include "VnCompress.h"
#include "VnPackFile.h"

namespace {

// Each test builds pack bytes in memory, damages them where needed, writes them to a fresh
// temporary path and checks what CVnPackFile makes of them. Look-ups go through ExtractText, which
// also frees the buffers. The byte arithmetic rests on one layout: 144 header bytes, a flag byte,
// then entries of 276 header bytes followed by their data. The last test calls the compression
// functions directly, without a pack.
std::string TempPack(const char* name)
{
    std::string path = testing::TempDir() + name;
    remove(path.c_str());
    // Opening a missing pack restores it from the backup, so one left by an earlier run would
    // change the result.
    remove((path + ".bak").c_str());
    return path;
}

// Extracts name; "" when not found.
std::string ExtractText(CVnPackFile& pack, const char* name, bool* found = nullptr,
                        std::string* extra = nullptr)
{
    BYTE* data = nullptr;
    BYTE* more = nullptr;
    // The -1 shows whether Extract really writes the extra size: for an entry without extra data
    // the check below wants a null pointer together with a size of 0.
    int size = 0, moreSize = -1;
    BOOL ok = pack.Extract(name, &data, &size, extra ? &more : nullptr, extra ? &moreSize : nullptr);
    if (found)
        *found = ok != FALSE;
    std::string out;
    if (ok) {
        out.assign((const char*)data, (size_t)size);
        if (extra) {
            extra->assign(more ? (const char*)more : "", more ? (size_t)moreSize : 0);
            EXPECT_EQ(more == nullptr, moreSize == 0);
        }
    }
    free(data);
    free(more);
    return out;
}

TEST(PackFile, FindsEntriesByNameFirstUndeletedWins)
{
    std::string path = TempPack("pack_names.vnr");
    std::vector<PackEntrySpec> entries(5);
    entries[0].name = "a.bmp", entries[0].data = "old", entries[0].deleted = true;
    entries[1].name = "A.BMP", entries[1].data = "first";
    entries[2].name = "a.bmp", entries[2].data = "second";
    entries[3].name = "SKIN.SKN", entries[3].data = "[skin]\r\n", entries[3].extra = "xyz";
    // A negative extra size is no damage: the entry stays listed and yields its data with empty
    // extra data.
    entries[4].name = "neg", entries[4].data = "n", entries[4].extraOverride = -5;
    ASSERT_TRUE(WriteFileBytes(path, PackBytes(entries)));

    CVnPackFile pack;
    ASSERT_TRUE(pack.Open(path.c_str(), FALSE));
    EXPECT_TRUE(pack.IsReadOnly());
    EXPECT_STREQ(pack.GetTitle(), "test pack");
    // The deleted entry is counted too, though look-ups pass over it.
    EXPECT_EQ(pack.GetEntryCount(), 5);
    // Entry 0 is deleted, and entry 1 matches because case is ignored, so "second" is not reached.
    EXPECT_EQ(ExtractText(pack, "a.bmp"), "first");
    std::string extra;
    EXPECT_EQ(ExtractText(pack, "Skin.skn", nullptr, &extra), "[skin]\r\n");
    EXPECT_EQ(extra, "xyz");
    EXPECT_EQ(ExtractText(pack, "neg", nullptr, &extra), "n");
    EXPECT_EQ(extra, "");
    bool found = true;
    ExtractText(pack, "missing", &found);
    EXPECT_FALSE(found);
    // A name must match in full; a leading part of it is not enough.
    ExtractText(pack, "a.bm", &found);
    EXPECT_FALSE(found);
}

TEST(PackFile, InflatesCompressedEntriesAndRefusesBadOnes)
{
    std::string path = TempPack("pack_zip.vnr");
    // Holds zero bytes too, the first at index 0, so the comparison below also proves that the
    // length is kept and the data is not cut at a zero.
    std::string plain(5000, 'p');
    for (size_t i = 0; i < plain.size(); i += 7)
        plain[i] = (char)i;
    std::vector<PackEntrySpec> entries(4);
    entries[0].name = "good", entries[0].data = plain, entries[0].compress = true;
    // Stored bytes that are not a compressed stream, though marked compressed.
    entries[1].name = "garbage", entries[1].data = std::string("\x10\0\0\0notzlib", 11), entries[1].compress = false;
    entries[2].name = "short", entries[2].data = Compressed(plain, 100);
    entries[3].name = "huge", entries[3].data = Compressed(plain, 0x7FFFFFF0u);
    std::string bytes = PackBytes(entries);
    // Mark the raw entries 1 to 3 as compressed.
    size_t off = 145;
    for (int i = 0; i < 4; ++i) {
        // The step needs the stored size. Entry 0 holds plain text in its spec but is written
        // compressed, so it is compressed again here to learn its length; the other specs already
        // hold their stored bytes.
        std::string data = i == 0 ? Compressed(plain) : entries[i].data;
        // Offset 268 of the entry header is its compressed mark.
        bytes[off + 268] = 1;
        off += 276 + data.size();
    }
    ASSERT_TRUE(WriteFileBytes(path, bytes));

    CVnPackFile pack;
    ASSERT_TRUE(pack.Open(path.c_str(), FALSE));
    EXPECT_EQ(ExtractText(pack, "good"), plain);
    // A bad entry fails only its own extraction: the pack has opened, and "good" was read from it
    // just before.
    for (const char* bad : {"garbage", "short", "huge"}) {
        SCOPED_TRACE(bad);
        bool found = true;
        ExtractText(pack, bad, &found);
        EXPECT_FALSE(found);
    }

    // Three bytes are too few for a block, and the answer is null.
    int len = 3;
    EXPECT_EQ(InflateBlock((const BYTE*)"\x05\0\0", &len), nullptr);
}

TEST(PackFile, DamagedEntriesEndTheDirectory)
{
    struct Case {
        const char* what;
        int32_t sizeOfSecond;       // INT32_MIN: as written
        int32_t extraOfSecond;
        size_t cutTail;             // bytes removed from the end
        int entries;                // directory entries expected
    };
    static const Case cases[] = {
        {"whole", INT32_MIN, INT32_MIN, 0, 3},
        {"zero size", 0, INT32_MIN, 0, 1},
        {"negative size", -1, INT32_MIN, 0, 1},
        {"size past the end", 0x7FFFFFFF, INT32_MIN, 0, 1},
        {"extra past the end", INT32_MIN, 0x7FFFFFF0, 0, 1},
        {"cut in the last data", INT32_MIN, INT32_MIN, 2, 2},
        {"cut in the last header", INT32_MIN, INT32_MIN, 280, 2},
    };
    // An undamaged file is 145 + 3 * 280 = 985 bytes. A bad size in the second entry hides the
    // intact third one as well, because the scan cannot tell where the next header starts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PackEntrySpec> entries(3);
        entries[0].name = "one", entries[0].data = "1111";
        entries[1].name = "two", entries[1].data = "2222";
        entries[1].sizeOverride = c.sizeOfSecond, entries[1].extraOverride = c.extraOfSecond;
        entries[2].name = "three", entries[2].data = "3333";
        std::string bytes = PackBytes(entries);
        bytes.resize(bytes.size() - c.cutTail);
        std::string path = TempPack("pack_damaged.vnr");
        ASSERT_TRUE(WriteFileBytes(path, bytes));
        {
            CVnPackFile pack;
            ASSERT_TRUE(pack.Open(path.c_str(), FALSE));
            EXPECT_EQ(pack.GetEntryCount(), c.entries);
            EXPECT_EQ(ExtractText(pack, "one"), "1111");
        }
        // This must come before the writable open below, which shortens the file.
        EXPECT_EQ(FileSize(path), (long)bytes.size());   // read-only: never cut
        {
            CVnPackFile pack;
            ASSERT_TRUE(pack.Open(path.c_str(), TRUE));
            EXPECT_EQ(pack.GetEntryCount(), c.entries);
        }
        // A writable open cuts the file after the last good entry: with one entry left, 145 + 280
        // = 425 bytes remain. In the whole case nothing is removed.
        long kept = 145;
        for (int i = 0; i < c.entries; ++i)
            kept += 276 + 4;
        EXPECT_EQ(FileSize(path), c.entries == 3 ? (long)bytes.size() : kept);
    }
}

TEST(PackFile, HeadersVersionsAndMissingFiles)
{
    std::vector<PackEntrySpec> one(1);
    one[0].name = "x", one[0].data = "data";

    // A version-1 pack opened for writing stays read-only and is never cut.
    std::string path = TempPack("pack_v1.vnr");
    // The 4 extra bytes are no entry, so they would show up as a shorter file if the open cut it.
    std::string v1 = PackBytes(one, 1) + "tail";
    ASSERT_TRUE(WriteFileBytes(path, v1));
    {
        CVnPackFile pack;
        ASSERT_TRUE(pack.Open(path.c_str(), TRUE));
        EXPECT_TRUE(pack.IsReadOnly());
        EXPECT_EQ(pack.GetVersion(), 1u);
        EXPECT_EQ(ExtractText(pack, "X"), "data");
    }
    EXPECT_EQ(FileSize(path), (long)v1.size());

    struct Bad {
        const char* what;
        std::string bytes;
    };
    // The header takes 144 bytes, so the pieces of 100 and 140 bytes both end inside it.
    const Bad bad[] = {
        {"magic", PackBytes(one, 257, "VNT")},
        {"version", PackBytes(one, 2)},
        {"short header", PackBytes(one).substr(0, 100)},
        {"short date", PackBytes(one).substr(0, 140)},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        ASSERT_TRUE(WriteFileBytes(path, b.bytes));
        CVnPackFile pack;
        EXPECT_FALSE(pack.Open(path.c_str(), FALSE));
        EXPECT_FALSE(pack.IsOpen());
    }

    // Header only, without the flag byte: an empty directory.
    ASSERT_TRUE(WriteFileBytes(path, PackBytes(one).substr(0, 144)));
    {
        CVnPackFile pack;
        EXPECT_TRUE(pack.Open(path.c_str(), FALSE));
        EXPECT_EQ(pack.GetEntryCount(), 0);
    }

    // Missing: restored from the backup, else created empty (which a read-only open refuses).
    std::string missing = TempPack("pack_missing.vnr");
    ASSERT_TRUE(WriteFileBytes(missing + ".bak", PackBytes(one)));
    {
        CVnPackFile pack;
        ASSERT_TRUE(pack.Open(missing.c_str(), FALSE));
        // A pack restored from its backup is writable even though the open asked for read-only.
        EXPECT_FALSE(pack.IsReadOnly());
        EXPECT_EQ(ExtractText(pack, "x"), "data");
    }
    // A size of -1 means no such file: the backup is used up by the restore, not copied.
    EXPECT_EQ(FileSize(missing + ".bak"), -1);
    remove(missing.c_str());
    {
        CVnPackFile pack;
        EXPECT_FALSE(pack.Open(missing.c_str(), FALSE));
    }
    // The refused open may have left an empty pack behind; removing it makes the writable open
    // start from nothing.
    remove(missing.c_str());
    {
        CVnPackFile pack;
        EXPECT_TRUE(pack.Open(missing.c_str(), TRUE));
        EXPECT_EQ(pack.GetEntryCount(), 0);
    }
    // A new pack is the bare header without the flag byte, the same form that opened as an empty
    // directory above.
    EXPECT_EQ(FileSize(missing), 144);
    CVnPackFile closed;
    BYTE* data = nullptr;
    int size = 0;
    EXPECT_FALSE(closed.Extract("x", &data, &size, nullptr, nullptr));
    EXPECT_FALSE(closed.Open(nullptr, FALSE));
}

TEST(PackFile, CompressionBindingRoundTrips)
{
    ASSERT_TRUE(LoadCompressLibrary());
    std::string plain = "pack entries are inflated through the binding, again and again";
    BYTE packed[256], back[256];
    int n = ZipCompress(packed, sizeof packed, (const BYTE*)plain.data(), (int)plain.size());
    // Must stop the test on failure, because n is used below as a length and as an index into
    // packed.
    ASSERT_GT(n, 0);
    EXPECT_EQ(ZipUncompress(back, sizeof back, packed, n), (int)plain.size());
    EXPECT_EQ(std::string((const char*)back, plain.size()), plain);
    EXPECT_EQ(ZipUncompress(back, 10, packed, n), 0);          // output too small
    EXPECT_EQ(ZipUncompress(back, sizeof back, packed, n - 3), 0);  // cut stream
    // Spoils the stream in place, so every check that needs it whole has to come earlier.
    packed[n / 2] ^= 0x55;
    EXPECT_EQ(ZipUncompress(back, sizeof back, packed, n), 0);
    // Four bytes cannot hold the result, and the answer is 0. This reuses packed as output, so it
    // comes last.
    EXPECT_EQ(ZipCompress(packed, 4, (const BYTE*)plain.data(), (int)plain.size()), 0);
}

}  // namespace
