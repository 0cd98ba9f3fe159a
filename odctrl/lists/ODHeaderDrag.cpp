// The floating column picture and the drop arrows of a header column drag.
#include "ODHeaderDrag.h"

#include "ODHeaderCtrl.h"
#include "ODPaintBuffered.h"

BEGIN_MESSAGE_MAP(CODFHDragWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CODFHDropWnd, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
const char kDragClass[] = "MFCODFHDragWnd";
const char kDropClass[] = "MFCODFHDropWnd";

void RegisterPopupClass(const char* name, HBRUSH background)
{
    WNDCLASSA wc = {};
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = ::GetModuleHandleA(NULL);
    wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    if (!AfxRegisterClass(&wc))
        AfxThrowResourceException();
}
} // namespace

// ---- CODFHDragWnd ----

CODFHDragWnd::CODFHDragWnd() : m_header(NULL), m_column(-1), m_item(NULL), m_owned(FALSE) {}

BOOL CODFHDragWnd::Create(int left, int top, int right, int bottom, CODHeaderCtrl* header, int column, HDITEM* item)
{
    RegisterPopupClass(kDragClass, (HBRUSH)(COLOR_BTNFACE + 1));
    m_header = header;
    m_column = column;
    m_item = item;
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kDragClass, "", WS_POPUP | WS_DISABLED, left, top,
                  right - left, bottom - top, NULL, NULL))
        return FALSE;
    m_owned = TRUE;
    return TRUE;
}

void CODFHDragWnd::PostNcDestroy()
{
    if (m_owned)
        delete this;
}

BOOL CODFHDragWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CODFHDragWnd::OnPaint()
{
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    if (m_header == NULL || !m_header->IsBuffered()) {
        Draw(&dc);
        return;
    }
    ODPaintBuffered(&dc, client, [this](CDC* to) { Draw(to); });
}

void CODFHDragWnd::Draw(CDC* dc)
{
    if (m_header == NULL || m_item == NULL)
        return;
    RECT client;
    GetClientRect(&client);
    HBRUSH brush = ::CreateSolidBrush(m_header->GetBkColor());
    ::FillRect(dc->m_hDC, &client, brush);
    ::DeleteObject(brush);
    m_header->DrawBackgroundPicture(dc, client);
    HFONT font = ::CreateFontIndirectA(&m_header->GetLogFont());
    HGDIOBJ oldFont = ::SelectObject(dc->m_hDC, font);
    ::SetBkColor(dc->m_hDC, m_header->GetBkColor());
    ::SetTextColor(dc->m_hDC, m_header->GetTextColor());
    BOOL ascending = FALSE;
    BOOL sort = m_header->GetSortColumn(&ascending) == m_column;
    m_header->DrawItem(dc, client.left + 6, client.top, client.right - 6, client.bottom, m_item, sort, ascending);
    ::SelectObject(dc->m_hDC, oldFont);
    ::DeleteObject(font);
}

// ---- CODFHDropWnd ----

CODFHDropWnd::CODFHDropWnd(COLORREF color)
    : m_color(color), m_brush(::CreateSolidBrush(color)), m_region(NULL), m_height(0), m_owned(FALSE)
{
}

CODFHDropWnd::~CODFHDropWnd()
{
    if (m_brush != NULL)
        ::DeleteObject(m_brush);
}

BOOL CODFHDropWnd::Create(int headerHeight)
{
    // Each window fills itself with its own brush: headers may use different colours.
    RegisterPopupClass(kDropClass, NULL);
    const int h = headerHeight + 20;
    m_height = h;
    if (!CreateEx(WS_EX_TOOLWINDOW, kDropClass, "", WS_POPUP | WS_DISABLED, 0, 0, 12, h, NULL, NULL))
        return FALSE;
    m_owned = TRUE;
    const POINT down[] = {{8, 0}, {8, 4}, {11, 4}, {6, 9}, {1, 4}, {4, 4}, {4, 0}};
    const POINT up[] = {{4, h}, {4, h - 4}, {0, h - 4}, {6, h - 10}, {12, h - 4}, {8, h - 4}, {8, h}};
    HRGN top = ::CreatePolygonRgn(down, 7, WINDING);
    HRGN bottom = ::CreatePolygonRgn(up, 7, WINDING);
    if (top != NULL && bottom != NULL) {
        m_region = ::CreateRectRgn(0, 0, 0, 0);
        if (m_region != NULL && ::CombineRgn(m_region, top, bottom, RGN_OR) != ERROR)
            ::SetWindowRgn(m_hWnd, m_region, FALSE);  // the window owns it now
        else if (m_region != NULL)
            ::DeleteObject(m_region);
        m_region = NULL;
    }
    if (top != NULL)
        ::DeleteObject(top);
    if (bottom != NULL)
        ::DeleteObject(bottom);
    return TRUE;
}

void CODFHDropWnd::MoveTo(int x, int y)
{
    ::SetWindowPos(m_hWnd, HWND_TOP, x - 6, y - m_height / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CODFHDropWnd::PostNcDestroy()
{
    if (m_owned)
        delete this;
}

BOOL CODFHDropWnd::OnEraseBkgnd(CDC* dc)
{
    RECT r = {0, 0, 12, m_height};
    ::FillRect(dc->m_hDC, &r, m_brush);
    return TRUE;
}

void CODFHDropWnd::OnPaint()
{
    CPaintDC dc(this);
    RECT r = {0, 0, 12, m_height};
    ::FillRect(dc.m_hDC, &r, m_brush);
}
