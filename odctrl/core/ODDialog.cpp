// CODDialog: set-up in its order, the theme, the non-client area (frame, caption, its buttons
// and hit zones), the window region and the client background.
#include "ODDialog.h"

#include <string.h>

#include "ODBuffers.h"
#include "ODButton.h"
#include "ODStatic.h"
#include "ODTheme.h"

IMPLEMENT_DYNAMIC(CODDialog, CDialog)

BEGIN_MESSAGE_MAP(CODDialog, CDialog)
    ON_WM_PAINT()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCHITTEST()
    ON_WM_TIMER()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCMOUSEMOVE()
    ON_WM_NCLBUTTONUP()
    ON_WM_ERASEBKGND()
    ON_WM_NCACTIVATE()
    ON_WM_MOUSEMOVE()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

namespace {

const char* ClassNameOf(HWND window)
{
    CWnd* w = CWnd::FromHandlePermanent(window);
    return w != NULL ? w->GetRuntimeClass()->m_lpszClassName : "";
}

}  // namespace

CODDialog::CODDialog() : m_captionHeight(25)
{
    Construct();
}

CODDialog::CODDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent), m_captionHeight(20)
{
    Construct();
}

void CODDialog::Construct()
{
    TakeClassDefaults(TRUE);
    m_initStyle = 0;
    m_clientWidth = m_clientHeight = 0;
    m_clientGradient.SetColors(m_clientStart.value, m_clientEnd.value);
}

// The class defaults into every themed value: all of them at construction (init), the values
// the program has not set on a theme change.
void CODDialog::TakeClassDefaults(BOOL init)
{
    const ODDialogDefaults& d = g_odDialogDefaults;
    auto take = [init](auto& value, const auto& def) {
        if (init)
            value.Init(def);
        else
            value.Apply(def);
    };
    take(m_frameColor, d.BorderColor);
    take(m_clientStart, d.ClientStartColor);
    take(m_clientEnd, d.ClientEndColor);
    take(m_clientBkMode, d.ClientBkMode);
    take(m_clientBkImg, d.ClientBkImg);
    const char* edges[ODBORDER_IMAGES] = {d.EdgeLeftImg,     d.EdgeRightImg,     d.EdgeTopImg,        d.EdgeBottomImg,
                                          d.EdgeLeftTopImg,  d.EdgeRightTopImg,  d.EdgeLeftBottomImg, d.EdgeRightBottomImg};
    const char* borders[ODBORDER_IMAGES] = {d.BorderLeftImg,    d.BorderRightImg,    d.BorderTopImg,
                                            d.BorderBottomImg,  d.BorderLeftTopImg,  d.BorderRightTopImg,
                                            d.BorderLeftBottomImg, d.BorderRightBottomImg};
    for (int i = 0; i < ODBORDER_IMAGES; i++) {
        take(m_edgeImg[i], edges[i]);
        take(m_borderImg[i], borders[i]);
    }
}

CODDialog::~CODDialog()
{
    m_clientImage.Stop(FALSE);
}

// ---- style ----

BOOL CODDialog::HasCaption() const
{
    return (m_initStyle & WS_CAPTION) == WS_CAPTION;
}

BOOL CODDialog::HasCaptionNow() const
{
    return m_hWnd != NULL && (GetStyle() & WS_CAPTION) == WS_CAPTION;
}

BOOL CODDialog::HasBorderOnly() const
{
    return m_hWnd != NULL && !HasCaptionNow() && (GetStyle() & WS_BORDER) != 0;
}

void CODDialog::CaptionRect(RECT* out) const
{
    RECT w;
    ::GetWindowRect(m_hWnd, &w);
    SetRect(out, 0, 0, w.right - w.left, m_captionHeight);
}

POINT CODDialog::ToWindow(CPoint screen) const
{
    RECT w;
    ::GetWindowRect(m_hWnd, &w);
    POINT p = {screen.x - w.left, screen.y - w.top};
    return p;
}

// ---- set-up ----

BOOL CODDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog())
        return FALSE;
    ODSetWindowProps(m_hWnd, "ODDialog", ODPROP_DIALOG);
    m_tooltip.CreateForTool(this, m_tipText);

    static const int titleImages[] = {IMG_START, IMG_CENTER, IMG_END, -1, IMG_SYSMENU, IMG_MIN, IMG_MAX, IMG_CLOSE, IMG_ZOOM};
    for (int i = 0; i < 3; i++)
        CODTitleBar::GetImage(titleImages[i])->SetOwner(this, ODDIALOG_TIMER_TITLE + i, FALSE);
    GetText()->SetOwner(this, ODDIALOG_TIMER_CAPTION, FALSE);
    m_clientImage.SetOwner(this, ODDIALOG_TIMER_CLIENT, TRUE);
    CODTitleBar::GetImage(IMG_SYSMENU)->SetOwner(this, ODDIALOG_TIMER_SYSMENU, FALSE);
    for (int i = 0; i < 4; i++)
        CODTitleBar::GetImage(titleImages[5 + i])->SetOwner(this, ODDIALOG_TIMER_BUTTONS + i, FALSE);
    for (int i = 0; i < ODBORDER_IMAGES; i++)
        CODBorder::GetImage(i)->SetOwner(this, ODDIALOG_TIMER_FRAME + i, FALSE);

    GetText()->SetVerticalAlign(1);
    CString caption;
    GetWindowText(caption);
    SetWindowText(caption);
    ApplyTheme();

    RECT widths;
    GetWidths(&widths);
    const int sides[4] = {ODBORDER_LEFT, ODBORDER_TOP, ODBORDER_RIGHT, ODBORDER_BOTTOM};
    LONG* fields[4] = {&widths.left, &widths.top, &widths.right, &widths.bottom};
    for (int i = 0; i < 4; i++) {
        CODImage* img = CODBorder::GetImage(sides[i]);
        if (!img->IsEmpty()) {
            SIZE f = img->GetFrameSize();
            *fields[i] = i == 0 || i == 2 ? f.cx : f.cy;
        }
    }
    SetWidths(NULL, &widths);
    if (!CODTitleBar::GetImage(IMG_CENTER)->IsEmpty())
        m_captionHeight = CODTitleBar::GetImage(IMG_CENTER)->GetFrameSize().cy;

    m_initStyle = GetStyle();
    SetStyle(m_initStyle);
    ModifyStyle(WS_SYSMENU, 0);

    HFONT font = (HFONT)SendMessage(WM_GETFONT);
    LOGFONT lf;
    if (font != NULL && GetObjectA(font, sizeof(lf), &lf) == sizeof(lf))
        GetText()->SetLogFont(&lf);

    // After subclassing a library button's type is BS_OWNERDRAW, whose bit 1 is set: every
    // library button of the dialog becomes transparent.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (strcmp(ClassNameOf(child), "CODButton") != 0)
            continue;
        UINT type = (UINT)::GetWindowLongA(child, GWL_STYLE) & 0xFF;
        if ((type & 2) || type == BS_AUTORADIOBUTTON)
            ((CODButton*)CWnd::FromHandlePermanent(child))->DrawTransparent(FALSE);
    }

    int w = m_clientWidth, h = m_clientHeight;
    if (HasCaptionNow()) {
        w = m_clientWidth + widths.left + widths.right;
        h = m_clientHeight + m_captionHeight + widths.bottom;
    } else if (HasBorderOnly()) {
        w = m_clientWidth + widths.left + widths.right;
        h = m_clientHeight + widths.top + widths.bottom;
    }
    SetWindowPos(NULL, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

void CODDialog::ApplyTheme()
{
    CODTitleBar::ApplyTheme("ODDialog");
    TakeClassDefaults(FALSE);
    if (m_clientBkMode.value == 1) {
        ODLoadImageByName(m_clientBkImg.value, &m_clientImage);
        m_clientImage.SetDrawMode(CODImage::DRAW_TILED);
    } else {
        m_clientImage.Unload();
    }
    BOOL caption = HasCaptionNow();
    for (int i = 0; i < ODBORDER_IMAGES; i++) {
        const char* desc = !caption && m_borderImg[i].value[0] ? m_borderImg[i].value : m_edgeImg[i].value;
        CODImage* img = CODBorder::GetImage(i);
        ODLoadImageByName(desc, img);
        img->SetDrawMode(i <= ODBORDER_BOTTOM ? CODImage::DRAW_TILED : CODImage::DRAW_NORMAL);
    }
    CODBorder::SetColor(m_frameColor.value, 0);
    m_clientGradient.SetColors(m_clientStart.value, m_clientEnd.value);
}

LRESULT CODDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == ODChangeThemeMsg() && message != 0) {
        ApplyTheme();
        RECT r;
        ::GetWindowRect(m_hWnd, &r);
        ::SetWindowPos(m_hWnd, NULL, 0, 0, r.right - r.left, r.bottom - r.top,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    return CDialog::DefWindowProc(message, wParam, lParam);
}

BOOL CODDialog::PreTranslateMessage(MSG* msg)
{
    m_tooltip.RelayForTool(this, m_tipText, msg);
    return CDialog::PreTranslateMessage(msg);
}

void CODDialog::SetTipText(const char* text)
{
    m_tipText = text ? text : "";
    m_tooltip.CreateForTool(this, m_tipText);
}

void CODDialog::OnTimer(UINT id)
{
    if (id >= ODDIALOG_TIMER_TITLE && id <= ODDIALOG_TIMER_TITLE + 2)
        CODTitleBar::GetImage(IMG_START + (int)(id - ODDIALOG_TIMER_TITLE))->Tick();
    else if (id == ODDIALOG_TIMER_CAPTION)
        GetText()->Tick();
    else if (id == ODDIALOG_TIMER_CLIENT)
        m_clientImage.Tick();
    else if (id == ODDIALOG_TIMER_SYSMENU)
        CODTitleBar::GetImage(IMG_SYSMENU)->Tick();
    else if (id >= ODDIALOG_TIMER_BUTTONS && id < ODDIALOG_TIMER_BUTTONS + 4) {
        static const int order[4] = {IMG_MIN, IMG_MAX, IMG_CLOSE, IMG_ZOOM};
        CODTitleBar::GetImage(order[id - ODDIALOG_TIMER_BUTTONS])->Tick();
    } else if (id >= ODDIALOG_TIMER_FRAME && id < ODDIALOG_TIMER_FRAME + ODBORDER_IMAGES)
        CODBorder::GetImage((int)(id - ODDIALOG_TIMER_FRAME))->Tick();
    Default();
}

// ---- the non-client area ----

void CODDialog::OnPaint()
{
    CPaintDC dc(this);
}

void CODDialog::OnNcCalcSize(BOOL calcValid, NCCALCSIZE_PARAMS* params)
{
    RECT proposed = params->rgrc[0];
    Default();
    m_clientWidth = params->rgrc[0].right - params->rgrc[0].left;
    m_clientHeight = params->rgrc[0].bottom - params->rgrc[0].top;
    RECT w;
    GetWidths(&w);
    RECT r = proposed;
    if (HasCaptionNow()) {
        r.left += w.left;
        r.top += m_captionHeight;
        r.right -= w.right;
        r.bottom -= w.bottom;
    } else if (HasBorderOnly()) {
        r.left += w.left;
        r.top += w.top;
        r.right -= w.right;
        r.bottom -= w.bottom;
    }
    if (r.right < r.left)
        r.right = r.left;
    if (r.bottom < r.top)
        r.bottom = r.top;
    params->rgrc[0] = r;
    // The frame is painted at once, but only on a window that shows.
    if (IsWindowVisible())
        OnNcPaint();
}

void CODDialog::OnNcPaint()
{
    if (!HasCaptionNow() && !HasBorderOnly())
        return;
    CWindowDC dc(this);
    RECT wr;
    ::GetWindowRect(m_hWnd, &wr);
    int w = wr.right - wr.left, h = wr.bottom - wr.top;
    RECT all = {0, 0, w, h}, caption = {0, 0, w, m_captionHeight};
    RECT widths;
    GetWidths(&widths);
    if (IsIconic() && HasCaptionNow()) {
        CODBufferDC buf(&dc, &caption);
        CODTitleBar::Draw(&buf, &caption);
        return;
    }
    if (HasCaptionNow())
        dc.ExcludeClipRect(widths.left, m_captionHeight, w - widths.right, h - widths.bottom);
    else
        dc.ExcludeClipRect(widths.left, widths.top, w - widths.right, h - widths.bottom);
    CODBufferDC buf(&dc, &all);
    CODBorder::Draw(&buf, &all, 0);
    if (HasCaptionNow())
        CODTitleBar::Draw(&buf, &caption);
}

UINT CODDialog::OnNcHitTest(CPoint pt)
{
    RECT client;
    GetClientRect(&client);
    ClientToScreen(&client);
    if (PtInRect(&client, pt))
        return HTCLIENT;
    if (HasCaptionNow()) {
        RECT caption;
        CaptionRect(&caption);
        POINT p = ToWindow(pt);
        if (PtInRect(&caption, p)) {
            int hit = HasCaption() ? HitTest(&caption, p) : -1;
            return hit >= 1 ? HTBORDER : HTCAPTION;
        }
    }
    RECT wr;
    ::GetWindowRect(m_hWnd, &wr);
    return PtInRect(&wr, pt) ? HTBORDER : HTNOWHERE;
}

int CODDialog::SetStates(int close, int maximize, int minimize)
{
    int changed = 0;
    const int want[3] = {close, maximize, minimize};
    for (int i = 0; i < 3; i++)
        if (GetButtonState(i) != want[i]) {
            SetButtonState(i, want[i]);
            changed++;
        }
    return changed;
}

void CODDialog::RedrawFrame()
{
    OnNcPaint();
}

void CODDialog::OnNcLButtonDown(UINT hit, CPoint pt)
{
    if (!HasCaption()) {
        Default();
        return;
    }
    RECT caption;
    CaptionRect(&caption);
    int button = HitTest(&caption, ToWindow(pt));
    if (button == -1) {
        if (!IsZoomed())
            Default();
    } else if (button >= 1 && button <= 3) {
        SetButtonState(button - 1, 2);
    }
    RedrawFrame();
}

void CODDialog::OnNcMouseMove(UINT hit, CPoint pt)
{
    if (!HasCaption()) {
        Default();
        return;
    }
    RECT caption;
    CaptionRect(&caption);
    int button = HitTest(&caption, ToWindow(pt));
    if (button >= 1 && button <= 3) {
        int changed = 0;
        for (int i = 0; i < 3; i++) {
            int want = i == button - 1 ? (GetButtonState(i) != 0 ? GetButtonState(i) : 1) : 0;
            if (GetButtonState(i) != want) {
                SetButtonState(i, want);
                changed++;
            }
        }
        if (changed)
            RedrawFrame();
        return;
    }
    if (button != 0 && SetStates(0, 0, 0))
        RedrawFrame();
    Default();
}

void CODDialog::OnNcLButtonUp(UINT hit, CPoint pt)
{
    if (!HasCaption()) {
        Default();
        return;
    }
    RECT caption;
    CaptionRect(&caption);
    int button = HitTest(&caption, ToWindow(pt));
    if (button == 1) {
        PostMessage(WM_CLOSE);
    } else if (button == 2) {
        if (IsZoomed()) {
            ShowWindow(SW_RESTORE);
            SetMaximized(FALSE);
        } else {
            ShowWindow(SW_MAXIMIZE);
            SetMaximized(TRUE);
        }
    } else if (button == 3) {
        if (IsIconic()) {
            ShowWindow(SW_RESTORE);
            SetMinimized(FALSE);
        } else {
            ShowWindow(SW_MINIMIZE);
            SetMinimized(TRUE);
        }
    } else {
        Default();
    }
    if (button >= 1 && button <= 3)
        SetButtonState(button - 1, 0);
    RedrawFrame();
}

BOOL CODDialog::OnNcActivate(BOOL)
{
    return TRUE;
}

void CODDialog::OnMouseMove(UINT flags, CPoint pt)
{
    if (SetStates(0, 0, 0))
        RedrawFrame();
    Default();
}

void CODDialog::OnSize(UINT type, int cx, int cy)
{
    SetMinimized(type == SIZE_MINIMIZED);
    SetMaximized(type == SIZE_MAXIMIZED);
    RedrawFrame();
    RECT wr;
    ::GetWindowRect(m_hWnd, &wr);
    int w = wr.right - wr.left, h = wr.bottom - wr.top;
    RECT all = {0, 0, w, h};
    if (HasCaptionNow() || HasBorderOnly()) {
        HRGN region = CreateRectRgnIndirect(&all);
        if (HasCaptionNow()) {
            RECT caption = {0, 0, w, m_captionHeight};
            HRGN title = CODTitleBar::BuildRegion(&caption);
            if (title) {
                CombineRgn(region, region, title, RGN_DIFF);
                DeleteObject(title);
            }
            HRGN frame = CODBorder::BuildRegion(&all);
            if (frame) {
                HRGN below = CreateRectRgn(0, m_captionHeight, w, h);
                CombineRgn(frame, frame, below, RGN_AND);
                CombineRgn(region, region, frame, RGN_DIFF);
                DeleteObject(below);
                DeleteObject(frame);
            }
        } else {
            HRGN frame = CODBorder::BuildRegion(&all);
            if (frame) {
                CombineRgn(region, region, frame, RGN_DIFF);
                DeleteObject(frame);
            }
        }
        if (!::SetWindowRgn(m_hWnd, region, TRUE))
            DeleteObject(region);
    }
    Default();
}

LRESULT CODDialog::OnSetText(WPARAM, LPARAM text)
{
    GetText()->SetPlainText(text ? (const char*)text : "");
    return Default();
}

// ---- the client area ----

BOOL CODDialog::OnEraseBkgnd(CDC* dc)
{
    RECT client;
    GetClientRect(&client);
    CODBufferDC buf(dc, &client);
    if (m_clientBkMode.value != 0 && !m_clientImage.IsEmpty())
        m_clientImage.Draw(&buf, &client, 0);
    else
        m_clientGradient.Fill(&buf, client, 0, -1, 0);
    UpdateChildBackgrounds(&buf);
    return TRUE;
}

void CODDialog::UpdateChildBackgrounds(CDC* dc)
{
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const char* name = ClassNameOf(child);
        CWnd* w = CWnd::FromHandlePermanent(child);
        if (strcmp(name, "CODStatic") == 0) {
            ((CODStatic*)w)->CaptureBackground(dc);
            w->Invalidate();
        } else if (strcmp(name, "CODButton") == 0) {
            RECT r;
            ::GetWindowRect(child, &r);
            ::MapWindowPoints(NULL, m_hWnd, (POINT*)&r, 2);
            if (dc->RectVisible(&r)) {
                ((CODButton*)w)->CaptureBackground(dc);
                w->Invalidate();
            }
        }
    }
}
