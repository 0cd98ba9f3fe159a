// CODButton: kinds, theme images, drawing through an off-screen buffer, hover tracking, the
// click rules of each kind and the drop-down menu.
#include "ODButton.h"
#include "ODDlgFont.h"

#include <string.h>

#include "BitmapUtil.h"
#include "ODTheme.h"

IMPLEMENT_DYNAMIC(CODButton, CButton)

BEGIN_MESSAGE_MAP(CODButton, CButton)
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEMOVE()
    ON_WM_SYSCOLORCHANGE()
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
    ON_WM_ACTIVATE()
    ON_WM_ENABLE()
    ON_WM_CANCELMODE()
    ON_WM_GETDLGCODE()
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_MENUCHAR()
    ON_WM_MEASUREITEM()
    ON_MESSAGE(BM_SETSTYLE, OnSetStyle)
    ON_WM_MOUSELEAVE()
    ON_WM_DESTROY()
    ON_MESSAGE(BM_SETCHECK, OnSetCheck)
    ON_MESSAGE(BM_GETCHECK, OnGetCheck)
END_MESSAGE_MAP()

namespace {

COLORREF DefaultColor(int index)
{
    const ODButtonDefaults& d = g_odButtonDefaults;
    const COLORREF all[ODBUTTON_COLORS] = {d.ColorBkIn,        d.ColorFgIn,          d.ColorBkOut,      d.ColorFgOut,
                                           d.ColorBkFocus,     d.ColorFgFocus,       d.ColorSolidBorder, d.Color3DTopLeft,
                                           d.Color3DBottomRight, d.ColorCheckFgIn,   d.ColorCheckFgOut, d.ColorCheckFgFocus,
                                           d.ColorRadioFgIn,   d.ColorRadioFgOut,    d.ColorRadioFgFocus};
    return all[index];
}

// A copy of bitmap with every pixel but the key colour's at three quarters of its brightness.
HBITMAP Darken(HBITMAP bitmap, COLORREF key)
{
    BITMAP bm;
    if (GetObject(bitmap, sizeof(bm), &bm) != sizeof(bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0)
        return NULL;
    BITMAPINFO bi;
    memset(&bi, 0, sizeof(bi));
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = bm.bmWidth;
    bi.bmiHeader.biHeight = -bm.bmHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = NULL;
    HDC screen = GetDC(NULL);
    HBITMAP copy = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
    BOOL ok = copy != NULL && GetDIBits(screen, bitmap, 0, bm.bmHeight, bits, &bi, DIB_RGB_COLORS) == bm.bmHeight;
    ReleaseDC(NULL, screen);
    if (!ok) {
        if (copy)
            DeleteObject(copy);
        return NULL;
    }
    DWORD keyPixel = (DWORD)GetRValue(key) << 16 | (DWORD)GetGValue(key) << 8 | GetBValue(key);
    DWORD* p = (DWORD*)bits;
    for (long i = 0, n = (long)bm.bmWidth * bm.bmHeight; i < n; i++) {
        DWORD c = p[i] & 0xFFFFFF;
        if (key != (COLORREF)-1 && c == keyPixel)
            continue;
        DWORD r = (DWORD)((c >> 16 & 255) * 0.75), g = (DWORD)((c >> 8 & 255) * 0.75), b = (DWORD)((c & 255) * 0.75);
        p[i] = r << 16 | g << 8 | b;
    }
    return copy;
}

}  // namespace

CODButton::CODButton()
    : m_hovering(FALSE), m_transparent(FALSE), m_pressed(FALSE), m_focused(FALSE), m_disabled(FALSE),
      m_isDefault(FALSE), m_isCheck(FALSE), m_isRadio(FALSE), m_align(0), m_drawBorder(TRUE), m_menuOpen(FALSE),
      m_marginX(3), m_marginY(3), m_pressX(1), m_pressY(1), m_textX(0), m_textY(0), m_notify(NULL),
      m_centerText(TRUE), m_check(0), m_type(0), m_themeImages(FALSE)
{
    for (int i = 0; i < ODBUTTON_COLORS; i++)
        m_colors[i].Init(DefaultColor(i));
    m_key[0] = m_key[1] = (COLORREF)-1;
    ODBuiltInFont(&m_font, -14);
}

CODButton::~CODButton()
{
    FreeImages();
}

// ---- kinds and theme ----

void CODButton::PreSubclassWindow()
{
    DWORD style = GetStyle();
    UINT type = style & 0xFF;
    m_type = type & 0x1F;
    // Bit 1 marks a check box; this also takes in BS_OWNERDRAW and the group box.
    m_isCheck = (type & 2) != 0;
    m_isRadio = !m_isCheck && type == BS_AUTORADIOBUTTON;
    ApplyKind();
    if (type == BS_DEFPUSHBUTTON)
        m_isDefault = TRUE;
    ::SetWindowLongA(m_hWnd, GWL_STYLE, (style & ~(DWORD)BS_TYPEMASK) | BS_OWNERDRAW);
    ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    TakeDialogFont();
    ODSetWindowProps(m_hWnd, "ODButton", ODPROP_BUTTON);
    m_tooltip.CreateForTool(this, m_tipText);
    CButton::PreSubclassWindow();
}

void CODButton::SetTipText(const char* text)
{
    m_tipText = text ? text : "";
    m_tooltip.CreateForTool(this, m_tipText);
}

BOOL CODButton::PreTranslateMessage(MSG* msg)
{
    m_tooltip.RelayForTool(this, m_tipText, msg);
    return CButton::PreTranslateMessage(msg);
}

// The tooltip's owner is the button's top-level window, which outlives the button.
void CODButton::OnDestroy()
{
    if (m_tooltip.m_hWnd)
        m_tooltip.DestroyWindow();
    CButton::OnDestroy();
}

void CODButton::TakeDialogFont()
{
    HWND parent = ::GetParent(m_hWnd);
    if (ODIsDialogWindow(parent)) {
        HFONT font = (HFONT)::SendMessageA(parent, WM_GETFONT, 0, 0);
        LOGFONT lf;
        if (font != NULL && GetObjectA(font, sizeof(lf), &lf) == sizeof(lf))
            m_font = lf;
    }
    m_fontObject.DeleteObject();
    m_fontObject.CreateFontIndirect(&m_font);
}

void CODButton::ApplyKind()
{
    const ODButtonDefaults& d = g_odButtonDefaults;
    int in, out;
    COLORREF keyIn, keyOut;
    if (m_isCheck || m_isRadio) {
        in = m_isCheck ? d.ImageBtnChecked : d.ImageBtnRadioed;
        out = m_isCheck ? d.ImageBtnUnchecked : d.ImageBtnUnradioed;
        keyIn = m_isCheck ? d.TransBtnChecked : d.TransBtnRadioed;
        keyOut = m_isCheck ? d.TransBtnUnchecked : d.TransBtnUnradioed;
        m_centerText = FALSE;
        m_textX = 2;
        m_textY = 0;
        m_drawBorder = FALSE;
        m_pressX = m_pressY = 0;
        m_transparent = TRUE;
        m_snapshot.Reset();
        int first = m_isCheck ? 9 : 12;
        m_colors[1].Apply(DefaultColor(first));
        m_colors[3].Apply(DefaultColor(first + 1));
        m_colors[5].Apply(DefaultColor(first + 2));
    } else {
        in = d.ImageBtnIn;
        out = d.ImageBtnOut;
        keyIn = d.TransBtnIn;
        keyOut = d.TransBtnOut;
        m_align = 3;
        m_drawBorder = FALSE;
    }
    FreeImages();
    HBITMAP inBmp = in ? ODLoadImageById((UINT)in, "VnImage") : NULL;
    HBITMAP outBmp = out ? ODLoadImageById((UINT)out, "VnImage") : NULL;
    if (inBmp)
        LoadSlot(0, inBmp, keyIn);
    if (outBmp)
        LoadSlot(1, outBmp, keyOut);
    if (inBmp)
        DeleteObject(inBmp);
    if (outBmp)
        DeleteObject(outBmp);
    m_themeImages = TRUE;
    if (!m_isCheck && !m_isRadio && d.SetSizeToContent > 0 && m_hWnd)
        SizeToContent(d.DefaultMakeIrregular);
}

void CODButton::ApplyTheme()
{
    for (int i = 0; i < ODBUTTON_COLORS; i++)
        m_colors[i].Apply(DefaultColor(i));
    if (m_themeImages)
        ApplyKind();
    if (m_hWnd)
        Invalidate();
}

LRESULT CODButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == ODChangeThemeMsg() && message != 0) {
        ODButtonLoadDefaults();
        ApplyTheme();
    }
    return CButton::DefWindowProc(message, wParam, lParam);
}

// ---- images ----

void CODButton::FreeImages()
{
    for (int i = 0; i < 2; i++) {
        m_image[i].Free();
        m_key[i] = (COLORREF)-1;
    }
}

BOOL CODButton::LoadSlot(int slot, HBITMAP bitmap, COLORREF key)
{
    if (!m_image[slot].FromHBITMAP(bitmap))
        return FALSE;
    m_key[slot] = key;
    if (key != (COLORREF)-1)
        m_image[slot].SetColorKey(key);
    return TRUE;
}

int CODButton::SetBitmaps(BOOL deleteGiven, HBITMAP in, COLORREF keyIn, HBITMAP out, COLORREF keyOut)
{
    FreeImages();
    BOOL darken = out == ODBUTTON_DARKEN || out == ODBUTTON_DARKEN2;
    HBITMAP dark = NULL;
    int result = ODBUTTON_OK;
    if (in != NULL) {
        m_themeImages = FALSE;
        if (!LoadSlot(0, in, keyIn)) {
            result = ODBUTTON_BAD_IMAGE;
        } else if (darken) {
            dark = Darken(in, keyIn);
            if (dark == NULL || !LoadSlot(1, dark, keyIn))
                result = ODBUTTON_BAD_IMAGE;
        } else if (out != NULL && !LoadSlot(1, out, keyOut)) {
            result = ODBUTTON_BAD_IMAGE;
        }
    }
    if (result != ODBUTTON_OK)
        FreeImages();
    if (deleteGiven) {
        if (in != NULL)
            DeleteObject(in);
        if (out != NULL && !darken)
            DeleteObject(out);
    }
    if (dark != NULL)
        DeleteObject(dark);
    if (m_hWnd)
        Invalidate();
    return result;
}

void CODButton::SizeToContent(BOOL makeIrregular)
{
    if (!m_image[0].HasPixels() || m_hWnd == NULL)
        return;
    ::SetWindowRgn(m_hWnd, NULL, FALSE);
    m_marginX = m_marginY = 0;
    ::SetWindowPos(m_hWnd, NULL, 0, 0, m_image[0].GetWidth(), m_image[0].GetHeight(),
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
    if (makeIrregular) {
        HBITMAP copy = m_image[0].ToHBITMAP();
        HRGN region = copy ? BitmapToRegion(copy, 0, 0) : NULL;
        if (region && !::SetWindowRgn(m_hWnd, region, TRUE))
            DeleteObject(region);
        if (copy)
            DeleteObject(copy);
    }
}

// ---- setters ----

int CODButton::SetAlign(BYTE align, BOOL repaint)
{
    if (align > 3)
        return ODBUTTON_BAD_ALIGN;
    m_align = align;
    if (repaint && m_hWnd)
        Invalidate();
    return ODBUTTON_OK;
}

int CODButton::SetPressedStyle(int style, BOOL repaint)
{
    if (style == 0) {
        m_pressX = m_pressY = 1;
    } else if (style == 1) {
        m_pressX = 0;
        m_pressY = 2;
    } else {
        return ODBUTTON_BAD_STYLE;
    }
    if (repaint && m_hWnd)
        Invalidate();
    return ODBUTTON_OK;
}

void CODButton::SetCheck(int check, BOOL repaint)
{
    m_check = m_isRadio ? check : (check == BST_CHECKED || check == BST_INDETERMINATE ? 1 : 0);
    if (repaint && m_hWnd)
        Invalidate();
}

void CODButton::SetDefaultColors(BOOL repaint, BOOL setFlag)
{
    for (int i = 0; i < ODBUTTON_COLORS; i++) {
        m_colors[i].value = DefaultColor(i);
        m_colors[i].set = setFlag;
    }
    if (repaint && m_hWnd)
        Invalidate();
}

int CODButton::SetColor(BYTE index, COLORREF color, BOOL repaint)
{
    if (index >= ODBUTTON_COLORS)
        return ODBUTTON_BAD_INDEX;
    m_colors[index].Set(color);
    if (repaint && m_hWnd)
        Invalidate();
    return ODBUTTON_OK;
}

void CODButton::SetDrawBorder(BOOL on, BOOL repaint)
{
    m_drawBorder = on;
    if (repaint && m_hWnd)
        Invalidate();
}

void CODButton::SetImageMargins(int cx, int cy)
{
    m_marginX = cx;
    m_marginY = cy;
}

void CODButton::SetPressedOffset(int dx, int dy)
{
    m_pressX = dx;
    m_pressY = dy;
}

void CODButton::SetContentOffset(int dx, int dy)
{
    m_textX = dx;
    m_textY = dy;
}

BOOL CODButton::SetCenterContent(BOOL on, BOOL repaint)
{
    BOOL old = m_centerText;
    m_centerText = on;
    if (repaint && m_hWnd)
        Invalidate();
    return old;
}

void CODButton::DrawTransparent(BOOL repaint)
{
    m_transparent = TRUE;
    m_snapshot.Reset();
    if (repaint && m_hWnd)
        Invalidate();
}

int CODButton::CaptureBackground(CDC* parentImage)
{
    if (!m_transparent)
        return ODBUTTON_NOT_TRANSPARENT;
    if (parentImage == NULL || m_hWnd == NULL)
        return ODBUTTON_OK;
    RECT r;
    GetWindowRect(&r);
    POINT origin = {r.left, r.top};
    ::ScreenToClient(::GetParent(m_hWnd), &origin);
    RECT size = {0, 0, r.right - r.left, r.bottom - r.top};
    m_snapshot.Capture(parentImage, &size, &origin);
    return ODBUTTON_OK;
}

// ---- drawing ----

void CODButton::DrawItem(LPDRAWITEMSTRUCT dis)
{
    if (dis == NULL)
        return;
    CDC* target = CDC::FromHandle(dis->hDC);
    RECT clip;
    if (target->GetClipBox(&clip) == NULLREGION || IsRectEmpty(&clip))
        clip = dis->rcItem;
    CODBufferDC dc(target, &clip);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    BOOL hasRegion = region != NULL && ::GetWindowRgn(m_hWnd, region) != ERROR;
    if (hasRegion) {
        // A clip region is in device units: the buffer's start at the clip box's corner.
        POINT origin = {0, 0};
        ::LPtoDP(dc.GetSafeHdc(), &origin, 1);
        ::OffsetRgn(region, origin.x, origin.y);
        ::ExtSelectClipRgn(dc.GetSafeHdc(), region, RGN_AND);
        ::OffsetRgn(region, -origin.x, -origin.y);
    }

    UINT state = dis->itemState;
    if (m_isCheck)
        m_pressed = (state & ODS_SELECTED) || m_check;
    else if (m_isRadio)
        m_pressed = (state & ODS_CHECKED) || m_check;
    else
        m_pressed = (state & ODS_SELECTED) || m_menuOpen;
    m_focused = (state & ODS_FOCUS) != 0;
    m_disabled = (state & ODS_DISABLED) != 0;

    RECT item = dis->rcItem;
    if (m_transparent) {
        if (!m_snapshot.IsCaptured()) {
            HWND parent = ::GetParent(m_hWnd);
            HDC pdc = ::GetDC(parent);
            if (pdc) {
                CDC parentDC;
                parentDC.Attach(pdc);
                CaptureBackground(&parentDC);
                parentDC.Detach();
                ::ReleaseDC(parent, pdc);
            }
        }
        POINT origin = {0, 0};
        m_snapshot.Draw(&dc, &dc, &item, &origin);
    } else {
        DrawBackground(&dc, &item);
    }
    DrawBorder(&dc, &item);
    RECT text = item;
    dc.SetBkColor(RGB(255, 255, 255));
    char caption[512];
    int n = ::GetWindowTextA(m_hWnd, caption, sizeof(caption));
    DrawBitmap(&dc, n > 0, &item, &text, m_pressed, m_disabled);
    if (n > 0) {
        CFont* old = dc.SelectObject(&m_fontObject);
        DrawText(&dc, caption, &item, &text, m_pressed, m_disabled);
        if (old)
            dc.SelectObject(old);
    }
    if (region)
        DeleteObject(region);
}

void CODButton::DrawBackground(CDC* dc, RECT* rect)
{
    COLORREF c = m_hovering || m_pressed ? m_colors[0].value : m_focused ? m_colors[4].value : m_colors[2].value;
    if (c == (COLORREF)-1)
        return;
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    if (region && ::GetWindowRgn(m_hWnd, region) != ERROR) {
        HBRUSH brush = CreateSolidBrush(c);
        ::FillRgn(dc->GetSafeHdc(), region, brush);
        DeleteObject(brush);
    } else {
        dc->FillSolidRect(rect, c);
    }
    if (region)
        DeleteObject(region);
}

void CODButton::DrawBorder(CDC* dc, RECT* rect)
{
    if (GetStyle() & WS_BORDER) {
        COLORREF c = m_colors[6].value;
        if (c == (COLORREF)-1)
            return;
        HBRUSH brush = CreateSolidBrush(c);
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        if (region && ::GetWindowRgn(m_hWnd, region) != ERROR)
            ::FrameRgn(dc->GetSafeHdc(), region, brush, 1, 1);
        else
            ::FrameRect(dc->GetSafeHdc(), rect, brush);
        if (region)
            DeleteObject(region);
        DeleteObject(brush);
        return;
    }
    if (!m_drawBorder)
        return;
    if (m_pressed)
        dc->Draw3dRect(rect, m_colors[8].value, m_colors[7].value);
    else if (m_hovering)
        dc->Draw3dRect(rect, m_colors[7].value, m_colors[8].value);
}

void CODButton::DrawIcon()
{
    // The library never sets an icon pair: nothing to draw.
}

void CODButton::DrawBitmap(CDC* dc, BOOL hasText, const RECT* item, RECT* text, BOOL pressed, BOOL disabled)
{
    (void)disabled;
    BOOL push = !m_isCheck && !m_isRadio;
    int slot = pressed || (push && m_hovering) ? 0 : 1;
    const CSurface16& image = m_image[slot];
    if (!image.HasPixels())
        return;
    int w = image.GetWidth(), h = image.GetHeight();
    if (hasText) {
        switch (m_align) {
        case 0: text->left += m_marginX + w; break;
        case 1: text->top += h; break;
        case 2: text->right = m_marginX + (text->right - text->left) - m_marginX - w; text->left = m_marginX; break;
        default: break;
        }
    }
    if (m_key[slot] == (COLORREF)-1)
        image.DrawToDC(dc->GetSafeHdc(), NULL, item->left, item->top);
    else
        image.DrawKeyedToDC(dc->GetSafeHdc(), NULL, item->left, item->top);
}

void CODButton::DrawText(CDC* dc, const char* text, const RECT* item, RECT* textRect, BOOL pressed, BOOL disabled)
{
    (void)item;
    if (pressed && !m_isCheck && !m_isRadio)
        OffsetRect(textRect, m_pressX, m_pressY);
    RECT measured = *textRect;
    dc->DrawText(text, -1, &measured, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    int freeH = (textRect->bottom - textRect->top) - (measured.bottom - measured.top);
    int freeW = (textRect->right - textRect->left) - (measured.right - measured.left);
    OffsetRect(&measured, m_textX + (m_centerText ? freeW / 2 : 0), freeH / 2 + m_textY);
    dc->SetBkMode(TRANSPARENT);
    if (disabled) {
        dc->SetTextColor(RGB(128, 128, 128));
    } else if (m_hovering) {
        dc->SetTextColor(m_colors[1].value);
        dc->SetBkColor(m_colors[0].value);
    } else if (m_focused) {
        dc->SetTextColor(m_colors[5].value);
        dc->SetBkColor(m_colors[4].value);
    } else {
        dc->SetTextColor(m_colors[3].value);
        dc->SetBkColor(m_colors[2].value);
    }
    dc->DrawText(text, -1, &measured, DT_CENTER | DT_WORDBREAK);
}

// ---- mouse and keys ----

void CODButton::OnMouseMove(UINT flags, CPoint pt)
{
    if (!(flags & MK_LBUTTON) || m_hovering) {
        POINT cursor;
        ::GetCursorPos(&cursor);
        if (::WindowFromPoint(cursor) == m_hWnd) {
            if (!m_hovering) {
                m_hovering = TRUE;
                Invalidate();
                TRACKMOUSEEVENT t = {sizeof(t), TME_LEAVE, m_hWnd, 0};
                ::TrackMouseEvent(&t);
            }
        } else {
            LeaveHover();
        }
    }
    CButton::OnMouseMove(flags, pt);
}

void CODButton::LeaveHover()
{
    if (!m_hovering)
        return;
    m_hovering = FALSE;
    Invalidate();
}

void CODButton::OnMouseLeave()
{
    LeaveHover();
    Default();
}

void CODButton::OnKillFocus(CWnd* newWnd)
{
    CButton::OnKillFocus(newWnd);
    LeaveHover();
}

void CODButton::OnCancelMode()
{
    CButton::OnCancelMode();
    LeaveHover();
}

void CODButton::OnActivate(UINT state, CWnd* other, BOOL minimized)
{
    CButton::OnActivate(state, other, minimized);
    if (state == WA_INACTIVE)
        LeaveHover();
}

void CODButton::OnEnable(BOOL enable)
{
    CButton::OnEnable(enable);
    if (!enable) {
        HWND parent = ::GetParent(m_hWnd);
        if (parent) {
            HWND next = ::GetNextDlgTabItem(parent, m_hWnd, FALSE);
            ::SetFocus(next && next != m_hWnd ? next : parent);
        }
        LeaveHover();
    }
}

UINT CODButton::OnGetDlgCode()
{
    UINT code = (UINT)Default();
    code |= m_isDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON;
    if (m_isRadio)
        code |= DLGC_RADIOBUTTON;
    return code;
}

LRESULT CODButton::OnSetStyle(WPARAM style, LPARAM redraw)
{
    UINT type = (UINT)style & BS_TYPEMASK;
    if (type == BS_DEFPUSHBUTTON)
        m_isDefault = TRUE;
    else if (type == BS_PUSHBUTTON)
        m_isDefault = FALSE;
    return CButton::DefWindowProc(BM_SETSTYLE, (style & ~(WPARAM)BS_TYPEMASK) | BS_OWNERDRAW, redraw);
}

// BST_CHECKED and BST_INDETERMINATE check a check box and a radio button alike; any other
// value unchecks.
LRESULT CODButton::OnSetCheck(WPARAM check, LPARAM)
{
    SetCheck(check == BST_CHECKED || check == BST_INDETERMINATE ? 1 : 0, TRUE);
    return 0;
}

LRESULT CODButton::OnGetCheck(WPARAM, LPARAM)
{
    return m_check;
}

void CODButton::OnSysColorChange()
{
    CButton::OnSysColorChange();
    SetDefaultColors(TRUE, FALSE);
}

HBRUSH CODButton::CtlColor(CDC*, UINT)
{
    return (HBRUSH)GetStockObject(HOLLOW_BRUSH);
}

BOOL CODButton::OnClicked()
{
    SetFocus();
    if (m_isRadio) {
        m_check = 1;
        HWND parent = ::GetParent(m_hWnd);
        for (HWND w = ::GetNextDlgGroupItem(parent, m_hWnd, FALSE); w != NULL && w != m_hWnd;
             w = ::GetNextDlgGroupItem(parent, w, FALSE)) {
            CWnd* other = CWnd::FromHandlePermanent(w);
            if (other != NULL && other->IsKindOf(RUNTIME_CLASS(CODButton))) {
                CODButton* b = (CODButton*)other;
                if (b->m_isRadio && b->m_check)
                    b->SetCheck(0, TRUE);
            }
        }
        Invalidate();
        return FALSE;
    }
    if (m_isCheck) {
        m_check = !m_check;
        Invalidate();
        return FALSE;
    }
    if (m_menu.m_hMenu != NULL) {
        m_menuOpen = TRUE;
        Invalidate();
        UpdateWindow();
        CMenu* sub = m_menu.GetSubMenu(0);
        UINT command = 0;
        if (sub != NULL) {
            RECT r;
            GetWindowRect(&r);
            command = (UINT)::TrackPopupMenu(sub->m_hMenu, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_NONOTIFY | TPM_RETURNCMD,
                                             r.left, r.bottom, 0, m_hWnd, NULL);
        }
        m_menuOpen = FALSE;
        Invalidate();
        if (command != 0 && m_notify != NULL && ::IsWindow(m_notify))
            ::PostMessageA(m_notify, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    }
    return FALSE;
}

// ---- the drop-down menu's owner messages ----

LRESULT CODButton::OnMenuChar(UINT ch, UINT flags, CMenu* menu)
{
    if (menu != NULL && DalvMenu::IsMenu(menu)) {
        CMenu* known = CMenu::FromHandlePermanent(menu->m_hMenu);
        DalvMenu* dalv = known != NULL && known->IsKindOf(RUNTIME_CLASS(DalvMenu)) ? (DalvMenu*)known : NULL;
        return DalvMenu::FindKeyboardShortcut((char)ch, flags, dalv);
    }
    return Default();
}

void CODButton::OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis)
{
    if (mis != NULL && mis->CtlType == ODT_MENU) {
        CMenu* sub = m_menu.m_hMenu ? m_menu.GetSubMenu(0) : NULL;
        if (sub != NULL && ::IsMenu(sub->m_hMenu) && DalvMenu::IsMenu(sub)) {
            m_menu.MeasureItem(mis);
            return;
        }
    }
    CButton::OnMeasureItem(id, mis);
}
