// CODBorder: a window frame of four colour bands (only the first is drawn) and eight images,
// the sides tiled and the corners at their frame size; its images' transparent parts give
// the frame's window region.
#pragma once

#include <afxwin.h>

#include "ODImage.h"

enum
{
    ODBORDER_LEFT = 0,
    ODBORDER_RIGHT,
    ODBORDER_TOP,
    ODBORDER_BOTTOM,
    ODBORDER_LEFTTOP,
    ODBORDER_RIGHTTOP,
    ODBORDER_LEFTBOTTOM,
    ODBORDER_RIGHTBOTTOM,
    ODBORDER_IMAGES
};

class CODBorder
{
public:
    CODBorder();
    virtual ~CODBorder();

    void SetWidths(RECT* oldOut, const RECT* widths);
    void GetWidths(RECT* out) const;
    COLORREF SetColor(COLORREF color, int index);
    COLORREF GetColor(int index) const;
    CODImage* GetImage(int which) { return which >= 0 && which < ODBORDER_IMAGES ? &m_images[which] : NULL; }
    virtual void Draw(CDC* dc, const RECT* rect, int unused);
    HRGN BuildRegion(const RECT* rect);

private:
    COLORREF m_colors[4];  // 3D highlight, button face, shadow, dark shadow; only 0 is drawn
    int m_reserved;        // 1, not read
    int m_widths[4];       // left, top, right, bottom in pixels
    CODImage m_images[ODBORDER_IMAGES];  // left, right, top, bottom, then the corners
};
