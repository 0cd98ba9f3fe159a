// CODTitleBar: theme, layout, drawing, hit test and region.
#include "ODTitleBar.h"

#include <stdlib.h>

#include "ODBuffers.h"
#include "ODTitleBarDefaults.h"

// Turns the theme's class defaults into a caption that can be drawn, hit-tested and shaped.
// ApplyTheme copies the defaults into the properties and loads the pictures; the constructor loads
// none. Draw and HitTest both go through Layout with the same sizes, gaps and style, so a click
// lands on what was painted. DrawBackground and BuildRegion repeat one arrangement of the three
// background pictures and have to be changed together.
CODTitleBar::CODTitleBar() : m_style(WS_SYSMENU), m_inactive(FALSE), m_maximized(FALSE), m_minimized(FALSE)
{
    m_states[0] = m_states[1] = m_states[2] = 0;
    const ODTitleBarDefaults& d = g_odTitleBarDefaults;
    m_sysMenuPos.Init(d.TitleSyeMenuPos);
    m_minPos.Init(d.TitleMinBtnPos);
    m_maxPos.Init(d.TitleMaxBtnPos);
    m_exitPos.Init(d.TitleExitBtnPos);
    m_textPos.Init(d.TitleTextPos);
    m_textColor.Init(d.TxtMovNormalColor);
    m_startColor.Init(d.TitleStartColor);
    m_endColor.Init(d.TitleEndColor);
    m_bkMode.Init(d.TitleBkMode);
    m_align.Init(d.TitleAlign);
    m_move.Init(d.TitleMove);
    for (int i = 0; i < IMG_COUNT; i++)
        m_imageDesc[i].Init("");
}

CODTitleBar::~CODTitleBar()
{
}

// Stores the state that Draw passes as the picture's row and hands back the previous one, so a
// caller can tell whether a repaint is due; nothing is repainted here. The index is the HitTest
// result minus one: a hit of 2 is maximize, index 1.
int CODTitleBar::SetButtonState(int button, int state)
{
    if (button < 0 || button > 2)
        return 0;
    int old = m_states[button];
    m_states[button] = state;
    return old;
}

int CODTitleBar::GetButtonState(int button) const
{
    return button >= 0 && button <= 2 ? m_states[button] : 0;
}

DWORD CODTitleBar::SetStyle(DWORD style)
{
    DWORD old = m_style;
    m_style = style;
    return old;
}

// Has to run after ODTitleBarLoadDefaults has filled the global defaults. The properties are
// copied first because the image loop, the colours and the text row below read their values.
void CODTitleBar::ApplyTheme(const char* section)
{
    m_text.ApplyDefaults();
    const ODTitleBarDefaults& d = g_odTitleBarDefaults;
    m_sysMenuPos.Apply(d.TitleSyeMenuPos);
    m_minPos.Apply(d.TitleMinBtnPos);
    m_maxPos.Apply(d.TitleMaxBtnPos);
    m_exitPos.Apply(d.TitleExitBtnPos);
    m_textPos.Apply(d.TitleTextPos);
    m_textColor.Apply(d.TxtMovNormalColor);
    m_startColor.Apply(d.TitleStartColor);
    m_endColor.Apply(d.TitleEndColor);
    m_bkMode.Apply(d.TitleBkMode);
    m_align.Apply(d.TitleAlign);
    m_move.Apply(d.TitleMove);
    // The order has to match the IMG_ enum, since the loop uses one index for description and
    // picture.
    const char* descs[IMG_COUNT] = {d.TitleStartImg,  d.TitleCenterImg, d.TitleEndImg,     d.TitleSyeMenuImg,
                                    d.TitleMinBtnImg, d.TitleMaxBtnImg, d.TitleExitBtnImg, d.TitleZoomBtnImg};
    for (int i = 0; i < IMG_COUNT; i++) {
        m_imageDesc[i].Apply(descs[i]);
        // Unloading comes before the skip below, so a change from mode 1 to 0 also drops the old
        // background pictures and DrawBackground falls back to the gradient.
        m_images[i].Unload();
        if (i <= IMG_END && m_bkMode.value != 1)
            continue;
        ODLoadImageByName(m_imageDesc[i], &m_images[i]);
    }
    m_text.SetColor(m_textColor.value, 0);
    m_gradient.SetColors(m_startColor.value, m_endColor.value);
    ODTxtMovRow row;
    // Alignment and speed belong to row 0 of the text mover. The row is read, changed and written
    // back so its other fields survive.
    if (m_text.GetRowInfo(0, &row)) {
        row.alignment = m_align.value;
        // atof gives 0 for text that is not a number, which takes the branch that stops the text.
        row.speed = (float)atof(m_move.value);
        m_text.SetRowInfo(0, row);
        if (row.speed == 0.0f) {
            m_text.Run(FALSE);
            m_text.ResetOffsets();
        } else {
            m_text.Run(TRUE);
        }
    }
}

ODTitleImageSize CODTitleBar::SizeOf(const CODImage& image)
{
    // A picture that is not loaded reports FALSE and size 0, and the layout then leaves its item
    // out.
    ODTitleImageSize s = {FALSE, 0, 0};
    if (!image.IsEmpty()) {
        SIZE f = image.GetFrameSize();
        s.loaded = TRUE;
        s.width = f.cx;
        s.height = f.cy;
    }
    return s;
}

// Both pointers must be valid; Draw and HitTest check the caption before they call.
void CODTitleBar::Layout(const RECT* caption, ODTitleLayoutOut* out)
{
    ODTitleLayoutIn in;
    in.caption = *caption;
    in.style = m_style;
    in.maximized = m_maximized;
    in.minimized = m_minimized;
    in.sysMenu = SizeOf(m_images[IMG_SYSMENU]);
    in.minBtn = SizeOf(m_images[IMG_MIN]);
    in.maxBtn = SizeOf(m_images[IMG_MAX]);
    in.closeBtn = SizeOf(m_images[IMG_CLOSE]);
    in.zoom = SizeOf(m_images[IMG_ZOOM]);
    in.sysMenuPos = m_sysMenuPos.value;
    in.minPos = m_minPos.value;
    in.maxPos = m_maxPos.value;
    in.exitPos = m_exitPos.value;
    in.textPos = m_textPos.value;
    ODLayoutTitle(in, out);
}

// Start and end keep their own size and the centre is tiled between them. With a caption from 0 to
// 300, a start 20 wide and an end 30 wide, the centre covers 20 to 270. Without a centre picture
// the gradient fills the caption.
void CODTitleBar::DrawBackground(CDC* dc, const RECT& caption)
{
    if (m_bkMode.value != 0 && !m_images[IMG_CENTER].IsEmpty()) {
        SIZE start = m_images[IMG_START].IsEmpty() ? SIZE{0, 0} : m_images[IMG_START].GetFrameSize();
        SIZE center = m_images[IMG_CENTER].GetFrameSize();
        SIZE end = m_images[IMG_END].IsEmpty() ? SIZE{0, 0} : m_images[IMG_END].GetFrameSize();
        RECT r;
        if (!m_images[IMG_START].IsEmpty()) {
            SetRect(&r, caption.left, caption.top, caption.left + start.cx, caption.top + start.cy);
            m_images[IMG_START].SetDrawMode(CODImage::DRAW_NORMAL);
            m_images[IMG_START].Draw(dc, &r, 0);
        }
        SetRect(&r, caption.left + start.cx, caption.top, caption.right - end.cx, caption.top + center.cy);
        // On a caption no wider than both ends together no room is left, and the centre is
        // skipped.
        if (r.right > r.left) {
            m_images[IMG_CENTER].SetDrawMode(CODImage::DRAW_TILED);
            m_images[IMG_CENTER].Draw(dc, &r, 0);
        }
        if (!m_images[IMG_END].IsEmpty()) {
            SetRect(&r, caption.right - end.cx, caption.top, caption.right, caption.top + end.cy);
            m_images[IMG_END].SetDrawMode(CODImage::DRAW_NORMAL);
            m_images[IMG_END].Draw(dc, &r, 0);
        }
        return;
    }
    m_gradient.Fill(dc, caption, 0, -1, 0);
}

void CODTitleBar::Draw(CDC* dc, const RECT* caption)
{
    if (dc == NULL || caption == NULL)
        return;
    DrawBackground(dc, *caption);
    ODTitleLayoutOut l;
    Layout(caption, &l);
    if (l.hasSysMenu) {
        m_images[IMG_SYSMENU].SetDrawMode(CODImage::DRAW_NORMAL);
        m_images[IMG_SYSMENU].Draw(dc, &l.sysMenu, 0);
    }
    if (l.hasClose) {
        m_images[IMG_CLOSE].SetDrawMode(CODImage::DRAW_NORMAL);
        m_images[IMG_CLOSE].Draw(dc, &l.closeBtn, m_states[ODTITLE_CLOSE]);
    }
    if (l.hasMax) {
        // The zoom picture takes the button's place and is drawn with that button's state.
        CODImage& img = m_images[l.maxIsZoom ? IMG_ZOOM : IMG_MAX];
        img.SetDrawMode(CODImage::DRAW_NORMAL);
        img.Draw(dc, &l.maxBtn, m_states[ODTITLE_MAXIMIZE]);
    }
    if (l.hasMin) {
        CODImage& img = m_images[l.minIsZoom ? IMG_ZOOM : IMG_MIN];
        img.SetDrawMode(CODImage::DRAW_NORMAL);
        img.Draw(dc, &l.minBtn, m_states[ODTITLE_MINIMIZE]);
    }
    // On a narrow caption the buttons can push the right edge past the left one, so an empty or
    // reversed rectangle is skipped.
    if (l.text.right > l.text.left && l.text.bottom > l.text.top) {
        CODBufferDC buffer(dc, &l.text, TRUE);
        m_text.Draw(&buffer, &l.text);
    }
}

// Computes the layout afresh, so caption and pt must be in the same coordinates. A null caption
// gives -1, the same as no item.
int CODTitleBar::HitTest(const RECT* caption, POINT pt)
{
    if (caption == NULL)
        return -1;
    ODTitleLayoutOut l;
    Layout(caption, &l);
    return ODTitleHitTest(l, pt);
}

// Adds up the width at which the caption text just fits. With the built-in gaps, a text 100 wide,
// a 16 pixel icon and three 20 pixel buttons: 6 + 100, then 16 + 14 + 20 + 4, then 22 and 22,
// makes 204.
int CODTitleBar::GetContentWidth(CDC* dc)
{
    int width = m_textPos.value.x + m_text.GetContentSize(dc).cx;
    ODTitleImageSize sys = SizeOf(m_images[IMG_SYSMENU]), close = SizeOf(m_images[IMG_CLOSE]);
    ODTitleImageSize max = SizeOf(m_images[IMG_MAX]), min = SizeOf(m_images[IMG_MIN]);
    ODTitleImageSize zoom = SizeOf(m_images[IMG_ZOOM]);
    if (m_style & WS_SYSMENU)
        width += sys.width + m_sysMenuPos.value.x + close.width + m_exitPos.value.x;
    if (m_style & WS_MAXIMIZEBOX)
        width += (m_maximized && zoom.loaded ? zoom.width : max.width) + m_maxPos.value.x;
    if (m_style & WS_MINIMIZEBOX)
        width += (m_minimized && zoom.loaded ? zoom.width : min.width) + m_minPos.value.x;
    return width;
}

// Takes over part: the first one becomes the total itself, later ones are merged into it and
// deleted. A null part is ignored.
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

// Returns the outline of the background pictures in the caption's coordinates; the caller owns it.
// Null comes back when there is no picture background to shape by.
HRGN CODTitleBar::BuildRegion(const RECT* caption)
{
    if (caption == NULL || m_bkMode.value == 0 || m_images[IMG_CENTER].IsEmpty())
        return NULL;
    RECT c = *caption;
    // The pieces are built with the caption moved to 0,0, and the result is shifted back at the
    // end.
    OffsetRect(&c, -caption->left, -caption->top);
    SIZE start = m_images[IMG_START].IsEmpty() ? SIZE{0, 0} : m_images[IMG_START].GetFrameSize();
    SIZE center = m_images[IMG_CENTER].GetFrameSize();
    SIZE end = m_images[IMG_END].IsEmpty() ? SIZE{0, 0} : m_images[IMG_END].GetFrameSize();
    HRGN total = NULL;
    RECT r;
    if (!m_images[IMG_START].IsEmpty()) {
        SetRect(&r, c.left, c.top, c.left + start.cx, c.top + start.cy);
        m_images[IMG_START].SetDrawMode(CODImage::DRAW_NORMAL);
        AddRegion(&total, m_images[IMG_START].CreateRegion(&r, 0));
    }
    SetRect(&r, c.left + start.cx, c.top, c.right - end.cx, c.top + center.cy);
    if (r.right > r.left) {
        m_images[IMG_CENTER].SetDrawMode(CODImage::DRAW_TILED);
        AddRegion(&total, m_images[IMG_CENTER].CreateRegion(&r, 0));
    }
    if (!m_images[IMG_END].IsEmpty()) {
        SetRect(&r, c.right - end.cx, c.top, c.right, c.top + end.cy);
        m_images[IMG_END].SetDrawMode(CODImage::DRAW_NORMAL);
        AddRegion(&total, m_images[IMG_END].CreateRegion(&r, 0));
    }
    if (total)
        OffsetRgn(total, caption->left, caption->top);
    return total;
}
