// Picture decoding as the program asks for it: by signature from bytes, resources and
// files, the codec library bindings, the OLE road and the animated GIF image.
#include <windows.h>
#include <gtest/gtest.h>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>
#include "CodecLibrary.h"
#include "ImageDecode.h"
#include "TestFiles.h"
#include "VnAnimImage.h"
#include "VnGifDecoder.h"
#include "tvkit/Pixels.h"
#include "decode_test_res.h"

using tvkit::BitmapPixels;
using tvkit::PixelsMatch;

namespace {

// Clears the sizes first, so they read 0 and not leftover values if BitmapPixels doesn't set them.
std::vector<DWORD> Pixels(HBITMAP bmp, int* w, int* h)
{
    *w = *h = 0;
    return BitmapPixels(bmp, w, h);
}

// Deletes the bitmap on scope exit, also when an ASSERT leaves the block early; NULL is allowed.
// Don't copy it, as both copies would delete the same handle.
struct Bitmap {
    HBITMAP h;
    explicit Bitmap(HBITMAP b) : h(b) {}
    ~Bitmap() { if (h) DeleteObject(h); }
};

bool IsDibSection(HBITMAP bmp)
{
    // GetObject fills a whole DIBSECTION only for a DIB section. For any other bitmap it writes
    // just the smaller BITMAP part and returns that size.
    DIBSECTION ds;
    return GetObject(bmp, sizeof ds, &ds) == sizeof ds;
}

// The 565 words of a 16-bit top-down DIB section.
std::vector<WORD> Words565(HBITMAP bmp)
{
    std::vector<WORD> out;
    DIBSECTION ds;
    // Any other kind of bitmap gives an empty list, which then fails the comparison with the
    // expected words.
    if (GetObject(bmp, sizeof ds, &ds) != sizeof ds || ds.dsBm.bmBitsPixel != 16)
        return out;
    // GDI may still hold batched drawing calls; they have to be finished before the pixel memory
    // is read directly.
    GdiFlush();
    for (int y = 0; y < ds.dsBm.bmHeight; y++) {
        // Steps by bmWidthBytes because rows are padded to 4 bytes: a row of 3 pixels has 6 bytes
        // of data but starts 8 bytes after the last. Only bmWidth words are copied, so the padding
        // never gets into the result.
        const WORD* row = reinterpret_cast<const WORD*>(static_cast<const BYTE*>(ds.dsBm.bmBits)
                                                        + size_t(y) * ds.dsBm.bmWidthBytes);
        out.insert(out.end(), row, row + ds.dsBm.bmWidth);
    }
    return out;
}

// Hands over NULL for no bytes, as data() of an empty vector has no fixed value.
HBITMAP Decode(const std::vector<unsigned char>& b)
{
    return DecodeImageBytes(b.empty() ? NULL : b.data(), int(b.size()));
}

// Full channels in 5-6-5 layout: red is 31 << 11, green 63 << 5 and blue 31.
const WORD R = 0xF800, G = 0x07E0, B = 0x001F, W = 0xFFFF, K = 0x0000;

}  // namespace

TEST(DecodeImageBytes, EveryFormatToItsPixels)
{
    // BMP results are DIB sections of the file's own depth, read back exactly; GIF results
    // pass through the 16-bit screen; JPEG is lossy.
    struct Row { const char* file; const char* rgb; int w, h, tolerance; bool dib; };
    // The widths are mostly odd so that row padding matters: 33 pixels of 1 bit need 5 bytes and
    // are stored in 8. The 16-bit rows allow 8 because a 5-bit channel has steps of about that
    // size (255 / 31). Bottom-up and top-down files have to give the same row order as their
    // references.
    const Row rows[] = {
        {"bmp1.bmp", "bmp1.rgb", 33, 3, 0, true},
        {"bmp1_td.bmp", "bmp1_td.rgb", 33, 3, 0, true},
        {"bmp4.bmp", "bmp4.rgb", 9, 3, 0, true},
        {"bmp4_td.bmp", "bmp4_td.rgb", 9, 3, 0, true},
        {"bmp4_core.bmp", "bmp4_core.rgb", 4, 3, 0, true},
        {"bmp8.bmp", "bmp8.rgb", 5, 3, 0, true},
        {"bmp8_td.bmp", "bmp8_td.rgb", 5, 3, 0, true},
        {"bmp8_short_table.bmp", "bmp8_short_table.rgb", 6, 2, 0, true},
        {"bmp16_555.bmp", "bmp16_555.rgb", 5, 3, 8, true},
        {"bmp16_565.bmp", "bmp16_565.rgb", 5, 3, 8, true},
        {"bmp16_565_td.bmp", "bmp16_565_td.rgb", 5, 3, 8, true},
        {"bmp24.bmp", "bmp24.rgb", 5, 3, 0, true},
        {"bmp24_td.bmp", "bmp24_td.rgb", 5, 3, 0, true},
        {"bmp32.bmp", "bmp32.rgb", 5, 3, 0, true},
        {"bmp32_td.bmp", "bmp32_td.rgb", 5, 3, 0, true},
        {"bmp32_bf.bmp", "bmp32_bf.rgb", 5, 3, 0, true},
        {"bmp32_v5_td.bmp", "bmp32_v5_td.rgb", 5, 3, 0, true},
        {"rgb.png", "rgb.rgb", 5, 3, 0, true},
        {"palette.png", "rgb.rgb", 5, 3, 0, true},
        {"blocks.jpg", "blocks.rgb", 16, 16, 24, true},
        {"im_interlaced.gif", "im_interlaced.rgb", 97, 61, 8, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        std::vector<unsigned char> bytes = ReadTestFile(r.file);
        if (bytes.empty())
            continue;   // made only with ImageMagick
        Bitmap bmp(Decode(bytes));
        ASSERT_TRUE(bmp.h != NULL);
        EXPECT_EQ(IsDibSection(bmp.h), r.dib);
        int w, h;
        std::vector<DWORD> px = Pixels(bmp.h, &w, &h);
        EXPECT_EQ(w, r.w);
        EXPECT_EQ(h, r.h);
        EXPECT_TRUE(PixelsMatch(px, w, ReadTestFile(r.rgb), r.tolerance));
    }
}

TEST(DecodeImageBytes, GifGivesItsFirstFrameOnAScreenBitmap)
{
    Bitmap bmp(Decode(ReadTestFile("anim3.gif")));
    ASSERT_TRUE(bmp.h != NULL);
    EXPECT_FALSE(IsDibSection(bmp.h));   // copied through the palette onto a screen bitmap
    int w, h;
    EXPECT_EQ(Pixels(bmp.h, &w, &h), std::vector<DWORD>(8, 0xFF0000));
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 2);
}

TEST(DecodeImageBytes, ShortBrokenAndForeignBytesGiveNothing)
{
    std::vector<unsigned char> png = ReadTestFile("rgb.png");
    std::vector<unsigned char> bmp = ReadTestFile("bmp24.bmp");
    std::vector<unsigned char> gif = ReadTestFile("anim3.gif");
    auto cut = [](std::vector<unsigned char> b, size_t n) { b.resize(n); return b; };
    std::vector<unsigned char> bmpSize = bmp;
    // Bytes 2 to 5 of a BMP hold the file size. Raising the lowest one makes the field disagree
    // with the real length, while all the rest stays valid.
    bmpSize[2]++;
    struct Row { const char* what; std::vector<unsigned char> bytes; };
    // Five bytes are one short of the 6-byte GIF signature. The GIF cut to 40 bytes keeps its
    // header, 13 bytes of signature and screen plus 24 of global table, and only 3 bytes after
    // that.
    const Row rows[] = {
        {"nothing", {}},
        {"five bytes of a BMP", cut(bmp, 5)},
        {"five bytes of GIF89a", {'G', 'I', 'F', '8', '9'}},
        {"GIF88a goes to the JPEG decoder", ReadTestFile("version88a.gif")},
        {"BMP with a wrong size field", bmpSize},
        {"random bytes", {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0}},
        {"GIF with its first frame cut", cut(gif, 40)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Bitmap b(Decode(r.bytes));
        EXPECT_EQ(b.h, HBITMAP(NULL));
    }
    // every shorter length of each kind
    for (const char* name : {"rgb.png", "bmp4.bmp", "trans_key.gif", "blocks.jpg"}) {
        std::vector<unsigned char> full = ReadTestFile(name);
        // Files above 200 bytes are tried at every seventh length to limit the number of decodes,
        // smaller ones at every length.
        size_t step = full.size() > 200 ? 7 : 1;
        // Stops two bytes short of the full file: a GIF without its last byte, the trailer, still
        // has a whole first frame and would decode. A picture that is missing gives an empty
        // vector, for which the loop doesn't run.
        for (size_t n = 0; n + 1 < full.size(); n += step) {
            SCOPED_TRACE(testing::Message() << name << " cut to " << n);
            Bitmap b(Decode(cut(full, n)));
            EXPECT_EQ(b.h, HBITMAP(NULL));
        }
    }
}

TEST(CodecLibraryBinding, LoadsOnceFromTheProgramFolder)
{
    HBITMAP bmp = NULL;
    HPALETTE pal = NULL;
    int w, h;
    std::vector<unsigned char> jpg = ReadTestFile("blocks.jpg");
    ASSERT_FALSE(jpg.empty()) << "a test picture that convert writes at build time is missing";
    ASSERT_TRUE(JpgLoadFromMem(jpg.data(), int(jpg.size()), &bmp, &pal, &w, &h));
    DeleteObject(bmp);
    ASSERT_TRUE(JpgLoadFromMem(jpg.data(), int(jpg.size()), &bmp, &pal, &w, &h));
    DeleteObject(bmp);
    EXPECT_TRUE(LoadJpgLibrary());
    // Both decodes and the explicit load share one library object, so its count must still be 1,
    // even when earlier tests in the process have decoded JPEGs.
    EXPECT_EQ(JpgCodecLibrary().LoadAttempts(), 1);

    char path[MAX_PATH];
    char module[MAX_PATH];
    ASSERT_TRUE(ProgramFolderPath("VnJPG.dll", path, sizeof path));
    ASSERT_TRUE(GetModuleFileNameA(GetModuleHandleA("VnJPG.dll"), module, sizeof module));
    // Shows that the module in use is the one in the program folder and not a namesake found
    // elsewhere; the comparison ignores case as Windows file names do.
    EXPECT_STRCASEEQ(module, path);
}

TEST(CodecLibraryBinding, AFailedLoadIsRememberedAndNeverRetried)
{
    // The entry lists end with NULL, and a NULL in place of a list means that there is none.
    static const char* const gifEntries[] = {"LoadGifFromMem", NULL};
    static const char* const withMissing[] = {"LoadGifFromMem", "NoSuchEntry", NULL};
    static const char* const optionalMissing[] = {"NoSuchEntry", NULL};
    struct Row { const char* what; const char* file; const char* const* required;
                 const char* const* optional; BOOL loads; };
    const Row rows[] = {
        {"missing library", "VnNoSuch.dll", gifEntries, NULL, FALSE},
        {"a required entry missing", "VnGIFTGA.dll", withMissing, NULL, FALSE},
        {"an optional entry missing", "VnGIFTGA.dll", gifEntries, optionalMissing, TRUE},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CVnCodecLibrary lib(r.file, r.required, r.optional);
        EXPECT_EQ(lib.Load(), r.loads);
        // The second call has to repeat the first answer without another attempt, for failures as
        // much as for successes.
        EXPECT_EQ(lib.Load(), r.loads);
        EXPECT_EQ(lib.LoadAttempts(), 1);
        EXPECT_EQ(lib.HasFailed(), !r.loads);
        // A load is all or nothing. In the second row the DLL does export LoadGifFromMem, as the
        // third row shows, yet the entry must be NULL because another required one is missing.
        EXPECT_EQ(lib.Entry("LoadGifFromMem") != NULL, bool(r.loads));
        // Holds for the successful row too: a missing optional entry doesn't fail the load, so its
        // users have to check for NULL themselves.
        EXPECT_EQ(lib.Entry("NoSuchEntry"), FARPROC(NULL));
    }
}

TEST(CodecLibraryBinding, ThreadsRacingForTheFirstLoadLoadItOnce)
{
    static const char* const entries[] = {"LoadPNGFromMem", NULL};
    CVnCodecLibrary lib("VnPNG.dll", entries, NULL);
    std::atomic<int> ready(0), loaded(0);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; i++)
        threads.emplace_back([&] {
            // A starting gate: each thread counts itself in and spins until all 8 are there, so
            // that the calls to Load() come as close together as possible.
            ready++;
            while (ready < 8) {
            }
            // Checks the entry as well as the result: a thread that lost the race must not get
            // TRUE before the entries are filled in.
            if (lib.Load() && lib.Entry("LoadPNGFromMem"))
                loaded++;
        });
    // All threads use lib and the counters by reference, so they have to end before the results
    // are read and those locals go away.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(loaded, 8);
    EXPECT_EQ(lib.LoadAttempts(), 1);
}

TEST(OlePicture, ResourcesBytesAndKinds)
{
    HMODULE self = GetModuleHandleA(NULL);
    std::vector<unsigned char> gif = ReadTestFile("anim3.gif");
    int w, h;
    {
        Bitmap b(LoadOlePictureBytes(gif.data(), int(gif.size())));
        ASSERT_TRUE(b.h != NULL);
        EXPECT_EQ(Pixels(b.h, &w, &h), std::vector<DWORD>(8, 0xFF0000));
    }
    {
        // The last argument selects the resource type to search: 3 finds the GIF here, 1 the JPEG
        // and 0 the bitmap.
        Bitmap b(LoadPictureById(self, IDR_TEST_GIF, 3));
        ASSERT_TRUE(b.h != NULL);
        EXPECT_EQ(Pixels(b.h, &w, &h), std::vector<DWORD>(8, 0xFF0000));
    }
    {
        Bitmap b(LoadPictureById(self, IDR_TEST_JPG, 1));
        ASSERT_TRUE(b.h != NULL);
        std::vector<DWORD> px = Pixels(b.h, &w, &h);
        EXPECT_EQ(w, 16);
        EXPECT_TRUE(PixelsMatch(px, w, ReadTestFile("blocks.rgb"), 24));
    }
    {
        Bitmap b(LoadPictureById(self, IDB_TEST_BMP, 0));
        ASSERT_TRUE(b.h != NULL);
        std::vector<DWORD> px = Pixels(b.h, &w, &h);
        // Allows 8 where DecodeImageBytes has to match the same picture exactly, so the OLE road
        // isn't held to exact colours.
        EXPECT_TRUE(PixelsMatch(px, w, ReadTestFile("bmp24.rgb"), 8));
    }
    // Kind 4 is refused although the id exists. Kind 2 is accepted as a kind, but the id isn't
    // stored under that type.
    EXPECT_EQ(LoadPictureById(self, IDR_TEST_JPG, 4), HBITMAP(NULL));
    EXPECT_EQ(LoadPictureById(self, IDR_TEST_JPG, 2), HBITMAP(NULL));   // no "JPEG" resource
    const BYTE junk[] = "not a picture at all";
    EXPECT_EQ(LoadOlePictureBytes(junk, sizeof junk), HBITMAP(NULL));
}

TEST(LoadImageBytes, ResourcesAndFiles)
{
    HMODULE self = GetModuleHandleA(NULL);
    int w, h;
    {
        // With a module the name is a resource of the given type; without one, as in the next
        // block, it is a file path.
        Bitmap b(LoadImageBytes(self, MAKEINTRESOURCEA(IDR_TEST_PNG), "PICTURE",
                                MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)));
        ASSERT_TRUE(b.h != NULL);
        // w is written inside this argument list, whose evaluation order C++ leaves open, so the
        // width is given as the number 5.
        EXPECT_TRUE(PixelsMatch(Pixels(b.h, &w, &h), 5, ReadTestFile("rgb.rgb"), 0));
    }
    {
        Bitmap b(LoadImageBytes(NULL, "testpics\\bmp8.bmp", NULL, 0));
        ASSERT_TRUE(b.h != NULL);
        EXPECT_TRUE(PixelsMatch(Pixels(b.h, &w, &h), 5, ReadTestFile("bmp8.rgb"), 0));
    }
    EXPECT_EQ(LoadImageBytes(NULL, "testpics\\no-such.bmp", NULL, 0), HBITMAP(NULL));
    EXPECT_EQ(LoadImageBytes(self, MAKEINTRESOURCEA(IDR_TEST_PNG), "OTHER", 0), HBITMAP(NULL));
}

TEST(VnGifDecoder, ClosedOrRefusedDecodersFail)
{
    CVnGifDecoder d;
    int w, h;
    COLORREF bg;
    EXPECT_FALSE(d.GetImageSize(&w, &h, &bg));
    EXPECT_EQ(d.GetNextRawFrameData(), (DWORD*)NULL);
    const BYTE junk[] = "GIF89a but nothing after";
    // Only 8 bytes are passed: a valid signature but 2 of the 7 screen bytes. Success is 0 and
    // failure 3, so the result must not be tested like a BOOL. A missing file gives the same 3.
    EXPECT_EQ(d.OpenMemory(junk, 8, 1), 3);
    EXPECT_FALSE(d.IsOpen());
    EXPECT_EQ(d.OpenFile("testpics\\no-such.gif"), 3);
    // The same decoder opens normally after two failures, so a refused open must leave it
    // reusable.
    EXPECT_EQ(d.OpenFile("testpics\\anim3.gif"), 0);
    EXPECT_TRUE(d.GetImageSize(&w, &h, &bg));
    EXPECT_EQ(w, 4);
    d.Close();
    EXPECT_FALSE(d.GetImageSize(&w, &h, &bg));
}

TEST(VnAnimImage, RenderCompositesFramesByTheirDisposal)
{
    CVnAnimImage anim;
    ASSERT_TRUE(anim.LoadFile("testpics\\anim3.gif", 1));
    EXPECT_EQ(anim.GetWidth(), 4);
    EXPECT_EQ(anim.GetHeight(), 2);
    ASSERT_TRUE(anim.GetImage(0) != NULL);
    EXPECT_EQ(anim.GetImage(0)->frameCount, 3);
    EXPECT_EQ(anim.GetImage(1), (VnGifImage*)NULL);

    struct Row { int frame; std::vector<WORD> words; };
    // Each list is the 4 x 2 target row by row. For frame 2: frame 1 had put green at columns 1
    // and 2 of the top row, its disposal 2 turns that area to the white background, and then blue
    // goes to columns 2 and 3 of the bottom row. Frame numbers past the end wrap round, so 3 shows
    // frame 0 and 5 shows frame 2.
    const Row rows[] = {
        {0, {R, R, R, R, R, R, R, R}},
        {1, {R, G, G, R, R, R, R, R}},   // the local table's green, left in place
        {2, {R, W, W, R, R, R, B, B}},   // frame 1 gave way to the background; frame 2 on top only
        {3, {R, R, R, R, R, R, R, R}},   // back to frame 0 over a refilled canvas
        {5, {R, W, W, R, R, R, B, B}},   // 0, 1, 2, 0, 1, 2
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "frame " << r.frame);
        Bitmap b(anim.Render(0, r.frame));
        ASSERT_TRUE(b.h != NULL);
        EXPECT_EQ(Words565(b.h), r.words);
    }
    // A negative frame and an image number that isn't loaded both give NULL; only numbers past the
    // last frame wrap.
    EXPECT_EQ(anim.Render(0, -1), HBITMAP(NULL));
    EXPECT_EQ(anim.Render(1, 0), HBITMAP(NULL));
}

TEST(VnAnimImage, TransparencyKeysUnlessItIsTheBackground)
{
    struct Row { const char* file; std::vector<WORD> words; };
    // The K in the first row is the target's own colour showing through, so Render has to start
    // from black. The second file has the same kind of key, but there the pixel is drawn green.
    const Row rows[] = {
        {"testpics\\trans_key.gif", {R, K, R}},   // the key pixel leaves the target alone
        {"testpics\\trans_bg.gif", {R, G, R}},    // key equals background: copied opaque
        {"testpics\\local_only.gif", {R, B, B, R}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        CVnAnimImage anim;
        ASSERT_TRUE(anim.LoadFile(r.file, 1));
        Bitmap b(anim.Render(0, 0));
        ASSERT_TRUE(b.h != NULL);
        EXPECT_EQ(Words565(b.h), r.words);
    }
    // without a global table the image's table is the system's
    CVnAnimImage anim;
    ASSERT_TRUE(anim.LoadFile("testpics\\local_only.gif", 1));
    // globalCount tells what the file had, paletteCount what the image uses, so the two may
    // differ.
    EXPECT_EQ(anim.GetImage(0)->globalCount, 0);
    EXPECT_GT(anim.GetImage(0)->paletteCount, 0);
}

TEST(VnAnimImage, BrokenFilesLoadNothing)
{
    std::vector<unsigned char> gif = ReadTestFile("anim3.gif");
    CVnAnimImage anim;
    EXPECT_FALSE(anim.LoadFile("testpics\\no-such.gif", 1));
    EXPECT_FALSE(anim.LoadFromMemory(gif.data(), 40, 1));     // the first frame is cut
    EXPECT_EQ(anim.GetImage(0), (VnGifImage*)NULL);
    // The temporary vector lives until the end of the full expression, so its pointer stays valid
    // during the call.
    EXPECT_FALSE(anim.LoadFromMemory(ReadTestFile("bmp8.bmp").data(), 100, 1));
    // a cut after the first frame keeps the frames that are whole
    ASSERT_TRUE(anim.LoadFromMemory(gif.data(), int(gif.size()) - 20, 1));
    // Index 0 is this image only because the failed loads above added nothing.
    EXPECT_LT(anim.GetImage(0)->frameCount, 3);
}
