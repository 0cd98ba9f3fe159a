// Comparison of RGB565 pictures for the pixel tests: on a mismatch it reports the first
// differing pixel and the number of bad pixels, and saves both pictures (as PPM) under
// test-output/ in the program folder.
#pragma once

#include <gtest/gtest.h>

#include <stdio.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "vntypes.h"

// Holds a picture as 16-bit words with no row padding, so a surface's pitch never enters a
// comparison. EXPECT_SAME_IMAGE hands two of them to SameImage, which checks the sizes, then the
// pixels, and calls SaveImagePpm for both pictures only when pixels differ.
struct Image565
{
    int width = 0;
    int height = 0;
    std::vector<WORD> pixels;  // row-major, width * height

    Image565() = default;
    Image565(int w, int h, WORD fill = 0) : width(w), height(h), pixels((size_t)w * h, fill) {}
    WORD& at(int x, int y) { return pixels[(size_t)y * width + x]; }
    WORD at(int x, int y) const { return pixels[(size_t)y * width + x]; }
};

// A folder left by an earlier save makes mkdir fail, so its result is ignored. A file that cannot
// be opened is skipped silently, and the comparison still reports its mismatch.
inline void SaveImagePpm(const Image565& image, const std::string& name)
{
#ifdef _WIN32
    mkdir("test-output");
#else
    mkdir("test-output", 0755);
#endif
    // Binary mode matters on Windows, where text mode would turn a colour byte of 10 into two
    // bytes and shift the rest.
    FILE* f = fopen(("test-output/" + name + ".ppm").c_str(), "wb");
    if (f == NULL)
        return;
    fprintf(f, "P6\n%d %d\n255\n", image.width, image.height);
    for (WORD p : image.pixels) {
        // Widening repeats the top bits at the bottom, so full fields reach 255: red 31 gives 248
        // | 7 = 255, red 16 gives 128 | 4 = 132.
        int r = p >> 11, g = (p >> 5) & 63, b = p & 31;
        unsigned char rgb[3] = {(unsigned char)(r << 3 | r >> 2), (unsigned char)(g << 2 | g >> 4),
                                (unsigned char)(b << 3 | b >> 2)};
        fwrite(rgb, 1, 3, f);
    }
    fclose(f);
}

inline ::testing::AssertionResult SameImage(const char* expectedExpr, const char* gotExpr,
                                            const Image565& expected, const Image565& got)
{
    // Sizes must agree first, because the loop below reads expected at got's coordinates.
    if (expected.width != got.width || expected.height != got.height)
        return ::testing::AssertionFailure()
               << gotExpr << " is " << got.width << "x" << got.height << ", " << expectedExpr
               << " is " << expected.width << "x" << expected.height;
    int bad = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < got.height; y++)
        for (int x = 0; x < got.width; x++)
            if (expected.at(x, y) != got.at(x, y) && bad++ == 0) {
                // bad++ runs only for differing pixels and yields 0 just once, so this keeps the
                // first difference in row order.
                firstX = x;
                firstY = y;
            }
    if (bad == 0)
        return ::testing::AssertionSuccess();
    // current_test_info is NULL when no test is running; the files are then named "image".
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "image";
    // Parameterised tests have slashes in their names, which fopen would take for folders.
    for (char& c : name)
        if (c == '/')
            c = '_';
    SaveImagePpm(expected, name + ".expected");
    SaveImagePpm(got, name + ".got");
    char text[160];
    snprintf(text, sizeof text, "first difference at (%d, %d): expected 0x%04X, got 0x%04X; %d bad pixels",
             firstX, firstY, expected.at(firstX, firstY), got.at(firstX, firstY), bad);
    return ::testing::AssertionFailure() << gotExpr << " differs from " << expectedExpr << ": "
                                         << text << " (saved as test-output/" << name << ".*.ppm)";
}

#define EXPECT_SAME_IMAGE(expected, got) EXPECT_PRED_FORMAT2(SameImage, expected, got)
