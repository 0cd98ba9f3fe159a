// CVnBitmap: the skinned windows' bitmap with an optional palette: loaded from BMP files (read
// and checked here), other picture files (the OLE loader) or packed DIBs, and drawn plain,
// centred, tiled or stretched, optionally through a mask beside the picture, or as a nine-cell
// frame.
#pragma once

#include <afxwin.h>

class CVnBitmap : public CBitmap
{
    DECLARE_DYNAMIC(CVnBitmap)
public:
    enum
    {
        DRAW_CENTER_X = 0x01,  // centred across width (when neither tiled nor stretched)
        DRAW_CENTER_Y = 0x02,  // centred down height
        DRAW_TILE = 0x04,      // repeated from (x, y) over width x height
        DRAW_STRETCH = 0x08,   // stretched over width x height (when not tiled)
        DRAW_MASKED = 0x10,    // through the mask: AND the mask, OR the picture
    };

    CVnBitmap();
    ~CVnBitmap() override;

    // Loading: each replaces the bitmap and the palette.
    // A path containing ".bmp" (any case) is read as BMP from offset, length bytes (0: to the
    // end); any other through the OLE picture loader.
    BOOL LoadFile(const char* path, int unused, DWORD offset, DWORD length);
    BOOL LoadOlePicture(const char* path);
    // info: header, masks, colour table and pixels in one block, as CheckDib accepts.
    BOOL LoadFromDIB(const BITMAPINFO* info, int unused);
    void CreatePalette(const BITMAPINFO* info);

    // Drawing
    BOOL Draw(CDC* dc, int x, int y, int width, int height, UINT flags, const POINT* source,
              const POINT* maskSource, const SIZE* size);
    BOOL DrawAt(CDC* dc, int x, int y, UINT flags, const POINT* source, const POINT* maskSource,
                const SIZE* size);
    void DrawNinePatch(CDC* dc, const RECT* rect, int inflate, BOOL centre);

    // Accessors
    BOOL GetSize(SIZE* out) const;
    HPALETTE GetPalette() const { return m_palette; }
    int GetColorCount() const { return m_colorCount; }

    // Data
    DWORD m_rop;                // raster operation of every unmasked draw (SRCCOPY)
    BOOL m_paletteBackground;   // force-background flag when the palette is selected (1)

private:
    void DeletePalette();
    void TilePart(HDC target, HDC picture, HDC mask, int x, int y, int width, int height,
                  POINT src, POINT maskSrc, SIZE part, int originX, int originY, bool onlyVisible);

    HPALETTE m_palette;         // owned; only for colour tables on screens of 8 bits or fewer
    int m_colorCount;           // entries of the last picture's colour table, at most 256
};
