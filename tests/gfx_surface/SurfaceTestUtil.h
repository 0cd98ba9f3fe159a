// Small helpers of the surface tests: filling a surface from a picture and reading it back.
#pragma once

#include <vector>

#include "PixelCompare.h"
#include "Surface16.h"

// 565 words with one field set, to keep table rows readable.
constexpr WORD R5(int v) { return (WORD)(v << 11); }
constexpr WORD G6(int v) { return (WORD)(v << 5); }
constexpr WORD B5(int v) { return (WORD)v; }

inline void Fill(CSurface16& s, const Image565& image)
{
    ASSERT_TRUE(s.Create(image.width, image.height));
    for (int y = 0; y < image.height; y++)
        for (int x = 0; x < image.width; x++)
            s.GetRow(y)[x] = image.at(x, y);
}

inline Image565 Row(const std::vector<WORD>& pixels)
{
    Image565 image((int)pixels.size(), 1);
    image.pixels = pixels;
    return image;
}

inline Image565 Read(const CSurface16& s)
{
    Image565 image(s.GetWidth(), s.GetHeight());
    for (int y = 0; y < s.GetHeight(); y++)
        for (int x = 0; x < s.GetWidth(); x++)
            image.at(x, y) = s.GetRow(y)[x];
    return image;
}

// A picture whose every pixel differs: x in blue, y in the top five bits of green, a base in
// red. Green's low bit repeats its top bit, so the picture survives bitmaps compatible with
// Wine's 16-bit display, which keep five bits of green and widen them again.
inline Image565 Numbered(int width, int height, int base = 1)
{
    Image565 image(width, height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            image.at(x, y) = (WORD)(R5(base & 31) | G6(((2 * y) & 62) | ((y >> 4) & 1)) | B5(x & 31));
    return image;
}

// A picture from its pixels, row by row.
inline Image565 Grid565(int width, int height, const std::vector<WORD>& pixels)
{
    Image565 image(width, height);
    image.pixels = pixels;
    return image;
}
