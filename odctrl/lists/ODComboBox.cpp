// The combos' shared window (parts, layout, opening and closing, notifications, the text
// messages, painting) and CODComboBox, the combo with a list box.
#include "ODComboBox.h"

#include <string.h>

#include "ImageStrip.h"
#include "ODListBox.h"
#include "SBContainerWnd.h"

namespace
{
const char kClassName[] = "ODComboBox";

void RegisterComboClass()
{
    WNDCLASSA wc;
    if (::GetClassInfoA(AfxGetInstanceHandle(), kClassName, &wc))
        return;
    memset(&wc, 0, sizeof wc);
    wc.style = CS_VREDRAW | CS_HREDRAW;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    if (!AfxRegisterClass(&wc))
        AfxThrowResourceException();
}

bool InWindow(HWND window, POINT screen)
{
    RECT r;
    return window != NULL && ::IsWindowVisible(window) && ::GetWindowRect(window, &r) && ::PtInRect(&r, screen);
}
} // namespace

// ---- CODComboCore -----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CODComboCore, CODNcMgrWnd)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(CB_GETCURSEL, OnGetCurSel)
    ON_MESSAGE(CB_SETCURSEL, OnSetCurSel)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

CODComboCore::CODComboCore()
    : m_dropWidth(200), m_dropHeight(200), m_dropped(FALSE), m_buttonWidth(20), m_faceHeight(20), m_skipClick(FALSE),
      m_reportedSel(-1)
{
    m_colorBk.Init(GetSysColor(COLOR_WINDOW));
    RegisterComboClass();
}

CODComboCore::~CODComboCore() {}

BOOL CODComboCore::IsDropList() const
{
    return m_hWnd != NULL && (::GetWindowLongA(m_hWnd, GWL_STYLE) & 3) == CBS_DROPDOWNLIST;
}

bool CODComboCore::IsPassword() const
{
    return m_edit.m_hWnd != NULL && (::GetWindowLongA(m_edit.m_hWnd, GWL_STYLE) & ES_PASSWORD) != 0;
}

bool CODComboCore::IsOverDropButton(POINT screen) const { return InWindow(m_button.m_hWnd, screen); }

// ---- creation ---------------------------------------------------------------------------------

BOOL CODComboCore::Create(DWORD style, const RECT* rect, CWnd* parent, UINT id)
{
    if (rect == NULL || parent == NULL || m_hWnd != NULL)
        return FALSE;
    m_dropWidth = rect->right - rect->left;
    if (!CWnd::Create(kClassName, NULL, style, *rect, parent, id))
        return FALSE;
    if (!CreateChildren())
        return FALSE;
    LayoutChildren();
    return TRUE;
}

BOOL CODComboCore::ReplaceDlgItem(UINT id, CWnd* parent)
{
    if (parent == NULL || parent->m_hWnd == NULL || m_hWnd != NULL)
        return FALSE;
    HWND item = ::GetDlgItem(parent->m_hWnd, (int)id);
    if (item == NULL)
        return FALSE;
    RECT dropped = {0, 0, 0, 0};
    // Some systems answer CB_OKAY (0) even when they filled the rectangle.
    ::SendMessageA(item, CB_GETDROPPEDCONTROLRECT, 0, (LPARAM)&dropped);
    if (dropped.right > dropped.left && dropped.bottom > dropped.top) {
        m_dropWidth = dropped.right - dropped.left;
        m_dropHeight = dropped.bottom - dropped.top;
    }
    RECT r;
    ::GetWindowRect(item, &r);
    ::MapWindowPoints(NULL, parent->m_hWnd, (POINT*)&r, 2);
    if (!CWnd::Create(kClassName, NULL, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, r, parent, id))
        return FALSE;
    GetDropDown()->SetOwnerCombo(this);
    if (!CreateChildren()) {
        DestroyWindow();
        return FALSE;
    }
    LayoutChildren();
    ::SetWindowPos(m_hWnd, item, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
    SetDropButtonWidth(m_buttonWidth);
    const int count = (int)::SendMessageA(item, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; i++) {
        const int length = (int)::SendMessageA(item, CB_GETLBTEXTLEN, (WPARAM)i, 0);
        if (length < 0)
            continue;
        CString text;
        char* buffer = text.GetBuffer(length + 1);
        const int got = (int)::SendMessageA(item, CB_GETLBTEXT, (WPARAM)i, (LPARAM)buffer);
        text.ReleaseBuffer(got < 0 ? 0 : got);
        AddString(text);
    }
    UpdateWindow();
    ::DestroyWindow(item);
    return TRUE;
}

BOOL CODComboCore::ReplaceWindow(HWND item)
{
    if (!::IsWindow(item))
        return FALSE;
    return ReplaceDlgItem((UINT)::GetDlgCtrlID(item), CWnd::FromHandle(::GetParent(item)));
}

BOOL CODComboCore::AttachDlgItem(CWnd* item) { return item != NULL && ReplaceWindow(item->m_hWnd); }

BOOL CODComboCore::CreateChildren()
{
    CODComboDropDown* drop = GetDropDown();
    if (drop->m_hWnd == NULL) {
        HWND parent = ::GetParent(m_hWnd);
        if (!drop->CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_BORDER, 0, 0, m_dropWidth, m_dropHeight,
                            parent, NULL))
            return FALSE;
    }
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    RECT button = {client.right - m_buttonWidth, 0, client.right, client.bottom};
    if (m_button.m_hWnd == NULL) {
        if (!m_button.Create("", WS_CHILD | WS_VISIBLE, button, this, ODCOMBO_BUTTON_ID))
            return FALSE;
        LoadDropButtonImages(FALSE);
    }
    if (m_edit.m_hWnd == NULL) {
        RECT edit = {client.left, 0, button.left, client.bottom};
        DWORD style = WS_CHILD | WS_VISIBLE;
        if (IsDropList()) {
            ::SetRectEmpty(&edit);
            style |= ES_READONLY;
        }
        if (!m_edit.Create(NULL, "", style, edit, this, ODCOMBO_EDIT_ID))
            return FALSE;
        RECT none = {0, 0, 0, 0};
        m_edit.SetWidths(NULL, &none);
    }
    return TRUE;
}

void CODComboCore::LayoutChildren()
{
    RECT window, client;
    ::GetWindowRect(m_hWnd, &window);
    ::GetClientRect(m_hWnd, &client);
    const int frame = (window.bottom - window.top) - client.bottom;
    ::SetWindowPos(m_hWnd, NULL, 0, 0, window.right - window.left, m_faceHeight + frame,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_edit.m_hWnd != NULL) {
        if (IsDropList()) {
            m_edit.ShowWindow(SW_HIDE);
        } else {
            RECT r;
            ::GetWindowRect(m_edit.m_hWnd, &r);
            ::MapWindowPoints(NULL, m_hWnd, (POINT*)&r, 2);
            ::MoveWindow(m_edit.m_hWnd, r.left, r.top, r.right - r.left, m_faceHeight, TRUE);
            m_edit.ShowWindow(SW_SHOW);
        }
    }
    if (m_button.m_hWnd != NULL) {
        RECT r;
        ::GetWindowRect(m_button.m_hWnd, &r);
        ::MapWindowPoints(NULL, m_hWnd, (POINT*)&r, 2);
        ::MoveWindow(m_button.m_hWnd, r.left, r.top, r.right - r.left, m_faceHeight, TRUE);
    }
}

void CODComboCore::SetDropButtonWidth(int width)
{
    m_buttonWidth = width < 0 ? 0 : width;
    if (m_button.m_hWnd == NULL)
        return;
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    ::MoveWindow(m_button.m_hWnd, client.right - m_buttonWidth, 0, m_buttonWidth, client.bottom, TRUE);
    CSBContainerWnd* container = GetDropDown()->GetContainer();
    if (container != NULL && container->m_hWnd != NULL)
        container->SetBarSizes(m_buttonWidth, m_buttonWidth);
    if (m_edit.m_hWnd != NULL && !IsDropList()) {
        RECT r;
        ::GetWindowRect(m_edit.m_hWnd, &r);
        ::MapWindowPoints(NULL, m_hWnd, (POINT*)&r, 2);
        ::MoveWindow(m_edit.m_hWnd, r.left, r.top, client.right - m_buttonWidth - r.left, r.bottom - r.top, TRUE);
    }
}

void CODComboCore::SetDropSize(int width, int height)
{
    m_dropWidth = width < 0 ? 0 : width;
    m_dropHeight = height < 0 ? 0 : height;
}

void CODComboCore::LoadDropButtonImages(BOOL colour)
{
    if (colour) {
        m_colorBk.Apply(DefaultColorBk());
        if (m_hWnd != NULL)
            ::InvalidateRect(m_hWnd, NULL, TRUE);
    }
    if (m_button.m_hWnd == NULL)
        return;
    int in = 0, out = 0;
    DefaultDropImages(&in, &out);
    HBITMAP inImage = ODLoadImageById((UINT)in, "GIF");
    HBITMAP outImage = ODLoadImageById((UINT)out, "GIF");
    m_button.SetBitmaps(TRUE, inImage, (COLORREF)-1, outImage, (COLORREF)-1);
    m_button.SetImageMargins(0, 0);
    m_button.SetDrawBorder(FALSE, TRUE);
    m_button.SetPressedOffset(0, 0);
}

void CODComboCore::PreSubclassWindow()
{
    CODNcMgrWnd::PreSubclassWindow();
    ODSetWindowProps(m_hWnd, "ODComboBox", ODPROP_COMBOBOX);
}

// ---- opening and closing ----------------------------------------------------------------------

void CODComboCore::GetDropDownRect(RECT* out)
{
    if (out == NULL)
        return;
    RECT w = {0, 0, 0, 0};
    if (m_hWnd != NULL)
        ::GetWindowRect(m_hWnd, &w);
    out->top = w.bottom + m_dropHeight > ::GetSystemMetrics(SM_CYSCREEN) ? w.top - m_dropHeight : w.bottom;
    out->left = w.left + m_dropWidth > ::GetSystemMetrics(SM_CXSCREEN) ? w.right - m_dropWidth : w.left;
    out->right = out->left + m_dropWidth;
    out->bottom = out->top + m_dropHeight;
}

void CODComboCore::ToggleDropDown(BOOL cancel)
{
    CODComboDropDown* drop = GetDropDown();
    if (!m_dropped) {
        RECT r;
        GetDropDownRect(&r);
        if (HasList() && drop->m_hWnd != NULL) {
            ShowingDropDown();
            ::SetWindowPos(drop->m_hWnd, HWND_NOTOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top,
                           SWP_SHOWWINDOW);
            CWnd* owner = GetParentOwner();
            if (owner != NULL && owner->m_hWnd != NULL) {
                ::SendMessage(owner->m_hWnd, WM_NCACTIVATE, TRUE, 0);
                ::SendMessage(owner->m_hWnd, WM_SETREDRAW, TRUE, 0);
            }
            m_dropped = TRUE;
            ShownDropDown();
        }
        NotifyParent(CBN_DROPDOWN);
    } else {
        drop->Hide();
        SetDroppedState(FALSE, cancel);
    }
    if (m_edit.m_hWnd != NULL)
        m_edit.Invalidate();
}

void CODComboCore::SetDroppedState(BOOL state, BOOL cancel)
{
    state = state ? TRUE : FALSE;
    if (state == m_dropped)
        return;
    m_dropped = state;
    if (state)
        return;
    // A cancel keeps a selection the parent heard of (CBN_SELCHANGE); one the list took without
    // a word (the item under the mouse) goes back, so that what the combo shows, what the parent
    // was told and what CB_GETCURSEL answers agree.
    if (cancel && GetCurSel() != m_reportedSel) {
        SelectQuietly(m_reportedSel);
        if (IsDropList())
            ::InvalidateRect(m_hWnd, NULL, TRUE);
    }
    NotifyParent(cancel ? CBN_SELENDCANCEL : CBN_SELENDOK);
    NotifyParent(CBN_CLOSEUP);
}

void CODComboCore::NotifyParent(UINT code)
{
    if (code == CBN_SELCHANGE)
        m_reportedSel = GetCurSel();
    if (m_hWnd == NULL)
        return;
    HWND parent = ::GetParent(m_hWnd);
    if (parent != NULL && ::IsWindow(parent))
        ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(m_hWnd), code), (LPARAM)m_hWnd);
}

void CODComboCore::ClosedByPressAt(POINT screen)
{
    if (IsOverDropButton(screen) || (IsDropList() && InWindow(m_hWnd, screen)))
        m_skipClick = TRUE;
}

void CODComboCore::SetDisplayText(const char* text)
{
    if (m_edit.m_hWnd != NULL)
        m_edit.SetWindowText(text != NULL ? text : "");
    if (IsDropList())
        ::InvalidateRect(m_hWnd, NULL, TRUE);
}

// ---- messages ---------------------------------------------------------------------------------

BOOL CODComboCore::PreTranslateMessage(MSG* msg)
{
    const bool ours = msg->hwnd == m_hWnd || (m_hWnd != NULL && ::IsChild(m_hWnd, msg->hwnd));
    if (ours && msg->message == WM_LBUTTONDOWN) {
        const bool onButton = msg->hwnd == m_button.m_hWnd;
        const bool onFace = msg->hwnd == m_hWnd && IsDropList();
        if (m_skipClick) {
            // The press whose loss of focus closed the list does not open it again.
            m_skipClick = FALSE;
            if (onButton || onFace)
                return TRUE;
        }
        // Closed on the press; the drop button opens the list on its click (BN_CLICKED).
        if (m_dropped) {
            ToggleDropDown(TRUE);
            if (onButton || onFace)
                return TRUE;
        }
    }
    // The keys of an open list, wherever the focus stayed.
    if (ours && m_dropped && msg->message == WM_KEYDOWN) {
        CODComboDropDown* drop = GetDropDown();
        if (drop->m_hWnd != NULL && drop->PreTranslateMessage(msg))
            return TRUE;
    }
    return CODNcMgrWnd::PreTranslateMessage(msg);
}

BOOL CODComboCore::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT code = HIWORD(wParam);
    const HWND from = (HWND)lParam;
    const HWND list = GetDropDown()->GetListHwnd();
    if (code == LBN_SELCHANGE && from != NULL && from == list) {
        OnListSelChange();
        NotifyParent(CBN_SELCHANGE);
    } else if (code == 7 && from != NULL) {
        if (m_edit.m_hWnd != NULL)
            m_edit.Invalidate();
    } else if (code == EN_CHANGE && from == m_edit.m_hWnd && from != NULL) {
        NotifyParent(CBN_EDITCHANGE);
    } else if (code == BN_CLICKED && LOWORD(wParam) == ODCOMBO_BUTTON_ID && from == m_button.m_hWnd) {
        // The button takes the focus on its click (the class library reflects the click to
        // it): that first, so that the open list keeps the focus it is given.
        const BOOL result = CODNcMgrWnd::OnCommand(wParam, lParam);
        if (m_skipClick)
            m_skipClick = FALSE;
        else
            ToggleDropDown(FALSE);
        return result;
    }
    return CODNcMgrWnd::OnCommand(wParam, lParam);
}

void CODComboCore::OnSetFocus(CWnd*)
{
    NotifyParent(CBN_SETFOCUS);
    Default();
    if (m_edit.m_hWnd != NULL && ::GetFocus() != m_button.m_hWnd)
        m_edit.SetFocus();
}

void CODComboCore::OnKillFocus(CWnd*)
{
    Default();
    NotifyParent(CBN_KILLFOCUS);
    if (m_edit.m_hWnd != NULL)
        m_edit.Invalidate();
}

void CODComboCore::OnSize(UINT type, int cx, int cy)
{
    Default();
    RECT window, client;
    ::GetWindowRect(m_hWnd, &window);
    ::GetClientRect(m_hWnd, &client);
    m_dropWidth = window.right - window.left;
    if (m_button.m_hWnd != NULL)
        ::MoveWindow(m_button.m_hWnd, client.right - m_buttonWidth, 0, m_buttonWidth, client.bottom, TRUE);
    if (m_edit.m_hWnd != NULL && !IsDropList())
        ::MoveWindow(m_edit.m_hWnd, 0, 0, client.right - m_buttonWidth, client.bottom, TRUE);
}

void CODComboCore::OnLButtonDown(UINT flags, CPoint point)
{
    if (!m_dropped && IsDropList()) {
        if (m_skipClick)
            m_skipClick = FALSE;  // the press that closed the list does not open it again
        else
            ToggleDropDown(FALSE);
    }
    Default();
}

LRESULT CODComboCore::OnGetCurSel(WPARAM, LPARAM) { return GetCurSel(); }

LRESULT CODComboCore::OnSetCurSel(WPARAM index, LPARAM)
{
    const int i = (int)index;
    if (i < 0 || i >= GetCount())
        return 0;
    return SetCurSel(i);
}

LRESULT CODComboCore::OnGetText(WPARAM size, LPARAM buffer)
{
    char* out = (char*)buffer;
    if (size == 0 || out == NULL || IsPassword() || m_edit.m_hWnd == NULL)
        return 0;
    const CODEditText& model = m_edit.Model();
    int n = model.Length();
    if ((WPARAM)n > size - 1) {
        n = (int)(size - 1);
        n = model.Boundary(n);  // never half a double-byte character
    }
    memcpy(out, model.Text().data(), (size_t)n);
    out[n] = '\0';
    return n;
}

LRESULT CODComboCore::OnGetTextLength(WPARAM, LPARAM)
{
    if (IsPassword() || m_edit.m_hWnd == NULL)
        return 0;
    return m_edit.Model().Length();
}

LRESULT CODComboCore::OnSetText(WPARAM, LPARAM text)
{
    if (IsPassword() || m_edit.m_hWnd == NULL)
        return 0;
    m_edit.SetWindowText(text != 0 ? (const char*)text : "");
    if (IsDropList())
        ::InvalidateRect(m_hWnd, NULL, TRUE);
    return TRUE;
}

void CODComboCore::DrawSelectedItem(CDC* dc, RECT* rect)
{
    if (dc == NULL || rect == NULL || m_edit.m_hWnd == NULL)
        return;
    const std::string& text = m_edit.Model().Text();
    if (text.empty())
        return;
    ::DrawTextA(dc->m_hDC, text.c_str(), (int)text.size(), rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void CODComboCore::Paint(CDC* dc)
{
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    if (m_background != NULL && m_background->HasPixels()) {
        DrawBackground(dc, &client);
    } else if (m_colorBk.value != 0xFFFFFFFF) {
        HBRUSH brush = ::CreateSolidBrush(m_colorBk.value);
        ::FillRect(dc->m_hDC, &client, brush);
        ::DeleteObject(brush);
    }
    ::SetBkMode(dc->m_hDC, TRANSPARENT);
    if (IsDropList()) {
        RECT face = client;
        face.left += 2;
        face.right -= m_buttonWidth;
        DrawSelectedItem(dc, &face);
    }
}

void CODComboCore::OnPaint()
{
    CPaintDC dc(this);
    Paint(&dc);
}

LRESULT CODComboCore::OnPrintClient(WPARAM wParam, LPARAM)
{
    CDC dc;
    dc.Attach((HDC)wParam);
    Paint(&dc);
    dc.Detach();
    return 0;
}

LRESULT CODComboCore::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == ODChangeThemeMsg() && message != 0) {
        LoadClassDefaults();
        LoadDropButtonImages(TRUE);
        if (m_hWnd != NULL)
            ::InvalidateRect(m_hWnd, NULL, TRUE);
    }
    return CODNcMgrWnd::DefWindowProc(message, wParam, lParam);
}

// ---- CODComboBox ------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CODComboBox, CODNcMgrWnd)

CODComboBox::CODComboBox()
{
    m_colorBk.Init(g_odComboBoxDefaults.ColorBk);
    m_dropDown.SetOwnerCombo(this);
}

CODComboBox::~CODComboBox()
{
    if (m_button.m_hWnd != NULL)
        m_button.DestroyWindow();
    if (m_edit.m_hWnd != NULL)
        m_edit.DestroyWindow();
    if (m_dropDown.m_hWnd != NULL)
        m_dropDown.DestroyWindow();
}

void CODComboBox::DefaultDropImages(int* in, int* out) const
{
    *in = g_odComboBoxDefaults.ImageDropBtnIn;
    *out = g_odComboBoxDefaults.ImageDropBtnOut;
}

int CODComboBox::AddString(LPCTSTR text)
{
    CODListBox* list = GetListBox();
    return list != NULL ? list->AddString(text, 0) : -1;
}

int CODComboBox::GetCount()
{
    CODListBox* list = GetListBox();
    return list != NULL ? list->GetCount() : 0;
}

int CODComboBox::GetCurSel()
{
    CODListBox* list = GetListBox();
    return list != NULL ? list->GetCurSel() : -1;
}

int CODComboBox::SetCurSel(int index)
{
    CODListBox* list = GetListBox();
    if (list == NULL)
        return -1;
    SelectQuietly(index);
    m_reportedSel = GetCurSel();
    CString text;
    list->GetText(index, text);
    if (!text.IsEmpty()) {
        SetDisplayText(text);
        NotifyParent(CBN_SELCHANGE);
    }
    return index;
}

void CODComboBox::SelectQuietly(int index)
{
    CODListBox* list = GetListBox();
    if (list == NULL)
        return;
    // The list box would tell the drop-down, which would take it for a choice.
    const BOOL notify = list->m_notify;
    list->m_notify = FALSE;
    list->SetCurSel(index);
    list->m_notify = notify;
}

void CODComboBox::ShowingDropDown()
{
    CODListBox* list = GetListBox();
    if (list != NULL && list->GetCurSel() >= 0)
        list->SetTopIndex(list->GetCurSel());
}

void CODComboBox::ShownDropDown()
{
    // The activation gives the drop-down the focus; where it did not, it takes it here so that
    // its keys and its loss of focus reach it.
    HWND focus = ::GetFocus();
    if (focus != m_dropDown.m_hWnd && !::IsChild(m_dropDown.m_hWnd, focus))
        ::SetFocus(m_dropDown.m_hWnd);
}

void CODComboBox::OnListSelChange()
{
    CODListBox* list = GetListBox();
    if (list == NULL || list->GetCurSel() < 0)
        return;
    CString text;
    list->GetText(list->GetCurSel(), text);
    SetDisplayText(text);
}

void CODComboBox::DrawSelectedItem(CDC* dc, RECT* rect)
{
    CODListBox* list = GetListBox();
    if (dc == NULL || rect == NULL || list == NULL)
        return;
    const int sel = list->GetCurSel();
    ODListBoxItem item;
    if (sel < 0 || !list->GetItem(sel, &item))
        return;
    RECT textRect = *rect;
    CImageStrip* images = list->GetImageStrip();
    if ((item.flags & ODLBI_IMAGE) && images != NULL) {
        images->DrawFrame(dc, item.image, rect->left, rect->top, 0);
        if (item.imageMode == 0)
            textRect.left += images->m_frameWidth + 2;
    }
    if ((item.flags & ODLBI_TEXT) && item.text != NULL) {
        LOGFONT lf;
        list->GetLogFont(&lf);
        HFONT font = ::CreateFontIndirectA(&lf);
        HGDIOBJ old = font != NULL ? ::SelectObject(dc->m_hDC, font) : NULL;
        const COLORREF oldColor = ::SetTextColor(dc->m_hDC, list->GetTextColor());
        ::DrawTextA(dc->m_hDC, item.text, -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        ::SetTextColor(dc->m_hDC, oldColor);
        if (old != NULL)
            ::SelectObject(dc->m_hDC, old);
        if (font != NULL)
            ::DeleteObject(font);
    }
}
