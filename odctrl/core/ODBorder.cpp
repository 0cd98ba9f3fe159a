// CODBorder: bands, tiled sides, corners and the frame's region.
#include "ODBorder.h"

// Paints a frame around a rectangle and builds the matching window region. Four widths and colours
// describe plain bands, and eight optional images cover the sides and corners. Draw lays the bands
// first, then the tiled sides, then the corners, each over the last. BuildRegion works from the
// images alone and fits the sides between the corners. Both set the draw mode on the images they
// use, so that mode is shared state that outlasts the call.
CODBorder::CODBorder() : m_reserved(1)
{
    // System colours are read once here; a later change of the Windows colours does not reach an
    // existing border.
    m_colors[0] = GetSysColor(COLOR_3DHIGHLIGHT);
    m_colors[1] = GetSysColor(COLOR_BTNFACE);
    m_colors[2] = GetSysColor(COLOR_BTNSHADOW);
    m_colors[3] = GetSysColor(COLOR_3DDKSHADOW);
    for (int i = 0; i < 4; i++)
        m_widths[i] = 2;
}

CODBorder::~CODBorder()
{
}

// Either argument may be NULL, so a NULL widths only queries. The two must be different
// rectangles: the old values are written first and would otherwise be read back as the new ones.
void CODBorder::SetWidths(RECT* oldOut, const RECT* widths)
{
    if (oldOut)
        GetWidths(oldOut);
    if (widths == NULL)
        return;
    m_widths[0] = widths->left;
    m_widths[1] = widths->top;
    m_widths[2] = widths->right;
    m_widths[3] = widths->bottom;
}

// The RECT carries four thicknesses, not coordinates, in the index order left, top, right, bottom.
// out must not be NULL.
void CODBorder::GetWidths(RECT* out) const
{
    out->left = m_widths[0];
    out->top = m_widths[1];
    out->right = m_widths[2];
    out->bottom = m_widths[3];
}

COLORREF CODBorder::SetColor(COLORREF color, int index)
{
    // The failure value 0xFFFFFFFF can't be confused with a colour made by RGB, whose top byte is
    // 0.
    if (index < 0 || index > 3)
        return (COLORREF)-1;
    COLORREF old = m_colors[index];
    m_colors[index] = color;
    return old;
}

COLORREF CODBorder::GetColor(int index) const
{
    return index >= 0 && index <= 3 ? m_colors[index] : (COLORREF)-1;
}

// An empty image counts as 0 x 0, so that BuildRegion can subtract corner sizes without testing
// for missing corners.
static SIZE FrameOf(const CODImage& image)
{
    if (image.IsEmpty()) {
        SIZE none = {0, 0};
        return none;
    }
    return image.GetFrameSize();
}

void CODBorder::Draw(CDC* dc, const RECT* rect, int)
{
    if (dc == NULL || rect == NULL)
        return;
    // Four zero widths switch off the images too; a single width other than zero is enough to draw
    // them all.
    if (m_widths[0] == 0 && m_widths[1] == 0 && m_widths[2] == 0 && m_widths[3] == 0)
        return;
    const RECT& r = *rect;
    RECT band;
    // The bands overlap at the corners, which does not show because they share one colour. With
    // widths of 2 on a rectangle from 0 to 100, the left band covers 0 to 2 and the right one 98
    // to 100.
    SetRect(&band, r.left, r.top, r.left + m_widths[0], r.bottom);
    dc->FillSolidRect(&band, m_colors[0]);
    SetRect(&band, r.right - m_widths[2], r.top, r.right, r.bottom);
    dc->FillSolidRect(&band, m_colors[0]);
    SetRect(&band, r.left, r.top, r.right, r.top + m_widths[1]);
    dc->FillSolidRect(&band, m_colors[0]);
    SetRect(&band, r.left, r.bottom - m_widths[3], r.right, r.bottom);
    dc->FillSolidRect(&band, m_colors[0]);

    // Relies on the four side constants being consecutive, as the second loop does for the
    // corners.
    for (int i = ODBORDER_LEFT; i <= ODBORDER_BOTTOM; i++) {
        CODImage& img = m_images[i];
        if (img.IsEmpty())
            continue;
        SIZE f = img.GetFrameSize();
        img.SetDrawMode(CODImage::DRAW_TILED);
        // Each side runs the full length of the rectangle, under the corners as well, so the
        // corners have to be drawn afterwards.
        RECT side = r;
        if (i == ODBORDER_LEFT)
            side.right = r.left + f.cx;
        else if (i == ODBORDER_RIGHT)
            side.left = r.right - f.cx;
        else if (i == ODBORDER_TOP)
            side.bottom = r.top + f.cy;
        else
            side.top = r.bottom - f.cy;
        img.Draw(dc, &side, 0);
    }
    for (int i = ODBORDER_LEFTTOP; i <= ODBORDER_RIGHTBOTTOM; i++) {
        CODImage& img = m_images[i];
        if (img.IsEmpty())
            continue;
        SIZE f = img.GetFrameSize();
        RECT c;
        // Right and bottom corners are measured back from the far edge: a frame 10 wide in a
        // rectangle ending at 100 starts at 90.
        int x = (i == ODBORDER_LEFTTOP || i == ODBORDER_LEFTBOTTOM) ? r.left : r.right - f.cx;
        int y = (i == ODBORDER_LEFTTOP || i == ODBORDER_RIGHTTOP) ? r.top : r.bottom - f.cy;
        SetRect(&c, x, y, x + f.cx, y + f.cy);
        img.SetDrawMode(CODImage::DRAW_NORMAL);
        img.Draw(dc, &c, 0);
    }
}

// Takes over part: the first one becomes the total, and later ones are merged and deleted, since
// CombineRgn copies the shape and leaves the source handle open.
static void AddRegion(HRGN* total, HRGN part)
{
    if (part == NULL)
        return;
    if (*total == NULL) {
        *total = part;
        return;
    }
    CombineRgn(*total, *total, part, RGN_OR);
    DeleteObject(part);
}

// The caller owns the returned region. It is NULL when rect is NULL or no image yields a region;
// plain bands add nothing to it.
HRGN CODBorder::BuildRegion(const RECT* rect)
{
    if (rect == NULL)
        return NULL;
    RECT r = *rect;
    // Works from the origin: (20,30)-(120,90) becomes (0,0)-(100,60), and the finished region is
    // moved back at the end.
    OffsetRect(&r, -rect->left, -rect->top);
    SIZE lt = FrameOf(m_images[ODBORDER_LEFTTOP]), rt = FrameOf(m_images[ODBORDER_RIGHTTOP]);
    SIZE lb = FrameOf(m_images[ODBORDER_LEFTBOTTOM]), rb = FrameOf(m_images[ODBORDER_RIGHTBOTTOM]);
    HRGN total = NULL;
    RECT place;
    if (!m_images[ODBORDER_LEFTTOP].IsEmpty()) {
        SetRect(&place, r.left, r.top, r.left + lt.cx, r.top + lt.cy);
        AddRegion(&total, m_images[ODBORDER_LEFTTOP].CreateRegion(&place, 0));
    }
    if (!m_images[ODBORDER_RIGHTTOP].IsEmpty()) {
        SetRect(&place, r.right - rt.cx, r.top, r.right, r.top + rt.cy);
        AddRegion(&total, m_images[ODBORDER_RIGHTTOP].CreateRegion(&place, 0));
    }
    if (!m_images[ODBORDER_LEFTBOTTOM].IsEmpty()) {
        SetRect(&place, r.left, r.bottom - lb.cy, r.left + lb.cx, r.bottom);
        AddRegion(&total, m_images[ODBORDER_LEFTBOTTOM].CreateRegion(&place, 0));
    }
    if (!m_images[ODBORDER_RIGHTBOTTOM].IsEmpty()) {
        SetRect(&place, r.right - rb.cx, r.bottom - rb.cy, r.right, r.bottom);
        AddRegion(&total, m_images[ODBORDER_RIGHTBOTTOM].CreateRegion(&place, 0));
    }
    // Sides are cut short by the corners they meet. At height 60 with corners 10 high this one
    // covers 10 to 50; where a corner is missing it reaches the edge.
    if (!m_images[ODBORDER_LEFT].IsEmpty()) {
        SIZE f = m_images[ODBORDER_LEFT].GetFrameSize();
        SetRect(&place, r.left, r.top + lt.cy, r.left + f.cx, r.bottom - lb.cy);
        // Set before CreateRegion so that the region is requested in the same mode in which Draw
        // paints the side.
        m_images[ODBORDER_LEFT].SetDrawMode(CODImage::DRAW_TILED);
        AddRegion(&total, m_images[ODBORDER_LEFT].CreateRegion(&place, 0));
    }
    if (!m_images[ODBORDER_RIGHT].IsEmpty()) {
        SIZE f = m_images[ODBORDER_RIGHT].GetFrameSize();
        SetRect(&place, r.right - f.cx, r.top + rt.cy, r.right, r.bottom - rb.cy);
        m_images[ODBORDER_RIGHT].SetDrawMode(CODImage::DRAW_TILED);
        AddRegion(&total, m_images[ODBORDER_RIGHT].CreateRegion(&place, 0));
    }
    // Top and bottom lose the corner widths, where left and right lose the corner heights.
    if (!m_images[ODBORDER_TOP].IsEmpty()) {
        SIZE f = m_images[ODBORDER_TOP].GetFrameSize();
        SetRect(&place, r.left + lt.cx, r.top, r.right - rt.cx, r.top + f.cy);
        m_images[ODBORDER_TOP].SetDrawMode(CODImage::DRAW_TILED);
        AddRegion(&total, m_images[ODBORDER_TOP].CreateRegion(&place, 0));
    }
    if (!m_images[ODBORDER_BOTTOM].IsEmpty()) {
        SIZE f = m_images[ODBORDER_BOTTOM].GetFrameSize();
        SetRect(&place, r.left + lb.cx, r.bottom - f.cy, r.right - rb.cx, r.bottom);
        m_images[ODBORDER_BOTTOM].SetDrawMode(CODImage::DRAW_TILED);
        AddRegion(&total, m_images[ODBORDER_BOTTOM].CreateRegion(&place, 0));
    }
    if (total)
        OffsetRgn(total, rect->left, rect->top);
    return total;
}
