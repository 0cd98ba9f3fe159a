// CODTabCtrl: theme, painting in overlap order, vertical texts and the tab row's arrows.
#include "ODTabCtrl.h"

#include <string.h>

#include "ODPaintBuffered.h"
#include "Surface16.h"

IMPLEMENT_DYNCREATE(CODTabCtrl, CTabCtrl)

BEGIN_MESSAGE_MAP(CODTabCtrl, CTabCtrl)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_WM_SIZE()
    ON_MESSAGE(TCM_INSERTITEMA, OnInsertItemA)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CODTabSpin, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace
{
void Fill(HDC dc, const RECT& r, COLORREF color)
{
    HBRUSH brush = ::CreateSolidBrush(color);
    ::FillRect(dc, &r, brush);
    ::DeleteObject(brush);
}

void Lines(HDC dc, COLORREF color, const POINT* points, int count)
{
    HPEN pen = ::CreatePen(PS_SOLID, 1, color);
    HGDIOBJ old = ::SelectObject(dc, pen);
    ::Polyline(dc, points, count);
    ::SelectObject(dc, old);
    ::DeleteObject(pen);
}

void LoadInto(CSurface16* surface, int id)
{
    HBITMAP bitmap = id != 0 ? ODLoadImageById((UINT)id, "VnImage") : NULL;
    if (bitmap == NULL || !surface->FromHBITMAP(bitmap))
        surface->Free();
    if (bitmap != NULL)
        ::DeleteObject(bitmap);
}

void Stretch(HDC dc, const RECT& r, const CSurface16* picture)
{
    HBITMAP bitmap = picture->ToHBITMAP();
    if (bitmap == NULL)
        return;
    HDC mem = ::CreateCompatibleDC(dc);
    HGDIOBJ old = ::SelectObject(mem, bitmap);
    ::StretchBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, mem, 0, 0, picture->GetWidth(),
                 picture->GetHeight(), SRCCOPY);
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
    ::DeleteObject(bitmap);
}
} // namespace

// ---- CODTabSpin ----

CODTabSpin::CODTabSpin() : m_pressed(-1), m_background(::GetSysColor(COLOR_BTNFACE))
{
    for (CSurface16*& p : m_pictures)
        p = new CSurface16;
}

CODTabSpin::~CODTabSpin()
{
    for (CSurface16* p : m_pictures)
        delete p;
}

void CODTabSpin::LoadPictures(BOOL vertical, COLORREF background)
{
    m_background = background;
    const ODTabCtrlDefaults& d = g_odTabCtrlDefaults;
    const int ids[4] = {vertical ? d.FlipTopOutImage : d.FlipLeftOutImage,
                        vertical ? d.FlipTopInImage : d.FlipLeftInImage,
                        vertical ? d.FlipBottomOutImage : d.FlipRightOutImage,
                        vertical ? d.FlipBottomInImage : d.FlipRightInImage};
    for (int i = 0; i < 4; i++) {
        LoadInto(m_pictures[i], ids[i]);
        if (m_pictures[i]->HasPixels())
            m_pictures[i]->SetColorKeyFirstPixel();
    }
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

BOOL CODTabSpin::OnEraseBkgnd(CDC* dc)
{
    return m_pictures[0]->HasPixels() ? TRUE : (BOOL)Default();
}

void CODTabSpin::OnPaint()
{
    if (!m_pictures[0]->HasPixels() || !m_pictures[2]->HasPixels()) {
        Default();  // the system's arrows
        return;
    }
    CPaintDC dc(this);
    RECT client, a, b;
    GetClientRect(&client);
    a = b = client;
    if (GetStyle() & UDS_HORZ)
        a.right = b.left = client.right / 2;
    else
        a.bottom = b.top = client.bottom / 2;
    const CSurface16* first = m_pictures[m_pressed == 0 && m_pictures[1]->HasPixels() ? 1 : 0];
    const CSurface16* second = m_pictures[m_pressed == 1 && m_pictures[3]->HasPixels() ? 3 : 2];
    Fill(dc.m_hDC, client, m_background);
    // Each picture centred in its half, its corner colour left out.
    const RECT* halves[2] = {&a, &b};
    const CSurface16* pictures[2] = {first, second};
    for (int i = 0; i < 2; i++) {
        const RECT& r = *halves[i];
        pictures[i]->DrawKeyedToDC(dc.m_hDC, NULL, r.left + (r.right - r.left - pictures[i]->GetWidth()) / 2,
                                   r.top + (r.bottom - r.top - pictures[i]->GetHeight()) / 2);
    }
}

void CODTabSpin::OnLButtonDown(UINT flags, CPoint point)
{
    RECT client;
    GetClientRect(&client);
    m_pressed = (GetStyle() & UDS_HORZ) ? (point.x >= client.right / 2) : (point.y >= client.bottom / 2);
    Invalidate(FALSE);
    Default();
}

void CODTabSpin::OnLButtonUp(UINT flags, CPoint point)
{
    m_pressed = -1;
    Invalidate(FALSE);
    Default();
}

// ---- CODTabCtrl ----

CODTabCtrl::CODTabCtrl() : m_colorBk(::GetSysColor(COLOR_BTNFACE)), m_pageImage(new CSurface16), m_spinSubclassed(FALSE)
{
    const ODTabCtrlDefaults& d = g_odTabCtrlDefaults;
    m_colorBorder = d.ColorBorder;
    m_colorSelTab = d.ColorSelTab;
    m_colorBackTab = d.ColorBackTab;
    m_colorTabText = d.ColorTabText;
    m_colorBackTabText = d.ColorBackTabText;
    memset(&m_font, 0, sizeof m_font);
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof m_font, &m_font);
}

CODTabCtrl::~CODTabCtrl()
{
    if (m_spin.m_hWnd != NULL)
        m_spin.UnsubclassWindow();
    delete m_pageImage;
}

void CODTabCtrl::ApplyTheme()
{
    const ODTabCtrlDefaults& d = g_odTabCtrlDefaults;
    m_colorBorder = d.ColorBorder;
    m_colorSelTab = d.ColorSelTab;
    m_colorBackTab = d.ColorBackTab;
    m_colorTabText = d.ColorTabText;
    m_colorBackTabText = d.ColorBackTabText;
    LoadInto(m_pageImage, d.DefBkImage);
    if (m_spinSubclassed && m_spin.m_hWnd != NULL)
        m_spin.LoadPictures((GetStyle() & TCS_VERTICAL) != 0, m_colorBk);
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

void CODTabCtrl::PreSubclassWindow()
{
    CTabCtrl::PreSubclassWindow();
    ApplyTheme();
}

void CODTabCtrl::SetBkColor(COLORREF color)
{
    m_colorBk = color;
    if (m_spinSubclassed && m_spin.m_hWnd != NULL)
        m_spin.LoadPictures((GetStyle() & TCS_VERTICAL) != 0, m_colorBk);
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

LRESULT CODTabCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == ODChangeThemeMsg() && message != 0) {
        ODTabCtrlLoadDefaults();
        ApplyTheme();
    }
    return CTabCtrl::DefWindowProc(message, wParam, lParam);
}

BOOL CODTabCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CODTabCtrl::SubclassSpin()
{
    if (m_spinSubclassed)
        return;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
        char name[32];
        if (::GetClassNameA(child, name, sizeof name) && strcmp(name, "msctls_updown32") == 0) {
            if (m_spin.SubclassWindow(child)) {
                m_spinSubclassed = TRUE;
                m_spin.LoadPictures((GetStyle() & TCS_VERTICAL) != 0, m_colorBk);
            }
            return;
        }
    }
}

void CODTabCtrl::OnSize(UINT type, int cx, int cy)
{
    Default();
    SubclassSpin();
}

LRESULT CODTabCtrl::OnInsertItemA(WPARAM, LPARAM)
{
    LRESULT index = Default();
    SubclassSpin();
    return index;
}

void CODTabCtrl::Paint(CDC* dc)
{
    HDC hdc = dc->m_hDC;
    RECT client;
    GetClientRect(&client);
    Fill(hdc, client, m_colorBk);
    const BOOL vertical = (GetStyle() & TCS_VERTICAL) != 0;
    LOGFONT lf = m_font;
    UINT oldAlign = ::GetTextAlign(hdc);
    if (vertical) {
        lf.lfEscapement = lf.lfOrientation = 900;  // texts run upwards
        ::SetTextAlign(hdc, TA_RIGHT);
    }
    HFONT font = ::CreateFontIndirectA(&lf);
    HGDIOBJ oldFont = ::SelectObject(hdc, font);

    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_TAB;
    dis.CtlID = (UINT)GetDlgCtrlID();
    dis.hwndItem = m_hWnd;
    dis.hDC = hdc;
    dis.itemAction = ODA_DRAWENTIRE;
    RECT display = client;
    AdjustRect(FALSE, &display);
    dis.rcItem = client;
    dis.rcItem.top = display.top - 2;
    dis.itemID = (UINT)-1;
    DrawPage(&dis);

    const int count = GetItemCount();
    const int selected = GetCurSel();
    for (int i = count - 1; i >= 0; i--) {
        if (i == selected)
            continue;
        dis.itemID = (UINT)i;
        dis.itemState = 0;
        GetItemRect(i, &dis.rcItem);
        DrawTab(&dis);
        DrawTabBorder(&dis);
    }
    if (selected >= 0 && selected < count) {
        dis.itemID = (UINT)selected;
        dis.itemState = ODS_SELECTED;
        GetItemRect(selected, &dis.rcItem);
        DrawTab(&dis);
        DrawTabBorder(&dis);
    }
    ::SetTextAlign(hdc, oldAlign);
    ::SelectObject(hdc, oldFont);
    ::DeleteObject(font);
}

void CODTabCtrl::DrawPage(LPDRAWITEMSTRUCT dis)
{
    HDC dc = dis->hDC;
    if (m_pageImage->HasPixels())
        Stretch(dc, dis->rcItem, m_pageImage);
    else
        Fill(dc, dis->rcItem, m_colorSelTab);
    HBRUSH frame = ::CreateSolidBrush(m_colorBorder);
    ::FrameRect(dc, &dis->rcItem, frame);
    ::DeleteObject(frame);
}

void CODTabCtrl::DrawTab(LPDRAWITEMSTRUCT dis)
{
    HDC dc = dis->hDC;
    const BOOL selected = (dis->itemState & ODS_SELECTED) != 0;
    RECT r = dis->rcItem;
    if (selected)
        ::InflateRect(&r, 2, 2);  // the selected tab stands over its neighbours and the page's edge
    Fill(dc, r, selected ? m_colorSelTab : m_colorBackTab);
    char text[128] = "";
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(m_hWnd, TCM_GETITEMA, dis->itemID, (LPARAM)&item);
    text[sizeof text - 1] = 0;
    if (text[0] == 0)
        return;
    int oldMode = ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, selected ? m_colorTabText : m_colorBackTabText);
    if (GetStyle() & TCS_VERTICAL) {
        SIZE extent;
        ::GetTextExtentPoint32A(dc, text, (int)strlen(text), &extent);
        int x = r.left + (r.right - r.left - extent.cy) / 2;
        int y = r.top + (r.bottom - r.top - extent.cx) / 2;
        ::TextOutA(dc, x, y, text, (int)strlen(text));  // TA_RIGHT turned upwards: the end is at y
    } else {
        ::DrawTextA(dc, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    ::SetBkMode(dc, oldMode);
}

void CODTabCtrl::DrawTabBorder(LPDRAWITEMSTRUCT dis)
{
    RECT r = dis->rcItem;
    if (dis->itemState & ODS_SELECTED)
        ::InflateRect(&r, 2, 2);
    // Three sides: the side towards the page stays open on the selected tab.
    const BOOL vertical = (GetStyle() & TCS_VERTICAL) != 0;
    if (vertical) {
        POINT p[] = {{r.right, r.top}, {r.left, r.top}, {r.left, r.bottom - 1}, {r.right, r.bottom - 1}};
        Lines(dis->hDC, m_colorBorder, p, 4);
    } else {
        POINT p[] = {{r.left, r.bottom}, {r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom}};
        Lines(dis->hDC, m_colorBorder, p, 4);
    }
}

void CODTabCtrl::OnPaint()
{
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    ODPaintBuffered(&dc, client, [this](CDC* to) { Paint(to); });
}

LRESULT CODTabCtrl::OnPrintClient(WPARAM wParam, LPARAM)
{
    if (wParam != 0)
        Paint(CDC::FromHandle((HDC)wParam));
    return 0;
}
