// The codec stand-in libraries called as the client calls them: loaded by full path from
// the program folder, entries by name; decoded pixels, records, ownership and refusals.
#include <windows.h>
#include <gtest/gtest.h>
#include <cstring>
#include "TestFiles.h"
#include "tvkit/Pixels.h"
#include "tvkit/Files.h"

using tvkit::BitmapPixels;
using tvkit::PixelsMatch;

namespace {

// These pointer types have to be kept in step with the DLL exports by hand: GetProcAddress returns
// an untyped address, so the compiler can't notice a wrong argument list. WINAPI is part of the
// match, because on 32-bit x86 a different calling convention or argument count leaves the stack
// unbalanced after the call.
typedef BOOL(WINAPI* LoadFromMemFn)(const BYTE*, int, HBITMAP*, HPALETTE*, int*, int*);
typedef HGLOBAL(WINAPI* LoadDataFromMemFn)(const BYTE*, int, int*, int*);
typedef void*(WINAPI* LockFn)(HGLOBAL);
typedef BOOL(WINAPI* HandleFn)(HGLOBAL);
typedef HANDLE(WINAPI* GifOpenFn)(const BYTE*, int, int);
typedef HANDLE(WINAPI* GifOpenFileFn)(const char*);
// Also used for the Reset entry, which has the same shape: a handle in, a BOOL out.
typedef BOOL(WINAPI* GifCloseFn)(HANDLE);
typedef BOOL(WINAPI* GifSizeFn)(HANDLE, int*, int*, COLORREF*);
typedef int(WINAPI* GifTotalFn)(HANDLE, WORD*);
typedef BOOL(WINAPI* GifDataFn)(HANDLE, BYTE*, int);
typedef DWORD*(WINAPI* GifRawFn)(HANDLE);
// x, y, width, height, bitmap, transparent flag, transparent index, palette, disposal, delay.
typedef int(WINAPI* GifImageFn)(HANDLE, int*, int*, int*, int*, HBITMAP*, int*, int*, HPALETTE*, int*, int*);
typedef HBITMAP(WINAPI* GifCurrentFn)(HANDLE);

// The name is appended as it is, so ProgramFolder() has to end with a separator. A library that
// can't be loaded gives NULL, which the tests catch with their first assertion.
HMODULE LoadSibling(const char* name)
{
    return LoadLibraryA((tvkit::ProgramFolder() + name).c_str());
}

// A missing export comes back as a null pointer of type F, so each test asserts its entries before
// it calls one. The step through void (*)() keeps GCC's -Wcast-function-type quiet, which warns
// about direct casts between unlike function types.
template <class F> F Entry(HMODULE m, const char* name)
{
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(m, name)));
}

// The three module handles are static, loaded once before the first test of the suite and shared
// by the rest. A failed load isn't reported here but only leaves its handle NULL, so a test must
// assert the handles it uses before looking up entries.
class CodecDlls : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        jpg = LoadSibling("VnJPG.dll");
        png = LoadSibling("VnPNG.dll");
        gif = LoadSibling("VnGIFTGA.dll");
    }
    static HMODULE jpg, png, gif;
};
// Static storage starts at zero, so the handles are NULL until SetUpTestSuite has run.
HMODULE CodecDlls::jpg, CodecDlls::png, CodecDlls::gif;

// Owns the bitmap and palette a decoder hands out and frees them on scope exit, also when an
// ASSERT leaves the test early. Fields start at NULL and 0, so a refused call that writes nothing
// leaves nothing to free. Pass it by pointer: a copy would delete the same GDI handles a second
// time.
struct Decoded {
    BOOL ok = FALSE;
    HBITMAP bmp = NULL;
    HPALETTE pal = NULL;
    int w = 0, h = 0;
    ~Decoded()
    {
        if (bmp) DeleteObject(bmp);
        if (pal) DeleteObject(pal);
    }
};

// For input that isn't empty. The case of no bytes at all calls the entry directly with NULL,
// because data() of an empty vector has no fixed value.
void Decode(LoadFromMemFn fn, const std::vector<unsigned char>& bytes, Decoded* d)
{
    d->ok = fn(bytes.data(), int(bytes.size()), &d->bmp, &d->pal, &d->w, &d->h);
}

}  // namespace

TEST_F(CodecDlls, PngAndJpegDecodeToTheirPixels)
{
    ASSERT_TRUE(png && jpg);
    auto loadPng = Entry<LoadFromMemFn>(png, "LoadPNGFromMem");
    auto loadJpg = Entry<LoadFromMemFn>(jpg, "LoadJpgFromMem");
    ASSERT_TRUE(loadPng && loadJpg);
    // The reference is a raw .rgb file, and tolerance is what PixelsMatch allows against it: 0 for
    // PNG, which is lossless, and 24 for JPEG, which is not. Both PNG rows share rgb.rgb, so the
    // palette picture has to expand to exactly the same colours as the true-colour one.
    struct Row { LoadFromMemFn fn; const char* file; const char* rgb; int w, h, tolerance; };
    const Row rows[] = {
        {loadPng, "rgb.png", "rgb.rgb", 5, 3, 0},
        {loadPng, "palette.png", "rgb.rgb", 5, 3, 0},
        {loadJpg, "blocks.jpg", "blocks.rgb", 16, 16, 24},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        std::vector<unsigned char> bytes = ReadTestFile(r.file);
        ASSERT_FALSE(bytes.empty()) << "a test picture that convert writes at build time is missing";
        Decoded d;
        Decode(r.fn, bytes, &d);
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.w, r.w);
        EXPECT_EQ(d.h, r.h);
        // No palette is handed out even for palette.png; its colours must already be resolved in
        // the bitmap.
        EXPECT_EQ(d.pal, HPALETTE(NULL));
        int w, h;
        // Width and height are read back from the bitmap here, apart from the numbers the decoder
        // reported in d.
        std::vector<DWORD> px = BitmapPixels(d.bmp, &w, &h);
        EXPECT_TRUE(PixelsMatch(px, w, ReadTestFile(r.rgb), r.tolerance));
    }
}

TEST_F(CodecDlls, FileLoaders)
{
    ASSERT_TRUE(png && jpg);
    typedef BOOL(WINAPI* LoadFileFn)(const char*, HBITMAP*, HPALETTE*, int*, int*);
    auto pngFile = Entry<LoadFileFn>(png, "LoadPNGFile");
    auto jpgFile = Entry<LoadFileFn>(jpg, "LoadJpgFile");
    ASSERT_TRUE(pngFile && jpgFile);
    Decoded d;
    d.ok = pngFile("testpics\\rgb.png", &d.bmp, &d.pal, &d.w, &d.h);
    ASSERT_TRUE(d.ok);
    int w, h;
    EXPECT_TRUE(PixelsMatch(BitmapPixels(d.bmp, &w, &h), w, ReadTestFile("rgb.rgb"), 0));
    Decoded missing;
    // Two different refusals: the first path doesn't exist, while blocks.rgb does exist but holds
    // raw pixels without a PNG signature. Both share one Decoded, which would still free a handle
    // if a call wrongly gave one.
    EXPECT_FALSE(jpgFile("testpics\\no-such.jpg", &missing.bmp, &missing.pal, &missing.w, &missing.h));
    EXPECT_FALSE(pngFile("testpics\\blocks.rgb", &missing.bmp, &missing.pal, &missing.w, &missing.h));
}

TEST_F(CodecDlls, BrokenOrForeignBytesAreRefused)
{
    ASSERT_TRUE(png && jpg);
    auto loadPng = Entry<LoadFromMemFn>(png, "LoadPNGFromMem");
    auto loadJpg = Entry<LoadFromMemFn>(jpg, "LoadJpgFromMem");
    std::vector<unsigned char> pngBytes = ReadTestFile("rgb.png");
    std::vector<unsigned char> jpgBytes = ReadTestFile("blocks.jpg");
    ASSERT_FALSE(jpgBytes.empty()) << "a test picture that convert writes at build time is missing";
    // Takes the vector by value, so the good bytes stay whole for the following rows.
    auto cut = [](std::vector<unsigned char> b, size_t n) { b.resize(n); return b; };
    // XOR with 0xFF inverts all eight bits, so the byte is sure to change whatever it held.
    auto flip = [](std::vector<unsigned char> b, size_t at) { b[at] ^= 0xFF; return b; };
    struct Row { const char* what; LoadFromMemFn fn; std::vector<unsigned char> bytes; };
    // The offsets follow the PNG layout. 20 bytes are the 8-byte signature, the 8-byte start of
    // the header chunk and the 4 bytes of the width. The end chunk is 12 bytes long: length, type
    // and checksum, 4 each, with no data. 8 + 25 + 8 = 41 skips the signature, the whole header
    // chunk and the next chunk's length and type, so the flip hits the first data byte of that
    // next chunk.
    const Row rows[] = {
        {"PNG cut in its header", loadPng, cut(pngBytes, 20)},
        {"PNG cut in its data", loadPng, cut(pngBytes, pngBytes.size() - 20)},
        {"PNG without its end chunk", loadPng, cut(pngBytes, pngBytes.size() - 12)},
        {"PNG with a damaged compressed stream", loadPng, flip(pngBytes, 8 + 25 + 8)},
        {"JPEG given to the PNG library", loadPng, jpgBytes},
        {"PNG given to the JPEG library", loadJpg, pngBytes},
        {"JPEG cut in its header", loadJpg, cut(jpgBytes, 30)},
        {"JPEG cut in its data", loadJpg, cut(jpgBytes, jpgBytes.size() / 2)},
        {"empty", loadJpg, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Decoded d;
        d.ok = r.fn(r.bytes.empty() ? NULL : r.bytes.data(), int(r.bytes.size()), &d.bmp, &d.pal, &d.w, &d.h);
        EXPECT_FALSE(d.ok);
        // A refusal must not leave a half-decoded bitmap behind, as a caller that sees FALSE has
        // no reason to free one.
        EXPECT_EQ(d.bmp, HBITMAP(NULL));
    }
}

// Walks the handle through its life in order: load, lock to get a pointer, read, unlock, release.
// The size comes back from the load call, not from the handle.
TEST_F(CodecDlls, JpegPixelDataHandles)
{
    ASSERT_TRUE(jpg);
    auto load = Entry<LoadDataFromMemFn>(jpg, "LoadJpgImageDataFromMem");
    auto lock = Entry<LockFn>(jpg, "GetPointerFromHandleLock");
    auto unlock = Entry<HandleFn>(jpg, "UnLockDataHandle");
    auto release = Entry<HandleFn>(jpg, "FreeDataHandle");
    ASSERT_TRUE(load && lock && unlock && release);
    std::vector<unsigned char> bytes = ReadTestFile("blocks.jpg");
    ASSERT_FALSE(bytes.empty()) << "a test picture that convert writes at build time is missing";
    int w = 0, h = 0;
    HGLOBAL data = load(bytes.data(), int(bytes.size()), &w, &h);
    ASSERT_TRUE(data != NULL);
    ASSERT_EQ(w, 16);
    ASSERT_EQ(h, 16);
    const DWORD* px = static_cast<const DWORD*>(lock(data));
    ASSERT_TRUE(px != NULL);
    // Copied while the lock is held, since px must not be used after the unlock. The 16 * 16 words
    // rely on the size asserted above.
    std::vector<DWORD> copy(px, px + 16 * 16);
    // Clears the top byte of each pixel, so only the 24 colour bits are compared: 0xFF102030 would
    // become 0x00102030.
    for (DWORD& p : copy)
        p &= 0xFFFFFF;
    unlock(data);
    EXPECT_TRUE(PixelsMatch(copy, 16, ReadTestFile("blocks.rgb"), 24));
    EXPECT_TRUE(release(data));
}

// Each raw frame arrives as separate heap blocks which the test frees at once. The second pass
// after Reset has to deliver the same frames again, so the library can't depend on blocks it has
// already given away.
TEST_F(CodecDlls, GifRawFramesBelongToTheCaller)
{
    ASSERT_TRUE(gif);
    auto open = Entry<GifOpenFn>(gif, "LoadGifFromMem");
    auto close = Entry<GifCloseFn>(gif, "CloseGifHandle");
    auto size = Entry<GifSizeFn>(gif, "GetImageSize");
    auto total = Entry<GifTotalFn>(gif, "GetGlobalColorIndexTotal");
    auto data = Entry<GifDataFn>(gif, "GetGlobalColorIndexData");
    auto raw = Entry<GifRawFn>(gif, "GetNextRawFrameData");
    auto reset = Entry<GifCloseFn>(gif, "Reset");
    ASSERT_TRUE(open && close && size && total && data && raw && reset);

    std::vector<unsigned char> bytes = ReadTestFile("anim3.gif");
    HANDLE h = open(bytes.data(), int(bytes.size()), 1);
    ASSERT_TRUE(h != NULL);
    int w = 0, ht = 0;
    COLORREF bg = 0;
    ASSERT_TRUE(size(h, &w, &ht, &bg));
    EXPECT_EQ(w, 4);
    EXPECT_EQ(ht, 2);
    EXPECT_EQ(bg, RGB(255, 255, 255));
    WORD count = 0;
    // The count comes back twice, as the return value and through the WORD.
    EXPECT_EQ(total(h, &count), 8);
    EXPECT_EQ(count, 8);
    BYTE rgb[24];
    // 8 entries of 3 bytes need 24 bytes, so a buffer of 23 must be refused rather than partly
    // filled.
    EXPECT_FALSE(data(h, rgb, 23));
    ASSERT_TRUE(data(h, rgb, sizeof rgb));
    EXPECT_EQ(rgb[3], 255);   // entry 1 red

    // x, y, width, height, pitch, transparent, index, delay, disposal, local entries
    const DWORD expect[3][10] = {
        {0, 0, 4, 2, 4, 0, 0, 100, 1, 0},
        {1, 0, 2, 1, 4, 0, 0, 200, 2, 2},
        {2, 1, 2, 1, 4, 0, 0, 300, 3, 0},
    };
    // Three frames and then NULL, two times over. The frames don't start again by themselves; only
    // the reset at the end of a pass makes the next one possible.
    for (int pass = 0; pass < 2; pass++) {
        for (int i = 0; i < 3; i++) {
            SCOPED_TRACE(testing::Message() << "pass " << pass << " frame " << i);
            DWORD* rec = raw(h);
            ASSERT_TRUE(rec != NULL);
            // Column k of the table is word k + 1 of the record: for frame 1, column 7 is rec[8],
            // the delay of 200. Column 4 is the pitch, which is 4 even for the frames that are 2
            // pixels wide, so rows are padded.
            for (int k = 0; k < 9; k++)
                EXPECT_EQ(rec[k + 1], expect[i][k]) << "field " << k + 1;
            // The last column belongs to rec[11]; rec[0] and rec[10] are not compared.
            EXPECT_EQ(rec[11], expect[i][9]);
            // The record carries a handle and a pointer in DWORD slots, so both have to fit in 32
            // bits. UINT_PTR makes the widening explicit.
            HPALETTE pal = HPALETTE(UINT_PTR(rec[12]));
            BYTE* rows = reinterpret_cast<BYTE*>(UINT_PTR(rec[13]));
            ASSERT_TRUE(rows != NULL);
            // The first index of each frame: 1 and 3 point into the global table, while the 0 of
            // frame 1 points into its own local table.
            EXPECT_EQ(rows[0], i == 0 ? 1 : i == 1 ? 0 : 3);
            // Only frame 1 has a local table, so only its record brings a palette, and the caller
            // has to delete it. For the others NULL means that the global table applies.
            if (i == 1) {
                PALETTEENTRY e[2];
                ASSERT_TRUE(pal != NULL);
                ASSERT_EQ(GetPaletteEntries(pal, 0, 2, e), 2u);
                EXPECT_EQ(e[0].peGreen, 255);
                DeleteObject(pal);
            } else {
                EXPECT_EQ(pal, HPALETTE(NULL));
            }
            // The blocks have to come from the process heap. A DLL may have its own C runtime, so
            // free() here might not match its allocator, while GetProcessHeap() is the same for
            // both sides. The palette and row pointers were taken out of the record before it is
            // freed.
            EXPECT_TRUE(HeapFree(GetProcessHeap(), 0, rows));
            EXPECT_TRUE(HeapFree(GetProcessHeap(), 0, rec));
        }
        EXPECT_EQ(raw(h), (DWORD*)NULL);
        ASSERT_TRUE(reset(h));
    }
    EXPECT_TRUE(close(h));
}

// GetNextImage has eight int outputs that the compiler can't tell apart, so the rows use values
// that expose a swap: frame 1 has disposal 2 and delay 200, and trans_key.gif has flag 1 and index
// 2.
TEST_F(CodecDlls, GifFrameValuesComeInTheirOrder)
{
    ASSERT_TRUE(gif);
    auto openFile = Entry<GifOpenFileFn>(gif, "LoadGifFile");
    auto close = Entry<GifCloseFn>(gif, "CloseGifHandle");
    auto image = Entry<GifImageFn>(gif, "GetNextImage");
    ASSERT_TRUE(openFile && close && image);
    struct Row
    {
        const char* file;
        int frame;
        int x, y, width, height, transparent, index, disposal, delay;  // index -1: not checked
    } rows[] = {
        {"testpics\\anim3.gif", 0, 0, 0, 4, 2, 0, -1, 1, 100},
        {"testpics\\anim3.gif", 1, 1, 0, 2, 1, 0, -1, 2, 200},
        {"testpics\\anim3.gif", 2, 2, 1, 2, 1, 0, -1, 3, 300},
        {"testpics\\trans_key.gif", 0, 0, 0, 3, 1, 1, 2, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.file << " frame " << r.frame);
        HANDLE h = openFile(r.file);
        ASSERT_TRUE(h != NULL);
        // No row expects -7, so a checked output the library never wrote shows up as a mismatch.
        int v[8] = {-7, -7, -7, -7, -7, -7, -7, -7};
        HBITMAP bmp = NULL;
        HPALETTE pal = NULL;
        // Frames can only be read in sequence, so frame 2 takes three calls. Bitmap and palette of
        // the frames on the way are deleted before they are overwritten; in the first turn both
        // are NULL and DeleteObject merely returns FALSE.
        for (int i = 0; i <= r.frame; i++) {
            DeleteObject(bmp);
            DeleteObject(pal);
            ASSERT_TRUE(
                image(h, &v[0], &v[1], &v[2], &v[3], &bmp, &v[4], &v[5], &pal, &v[6], &v[7]));
        }
        EXPECT_EQ(v[0], r.x);
        EXPECT_EQ(v[1], r.y);
        EXPECT_EQ(v[2], r.width);
        EXPECT_EQ(v[3], r.height);
        EXPECT_EQ(v[4], r.transparent);
        if (r.index >= 0)
            EXPECT_EQ(v[5], r.index);
        EXPECT_EQ(v[6], r.disposal);
        EXPECT_EQ(v[7], r.delay);
        // GetObjectType shows that each handle is a live GDI object of its own kind, so the two
        // handle outputs can't have changed places.
        EXPECT_TRUE(bmp != NULL && GetObjectType(bmp) == OBJ_BITMAP);
        EXPECT_TRUE(pal != NULL && GetObjectType(pal) == OBJ_PAL);
        DeleteObject(bmp);
        DeleteObject(pal);
        close(h);
    }
}

TEST_F(CodecDlls, GifImagesAndFiles)
{
    ASSERT_TRUE(gif);
    auto open = Entry<GifOpenFn>(gif, "LoadGifFromMem");
    auto openFile = Entry<GifOpenFileFn>(gif, "LoadGifFile");
    auto close = Entry<GifCloseFn>(gif, "CloseGifHandle");
    auto image = Entry<GifImageFn>(gif, "GetNextImage");
    auto current = Entry<GifCurrentFn>(gif, "CreateCurrentBmp");
    ASSERT_TRUE(open && openFile && close && image && current);

    HANDLE h = openFile("testpics\\anim3.gif");
    ASSERT_TRUE(h != NULL);
    // No frame has been delivered yet, so there is no current one to make a bitmap of.
    EXPECT_EQ(current(h), HBITMAP(NULL));
    int x, y, w, ht, delay, disposal, trans, index;
    HBITMAP bmp;
    HPALETTE pal;
    ASSERT_TRUE(image(h, &x, &y, &w, &ht, &bmp, &trans, &index, &pal, &disposal, &delay));
    EXPECT_EQ(w, 4);
    EXPECT_EQ(ht, 2);
    EXPECT_EQ(delay, 100);
    EXPECT_TRUE(pal != NULL);
    int bw, bh;
    std::vector<DWORD> px = BitmapPixels(bmp, &bw, &bh);
    // Pixels read back as 0xRRGGBB, not in COLORREF order, so 0xFF0000 is red. The 8 values are
    // the 4 x 2 frame.
    EXPECT_EQ(px, std::vector<DWORD>(8, 0xFF0000));
    DeleteObject(bmp);
    DeleteObject(pal);
    // the second frame coloured by its local table
    ASSERT_TRUE(image(h, &x, &y, &w, &ht, &bmp, &trans, &index, &pal, &disposal, &delay));
    px = BitmapPixels(bmp, &bw, &bh);
    EXPECT_EQ(px, std::vector<DWORD>(2, 0x00FF00));
    DeleteObject(bmp);
    DeleteObject(pal);
    // Gives the frame delivered last without moving on. The bitmap from image() was deleted just
    // before, so this has to be an object of its own, and the test deletes it as well.
    HBITMAP again = current(h);
    EXPECT_EQ(BitmapPixels(again, &bw, &bh), std::vector<DWORD>(2, 0x00FF00));
    DeleteObject(again);
    EXPECT_TRUE(close(h));

    EXPECT_EQ(openFile("testpics\\missing.gif"), HANDLE(NULL));
    std::vector<unsigned char> bytes = ReadTestFile("anim3.gif");
    // The GIF signature and screen descriptor take 6 + 7 = 13 bytes, so 12 end one byte short and
    // the open must fail.
    EXPECT_EQ(open(bytes.data(), 12, 1), HANDLE(NULL));
    bytes.resize(bytes.size() / 2);
    h = open(bytes.data(), int(bytes.size()), 1);
    ASSERT_TRUE(h != NULL);   // the screen is whole; the cut frames are not delivered
    int frames = 0;
    // The first failing call ends the loop, and nothing is freed for it; each delivered frame
    // brings a bitmap and a palette to delete.
    while (image(h, &x, &y, &w, &ht, &bmp, &trans, &index, &pal, &disposal, &delay)) {
        frames++;
        DeleteObject(bmp);
        DeleteObject(pal);
    }
    EXPECT_LT(frames, 3);
    close(h);
}
