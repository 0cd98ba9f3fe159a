// CODDib's DIB section and its drawing.
#include <windows.h>

#include <stdlib.h>
#include <string.h>

#include "ODDib.h"

// Draws the block through a DIB section and a memory DC, both made on the first Draw and kept
// until Reset. Create calls Reset, so a section does not outlive the size it was made for.
static_assert(sizeof(BITMAPINFOHEADER) == sizeof(ODDibHeader), "bitmap header layout");

CODDib::~CODDib()
{
    Reset();
}

void CODDib::Reset()
{
    if (m_memDC)
        DeleteDC((HDC)m_memDC);
    if (m_section)
        DeleteObject((HBITMAP)m_section);
    free(m_block);
    m_block = NULL;
    m_section = m_memDC = m_sectionBits = NULL;
    memset(&m_header, 0, sizeof m_header);
    m_stride = 0;
    m_paletteCount = 0;
}

void CODDib::Draw(HDC hdc, int x, int y)
{
    if (m_block == NULL || hdc == NULL)
        return;
    if (m_section == NULL) {
        void* bits = NULL;
        // The section takes its colour table from the block here, so the palette should be
        // complete before the first Draw.
        HBITMAP section = CreateDIBSection(hdc, (const BITMAPINFO*)m_block, DIB_RGB_COLORS, &bits, NULL, 0);
        if (section == NULL)
            return;
        if (bits == NULL) {
            DeleteObject(section);
            return;
        }
        m_section = section;
        m_sectionBits = bits;
    }
    // Copied on each Draw, so pixels changed since the last one show.
    memcpy(m_sectionBits, GetBits(), m_header.biSizeImage);
    if (m_memDC == NULL)
        m_memDC = CreateCompatibleDC(hdc);
    if (m_memDC == NULL)
        return;
    // The old bitmap goes back afterwards, because GDI does not delete a bitmap that is still
    // selected into a DC.
    HGDIOBJ old = SelectObject((HDC)m_memDC, (HBITMAP)m_section);
    BitBlt(hdc, x, y, m_header.biWidth, m_header.biHeight, (HDC)m_memDC, 0, 0, SRCCOPY);
    SelectObject((HDC)m_memDC, old);
}
