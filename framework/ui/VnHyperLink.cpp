// CVnHyperLink: drawing, hover with the hand cursor, and opening the clicked link.
#include "VnHyperLink.h"

#include <string.h>

#include "VnCursorFile.h"
#include "VnLinkOpener.h"

SIZE VnMeasureWithDC(void* hdc, const char* s, int n)
{
    // The size starts at zero so that a failed measurement yields no stray values to the layout.
    SIZE sz = {0, 0};
    ::GetTextExtentPoint32A(static_cast<HDC>(hdc), s, n, &sz);
    return sz;
}

BEGIN_MESSAGE_MAP(CVnHyperLink, CStatic)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_WM_NCHITTEST()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_CAPTURECHANGED()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CVnHyperLink::CVnHyperLink()
    : m_crText(RGB(0, 0, 0)), m_crLink(0xFF0000), m_hHand(NULL), m_bOwnHand(FALSE),
      m_hPrevCursor(NULL), m_hFont(NULL), m_bHover(FALSE), m_nHoverLink(-1)
{
}

CVnHyperLink::~CVnHyperLink()
{
    // Only a cursor built from the resource is destroyed; the system hand from LoadCursor is
    // shared and must be left alone.
    if (m_hHand && m_bOwnHand)
        ::DestroyCursor(m_hHand);
}

// The pointer leads into m_links, which Draw clears and refills, so it must not be kept across a
// repaint.
const VnLinkRecord* CVnHyperLink::GetLink(int i) const
{
    if (i < 0 || i >= int(m_links.size()))
        return NULL;
    return &m_links[i];
}

void CVnHyperLink::LoadHandCursor()
{
    LPCTSTR name = MAKEINTRESOURCE(VN_IDR_HANDCURSOR);
    HINSTANCE hRes = AfxFindResourceHandle(name, "HANDCURSOR");
    HRSRC hInfo = ::FindResourceA(hRes, name, "HANDCURSOR");
    HGLOBAL hData = hInfo ? ::LoadResource(hRes, hInfo) : NULL;
    const BYTE* file = hData ? static_cast<const BYTE*>(::LockResource(hData)) : NULL;
    std::vector<BYTE> bits;
    if (file && VnCursorResourceBits(file, ::SizeofResource(hRes, hInfo), bits))
        m_hHand = (HCURSOR)::CreateIconFromResourceEx(bits.data(), DWORD(bits.size()), FALSE,
                                                       0x00030000, 0, 0, LR_DEFAULTCOLOR);
    // Ownership has to be settled before the fallback below, or the shared system cursor would
    // count as ours.
    m_bOwnHand = m_hHand != NULL;
    // Without the resource the system's hand stands in, so hovering never blanks the cursor.
    if (!m_hHand)
        m_hHand = ::LoadCursor(NULL, IDC_HAND);
}

void CVnHyperLink::Draw(CDC& dc)
{
    CRect rc;
    GetClientRect(&rc);
    CWnd* parent = GetParent();
    // Asked anew at each paint, so a changed parent font is picked up; null leaves the DC's own
    // font in place.
    m_hFont = parent ? (HFONT)parent->SendMessage(WM_GETFONT) : NULL;
    if (!m_hHand)
        LoadHandCursor();

    CDC mem;
    CBitmap bmp;
    // The bitmap is made compatible with dc, because a fresh memory DC is monochrome. On this
    // early return nothing is drawn and the link table keeps its previous content.
    if (rc.IsRectEmpty() || !mem.CreateCompatibleDC(&dc) ||
        !bmp.CreateCompatibleBitmap(&dc, rc.Width(), rc.Height()))
        return;
    CBitmap* oldBmp = mem.SelectObject(&bmp);
    // The parent's static background, as a plain static would be drawn.
    HBRUSH brush = parent ? (HBRUSH)parent->SendMessage(WM_CTLCOLORSTATIC, (WPARAM)mem.m_hDC,
                                                         (LPARAM)m_hWnd)
                          : NULL;
    ::FillRect(mem.m_hDC, &rc, brush ? brush : ::GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ oldFont = m_hFont ? mem.SelectObject((HGDIOBJ)m_hFont) : NULL;
    // Font, mode and colours are set after WM_CTLCOLORSTATIC, since the parent's handler may
    // change them on the same DC.
    mem.SetBkMode(TRANSPARENT);

    CString text;
    GetWindowText(text);
    const char* s = text;
    TEXTMETRICA tm;
    ::GetTextMetricsA(mem.m_hDC, &tm);
    // Pieces hold offsets into s, so text must stay unchanged until the drawing loop is done.
    std::vector<VnTextPiece> pieces;
    std::vector<VnPlacedPiece> placed;
    VnSplitLinkText(s, pieces);
    VnLayoutLinkText(s, pieces, VnMeasureWithDC, mem.m_hDC, rc.Width(), rc.Height(),
                     tm.tmHeight + 2, placed);

    // The table follows the text as painted, so a changed text never opens an old address.
    m_links.clear();
    // Pieces that did not fit the height are not in placed, so they are neither drawn nor
    // clickable.
    for (const VnPlacedPiece& pp : placed) {
        const VnTextPiece& p = pieces[pp.piece];
        bool link = p.kind == VN_PIECE_LINK;
        mem.SetTextColor(link ? m_crLink : m_crText);
        mem.TextOut(pp.rc.left, pp.rc.top, s + p.start, p.length);
        if (!link)
            continue;
        // With a 13-pixel font a line is 15 high: the text takes rows 0 to 12, the underline row
        // 13, and row 14 stays free.
        mem.FillSolidRect(pp.rc.left, pp.rc.bottom - 2, pp.rc.right - pp.rc.left, 1, m_crLink);
        VnLinkRecord rec;
        rec.rc = pp.rc;
        // The splitter makes no link with an address above VN_LINK_ADDRESS_MAX, so the terminator
        // fits too.
        memcpy(rec.address, s + p.addrStart, size_t(p.addrLength));
        rec.address[p.addrLength] = '\0';
        m_links.push_back(rec);
    }
    // A repaint may leave fewer links: hovering over index 2 ends when only two remain.
    if (m_bHover && m_nHoverLink >= int(m_links.size()))
        EndHover();

    dc.BitBlt(0, 0, rc.Width(), rc.Height(), &mem, 0, 0, SRCCOPY);
    if (oldFont)
        mem.SelectObject(oldFont);
    // A bitmap still selected into a DC cannot be deleted, and bmp is destroyed before mem.
    mem.SelectObject(oldBmp);
}

int CVnHyperLink::LinkAt(POINT client) const
{
    for (size_t i = 0; i < m_links.size(); ++i)
        if (::PtInRect(&m_links[i].rc, client))
            return int(i);
    return -1;
}

void CVnHyperLink::EndHover()
{
    // Cleared first, because ReleaseCapture sends WM_CAPTURECHANGED at once and its handler would
    // otherwise restore the cursor a second time.
    m_bHover = FALSE;
    ::SetCursor(m_hPrevCursor);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void CVnHyperLink::OnPaint()
{
    CPaintDC dc(this);
    Draw(dc);
}

LRESULT CVnHyperLink::OnPrintClient(WPARAM wParam, LPARAM)
{
    CDC dc;
    if (dc.Attach((HDC)wParam)) {
        Draw(dc);
        // The DC belongs to the sender; without Detach the CDC destructor would delete it.
        dc.Detach();
    }
    return 0;
}

// Hovering starts here because a static without SS_NOTIFY answers HTTRANSPARENT and gets no mouse
// moves of its own. Once captured, it receives moves and clicks directly.
UINT CVnHyperLink::OnNcHitTest(CPoint point)
{
    UINT hit = CStatic::OnNcHitTest(point);
    if (!m_bHover) {
        CPoint client = point;
        ScreenToClient(&client);
        int i = LinkAt(client);
        if (i >= 0 && m_hHand) {
            m_bHover = TRUE;
            m_nHoverLink = i;
            m_hPrevCursor = ::SetCursor(m_hHand);
            SetCapture();
        }
    }
    return hit;
}

BOOL CVnHyperLink::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Keeps the hand when the system asks for a cursor before the capture takes over.
    if (m_bHover) {
        ::SetCursor(m_hHand);
        return TRUE;
    }
    return CStatic::OnSetCursor(pWnd, nHitTest, message);
}

void CVnHyperLink::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bHover) {
        const VnLinkRecord* link = GetLink(m_nHoverLink);
        // The capture also delivers moves outside the control, which is how leaving is noticed.
        // Crossing straight to another link ends this hover first; a later hit test starts the
        // next.
        if (!link || !::PtInRect(&link->rc, point))
            EndHover();
    }
    CStatic::OnMouseMove(nFlags, point);
}

void CVnHyperLink::OnCaptureChanged(CWnd* pWnd)
{
    // Reached with the flag set when another window takes the capture, so there is nothing to
    // release here.
    if (m_bHover) {
        m_bHover = FALSE;
        ::SetCursor(m_hPrevCursor);
    }
    CStatic::OnCaptureChanged(pWnd);
}

void CVnHyperLink::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The click point is not tested again: OnMouseMove has already ended the hover if the mouse
    // left the link.
    if (m_bHover) {
        if (const VnLinkRecord* link = GetLink(m_nHoverLink))
            VnOpenLink(link->address);
    }
    CStatic::OnLButtonDown(nFlags, point);
}
