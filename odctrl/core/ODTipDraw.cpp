// CODTooltip's drawing: the mark-up on a device context, the backgrounds and effects, and
// the content of the tip (shadow, background, border, icon, text).
#include <stdlib.h>
#include <string.h>

#include "ODTheme.h"
#include "ODTooltip.h"

namespace {

// The two mark-up passes on a device context.
class DCCanvas : public ODTipCanvas
{
public:
    DCCanvas(HDC dc, const LOGFONT& base, const std::vector<CODTipImage>& images, HIMAGELIST list, int listW,
             int listH)
        : m_dc(dc), m_base(base), m_images(images), m_list(list), m_listW(listW), m_listH(listH), m_font(NULL),
          m_oldFont(NULL)
    {
    }
    ~DCCanvas() override { RestoreFont(); }

    void GetBaseMetrics(int* height, int* ave, LONG* weight) override
    {
        TEXTMETRIC tm;
        memset(&tm, 0, sizeof tm);
        HFONT f = CreateFontIndirect(&m_base);
        HGDIOBJ old = SelectObject(m_dc, f);
        GetTextMetrics(m_dc, &tm);
        SelectObject(m_dc, old);
        DeleteObject(f);
        *height = tm.tmHeight;
        *ave = tm.tmAveCharWidth;
        *weight = m_base.lfWeight ? m_base.lfWeight : FW_NORMAL;
    }
    void SelectFont(const ODTipFontStyle& s) override
    {
        LOGFONT lf = m_base;
        lf.lfWeight = s.weight;
        lf.lfItalic = (BYTE)s.italic;
        lf.lfUnderline = (BYTE)s.underline;
        lf.lfStrikeOut = (BYTE)s.strikeOut;
        HFONT f = CreateFontIndirect(&lf);
        if (f == NULL)
            return;
        HGDIOBJ old = SelectObject(m_dc, f);
        if (m_font)
            DeleteObject(m_font);
        else
            m_oldFont = old;
        m_font = f;
    }
    void RestoreFont() override
    {
        if (m_font) {
            SelectObject(m_dc, m_oldFont);
            DeleteObject(m_font);
            m_font = NULL;
        }
    }
    SIZE TextExtent(const char* t, int n) override
    {
        SIZE s = {0, 0};
        GetTextExtentPoint32(m_dc, t, n, &s);
        return s;
    }
    void DrawText(int x, int y, const char* t, int n) override { TextOut(m_dc, x, y, t, n); }
    void SetTextColor(COLORREF c) override { ::SetTextColor(m_dc, c); }
    void SetBackground(BOOL opaque, COLORREF c) override
    {
        ::SetBkColor(m_dc, c);
        ::SetBkMode(m_dc, opaque ? OPAQUE : TRANSPARENT);
    }
    void DrawRule(int x0, int x1, int y) override
    {
        HPEN pen = CreatePen(PS_SOLID, 1, GetTextColor(m_dc));
        HGDIOBJ old = SelectObject(m_dc, pen);
        MoveToEx(m_dc, x0, y, NULL);
        LineTo(m_dc, x1, y);
        SelectObject(m_dc, old);
        DeleteObject(pen);
    }
    SIZE ImageSize(const ODTipImageRef& img) override { return Image(img, 0, 0, NULL); }
    void DrawImage(const ODTipImageRef& img, int x, int y, SIZE size) override { Image(img, x, y, &size); }

private:
    // Loads the image, measures it and, with a size, draws it at (x, y).
    SIZE Image(const ODTipImageRef& ref, int x, int y, const SIZE* draw)
    {
        SIZE none = {0, 0};
        ODTipImageRef img = ref;
        if (img.kind == ODTIP_IMG) {
            const CODTipImage* found = NULL;
            for (size_t i = 0; i < m_images.size() && !found; i++)
                if (strcasecmp(m_images[i].name, img.name.c_str()) == 0)
                    found = &m_images[i];
            if (found == NULL || found->kind < 0 || found->kind > 2)
                return none;
            img.id = found->id;
            img.kind = found->kind == 0 ? ODTIP_ICON : ODTIP_BMP;
            img.mask = found->kind == 2;
            img.maskColor = found->mask;
        }
        if (img.kind == ODTIP_ILST) {
            int count = m_list != NULL ? ImageList_GetImageCount(m_list) : 0;
            if (count <= 0 || img.id >= (UINT)count)
                return none;
            SIZE s = {m_listW, m_listH};
            if (draw) {
                HICON icon = ImageList_GetIcon(m_list, (int)img.id, ILD_NORMAL);
                if (icon) {
                    DrawState(m_dc, NULL, NULL, (LPARAM)icon, 0, x, y, s.cx, s.cy, DST_ICON);
                    DestroyIcon(icon);
                }
            }
            return s;
        }
        if (img.id == 0)
            return none;
        HINSTANCE inst = ODGetModuleInstance();
        if (img.kind == ODTIP_ICON) {
            HICON icon = (HICON)LoadImage(inst, MAKEINTRESOURCE(img.id), IMAGE_ICON, img.cx, img.cy, 0);
            if (icon == NULL)
                return none;
            SIZE s = {img.cx, img.cy};
            ICONINFO ii;
            if ((s.cx == 0 || s.cy == 0) && GetIconInfo(icon, &ii)) {
                if (s.cx == 0)
                    s.cx = 2 * (LONG)ii.xHotspot;
                if (s.cy == 0)
                    s.cy = 2 * (LONG)ii.yHotspot;
                if (ii.hbmMask)
                    DeleteObject(ii.hbmMask);
                if (ii.hbmColor)
                    DeleteObject(ii.hbmColor);
            }
            if (draw)
                DrawState(m_dc, NULL, NULL, (LPARAM)icon, 0, x, y, s.cx, s.cy, DST_ICON);
            DestroyIcon(icon);
            return s;
        }
        HBITMAP bmp = (HBITMAP)LoadImage(inst, MAKEINTRESOURCE(img.id), IMAGE_BITMAP, 0, 0, 0);
        if (bmp == NULL)
            return none;
        BITMAP bm;
        GetObject(bmp, sizeof bm, &bm);
        SIZE s = {img.cx ? img.cx : bm.bmWidth, img.cy ? img.cy : bm.bmHeight};
        if (draw && s.cx > 0 && s.cy > 0) {
            HDC src = CreateCompatibleDC(m_dc);
            HDC mem = CreateCompatibleDC(m_dc);
            HBITMAP sized = CreateCompatibleBitmap(m_dc, s.cx, s.cy);
            HGDIOBJ oldSrc = SelectObject(src, bmp);
            HGDIOBJ oldMem = SelectObject(mem, sized);
            if (s.cx != bm.bmWidth || s.cy != bm.bmHeight)
                StretchBlt(mem, 0, 0, s.cx, s.cy, src, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
            else
                BitBlt(mem, 0, 0, s.cx, s.cy, src, 0, 0, SRCCOPY);
            SelectObject(mem, oldMem);
            SelectObject(src, oldSrc);
            if (!img.mask) {
                SelectObject(mem, sized);
                BitBlt(m_dc, x, y, s.cx, s.cy, mem, 0, 0, SRCCOPY);
                SelectObject(mem, oldMem);
            } else {
                HIMAGELIST il = ImageList_Create(s.cx, s.cy, ILC_COLOR32 | ILC_MASK, 1, 0);
                if (il) {
                    ImageList_AddMasked(il, sized, img.maskColor);
                    HICON icon = ImageList_GetIcon(il, 0, ILD_NORMAL);
                    if (icon) {
                        DrawState(m_dc, NULL, NULL, (LPARAM)icon, 0, x, y, s.cx, s.cy, DST_ICON);
                        DestroyIcon(icon);
                    }
                    ImageList_Destroy(il);
                }
            }
            DeleteObject(sized);
            DeleteDC(mem);
            DeleteDC(src);
        }
        DeleteObject(bmp);
        return s;
    }

    HDC m_dc;
    LOGFONT m_base;
    const std::vector<CODTipImage>& m_images;
    HIMAGELIST m_list;
    int m_listW, m_listH;
    HFONT m_font;      // made by SelectFont
    HGDIOBJ m_oldFont; // selected before the first
};

}  // namespace

void CODTooltip::DrawMarkupText(SIZE* out, CDC* dc, RECT area, CString text, BOOL measureOnly)
{
    SIZE none = {0, 0};
    if (out)
        *out = none;
    if (dc == NULL || dc->GetSafeHdc() == NULL)
        return;
    DCCanvas canvas(dc->GetSafeHdc(), m_font, m_images, m_imageList, m_imageWidth, m_imageHeight);
    SIZE size;
    LayoutTipMarkup(&size, &canvas, area, std::string((LPCTSTR)text, text.GetLength()), measureOnly, &m_lineWidths,
                    &m_lineHeights, m_colors);
    if (out)
        *out = size;
}

void CODTooltip::FillGradient(CDC* dc, RECT rect, COLORREF from, COLORREF to, BOOL horizontal)
{
    std::vector<ODGradientBand> bands;
    ODTipGradientBands(rect, from, to, horizontal, &bands);
    for (size_t i = 0; i < bands.size(); i++) {
        HBRUSH brush = CreateSolidBrush(bands[i].color);
        ::FillRect(dc->GetSafeHdc(), &bands[i].rect, brush);
        DeleteObject(brush);
    }
}

void CODTooltip::DrawBackground(CDC* dc, const RECT* prect)
{
    if (dc == NULL || prect == NULL)
        return;
    RECT rect = *prect;
    int w = rect.right - rect.left, h = rect.bottom - rect.top;
    const COLORREF begin = m_current.bkBegin, mid = m_current.bkMid, end = m_current.bkEnd;
    HDC hdc = dc->GetSafeHdc();
    if (m_current.bitmap) {
        if (m_current.effect == 18) {
            HBRUSH brush = CreatePatternBrush(m_current.bitmap);
            ::FillRect(hdc, &rect, brush);
            DeleteObject(brush);
            return;
        }
        HDC mem = CreateCompatibleDC(hdc);
        HGDIOBJ old = SelectObject(mem, m_current.bitmap);
        BITMAP bm;
        GetObject(m_current.bitmap, sizeof bm, &bm);
        if (m_current.effect == 16)
            BitBlt(hdc, 0, 0, w, h, mem, 0, 0, SRCCOPY);
        else
            StretchBlt(hdc, 0, 0, w, h, mem, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
        SelectObject(mem, old);
        DeleteDC(mem);
        return;
    }
    RECT a = rect, b = rect;
    int midX = rect.left + (rect.right - rect.left) / 2, midY = rect.top + (rect.bottom - rect.top) / 2;
    switch (m_current.effect) {
    case 1:
        FillGradient(dc, rect, begin, end, TRUE);
        return;
    case 2:
        FillGradient(dc, rect, begin, end, FALSE);
        return;
    case 3:
    case 5:
        a.right = b.left = midX;
        FillGradient(dc, a, begin, m_current.effect == 3 ? end : mid, TRUE);
        FillGradient(dc, b, m_current.effect == 3 ? end : mid, m_current.effect == 3 ? begin : end, TRUE);
        return;
    case 4:
    case 6:
        a.bottom = b.top = midY;
        FillGradient(dc, a, begin, m_current.effect == 4 ? end : mid, FALSE);
        FillGradient(dc, b, m_current.effect == 4 ? end : mid, m_current.effect == 4 ? begin : end, FALSE);
        return;
    default:
        break;
    }
    if (m_current.effect >= 7 && m_current.effect <= 15 && m_effectBuffer.GetBits() != NULL) {
        m_effectBuffer.Draw(hdc, 0, 0);
        return;
    }
    // Solid, and textures that could not be rendered (too small or too large).
    dc->FillSolidRect(&rect, begin);
}

void CODTooltip::DrawContent(CDC* dc, RECT rect)
{
    HDC hdc = dc->GetSafeHdc();
    dc->SetBkMode(TRANSPARENT);
    const DWORD styles = m_current.styles;
    if ((styles & ODTIP_STYLE_SHADOW) && m_shadowRgn.GetSafeHandle()) {
        HBRUSH brush = CreateSolidBrush(m_colors[23]);
        int oldRop = SetROP2(hdc, R2_MASKPEN);
        ::FillRgn(hdc, (HRGN)m_shadowRgn.GetSafeHandle(), brush);
        SetROP2(hdc, oldRop);
        DeleteObject(brush);
        rect.right -= m_sizes[ODTIP_SIZE_SHADOWX];
        rect.bottom -= m_sizes[ODTIP_SIZE_SHADOWY];
    }
    HRGN region = (HRGN)m_rgn.GetSafeHandle();
    if (region)
        SelectClipRgn(hdc, region);
    DrawBackground(dc, &rect);
    if (region) {
        HBRUSH brush = CreateSolidBrush(m_colors[24]);
        ::FrameRgn(hdc, region, brush, m_sizes[ODTIP_SIZE_BORDERX], m_sizes[ODTIP_SIZE_BORDERY]);
        DeleteObject(brush);
    }
    InflateRect(&rect, -m_sizes[ODTIP_SIZE_MARGINX], -m_sizes[ODTIP_SIZE_MARGINY]);
    if (m_dirInForce >= 2)
        rect.top += m_sizes[ODTIP_SIZE_ANCHORHEIGHT];
    else
        rect.bottom -= m_sizes[ODTIP_SIZE_ANCHORHEIGHT];
    if (m_current.icon) {
        int y = rect.top;
        if (styles & ODTIP_STYLE_ICON_VCENTER)
            y = rect.top + (rect.bottom - m_iconSize.cy - rect.top) / 2;
        else if (styles & ODTIP_STYLE_ICON_BOTTOM)
            y = rect.bottom - m_iconSize.cy;
        DrawState(hdc, NULL, NULL, (LPARAM)m_current.icon, 0, m_sizes[ODTIP_SIZE_MARGINX], y, m_iconSize.cx,
                  m_iconSize.cy, DST_ICON);
        rect.left += m_iconSize.cx + m_sizes[ODTIP_SIZE_MARGINX];
    }
    if (styles & ODTIP_STYLE_BOTTOM)
        rect.top = rect.bottom - m_textSize.cy;
    else if (styles & ODTIP_STYLE_VCENTER)
        rect.top = rect.top + (rect.bottom - m_textSize.cy - rect.top) / 2;
    SIZE drawn;
    DrawMarkupText(&drawn, dc, rect, m_current.text, FALSE);
    SelectClipRgn(hdc, NULL);
}
