// See VnDialog.h.
#include "VnDialog.h"

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "ImageDecode.h"
#include "BitmapUtil.h"
#include "VnResource.h"
#include "VnSkinRules.h"

namespace {

// Draws and runs a dialog whose frame, title and caption buttons come from a skin's ini file and
// pictures. OnCreate reads the settings, loads the pictures and builds the shape; after that the
// client area fills the whole window, so painting, hit testing and button tracking share window
// coordinates. OnNcHitTest picks the codes that the mouse handlers receive, and a clicked caption
// button comes back to OnCommand as a posted WM_COMMAND. Shapes are shared between dialogs through
// a cache keyed by the background's name.
const char kCommon[] = "VNDLG";

// The cache owns the handle; code that gets it from a lookup must neither delete it nor give it to
// a window.
struct CachedRegion
{
    std::string name;  // the whole file name
    HRGN region;
};

// Frees the regions at exit.
struct RegionCache
{
    std::vector<CachedRegion> list;
    ~RegionCache()
    {
        for (CachedRegion& c : list)
            ::DeleteObject(c.region);
    }
};

RegionCache& Cache()
{
    // Built on first use, so it does not depend on the order in which global objects are
    // constructed.
    static RegionCache cache;
    return cache;
}

// Window animation off for this process's maximise or restore, put back however it ends.
class CAnimationOff
{
public:
    CAnimationOff() : m_bWasOn(FALSE)
    {
        ANIMATIONINFO ai = {sizeof ai, 0};
        // Only an animation found switched on is turned off, so the destructor restores just what
        // was changed here.
        if (::SystemParametersInfoA(SPI_GETANIMATION, sizeof ai, &ai, 0) && ai.iMinAnimate) {
            m_bWasOn = TRUE;
            ai.iMinAnimate = 0;
            ::SystemParametersInfoA(SPI_SETANIMATION, sizeof ai, &ai, 0);  // not written to the profile
        }
    }
    ~CAnimationOff()
    {
        if (!m_bWasOn)
            return;
        ANIMATIONINFO ai = {sizeof ai, 1};
        ::SystemParametersInfoA(SPI_SETANIMATION, sizeof ai, &ai, 0);
    }

private:
    BOOL m_bWasOn;
};

}  // namespace

SkinSettings& VnSkinSettings()
{
    static SkinSettings s;  // zero
    return s;
}

// Names are compared without regard to case. The returned region still belongs to the cache, so a
// caller that needs one of its own must copy from it, as GetFrameRegion does.
HRGN SkinRegionCacheFind(const char* name)
{
    if (!name)
        return NULL;
    for (const CachedRegion& c : Cache().list)
        if (_stricmp(c.name.c_str(), name) == 0)
            return c.region;
    return NULL;
}

// Takes over the region, except when the name or the region is null. New entries go to the front,
// so of two with the same name Find returns the later one, while both are freed with the list.
void SkinRegionCacheAdd(const char* name, HRGN region)
{
    if (!name || !region)
        return;
    std::vector<CachedRegion>& list = Cache().list;
    if (list.size() == list.capacity())
        list.reserve(list.size() + 10);
    list.insert(list.begin(), CachedRegion{name, region});
}

int SkinRegionCacheCount()
{
    return int(Cache().list.size());
}

// Handles found earlier become invalid. An open dialog falls back to a plain rectangle at its next
// resize, unless the shape has been added again by then.
void SkinRegionCacheClear()
{
    for (CachedRegion& c : Cache().list)
        ::DeleteObject(c.region);
    Cache().list.clear();
}

// ---- caption buttons --------------------------------------------------------------------------

CCaptionButtons::CCaptionButtons() : m_bPressed(FALSE), m_pOwner(NULL), m_count(0), m_gap(1)
{
    memset(m_buttons, 0, sizeof m_buttons);
}

CCaptionButtons::~CCaptionButtons()
{
    Clear();
}

// Resetting the count is enough, since slots from m_count on are not read. A second call does
// nothing, which lets both OnCreate and the destructor use it.
void CCaptionButtons::Clear()
{
    for (int i = 0; i < m_count; ++i)
        delete m_buttons[i];
    m_count = 0;
}

// Returns the button's index, good until Clear, or -1 when the array is full. The rectangle is
// empty until Layout runs, so the button cannot be hit before then.
int CCaptionButtons::Add(UINT command, UINT hitCode)
{
    if (m_count >= MAX_BUTTONS)
        return -1;
    Button* b = new Button;
    b->command = command;
    b->useAlt = FALSE;
    ::SetRectEmpty(&b->rect);
    b->visible = TRUE;
    b->state = 0;
    b->hitCode = hitCode;
    m_buttons[m_count] = b;
    return m_count++;
}

// Places the buttons from right to left, the last added outermost. With a width of 400, right 6,
// frames 20 wide and a gap of 1, the last spans x 374 to 394 and the one before it 353 to 373. The
// pictures must be attached first, since their sizes give the rectangles. A hidden button keeps
// its place.
void CCaptionButtons::Layout(int windowWidth, int right, int top)
{
    int x = windowWidth - right;
    for (int i = m_count - 1; i >= 0; --i) {
        SIZE s = {0, 0};
        m_buttons[i]->image.GetSize(&s);
        int w = s.cx / 4;
        ::SetRect(&m_buttons[i]->rect, x - w, top, x, top + s.cy);
        x -= w + m_gap;
    }
}

int CCaptionButtons::HitTest(POINT pt) const
{
    for (int i = 0; i < m_count; ++i)
        if (m_buttons[i]->visible && ::PtInRect(&m_buttons[i]->rect, pt))
            return i;
    return -1;
}

// Updates all buttons together: the one under pt becomes hot (1) or pressed (2), the others normal
// (0). A point that hits none therefore clears them all. TRUE tells the caller to repaint.
BOOL CCaptionButtons::Track(POINT pt, BOOL down)
{
    int hit = HitTest(pt);
    BOOL changed = FALSE;
    for (int i = 0; i < m_count; ++i) {
        int state = i == hit ? (down ? 2 : 1) : 0;
        if (m_buttons[i]->state != state) {
            m_buttons[i]->state = state;
            changed = TRUE;
        }
    }
    return changed;
}

void CCaptionButtons::Draw(CDC* dc) const
{
    for (int i = 0; i < m_count; ++i) {
        const Button& b = *m_buttons[i];
        if (!b.visible)
            continue;
        // Without an alternate picture the button keeps its ordinary one, even while useAlt is
        // set.
        CVnBitmap& image = const_cast<CVnBitmap&>(b.useAlt && b.altImage.GetSafeHandle() ? b.altImage : b.image);
        SIZE s = {0, 0};
        if (!image.GetSize(&s))
            continue;
        SIZE part = {s.cx / 4, s.cy};
        // In a picture 80 wide, state 1 is the frame from x 20 to 40.
        POINT src = {b.state * part.cx, 0};
        image.DrawAt(dc, b.rect.left, b.rect.top, 0, &src, NULL, &part);
    }
}

// Keeps the background off the buttons, which are drawn separately, so they do not flicker. The
// clipping lasts until the caller restores the DC.
void CCaptionButtons::ExcludeFrom(CDC* dc) const
{
    for (int i = 0; i < m_count; ++i)
        if (m_buttons[i]->visible)
            ::ExcludeClipRect(dc->GetSafeHdc(), m_buttons[i]->rect.left, m_buttons[i]->rect.top,
                              m_buttons[i]->rect.right, m_buttons[i]->rect.bottom);
}

// ---- the dialog -------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CVnDialog, CDialog)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCACTIVATE()
    ON_WM_NCHITTEST()
    ON_WM_NCMOUSEMOVE()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONUP()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_SIZE()
    ON_WM_ACTIVATE()
    ON_WM_GETMINMAXINFO()
    ON_WM_CTLCOLOR()
    ON_WM_COPYDATA()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

CVnDialog::CVnDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), m_nCellW(0), m_nCellH(0), m_clrCtrlText(RGB(255, 255, 255)),
      m_clrTitle(RGB(255, 255, 255)), m_nBorder(4), m_nCaption(20), m_bHasCaption(TRUE), m_bAnomalyFrame(TRUE),
      m_bResize(FALSE), m_bUseTitleMax(FALSE), m_bModal(FALSE), m_bWasVisible(FALSE), m_bMaximized(FALSE), m_bActive(FALSE),
      m_nMaxButton(-1)
{
    m_szSection[0] = 0;
    ::SetRectEmpty(&m_rcRestore);
    m_buttons.SetOwner(this);
}

CVnDialog::~CVnDialog()
{
}

void CVnDialog::SetSkinName(const char* name)
{
    VnSkinSectionName(name, m_szSection);
}

INT_PTR CVnDialog::DoModal()
{
    // OnCopyData reads this to show a modal dialog again even if it was not visible when told to
    // hide.
    m_bModal = TRUE;
    INT_PTR r = CDialog::DoModal();
    m_bModal = FALSE;
    return r;
}

CString CVnDialog::ReadKey(const char* key, const char* def) const
{
    const char* ini = VnSkinSettings().iniPath;
    char own[MAX_PATH], common[MAX_PATH];
    ::GetPrivateProfileStringA(m_szSection, key, "", own, sizeof own, ini);
    ::GetPrivateProfileStringA(kCommon, key, "", common, sizeof common, ini);
    // The dialog's own section wins over VNDLG, and def serves only when both are empty, so a key
    // with an empty value counts as absent.
    const char* v = own[0] ? own : common;
    return v[0] ? CString(v) : CString(def ? def : "");
}

int CVnDialog::ReadInt(const char* key, int def) const
{
    const char* ini = VnSkinSettings().iniPath;
    // The common value becomes the default of the second read, which gives the order own section,
    // VNDLG, def.
    int v = int(::GetPrivateProfileIntA(kCommon, key, def, ini));
    return int(::GetPrivateProfileIntA(m_szSection, key, v, ini));
}

COLORREF CVnDialog::ReadColor(const char* key, COLORREF def) const
{
    const char* ini = VnSkinSettings().iniPath;
    COLORREF c = ReadIniColor(kCommon, key, def, ini);
    return ReadIniColor(m_szSection, key, c, ini);
}

// The callers attach the result to a bitmap object that then owns it. In resource mode the value
// is an id with an optional kind, so "120,2" loads id 120 as kind 2 and "120" uses kind 0.
// Otherwise it is a file name under the image folder.
HBITMAP CVnDialog::LoadSkinImage(const char* value) const
{
    const SkinSettings& s = VnSkinSettings();
    if (!value || !value[0])
        return NULL;
    if (s.resourceMode) {
        const char* comma = strchr(value, ',');
        int id = atoi(value), kind = comma ? atoi(comma + 1) : 0;
        if (id <= 0 || id > 0xFFFF || !s.resourceModule)
            return NULL;
        return LoadPictureById(s.resourceModule, WORD(id), kind);
    }
    char path[MAX_PATH];
    if (!VnJoinSkinPath(path, sizeof path, s.imageFolder, value))
        return NULL;
    CVnBitmap bmp;
    if (!bmp.LoadFile(path, 0, 0, 0))
        return NULL;
    // Detached so that the bitmap outlives the local object.
    return (HBITMAP)bmp.Detach();
}

// The order matters: the cells and the shape need the active background, and Layout needs the
// button pictures. Returning -1 stops the window's creation. A missing background does that in
// file mode, while in resource mode the setup ends early and the window is still created.
int CVnDialog::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!IsSkinned())
        return 0;
    const SkinSettings& s = VnSkinSettings();
    // 1. The backgrounds.
    m_strBackground = ReadKey("backgrdbmp", "dialogBK.jpg");
    HBITMAP active = LoadSkinImage(m_strBackground);
    if (!active)
        return s.resourceMode ? 0 : -1;
    m_bgActive.Attach(active);
    HBITMAP inactive = LoadSkinImage(ReadKey("backgrdbmpNA", "dialogBKNA.jpg"));
    if (inactive)
        m_bgInactive.Attach(inactive);
    else if (s.resourceMode)
        return 0;
    // 2. The cells.
    SIZE bg = {0, 0};
    m_bgActive.GetSize(&bg);
    // The background is a grid of three by three cells: 300 by 150 gives cells of 100 by 50.
    m_nCellW = bg.cx / 3;
    m_nCellH = bg.cy / 3;
    // 3. Flags, colours, sizes, title.
    m_bAnomalyFrame = ReadInt("AnomalyFrame", 1) != 0;
    // Read from the dialog's own section alone, so a value in VNDLG has no effect on it.
    m_bResize = ::GetPrivateProfileIntA(m_szSection, "Resize", 0, s.iniPath) != 0;
    m_bUseTitleMax = ReadInt("usetitlemax", 0) != 0;
    m_ctrlBrush.CreateSolidBrush(ReadColor("ctrlcolor", RGB(128, 128, 128)));
    m_clrCtrlText = ReadColor("ctrltextcolor", RGB(255, 255, 255));
    m_nBorder = VnSkinSize(ReadInt("BorderWidth", 4));
    m_nCaption = VnSkinSize(ReadInt("CaptionHeight", 20));
    ReadInt("titlealign", 1);  // the title is always centred
    CString title = ReadKey("title", "");
    if (!title.IsEmpty())
        SetWindowText(title);
    CString face = ReadKey("titlefont", LoadLangString(29931));
    m_titleFont.CreateFont(12, 6, 0, 0, 500, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
    m_clrTitle = ReadColor("titlecolor", RGB(255, 255, 255));
    // 4. The shaped region, once per background.
    if (m_bAnomalyFrame && !SkinRegionCacheFind(m_strBackground)) {
        // Built at the picture's own size; GetFrameRegion later fits its corners to the window, so
        // one shape serves dialogs of different sizes.
        HRGN region = BitmapToRegion((HBITMAP)m_bgActive.GetSafeHandle(), 0, 0);
        if (region)
            SkinRegionCacheAdd(m_strBackground, region);
    }
    // 5. The caption buttons.
    m_buttons.Clear();
    m_nMaxButton = -1;
    // Added before the close button, so Layout puts it to the left of that one. Without its
    // picture the button is left out and m_nMaxButton stays -1.
    if (m_bUseTitleMax) {
        HBITMAP max = LoadSkinImage(ReadKey("titlemax", ""));
        if (max) {
            m_nMaxButton = m_buttons.Add(VN_CMD_SKIN_MAXIMIZE, HTMAXBUTTON);
            m_buttons[m_nMaxButton].image.Attach(max);
            char restore[MAX_PATH];
            ::GetPrivateProfileStringA(kCommon, "titlerestore", "", restore, sizeof restore, s.iniPath);
            const char* name = restore;
            // In file mode the name follows the comma, if there is one, after any blanks. In
            // resource mode the value goes on whole, because there the comma separates id and
            // kind.
            if (!s.resourceMode) {
                const char* comma = strchr(restore, ',');
                if (comma) {
                    name = comma + 1;
                    while (*name == ' ' || *name == '\t')
                        ++name;
                }
            }
            HBITMAP alt = LoadSkinImage(name);
            if (alt)
                m_buttons[m_nMaxButton].altImage.Attach(alt);
        }
    }
    HBITMAP close = LoadSkinImage(ReadKey("titleclose", ""));
    // The close picture is required: without it the creation fails in both modes.
    if (!close)
        return -1;
    int c = m_buttons.Add(VN_CMD_SKIN_CLOSE, HTCLOSE);
    // The bitmap belongs to this function until it is attached, so it is freed here when no slot
    // is left.
    if (c < 0) {
        ::DeleteObject(close);
        return -1;
    }
    m_buttons[c].image.Attach(close);
    m_buttons.Layout(lpCreateStruct->cx, ReadInt("SysBtnRight", 6), ReadInt("SysBtnTop", 3));
    // 6. Marked as skinned.
    ::SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, VN_SKIN_WINDOW_DATA);
    return 0;
}

// Returns a new region, which the caller must free or hand to the window. The cached shape is only
// read. Without one, the result is the full window rectangle.
HRGN CVnDialog::GetFrameRegion()
{
    CRect wr;
    GetWindowRect(&wr);
    int W = wr.Width(), H = wr.Height();
    HRGN cached = m_bAnomalyFrame ? SkinRegionCacheFind(m_strBackground) : NULL;
    if (!cached || m_nCellW <= 0 || m_nCellH <= 0)
        return ::CreateRectRgn(0, 0, W, H);
    SIZE bg = {0, 0};
    m_bgActive.GetSize(&bg);
    const int cw = m_nCellW, ch = m_nCellH;
    // The two bands together leave out only an 8 by 8 square at each corner: at 400 by 300 they
    // cover x 8 to 392 and y 8 to 292. The corner cells below decide what shows in those squares.
    HRGN out = ::CreateRectRgn(8, 0, W - 8, H);
    HRGN band = ::CreateRectRgn(0, 8, W, H - 8);
    ::CombineRgn(out, out, band, RGN_OR);
    ::DeleteObject(band);
    // The four corner cells of the background's shape, each at its own corner of the window.
    struct { int sx, sy, dx, dy; } cells[] = {
        {0, 0, 0, 0},
        {int(bg.cx) - cw, 0, W - cw, 0},
        {0, int(bg.cy) - ch, 0, H - ch},
        {int(bg.cx) - cw, int(bg.cy) - ch, W - cw, H - ch},
    };
    for (const auto& c : cells) {
        // Cuts one corner out of the cached shape and moves it to the window's corner. With a
        // background 300 wide, cells 100 wide and a window 400 wide, the right-hand cells move by
        // 300 - 200 = 100.
        HRGN cell = ::CreateRectRgn(c.sx, c.sy, c.sx + cw, c.sy + ch);
        ::CombineRgn(cell, cell, cached, RGN_AND);
        ::OffsetRgn(cell, c.dx - c.sx, c.dy - c.sy);
        ::CombineRgn(out, out, cell, RGN_OR);
        ::DeleteObject(cell);
    }
    return out;
}

void CVnDialog::GetInnerRect(RECT* rc) const
{
    ::GetClientRect(m_hWnd, rc);
    rc->left += m_nBorder;
    rc->right -= m_nBorder;
    rc->bottom -= m_nBorder;
    rc->top += m_bHasCaption ? m_nCaption : m_nBorder;
    // A window smaller than its frame gives an empty rectangle, not an inverted one.
    if (rc->right < rc->left)
        rc->right = rc->left;
    if (rc->bottom < rc->top)
        rc->bottom = rc->top;
}

void CVnDialog::DrawSkin(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    // Saved so that the clipping set by ExcludeFrom is gone again before the buttons themselves
    // are drawn.
    int saved = ::SaveDC(dc->GetSafeHdc());
    m_buttons.ExcludeFrom(dc);
    // Without an inactive picture the active one serves both states.
    BOOL active = m_bActive || !m_bgInactive.GetSafeHandle();
    CVnBitmap& bg = active ? m_bgActive : m_bgInactive;
    if (bg.GetSafeHandle())
        bg.DrawNinePatch(dc, &client, 0, TRUE);
    ::RestoreDC(dc->GetSafeHdc(), saved);
    m_buttons.Draw(dc);
    CString text;
    GetWindowText(text);
    if (!text.IsEmpty()) {
        // Spans the full width, so the title is centred on the window and not on the space left of
        // the buttons.
        RECT band = {0, 0, client.right, m_nCaption};
        HGDIOBJ old = ::SelectObject(dc->GetSafeHdc(), m_titleFont.GetSafeHandle());
        ::SetBkMode(dc->GetSafeHdc(), TRANSPARENT);
        ::SetTextColor(dc->GetSafeHdc(), m_clrTitle);
        ::DrawTextA(dc->GetSafeHdc(), text, text.GetLength(), &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        ::SelectObject(dc->GetSafeHdc(), old);
    }
}

void CVnDialog::OnPaint()
{
    if (!IsSkinned()) {
        // Must come before any CPaintDC is made: that would validate the update region and leave
        // the default handler nothing to paint.
        Default();
        return;
    }
    CPaintDC dc(this);
    OnPaintBefore(&dc);
    DrawSkin(&dc);
    OnPaintAfter(&dc);
}

LRESULT CVnDialog::OnPrintClient(WPARAM wParam, LPARAM)
{
    if (!IsSkinned())
        return Default();
    // The DC belongs to the sender, so it is only wrapped here and not released.
    CDC* dc = CDC::FromHandle((HDC)wParam);
    OnPaintBefore(dc);
    DrawSkin(dc);
    OnPaintAfter(dc);
    return 0;
}

BOOL CVnDialog::OnEraseBkgnd(CDC* pDC)
{
    if (!IsSkinned())
        return CDialog::OnEraseBkgnd(pDC);
    // Reports the erase as done, since DrawSkin paints the background itself and erasing first
    // would flicker.
    return TRUE;
}

void CVnDialog::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    if (!IsSkinned())
        CDialog::OnNcCalcSize(bCalcValidRects, lpncsp);
    // skinned: the client area is the whole window
}

void CVnDialog::OnNcPaint()
{
    if (!IsSkinned())
        Default();
}

BOOL CVnDialog::OnNcActivate(BOOL bActive)
{
    if (!IsSkinned())
        return CDialog::OnNcActivate(bActive);
    // The default handler is not called for a skinned window, because it would draw the system's
    // caption over the skin. TRUE lets the activation change go ahead.
    if (m_bActive != bActive) {
        m_bActive = bActive;
        InvalidateRect(NULL, FALSE);
    }
    return TRUE;
}

UINT CVnDialog::OnNcHitTest(CPoint point)
{
    if (!IsSkinned())
        return CDialog::OnNcHitTest(point);
    CRect wr;
    GetWindowRect(&wr);
    POINT pt = {point.x - wr.left, point.y - wr.top};
    // The frame is asked first, then the buttons, then the caption. The buttons must come before
    // the caption they lie in, or a press on them would drag the window.
    int hit = VnSkinFrameHit(wr.Width(), wr.Height(), m_nBorder, pt, m_bResize, m_bMaximized);
    if (hit != VN_HT_NOWHERE)
        return UINT(hit);
    int b = m_buttons.HitTest(pt);
    if (b >= 0)
        return m_buttons[b].hitCode;
    return UINT(VnSkinCaptionHit(wr.Width(), m_nCaption, pt));
}

// Caption buttons' non-client messages are handled here whole: the system never tracks its own.
void CVnDialog::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    if (!IsSkinned()) {
        Default();
        return;
    }
    CRect wr;
    GetWindowRect(&wr);
    POINT pt = {point.x - wr.left, point.y - wr.top};
    // Both conditions are needed: the press began on a button, and the mouse button is still down.
    // The flag alone can be stale when the release went to another window.
    BOOL down = m_buttons.m_bPressed && (::GetKeyState(VK_LBUTTON) & 0x8000);
    if (m_buttons.Track(pt, down))
        InvalidateRect(NULL, FALSE);
    if (nHitTest != HTCLOSE && nHitTest != HTMAXBUTTON)
        Default();
}

void CVnDialog::OnMouseMove(UINT nFlags, CPoint point)
{
    if (IsSkinned()) {
        // A client-area move means the cursor has left the buttons, which report non-client codes,
        // so any hot look is cleared.
        POINT away = {-1, -1};
        if (m_buttons.Track(away, FALSE))
            InvalidateRect(NULL, FALSE);
    }
    CDialog::OnMouseMove(nFlags, point);
}

void CVnDialog::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (!IsSkinned()) {
        Default();
        return;
    }
    CRect wr;
    GetWindowRect(&wr);
    POINT pt = {point.x - wr.left, point.y - wr.top};
    if (m_buttons.HitTest(pt) >= 0) {
        // The press is only remembered; OnNcLButtonUp posts the command if the release is over a
        // button too.
        m_buttons.m_bPressed = TRUE;
        if (m_buttons.Track(pt, TRUE))
            InvalidateRect(NULL, FALSE);
        return;
    }
    if (nHitTest == HTCAPTION && m_bMaximized) {
        SetActiveWindow();  // a maximised window is not dragged
        return;
    }
    Default();
}

void CVnDialog::OnNcLButtonUp(UINT nHitTest, CPoint point)
{
    if (!IsSkinned()) {
        Default();
        return;
    }
    CRect wr;
    GetWindowRect(&wr);
    POINT pt = {point.x - wr.left, point.y - wr.top};
    int b = m_buttons.HitTest(pt);
    BOOL wasPressed = m_buttons.m_bPressed;
    // Cleared wherever the release falls, so an abandoned press does not set off a command at a
    // later release.
    m_buttons.m_bPressed = FALSE;
    if (b >= 0) {
        if (m_buttons.Track(pt, FALSE))
            InvalidateRect(NULL, FALSE);
        // Posted, not sent, so this handler is finished before the command closes or resizes the
        // window.
        if (wasPressed)
            PostMessage(WM_COMMAND, m_buttons[b].command);
        return;
    }
    if (nHitTest == HTCLOSE || nHitTest == HTMAXBUTTON)
        return;
    Default();
}

void CVnDialog::OnNcLButtonDblClk(UINT nHitTest, CPoint point)
{
    if (!IsSkinned()) {
        Default();
        return;
    }
    // The caption's double click does not reach the default handler, so the system's own maximise
    // does not interfere with ToggleMaximize.
    if (nHitTest == HTCAPTION) {
        if (m_bUseTitleMax)
            ToggleMaximize();
        return;
    }
    if (nHitTest == HTCLOSE || nHitTest == HTMAXBUTTON) {
        OnNcLButtonDown(nHitTest, point);  // a double click is a press
        return;
    }
    Default();
}

BOOL CVnDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A control's notification carries its window handle in lParam, so a control that shares one
    // of these ids is not taken for a caption button.
    if (IsSkinned() && lParam == 0) {
        if (LOWORD(wParam) == VN_CMD_SKIN_CLOSE) {
            PostMessage(WM_CLOSE);
            return TRUE;
        }
        if (LOWORD(wParam) == VN_CMD_SKIN_MAXIMIZE && m_bUseTitleMax) {
            ToggleMaximize();
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Maximises by moving and sizing the window, without the system's zoomed state, so m_bMaximized is
// what tells the two states apart. The old rectangle is saved before the move.
void CVnDialog::ToggleMaximize()
{
    CAnimationOff off;
    if (m_bMaximized) {
        // Changed before SetWindowPos, so messages handled during that call already see the new
        // state.
        m_bMaximized = FALSE;
        SetWindowPos(NULL, m_rcRestore.left, m_rcRestore.top, m_rcRestore.right - m_rcRestore.left,
                     m_rcRestore.bottom - m_rcRestore.top, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        GetWindowRect(&m_rcRestore);
        RECT work;
        if (!::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0))
            ::SetRect(&work, 0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
        int h = work.bottom - work.top;
        // Keeps the height at least one pixel short of the screen: with 1080 lines and a work area
        // as high, h becomes 1079.
        if (h > ::GetSystemMetrics(SM_CYSCREEN) - 1)
            h = ::GetSystemMetrics(SM_CYSCREEN) - 1;
        m_bMaximized = TRUE;
        SetWindowPos(NULL, work.left, work.top, work.right - work.left, h, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (m_nMaxButton >= 0)
        m_buttons[m_nMaxButton].useAlt = m_bMaximized;
    InvalidateRect(NULL, FALSE);
}

void CVnDialog::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (!IsSkinned())
        return;
    // The rectangles depend on the width and serve both drawing and hit testing, so they are
    // renewed at each size change.
    m_buttons.Layout(cx, ReadInt("SysBtnRight", 6), ReadInt("SysBtnTop", 3));
    HRGN region = GetFrameRegion();
    // Once SetWindowRgn succeeds the system owns the region and it must not be deleted; only a
    // refused one is freed.
    if (region && !SetWindowRgn(region, TRUE))
        ::DeleteObject(region);
    InvalidateRect(NULL, FALSE);
}

void CVnDialog::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CDialog::OnActivate(nState, pWndOther, bMinimized);
    if (!IsSkinned())
        return;
    CRect client;
    GetClientRect(&client);
    // With a caption of 20 and cells 50 high the band is 50 high, so it takes in the whole top row
    // of cells.
    RECT band = {0, 0, client.right, m_nCaption > m_nCellH ? m_nCaption : m_nCellH};
    RECT left = {0, 0, m_nCellW, client.bottom}, right = {client.right - m_nCellW, 0, client.right, client.bottom};
    InvalidateRect(&band, FALSE);
    InvalidateRect(&left, FALSE);
    InvalidateRect(&right, FALSE);
}

void CVnDialog::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    CDialog::OnGetMinMaxInfo(lpMMI);
    if (!IsSkinned())
        return;
    RECT work;
    if (::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) {
        // The same limit as in ToggleMaximize, so both ways of maximising give the same height. If
        // the work area cannot be read, the default values stand.
        int h = work.bottom - work.top;
        if (h > ::GetSystemMetrics(SM_CYSCREEN) - 1)
            h = ::GetSystemMetrics(SM_CYSCREEN) - 1;
        lpMMI->ptMaxPosition.x = work.left;
        lpMMI->ptMaxPosition.y = work.top;
        lpMMI->ptMaxSize.x = work.right - work.left;
        lpMMI->ptMaxSize.y = h;
    }
}

HBRUSH CVnDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (!IsSkinned())
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_clrCtrlText);
    // The dialog itself gets a hollow brush, so that its background does not paint over the skin.
    // Controls share a brush that stays the dialog's, so the receiver must not delete it.
    if (nCtlColor == CTLCOLOR_DLG || (pWnd && pWnd->GetSafeHwnd() == m_hWnd))
        return (HBRUSH)::GetStockObject(NULL_BRUSH);
    return (HBRUSH)m_ctrlBrush.GetSafeHandle();
}

BOOL CVnDialog::OnCopyData(CWnd*, COPYDATASTRUCT* pCopyDataStruct)
{
    if (!pCopyDataStruct)
        return FALSE;
    switch (VnSkinCopyDataAction(DWORD(pCopyDataStruct->dwData))) {
    case 1:
        // Noted before hiding, so that action 2 does not bring up a modeless dialog that was
        // already hidden.
        m_bWasVisible = IsWindowVisible();
        ShowWindow(SW_HIDE);
        return TRUE;
    case 2:
        if (m_bWasVisible || m_bModal)
            ShowWindow(SW_SHOW);
        return TRUE;
    case 3:
        return TRUE;
    }
    return FALSE;
}
