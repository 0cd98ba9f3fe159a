// CODListCtrl: construction, the window class, creation and initialisation, the fonts, the
// layout of header, new-item row and rows, colours, theme and pictures.
#include "ODListCtrl.h"

#include <string.h>

#include "ImageStrip.h"
#include "ODTheme.h"

// Brings the control from construction to a laid-out window and keeps its fonts, geometry, colours
// and pictures in step afterwards. Creation and subclassing both end in InitControl, which makes
// the header, sets the fonts, lays out and loads the pictures in that order. Font and image size
// give the row height, which feeds RecalcLayout, and its rectangles in turn serve the scroll bars.
// Colours come from shared global defaults, with a flag per slot protecting those the program set.
// Bitmaps are copied into surfaces, while image strips are taken over as they are.
IMPLEMENT_DYNCREATE(CODListCtrl, CWnd)

BEGIN_MESSAGE_MAP(CODListCtrl, CWnd)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
    ON_MESSAGE(LVM_FINDITEMA, OnFindItem)
    ON_MESSAGE(LVM_GETITEMTEXTA, OnGetItemText)
    ON_MESSAGE(LVM_SETITEMTEXTA, OnSetItemText)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_SETCURSOR()
    ON_WM_SETTINGCHANGE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_QUERYNEWPALETTE()
    ON_WM_PALETTECHANGED()
END_MESSAGE_MAP()

namespace
{
const char kClassName[] = "ODListCtrl";

// Called from every constructor, so the class exists before Create or a dialog template names it;
// once it is registered, later calls return at the GetClassInfoA test.
void RegisterListClass()
{
    WNDCLASSA wc;
    HINSTANCE instance = AfxGetInstanceHandle();
    if (::GetClassInfoA(instance, kClassName, &wc))
        return;
    memset(&wc, 0, sizeof(wc));
    // Without CS_DBLCLKS Windows sends no double-click messages, and OnLButtonDblClk would not
    // run.
    wc.style = CS_DBLCLKS | CS_VREDRAW | CS_HREDRAW;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorA(instance, IDC_ARROW);  // the program has none: no class cursor
    wc.hbrBackground = (HBRUSH)5;
    wc.lpszClassName = kClassName;
    if (!AfxRegisterClass(&wc))
        AfxThrowResourceException();
}

void FreeSurface(CSurface16*& surface)
{
    if (surface != NULL) {
        surface->Free();
        delete surface;
        surface = NULL;
    }
}

// Takes the pointer by reference so that the member itself becomes NULL and a second call does
// nothing.
void DeleteStrip(CImageStrip*& strip)
{
    if (strip != NULL) {
        strip->Reset();
        delete strip;
        strip = NULL;
    }
}

// Copies the theme picture number id into surface; 0 or a missing picture leaves it empty.
void LoadThemeSurface(int id, CSurface16* surface)
{
    if (surface == NULL)
        return;
    HBITMAP bitmap = id != 0 ? ODLoadImageById((UINT)id, "VnImage") : NULL;
    // Freed before the NULL test, so a theme without this picture also clears the one left by the
    // previous theme.
    surface->Free();
    if (bitmap == NULL)
        return;
    surface->FromHBITMAP(bitmap);
    ::DeleteObject(bitmap);
}
} // namespace

CODListCtrl::CODListCtrl()
    : m_flag0(FALSE), m_createdByCreate(FALSE), m_buffered(TRUE), m_scrollRedraw(TRUE), m_barsStale(FALSE),
      m_cellMargin(6),
      m_wheelLines(3), m_style(0), m_variableHeight(TRUE), m_hBarEnabled(TRUE), m_hFont(NULL), m_hBoldFont(NULL),
      m_imageStrip(NULL), m_checkStrip(NULL), m_imageWidth(0), m_imageHeight(0), m_checkWidth(8), m_checkHeight(8),
      m_int15(0), m_checkState(DFCS_FLAT), m_imageMode(0), m_color15(0xFFFFFF), m_sortFormat("Sort by: %s"),
      m_defaultWidth(200), m_rowHeight(10), m_totalWidth(0), m_displayCount(0), m_int23a(-2), m_int23b(-1),
      m_int23c(1), m_int23d(0), m_newRowUsed(FALSE), m_cacheOn(TRUE), m_orderChanged(FALSE), m_hasFocusRect(FALSE),
      m_focusRow(-1), m_focusCol(-1), m_anchor(0), m_extraApplied(FALSE), m_extraFill(FALSE), m_extraWidth(0),
      m_extraItem(-1), m_typeAhead(FALSE), m_editRow(-2), m_editCol(-1), m_editWnd(NULL), m_compare(NULL),
      m_compareValue(0), m_columnChooser(NULL), m_bkWidth(0), m_bkHeight(0), m_headerTopLeft(new CSurface16),
      m_headerLeft(new CSurface16), m_headerTop(new CSurface16), m_notifyMask(0xFFFFFFFF), m_focusPenColor(0),
      m_focusPenStyle(PS_DOT), m_treeLines(FALSE), m_inLayout(FALSE), m_bulkDelete(FALSE)
{
    // Virtual calls made in a constructor stay in this class: an override of GetMouseScrollLines
    // or ResetColors in a derived class is not reached from here.
    m_wheelLines = GetMouseScrollLines();
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof m_font, &m_font);
    m_boldFont = m_font;
    m_boldFont.lfWeight = FW_BOLD;
    memset(&m_headerRect, 0, sizeof m_headerRect);
    m_headerLaidOut = m_newRowRect = m_rowsRect = m_headerRect;
    m_newRow.cells = ODCellBlankRow(1);
    ResetColors();
    RegisterListClass();
}

CODListCtrl::~CODListCtrl()
{
    if (m_header.m_hWnd != NULL)
        m_header.DestroyWindow();
    m_palette.DeleteObject();
    m_bkImage.Free();
    FreeSurface(m_headerTopLeft);
    FreeSurface(m_headerLeft);
    FreeSurface(m_headerTop);
    DeleteStrip(m_imageStrip);
    DeleteStrip(m_checkStrip);
    FreeTree();
    if (m_hFont != NULL)
        ::DeleteObject(m_hFont);
    if (m_hBoldFont != NULL)
        ::DeleteObject(m_hBoldFont);
}

// Collects the nodes first and deletes them afterwards, because the walk needs their links intact.
// The root is a member of the control and must not be deleted; its child link and the rows' node
// pointers are cleared so that none points at freed memory.
void CODListCtrl::FreeTree()
{
    std::vector<ODListTreeNode*> nodes;
    ODTreeSubtree(&m_root, &nodes);
    for (ODListTreeNode* n : nodes)
        if (n != &m_root)
            delete n;
    m_root.firstChild = NULL;
    for (ODListRow& r : m_rows)
        r.node = NULL;
}

// ---- creation -------------------------------------------------------------------------------

BOOL CODListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, CCreateContext* context)
{
    // Set before CWnd::Create because MFC calls PreSubclassWindow during that call; set later,
    // InitControl would run twice.
    m_createdByCreate = TRUE;
    if (!CWnd::Create(kClassName, NULL, style, rect, parent, id, context))
        return FALSE;
    return InitControl();
}

void CODListCtrl::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    // This is the way in for a control attached to an existing window, such as one from a dialog
    // template. The function has no return value, so failure is reported by an exception.
    if (!m_createdByCreate && !InitControl())
        AfxThrowMemoryException();
}

BOOL CODListCtrl::CreateHeader()
{
    const RECT none = {0, 0, 0, 0};
    return m_header.Create(WS_CHILD | WS_VISIBLE | HDS_FULLDRAG | HDS_DRAGDROP | HDS_BUTTONS | CCS_TOP, none, this, 0);
}

// Needs a live window. The order matters: the header must exist before it can be given a font or
// measured, and m_style must be read before WM_SETFONT, since OnSetFont looks at the grid style to
// work out the row height. The redraw argument is FALSE because the layout follows explicitly
// below.
BOOL CODListCtrl::InitControl()
{
    ODSetWindowProps(m_hWnd, "ODListCtrl", ODPROP_LISTCTRL);
    if (m_header.m_hWnd == NULL && !CreateHeader())
        return FALSE;
    HWND parent = ::GetParent(m_hWnd);
    // The control starts with its parent's font; a parent that answers 0, or no parent at all,
    // leads to the stock GUI font. OnSetFont does not pass the font on, so the header is sent its
    // own message.
    HFONT font = parent != NULL ? (HFONT)::SendMessageA(parent, WM_GETFONT, 0, 0) : NULL;
    if (font == NULL)
        font = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
    m_style = (DWORD)::GetWindowLongA(m_hWnd, GWL_STYLE);
    ::SendMessageA(m_hWnd, WM_SETFONT, (WPARAM)font, FALSE);
    ::SendMessageA(m_header.m_hWnd, WM_SETFONT, (WPARAM)font, FALSE);
    // Here rather than at subclassing: a created control has no style or header before this.
    if (m_style & ODLCS_NOSORT)
        m_header.ShowSortArrow(FALSE, TRUE);
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    RecalcLayout(client.right, client.bottom);
    ResetColors();
    LoadThemePictures();
    return TRUE;
}

void CODListCtrl::OnDestroy()
{
    // Runs before the base handler, while the window handle is still valid.
    DeleteAllItems();
    CWnd::OnDestroy();
}

// The own style bits come from m_style alone, so changing the low 16 bits with SetWindowLong after
// InitControl has no effect here. Without a window the stored style is the whole answer.
DWORD CODListCtrl::GetStyle() const
{
    const DWORD window = m_hWnd != NULL ? (DWORD)::GetWindowLongA(m_hWnd, GWL_STYLE) : 0;
    return (window & 0xFFFF0000) | m_style;
}

CODListHeader* CODListCtrl::GetHeader()
{
    return m_header.m_hWnd != NULL && ::IsWindow(m_header.m_hWnd) ? &m_header : NULL;
}

// ---- fonts and layout -----------------------------------------------------------------------

LRESULT CODListCtrl::OnSetFont(WPARAM fontParam, LPARAM redraw)
{
    HFONT font = (HFONT)fontParam;
    if (font == NULL)
        font = (HFONT)::GetStockObject(SYSTEM_FONT);
    LOGFONT lf;
    // A handle that does not yield a full LOGFONT leaves the previous description in force, and
    // the fonts are rebuilt from that.
    if (::GetObjectA(font, sizeof lf, &lf) == sizeof lf) {
        m_font = lf;
        m_boldFont = lf;
        m_boldFont.lfWeight = FW_BOLD;
    }
    HFONT normal = ::CreateFontIndirectA(&m_font);
    HFONT bold = ::CreateFontIndirectA(&m_boldFont);
    if (m_hFont != NULL)
        ::DeleteObject(m_hFont);
    if (m_hBoldFont != NULL)
        ::DeleteObject(m_hBoldFont);
    m_hFont = normal;
    m_hBoldFont = bold;

    HDC dc = ::GetDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, m_hFont != NULL ? (HGDIOBJ)m_hFont : (HGDIOBJ)font);
    TEXTMETRICA tm;
    memset(&tm, 0, sizeof tm);
    ::GetTextMetricsA(dc, &tm);
    ::SelectObject(dc, old);
    ::ReleaseDC(NULL, dc);
    // For example, a text height of 13 with no external leading gives 15, or 16 with horizontal
    // grid lines. The check box is then 13 or 14 pixels square. With images 32 pixels high the row
    // becomes 33 and the box 31.
    m_rowHeight = tm.tmHeight + tm.tmExternalLeading + 2;
    if (m_style & ODLCS_HGRID)
        ++m_rowHeight;
    if (m_imageStrip != NULL && m_rowHeight < m_imageHeight + 1)
        m_rowHeight = m_imageHeight + 1;
    m_checkWidth = m_checkHeight = m_rowHeight - 2;
    if (redraw && m_hWnd != NULL) {
        RECT client;
        ::GetClientRect(m_hWnd, &client);
        RecalcLayout(client.right, client.bottom);
        Invalidate();
    }
    return 0;
}

LRESULT CODListCtrl::OnGetFont(WPARAM, LPARAM) { return (LRESULT)m_hFont; }

void CODListCtrl::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    // An open editor is closed and its text saved before the cells move under it.
    if (m_editWnd != NULL)
        EndEdit(TRUE, NULL);
    RecalcLayout(cx, cy);
}

// Splits a client area of cx by cy from top to bottom into header, new-item row and rows. Calling
// it again with the same size is harmless, and OnSize, OnSetFont and SetImageStrip all rely on it.
void CODListCtrl::RecalcLayout(int cx, int cy)
{
    RECT rows = {0, 0, cx, cy};
    RECT header = {0, 0, cx, 0};
    if (m_header.m_hWnd != NULL) {
        WINDOWPOS pos;
        memset(&pos, 0, sizeof pos);
        HDLAYOUT layout;
        layout.prc = &rows;
        layout.pwpos = &pos;
        // The header control answers in two places: its own position goes into pos, and rows
        // shrinks to what is left below it.
        if (::SendMessageA(m_header.m_hWnd, HDM_LAYOUT, 0, (LPARAM)&layout)) {
            header.left = pos.x;
            header.top = pos.y;
            header.right = pos.x + pos.cx;
            header.bottom = pos.y + pos.cy;
        }
        if (m_style & ODLCS_NOHEADER) {
            header.bottom = header.top;
            // HDM_LAYOUT has already taken the header's height off rows, so a hidden header must
            // give that space back.
            rows.top = 0;
        }
        ::SetWindowPos(m_header.m_hWnd, NULL, header.left, header.top, header.right - header.left,
                       header.bottom - header.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_headerLaidOut = header;
    m_headerRect = header;
    memset(&m_newRowRect, 0, sizeof m_newRowRect);
    if (m_style & ODLCS_NEWITEMROW) {
        // With a row height of 18, a dialog frame of 3 and a header ending at 20, h is 24: the
        // new-item row spans 20 to 44, m_headerRect ends at 44 and the rows begin there.
        // m_headerLaidOut keeps the end at 20.
        const int h = m_rowHeight + 2 * ::GetSystemMetrics(SM_CYDLGFRAME);
        m_headerRect.bottom += h;
        rows.top += h;
        m_newRowRect = m_headerRect;
        m_newRowRect.top = header.bottom;
    }
    m_rowsRect = rows;
    // Showing or hiding a scroll bar changes the client size, which sends WM_SIZE and comes back
    // here. The nested call still updates the rectangles but leaves the bars alone, which ends the
    // recursion.
    if (!m_inLayout) {
        m_inLayout = TRUE;
        UpdateScrollBars();
        m_inLayout = FALSE;
    }
}

// ---- colours, theme and pictures ------------------------------------------------------------

void CODListCtrl::ResetColors()
{
    const ODListCtrlDefaults& d = g_odListCtrlDefaults;
    // The entries must stand in the order of the ODLC_ slots, here and in ApplyTheme; a new slot
    // needs an entry at the same place in both.
    const COLORREF defaults[ODLC_COUNT] = {
        d.ColorBackground, d.ColorBkSelected, d.ColorBkSelectedNoFocus, d.ColorText, d.ColorTextSelected,
        d.ColorTextSelectedNoFocus, d.ColorGrid, d.Color3DFace, d.Color3DLight, d.Color3DShadow, d.Color3DHilight,
        d.Color3DDarkShadow, 0};
    for (int i = 0; i < ODLC_COUNT; ++i) {
        m_colors[i] = defaults[i];
        m_colorSet[i] = FALSE;
    }
}

void CODListCtrl::ApplyTheme()
{
    const ODListCtrlDefaults& d = g_odListCtrlDefaults;
    const COLORREF defaults[ODLC_COUNT] = {
        d.ColorBackground, d.ColorBkSelected, d.ColorBkSelectedNoFocus, d.ColorText, d.ColorTextSelected,
        d.ColorTextSelectedNoFocus, d.ColorGrid, d.Color3DFace, d.Color3DLight, d.Color3DShadow, d.Color3DHilight,
        d.Color3DDarkShadow, 0};
    for (int i = 0; i < ODLC_COUNT; ++i)
        if (!m_colorSet[i])
            m_colors[i] = defaults[i];
    if (m_hWnd != NULL)
        Invalidate();
    LoadThemePictures();
}

void CODListCtrl::LoadThemePictures()
{
    const ODListCtrlDefaults& d = g_odListCtrlDefaults;
    HBITMAP bitmap = d.BkImageID != 0 ? ODLoadImageById((UINT)d.BkImageID, "VnImage") : NULL;
    if (bitmap != NULL) {
        // SetBkImage takes the bitmap over and deletes it, so it is not freed here.
        SetBkImage(bitmap);
    } else if (m_bkImage.HasPixels()) {
        // A theme without a background also removes a picture the program set through SetBkImage,
        // and the palette is rebuilt without that picture's colours.
        m_bkImage.Free();
        m_bkWidth = m_bkHeight = 0;
        RebuildPalette(NULL);
    }
    LoadThemeSurface(d.TopLeftImageID, m_headerTopLeft);
    LoadThemeSurface(d.LeftImageID, m_headerLeft);
    LoadThemeSurface(d.TopImageID, m_headerTop);
}

void CODListCtrl::SetColor(int slot, COLORREF color)
{
    if (slot < 0 || slot >= ODLC_COUNT)
        return;
    m_colors[slot] = color;
    m_colorSet[slot] = TRUE;
    if (m_hWnd != NULL)
        Invalidate();
}

COLORREF CODListCtrl::GetColor(int slot) const
{
    return slot >= 0 && slot < ODLC_COUNT ? m_colors[slot] : CLR_INVALID;
}

void CODListCtrl::SetPaletteColors(const COLORREF* colors, int count)
{
    m_paletteColors.clear();
    if (colors != NULL && count > 0)
        m_paletteColors.assign(colors, colors + count);
    if (m_hWnd != NULL)
        Invalidate();
}

COLORREF CODListCtrl::GetPaletteColor(int index) const
{
    const int i = ODCellPaletteIndex(index, (int)m_paletteColors.size());
    return i < 0 ? CLR_INVALID : m_paletteColors[(size_t)i];
}

void CODListCtrl::SetImageStrip(CImageStrip* strip)
{
    // Setting the same strip again must stop here, or the strip in use would be deleted.
    if (strip == m_imageStrip)
        return;
    DeleteStrip(m_imageStrip);
    m_imageStrip = strip;
    m_imageWidth = strip != NULL ? strip->m_frameWidth : 0;
    m_imageHeight = strip != NULL ? strip->m_frameHeight : 0;
    // The row height only grows here: a row of 15 with images 16 high becomes 17. A smaller strip
    // later does not shrink it; that waits for the next WM_SETFONT.
    if (m_imageStrip != NULL && m_rowHeight < m_imageHeight + 1) {
        m_rowHeight = m_imageHeight + 1;
        m_checkWidth = m_checkHeight = m_rowHeight - 2;
    }
    if (m_hWnd != NULL) {
        RECT client;
        ::GetClientRect(m_hWnd, &client);
        RecalcLayout(client.right, client.bottom);
        Invalidate();
    }
}

void CODListCtrl::SetCheckStrip(CImageStrip* strip)
{
    if (strip == m_checkStrip)
        return;
    DeleteStrip(m_checkStrip);
    m_checkStrip = strip;
    if (m_hWnd != NULL)
        Invalidate();
}

void CODListCtrl::SetCompareFunction(ODLVCOMPARE function, LPARAM value)
{
    m_compare = function;
    m_compareValue = value;
}

// Takes ownership of the bitmap on success: the pixels are copied and the handle is deleted, so
// the caller must not use it again.
BOOL CODListCtrl::SetBkImage(HBITMAP bitmap)
{
    if (bitmap == NULL)
        return FALSE;
    m_bkImage.Free();
    m_bkImage.FromHBITMAP(bitmap);
    m_bkWidth = m_bkImage.GetWidth();
    m_bkHeight = m_bkImage.GetHeight();
    // Must come before the bitmap is deleted, because the colour table is read from it.
    RebuildPalette(bitmap);
    ::DeleteObject(bitmap);
    if (m_hWnd != NULL)
        Invalidate();
    return TRUE;
}

// The palette: the palette colours and the picture's own colour table (8 bits or less).
void CODListCtrl::RebuildPalette(HBITMAP bitmap)
{
    std::vector<PALETTEENTRY> entries;
    for (COLORREF c : m_paletteColors)
        entries.push_back({GetRValue(c), GetGValue(c), GetBValue(c), 0});
    DIBSECTION ds;
    // GetObject fills a whole DIBSECTION only for a DIB section, so other bitmaps add no colours,
    // nor do those above 8 bits per pixel.
    if (bitmap != NULL && ::GetObjectA(bitmap, sizeof ds, &ds) == sizeof ds && ds.dsBm.bmBitsPixel <= 8) {
        RGBQUAD table[256];
        HDC mem = ::CreateCompatibleDC(NULL);
        HGDIOBJ old = ::SelectObject(mem, bitmap);
        const UINT n = ::GetDIBColorTable(mem, 0, 256, table);
        ::SelectObject(mem, old);
        ::DeleteDC(mem);
        for (UINT i = 0; i < n; ++i)
            entries.push_back({table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0});
    }
    // The old palette goes first, since a CPalette must be empty before it can attach or create
    // another. With no entries it stays empty.
    m_palette.DeleteObject();
    // Duplicates are not merged: 20 palette colours and a picture table of 256 make 276 entries,
    // too many for one palette, so a halftone palette stands in.
    if (entries.size() > 256) {
        HDC screen = ::GetDC(NULL);
        m_palette.Attach(::CreateHalftonePalette(screen));
        ::ReleaseDC(NULL, screen);
    } else if (!entries.empty()) {
        std::vector<BYTE> bytes(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
        LOGPALETTE* lp = (LOGPALETTE*)bytes.data();
        lp->palVersion = 0x300;
        lp->palNumEntries = (WORD)entries.size();
        memcpy(lp->palPalEntry, entries.data(), entries.size() * sizeof(PALETTEENTRY));
        m_palette.CreatePalette(lp);
    }
}

void CODListCtrl::SetHeaderImages(BOOL deleteBitmaps, HBITMAP topLeft, HBITMAP left, HBITMAP top)
{
    const HBITMAP bitmaps[3] = {topLeft, left, top};
    CSurface16* surfaces[3] = {m_headerTopLeft, m_headerLeft, m_headerTop};
    // All three copies are made before any bitmap is deleted, because the same handle may be
    // passed for several places. A NULL bitmap leaves its surface empty.
    for (int i = 0; i < 3; ++i) {
        surfaces[i]->Free();
        if (bitmaps[i] != NULL)
            surfaces[i]->FromHBITMAP(bitmaps[i]);
    }
    if (deleteBitmaps)
        for (int i = 0; i < 3; ++i) {
            bool seen = bitmaps[i] == NULL;
            // Looks for the handle among the earlier ones so that it is deleted once: with topLeft
            // equal to top, the pass for i = 2 finds it at j = 0 and skips it.
            for (int j = 0; j < i && !seen; ++j)
                seen = bitmaps[j] == bitmaps[i];
            if (!seen)
                ::DeleteObject(bitmaps[i]);
        }
    if (m_hWnd != NULL)
        Invalidate();
}

LRESULT CODListCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The test against 0 keeps WM_NULL from passing as a theme change if the message number is 0.
    // The defaults are reloaded before ApplyTheme, which copies from them.
    if (message == ODChangeThemeMsg() && message != 0) {
        ODListCtrlLoadDefaults();
        ApplyTheme();
        Invalidate(TRUE);
    }
    if (message == WM_SETREDRAW) {
        // The default handling goes first because it makes the window visible again; only then can
        // the scroll bars left stale while redraw was off be set.
        const LRESULT result = CWnd::DefWindowProc(message, wParam, lParam);
        if (wParam)
            FlushScrollBars();
        return result;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}
