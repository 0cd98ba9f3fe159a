// CODEdit: set-up, theme, painting, keys, characters, the mouse, focus and the clipboard.
#include "ODEdit.h"
#include "ODDlgFont.h"

#include <string.h>

// Runs a text edit that paints itself, with the text, caret and selection held in m_edit as byte
// offsets. Input handlers change m_edit, bring the caret into view through m_scroll and
// invalidate; changes from typing, cutting and pasting are also posted to the parent as EN_CHANGE.
// OnPaint then draws background, content and border from that state. ShownWidth turns byte offsets
// into pixels and HitTest goes the other way, so drawing, scrolling and the mouse depend on the
// two agreeing. ApplyTheme refreshes the look from g_odEditDefaults, both at creation and when the
// theme changes.
IMPLEMENT_DYNAMIC(CODEdit, CWnd)

BEGIN_MESSAGE_MAP(CODEdit, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_PAINT()
    ON_WM_CREATE()
    ON_WM_SETCURSOR()
    ON_WM_KILLFOCUS()
    ON_WM_SETFOCUS()
    ON_WM_TIMER()
    ON_WM_GETDLGCODE()
    ON_WM_ENABLE()
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_CLEAR, OnClear)
    ON_MESSAGE(WM_CUT, OnCut)
    ON_MESSAGE(WM_COPY, OnCopy)
    ON_MESSAGE(WM_PASTE, OnPaste)
    ON_WM_CONTEXTMENU()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const char kClassName[] = "ODEDIT";

void RegisterEditClass()
{
    WNDCLASSA wc;
    // The constructor runs this for each edit; once the class exists there is nothing left to do.
    if (::GetClassInfoA(AfxGetInstanceHandle(), kClassName, &wc))
        return;
    memset(&wc, 0, sizeof(wc));
    // Double clicks select all: the class must ask for them.
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    if (!AfxRegisterClass(&wc))
        AfxThrowResourceException();
}

// The high bit of GetKeyState means the key is down; the low bit is only the toggle state.
bool KeyDown(int vk) { return (::GetKeyState(vk) & 0x8000) != 0; }

}  // namespace

CODEdit::CODEdit()
    : m_fontSet(FALSE), m_style(0), m_caretShown(FALSE), m_focused(FALSE), m_dragging(FALSE),
      m_dragOrigin(0), m_scroll(0), m_glyphGap(1)
{
    RegisterEditClass();
    const ODEditDefaults& d = g_odEditDefaults;
    m_disabledText.Init(d.DisableTextColor);
    m_text.Init(d.TextColor);
    m_disabledBkgnd.Init(d.DisableBkgndColor);
    m_bkgnd.Init(d.BkgndColor);
    m_selText.Init(d.SelTextColor);
    m_selBkgnd.Init(d.SelBkgndColor);
    // The caret's colour and width do not come from the theme defaults, and ApplyTheme leaves them
    // alone.
    m_caretColor.Init(GetSysColor(COLOR_WINDOWTEXT));
    m_borderColor.Init(d.BorderColor);
    m_caretWidth.Init(1);
    m_borderWidth.Init(d.BorderWidth);
    m_usePwdImg.Init(d.UsePwdImg);
    m_bkMode.Init(d.BkMode);
    m_pwdChar.Init(d.PwdChar);
    m_bkImg.Init(d.BkImg);
    m_pwdImg.Init(d.PwdImg);
    m_fontDesc.Init(d.TextFont);
    m_menuCut.Init(d.MenuCut);
    m_menuCopy.Init(d.MenuCopy);
    m_menuPaste.Init(d.MenuPaste);
    m_menuClear.Init(d.MenuClear);
    m_menuSelAll.Init(d.MenuSelAll);
    // Stays in use until SetLogFont sets another font or TakeDialogFont finds one.
    ODBuiltInFont(&m_font, -12);
    int half = d.BorderWidth / 2;
    // Half the border plus 2 pixels: a border of 4 gives 2 + 2 = 4, a border of 1 gives 0 + 2 = 2.
    m_margin = (half < 1 ? 0 : half) + 2;
}

CODEdit::~CODEdit()
{
    // Destroyed here while the object is still a CODEdit, so OnDestroy runs and takes the tooltip
    // with it.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CODEdit::Create(LPCTSTR className, LPCTSTR name, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                     CCreateContext* context)
{
    // WS_BORDER is removed because DrawBorder paints the frame; otherwise the system would add its
    // own outside it.
    m_style = (style | WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_TABSTOP) & ~WS_BORDER;
    // No window exists yet, which is why ApplyTheme tests m_hWnd. OnCreate, reached from within
    // CWnd::Create, applies the theme again with the window present.
    ApplyTheme();
    if (!CWnd::Create(className ? className : kClassName, name, m_style, rect, parent, id, context))
        return FALSE;
    // Must follow the creation: the font search climbs the parents of m_hWnd. A font given to
    // SetLogFont before Create is kept.
    TakeDialogFont();
    m_bkImage.SetDrawMode(CODImage::DRAW_TILED);
    ODSetWindowProps(m_hWnd, "ODEdit", ODPROP_EDIT);
    return TRUE;
}

int CODEdit::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    m_style = cs->style | WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    ApplyTheme();
    ::SetWindowLongA(m_hWnd, GWL_STYLE, (LONG)(::GetWindowLongA(m_hWnd, GWL_STYLE) | WS_CHILD | WS_VISIBLE |
                                               WS_CLIPCHILDREN));
    ODSetWindowProps(m_hWnd, "ODEdit", ODPROP_EDIT);
    // A password edit starts empty, whatever window name it was created with.
    if (!IsPassword())
        m_edit.SetText(cs->lpszName);
    m_tooltip.CreateForTool(this, m_tipText);
    return 0;
}

// Replaces a dialog item with this edit, taking over its rectangle, text, id and place in the Z
// order. The item is looked up by id, so the id should be unique among its siblings. Returns NULL
// when the item is missing or the edit cannot be created.
CWnd* CODEdit::CreateFromDlgItem(DWORD style, UINT id, CWnd* parent)
{
    HWND item = parent ? ::GetDlgItem(parent->GetSafeHwnd(), (int)id) : NULL;
    if (!item)
        return NULL;
    RECT r;
    ::GetWindowRect(item, &r);
    ::MapWindowPoints(NULL, parent->m_hWnd, (POINT*)&r, 2);
    int n = ::GetWindowTextLengthA(item);
    CString text;
    // The buffer holds n + 1 bytes because GetWindowTextA also writes the terminator.
    if (n > 0) {
        ::GetWindowTextA(item, text.GetBuffer(n + 1), n + 1);
        text.ReleaseBuffer();
    }
    // On failure the old item is still there and the dialog keeps working with it. On success the
    // edit is first placed right behind the item, which keeps its tab position, and then the item
    // is destroyed.
    if (!Create(kClassName, text, style, r, parent, id))
        return NULL;
    ::SetWindowPos(m_hWnd, item, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ::DestroyWindow(item);
    return this;
}

CWnd* CODEdit::AttachDlgItem(HWND item)
{
    if (!::IsWindow(item))
        return NULL;
    return CreateFromDlgItem((DWORD)::GetWindowLongA(item, GWL_STYLE), (UINT)::GetDlgCtrlID(item),
                             CWnd::FromHandle(::GetParent(item)));
}

BOOL CODEdit::AttachDlgItem(CWnd* item) { return item && AttachDlgItem(item->GetSafeHwnd()) != NULL; }

// Tells the parent about a change as a standard edit does, with the id in the low word and
// EN_CHANGE in the high word. It is posted, not sent, so the parent handles it after the current
// handler has finished.
void CODEdit::NotifyChange()
{
    HWND parent = ::GetParent(m_hWnd);
    if (parent)
        ::PostMessageA(parent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(m_hWnd), EN_CHANGE), (LPARAM)m_hWnd);
}

void CODEdit::TakeDialogFont()
{
    LOGFONT lf;
    // Read into a local first, so a failed search leaves m_font as it was.
    if (!m_fontSet && ODFindDialogFont(m_hWnd, &lf))
        m_font = lf;
}

void CODEdit::SetLogFont(LOGFONT* font, BOOL repaint)
{
    if (!font)
        return;
    m_font = *font;
    // From now on TakeDialogFont leaves the font alone.
    m_fontSet = TRUE;
    if (repaint && m_hWnd)
        Invalidate();
}

void CODEdit::SetTipText(const char* text)
{
    m_tipText = text ? text : "";
    m_tooltip.CreateForTool(this, m_tipText);
}

// The tooltip's owner is the edit's top-level window, which outlives the edit.
void CODEdit::OnDestroy()
{
    if (m_tooltip.m_hWnd)
        m_tooltip.DestroyWindow();
    CWnd::OnDestroy();
}

BOOL CODEdit::PreTranslateMessage(MSG* msg)
{
    // The tooltip sees the messages before they are dispatched; this relies on the MFC message
    // loop calling PreTranslateMessage.
    m_tooltip.RelayForTool(this, m_tipText, msg);
    return CWnd::PreTranslateMessage(msg);
}

void CODEdit::ApplyTheme()
{
    const ODEditDefaults& d = g_odEditDefaults;
    m_disabledText.Apply(d.DisableTextColor);
    m_text.Apply(d.TextColor);
    m_disabledBkgnd.Apply(d.DisableBkgndColor);
    m_bkgnd.Apply(d.BkgndColor);
    m_selText.Apply(d.SelTextColor);
    m_selBkgnd.Apply(d.SelBkgndColor);
    m_borderColor.Apply(d.BorderColor);
    m_borderWidth.Apply(d.BorderWidth);
    m_usePwdImg.Apply(d.UsePwdImg);
    m_bkMode.Apply(d.BkMode);
    m_pwdChar.Apply(d.PwdChar);
    m_bkImg.Apply(d.BkImg);
    m_pwdImg.Apply(d.PwdImg);
    m_fontDesc.Apply(d.TextFont);
    m_menuCut.Apply(d.MenuCut);
    m_menuCopy.Apply(d.MenuCopy);
    m_menuPaste.Apply(d.MenuPaste);
    m_menuClear.Apply(d.MenuClear);
    m_menuSelAll.Apply(d.MenuSelAll);
    CODBorder::SetColor(m_borderColor.value, 0);
    int w = m_borderWidth.value;
    RECT widths = {w, w, w, w};
    SetWidths(NULL, &widths);
    // The image is loaded only for a password edit that wants images; in other cases an image from
    // an earlier theme is dropped.
    if (IsPassword() && m_usePwdImg.value)
        ODLoadImageByName(m_pwdImg.value, &m_pwdImage);
    else
        m_pwdImage.Unload();
    if (m_bkMode.value == 1) {
        ODLoadImageByName(m_bkImg.value, &m_bkImage);
        m_bkImage.SetDrawMode(CODImage::DRAW_TILED);
    } else {
        m_bkImage.Unload();
    }
    // Discards the captured parent background, so the next paint in mode 2 takes a new one.
    m_bk.Reset();
    // Mode 2 shows the parent through the edit, so the parent's area beneath is invalidated as
    // well, in the parent's coordinates.
    if (m_bkMode.value == 2 && m_hWnd && ::GetParent(m_hWnd)) {
        RECT inner;
        InnerRect(&inner);
        ::MapWindowPoints(m_hWnd, ::GetParent(m_hWnd), (POINT*)&inner, 2);
        ::InvalidateRect(::GetParent(m_hWnd), &inner, TRUE);
    }
}

LRESULT CODEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The theme message has no entry in the message map and so arrives here. An id of 0 is
    // excluded because it would match WM_NULL.
    if (message == ODChangeThemeMsg() && message != 0) {
        ApplyTheme();
        Invalidate();
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

// The client area without the border. Drawing and mouse positions are both measured from it, so
// they must keep using the same rectangle.
void CODEdit::InnerRect(RECT* out) const
{
    ::GetClientRect(m_hWnd, out);
    RECT w;
    GetWidths(&w);
    out->left += w.left;
    out->top += w.top;
    out->right -= w.right;
    out->bottom -= w.bottom;
}

CString CODEdit::Shown(int bytes) const
{
    const std::string& t = m_edit.Text();
    if (bytes > (int)t.size())
        bytes = (int)t.size();
    if (!IsPassword())
        return CString(t.substr(0, bytes).c_str());
    CString s;
    // One password mark for each byte, not for each character, so a two-byte character shows two.
    // DrawPlainText relies on this when it multiplies offsets by the mark's length.
    for (int i = 0; i < bytes; i++)
        s += m_pwdChar.value;
    return s;
}

int CODEdit::CellWidth() const
{
    SIZE s = m_pwdImage.GetFrameSize();
    // One password image with a gap on either side and room for the caret: an image 10 wide with
    // caret 1 and gap 1 takes 13 pixels.
    return m_caretWidth.value + 2 * m_glyphGap + s.cx;
}

// The width in pixels of the first bytes of the text, without margin or scroll. The start of the
// text is measured as one string with the font DrawPlainText uses; with images it is a plain
// multiple of the cell.
int CODEdit::ShownWidth(int bytes)
{
    if (bytes <= 0)
        return 0;
    if (UsesImages())
        return bytes * CellWidth();
    CString s = Shown(bytes);
    HDC dc = ::GetDC(m_hWnd);
    HFONT font = ::CreateFontIndirectA(&m_font);
    HGDIOBJ old = ::SelectObject(dc, font);
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(dc, s, s.GetLength(), &size);
    ::SelectObject(dc, old);
    ::DeleteObject(font);
    ::ReleaseDC(m_hWnd, dc);
    return size.cx;
}

int CODEdit::CaretPixel() { return ShownWidth(m_edit.Caret()) + m_margin + m_caretWidth.value + 1; }

// Moves m_scroll just far enough to show the caret at the right or the left edge. With width 100,
// margin 2 and the caret at 130, scrolling right from 0 gives 30; scrolling left from 140 gives
// 128.
void CODEdit::ScrollToCaret(bool right)
{
    if (!m_hWnd)
        return;
    RECT inner;
    InnerRect(&inner);
    int width = inner.right - inner.left;
    int pos = CaretPixel();
    if (right && pos - m_scroll > width)
        m_scroll = pos - width;
    if (!right && pos - m_scroll < m_margin)
        m_scroll = pos - m_margin;
    // Text that fits up to the caret is shown from its start, which overrides both cases above.
    if (pos < width)
        m_scroll = 0;
}

// Gives the offset of the first character whose right edge lies beyond x, with x counted from the
// inner rectangle. With characters 6 wide and no scroll, x 7 gives 1. Stepping by CharLength keeps
// the result off the middle of a two-byte character; beyond the text it is the length.
int CODEdit::HitTest(int x)
{
    const std::string& t = m_edit.Text();
    for (int i = 0; i < (int)t.size();) {
        int next = i + m_edit.CharLength(i);
        if (ShownWidth(next) - m_scroll > x)
            return i;
        i = next;
    }
    return (int)t.size();
}

void CODEdit::SetSel(int start, int end)
{
    m_edit.SetSel(start, end);
    // The caret may have moved either way, so both edges are checked.
    ScrollToCaret(true);
    ScrollToCaret(false);
    if (m_hWnd)
        Invalidate();
}

int CODEdit::GetSelText(CString* out) const
{
    std::string s = m_edit.SelText();
    // Copied up to the first zero byte, while the returned length counts the whole selection. A
    // NULL out asks for the length alone.
    if (out)
        *out = s.c_str();
    return (int)s.size();
}

void CODEdit::DeleteSel()
{
    if (m_edit.DeleteSel()) {
        ScrollToCaret(false);
        Invalidate();
    }
}

void CODEdit::Copy()
{
    std::string s = m_edit.SelText();
    // The clipboard is opened last, so the other refusals do not leave it open.
    if (s.empty() || IsPassword() || !::OpenClipboard(m_hWnd))
        return;
    // SetClipboardData needs a movable block, and CF_TEXT needs the terminating zero.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, s.size() + 1);
    char* p = block ? (char*)::GlobalLock(block) : NULL;
    if (p) {
        memcpy(p, s.c_str(), s.size() + 1);
        ::GlobalUnlock(block);
        ::EmptyClipboard();
        // Once this succeeds the system owns the block; it is freed here only when the call fails.
        if (!::SetClipboardData(CF_TEXT, block))
            ::GlobalFree(block);
    } else if (block) {
        ::GlobalFree(block);
    }
    ::CloseClipboard();
}

// A password edit's selection goes without reaching the clipboard (Copy refuses it).
void CODEdit::Cut()
{
    if (IsReadOnly() || !m_edit.HasSel())
        return;
    // Copy reads the selection, so it has to come before DeleteSel.
    Copy();
    DeleteSel();
    NotifyChange();
}

void CODEdit::Paste()
{
    if (IsPassword() || IsReadOnly() || !::OpenClipboard(m_hWnd))
        return;
    std::string text;
    HANDLE block = ::GetClipboardData(CF_TEXT);
    const void* p = block ? ::GlobalLock(block) : NULL;
    if (p) {
        // The text is copied out before the clipboard is closed, because the block belongs to the
        // clipboard and not to the edit.
        text = CODEditText::ClipboardText(p, ::GlobalSize(block));
        ::GlobalUnlock(block);
    }
    ::CloseClipboard();
    if (text.empty())
        return;
    std::string before = m_edit.Text();
    m_edit.Insert(text);
    ScrollToCaret(true);
    Invalidate();
    // Compared rather than assumed: an insertion can leave the text as it was, for example when
    // the selection is replaced by the same text.
    if (m_edit.Text() != before)
        NotifyChange();
}

void CODEdit::Changed(const std::string& before)
{
    if (m_edit.Text() != before)
        NotifyChange();
}

// OnPaint covers the whole client area from a buffer, so erasing first would only cause flicker.
BOOL CODEdit::OnEraseBkgnd(CDC*) { return TRUE; }

void CODEdit::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // Kept so that Changed can tell at the end whether the key altered the text.
    std::string before = m_edit.Text();
    bool shift = KeyDown(VK_SHIFT), ctrl = KeyDown(VK_CONTROL);
    bool readOnly = IsReadOnly();
    switch (key) {
    case VK_BACK:
        if (!readOnly && m_edit.Backspace()) {
            ScrollToCaret(false);
            Invalidate();
        }
        break;
    case VK_DELETE:
        if (readOnly)
            break;
        if (shift)
            Cut();
        else if (m_edit.Delete())
            Invalidate();
        break;
    case VK_HOME:
    case VK_END:
        if (key == VK_HOME)
            m_edit.Home(shift);
        else
            m_edit.End(shift);
        // End moves towards the right edge and Home towards the left, so only that side needs a
        // check.
        ScrollToCaret(key == VK_END);
        Invalidate();
        break;
    // The text is a single line, so Up acts as Left and Down as Right.
    case VK_LEFT:
    case VK_UP:
        m_edit.Left(shift);
        ScrollToCaret(false);
        Invalidate();
        break;
    case VK_RIGHT:
    case VK_DOWN:
        m_edit.Right(shift);
        ScrollToCaret(true);
        Invalidate();
        break;
    case VK_INSERT:
        if (readOnly)
            break;
        // Shift+Insert pastes and Ctrl+Insert copies; with both held, Ctrl wins.
        if (shift && !ctrl)
            Paste();
        else if (ctrl)
            Copy();
        break;
    case 'A':
        if (ctrl)
            SelectAll();
        break;
    case 'C':
        if (ctrl)
            Copy();
        break;
    case 'V':
        if (ctrl && !readOnly)
            Paste();
        break;
    case 'X':
        if (ctrl && !readOnly)
            Cut();
        break;
    }
    // Cut and paste have notified already; a key that changed the text notifies again.
    Changed(before);
    CWnd::OnKeyDown(key, repeat, flags);
}

void CODEdit::OnChar(UINT ch, UINT repeat, UINT flags)
{
    if (IsReadOnly()) {
        CWnd::OnChar(ch, repeat, flags);
        return;
    }
    // A two-byte character arrives as two WM_CHAR messages. TypeByte returns false for a lead byte
    // it keeps and also for a pair it rejects, so the state before and after is compared, and the
    // base class gets only a byte that was part of neither.
    bool waiting = m_edit.HasPendingLead();
    int f = (GetStyle() & ES_NUMBER) ? CODEditText::CHAR_NUMBER : 0;
    if (m_edit.TypeByte((unsigned char)ch, f)) {
        // The caret stays visible after typing, whatever phase of its blink it was in.
        m_caretShown = TRUE;
        ScrollToCaret(true);
        Invalidate();
        NotifyChange();
    } else if (!m_edit.HasPendingLead() && !waiting) {
        CWnd::OnChar(ch, repeat, flags);
    }
}

void CODEdit::OnLButtonDown(UINT flags, CPoint point)
{
    // The old state is noted before the click changes it, so a click that moves nothing causes no
    // repaint.
    int caret = m_edit.Caret();
    bool hadSel = m_edit.HasSel();
    SetFocus();
    // With the capture the moves go on arriving outside the window, which lets OnMouseMove scroll
    // there.
    SetCapture();
    m_dragging = TRUE;
    RECT inner;
    InnerRect(&inner);
    m_edit.PlaceCaret(HitTest(point.x - inner.left));
    // The fixed end of a selection made by dragging.
    m_dragOrigin = m_edit.Caret();
    if (hadSel || caret != m_edit.Caret())
        Invalidate();
}

void CODEdit::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_dragging || m_edit.Length() == 0)
        return;
    RECT inner;
    InnerRect(&inner);
    int caret = m_edit.Caret(), length = m_edit.SelLength();
    // DragTo sets the caret first; the scrolling below then follows it, and only while the mouse
    // is moving outside.
    m_edit.DragTo(m_dragOrigin, HitTest(point.x - inner.left));
    if (point.x > inner.right)
        ScrollToCaret(true);
    else if (point.x < inner.left)
        ScrollToCaret(false);
    if (caret != m_edit.Caret() || length != m_edit.SelLength())
        Invalidate();
}

void CODEdit::OnLButtonUp(UINT flags, CPoint point)
{
    m_dragging = FALSE;
    // Checked first, because the capture may already belong to another window.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void CODEdit::OnLButtonDblClk(UINT flags, CPoint point) { SelectAll(); }

BOOL CODEdit::OnSetCursor(CWnd* wnd, UINT hit, UINT message)
{
    POINT p;
    ::GetCursorPos(&p);
    ::ScreenToClient(m_hWnd, &p);
    RECT inner;
    InnerRect(&inner);
    // Over the border the base class chooses the cursor.
    if (hit == HTCLIENT && ::PtInRect(&inner, p)) {
        ::SetCursor(::LoadCursor(NULL, IDC_IBEAM));
        return TRUE;
    }
    return CWnd::OnSetCursor(wnd, hit, message);
}

void CODEdit::OnSetFocus(CWnd* previous)
{
    CWnd::OnSetFocus(previous);
    m_focused = TRUE;
    m_caretShown = TRUE;
    Invalidate();
    // Each tick flips the caret, so a full blink takes one second.
    SetTimer(ODEDIT_TIMER_CARET, 500, NULL);
}

void CODEdit::OnKillFocus(CWnd* next)
{
    CWnd::OnKillFocus(next);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    m_dragging = FALSE;
    m_focused = FALSE;
    // Half of a two-byte character must not join a byte typed after the focus returns.
    m_edit.DropPendingLead();
    KillTimer(ODEDIT_TIMER_CARET);
    Invalidate();
}

void CODEdit::OnTimer(UINT id)
{
    if (id != ODEDIT_TIMER_CARET) {
        CWnd::OnTimer(id);
        return;
    }
    m_caretShown = !m_caretShown;
    // The caret inverts what lies under it, so it is removed by painting the content again without
    // it.
    Invalidate();
}

// Keeps the arrow keys from moving the dialog's focus. Tab is not requested, so it still leaves
// the edit.
UINT CODEdit::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

void CODEdit::OnEnable(BOOL enable)
{
    m_edit.ClearSel();
    Invalidate();
}

LRESULT CODEdit::OnGetText(WPARAM size, LPARAM buffer)
{
    char* out = (char*)buffer;
    // Size 0 has to be refused before size - 1 is formed, which would wrap to a huge value.
    if (IsPassword() || size == 0 || !out)
        return 0;
    const std::string& t = m_edit.Text();
    // One byte is kept for the terminator: a size of 5 copies at most 4 bytes and returns 4.
    size_t n = t.size() < size - 1 ? t.size() : size - 1;
    memcpy(out, t.data(), n);
    out[n] = 0;
    return (LRESULT)n;
}

LRESULT CODEdit::OnGetTextLength(WPARAM, LPARAM) { return IsPassword() ? 0 : m_edit.Length(); }

LRESULT CODEdit::OnSetText(WPARAM, LPARAM text)
{
    if (IsPassword())
        return 0;
    m_edit.SetText((const char*)text);
    // Starts again from the left, since the old scroll belonged to the old text.
    m_scroll = 0;
    ScrollToCaret(true);
    Invalidate();
    return 1;
}

LRESULT CODEdit::OnClear(WPARAM, LPARAM)
{
    DeleteSel();
    return 0;
}

LRESULT CODEdit::OnCut(WPARAM, LPARAM)
{
    Cut();
    return 0;
}

LRESULT CODEdit::OnCopy(WPARAM, LPARAM)
{
    Copy();
    return 0;
}

LRESULT CODEdit::OnPaste(WPARAM, LPARAM)
{
    Paste();
    return 0;
}

// The menu of cut, copy, paste, delete and select all at the click point (at the caret when
// opened from the keyboard); its commands come back to OnCommand.
void CODEdit::OnContextMenu(CWnd*, CPoint pos)
{
    // Windows sends (-1, -1) when the menu is opened from the keyboard. The point is then taken at
    // the caret, halfway down the inner rectangle, and turned into screen coordinates like a mouse
    // position.
    if (pos.x == -1 && pos.y == -1) {
        RECT inner;
        InnerRect(&inner);
        POINT p = {inner.left + CaretPixel() - m_scroll, (inner.top + inner.bottom) / 2};
        ::ClientToScreen(m_hWnd, &p);
        pos = p;
    }
    if (!m_menu.Create(this, 1, TRUE))
        return;
    m_menu.AppendItem(m_menuCut.value, ODEDIT_CMD_CUT, "", 0, 0);
    m_menu.AppendItem(m_menuCopy.value, ODEDIT_CMD_COPY, "", 0, 0);
    m_menu.AppendItem(m_menuPaste.value, ODEDIT_CMD_PASTE, "", 0, 0);
    m_menu.AppendItem(m_menuClear.value, ODEDIT_CMD_CLEAR, "", 0, 0);
    m_menu.AppendItem("", 0, "", 0, 0);
    m_menu.AppendItem(m_menuSelAll.value, ODEDIT_CMD_SELALL, "", 0, 0);
    m_menu.Show(0, pos.x, pos.y, this);
}

BOOL CODEdit::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case ODEDIT_CMD_CUT: Cut(); break;
    case ODEDIT_CMD_COPY: Copy(); break;
    case ODEDIT_CMD_PASTE: Paste(); break;
    case ODEDIT_CMD_CLEAR: DeleteSel(); break;
    case ODEDIT_CMD_SELALL: SelectAll(); break;
    default: return CWnd::OnCommand(wParam, lParam);
    }
    // Puts the keyboard back on the edit after one of its own commands; other commands have
    // already gone to the base class.
    SetFocus();
    return TRUE;
}

void CODEdit::OnPaint()
{
    CPaintDC paint(this);
    RECT client;
    GetClientRect(&client);
    // Declared after paint, so it is destroyed while the paint DC is still valid.
    CODBufferDC dc(&paint, &client);
    RECT inner;
    InnerRect(&inner);
    DrawBackground(&dc, &inner);
    DrawContent(&dc, &inner);
    // Drawn last, so it covers password images that run past the inner rectangle.
    DrawBorder(&dc, &client);
}

void CODEdit::DrawBorder(CDC* dc, RECT* rect) { CODBorder::Draw(dc, rect, 0); }

void CODEdit::DrawBackground(CDC* dc, RECT* rect)
{
    BOOL enabled = IsWindowEnabled();
    if (m_bkMode.value == 2) {
        // The parent's pixels are captured once and reused until ApplyTheme resets them.
        if (!m_bk.IsCaptured()) {
            HWND parent = ::GetParent(m_hWnd);
            HDC pdc = parent ? ::GetDC(parent) : NULL;
            if (pdc) {
                POINT origin = {rect->left, rect->top};
                ::MapWindowPoints(m_hWnd, parent, &origin, 1);
                CDC parentDC;
                parentDC.Attach(pdc);
                m_bk.Capture(&parentDC, rect, &origin);
                // The DC came from GetDC and must be released; without Detach the CDC destructor
                // would delete it.
                parentDC.Detach();
                ::ReleaseDC(parent, pdc);
            }
        }
        if (m_bk.Draw(dc, dc, rect, NULL))
            return;
    } else if (m_bkMode.value == 1 && !m_bkImage.IsEmpty()) {
        m_bkImage.Draw(dc, rect, enabled ? 0 : 1);
        return;
    }
    // Also reached when the chosen background cannot be drawn: an empty image in mode 1, or a
    // failed capture in mode 2.
    dc->FillSolidRect(rect, enabled ? m_bkgnd.value : m_disabledBkgnd.value);
}

void CODEdit::DrawContent(CDC* dc, RECT* rect)
{
    if (UsesImages())
        DrawPasswordImages(dc, rect);
    else
        DrawPlainText(dc, rect);
}

void CODEdit::DrawPlainText(CDC* dc, RECT* rect)
{
    HDC h = dc->GetSafeHdc();
    HFONT font = ::CreateFontIndirectA(&m_font);
    HGDIOBJ oldFont = ::SelectObject(h, font);
    int oldMode = ::SetBkMode(h, TRANSPARENT);
    COLORREF colour = IsWindowEnabled() ? m_text.value : m_disabledText.value;
    ::SetTextColor(h, colour);
    TEXTMETRICA tm;
    ::GetTextMetricsA(h, &tm);
    int x0 = rect->left + m_margin - m_scroll;
    int top = rect->top + (rect->bottom - rect->top - tm.tmHeight) / 2;
    // Saved before the clipping, so RestoreDC lifts it again and DrawBorder can paint outside the
    // inner rectangle.
    int saved = ::SaveDC(h);
    ::IntersectClipRect(h, rect->left, rect->top, rect->right, rect->bottom);
    CString shown = Shown(m_edit.Length());
    // Bytes of the shown text for the first n bytes of the text.
    int unit = IsPassword() ? (int)strlen(m_pwdChar.value) : 1;
    // Draws three runs: before, inside and after the selection. A start of 2 and a length of 3 in
    // 8 bytes give 0 to 2, 2 to 5 and 5 to 8. The second and third positions are measured from the
    // start of the text, as ShownWidth does, so the glyphs stay where the mouse and the scrolling
    // expect them.
    if (m_edit.HasSel()) {
        int start = m_edit.SelStart();
        // The length is negative for a selection made backwards; the start is its lower end either
        // way.
        int len = m_edit.SelLength() < 0 ? -m_edit.SelLength() : m_edit.SelLength();
        const char* s = shown;
        int a = start * unit, b = (start + len) * unit, n = shown.GetLength();
        SIZE size;
        int x = x0;
        ::TextOutA(h, x, top, s, a);
        ::GetTextExtentPoint32A(h, s, a, &size);
        x = x0 + size.cx;
        ::SetTextColor(h, m_selText.value);
        ::SetBkMode(h, OPAQUE);
        ::SetBkColor(h, m_selBkgnd.value);
        ::TextOutA(h, x, top, s + a, b - a);
        ::GetTextExtentPoint32A(h, s, b, &size);
        x = x0 + size.cx;
        ::SetBkMode(h, TRANSPARENT);
        ::SetTextColor(h, colour);
        ::TextOutA(h, x, top, s + b, n - b);
    } else {
        ::TextOutA(h, x0, top, shown, shown.GetLength());
    }
    if (m_focused && m_caretShown) {
        SIZE size = {0, 0};
        ::GetTextExtentPoint32A(h, shown, m_edit.Caret() * unit, &size);
        DrawCaret(h, size.cx + m_margin - m_scroll + rect->left, rect);
    }
    ::RestoreDC(h, saved);
    ::SetBkMode(h, oldMode);
    ::SelectObject(h, oldFont);
    ::DeleteObject(font);
}

void CODEdit::DrawPasswordImages(CDC* dc, RECT* rect)
{
    SIZE s = m_pwdImage.GetFrameSize();
    int cell = CellWidth();
    int x0 = rect->left + m_margin - m_scroll;
    // Works out to the vertical centre: height 30, image 16 and gap 1 give (30 - 16 - 4) / 2 + 2 =
    // 7.
    int top = rect->top + (rect->bottom - rect->top - s.cy - 4 * m_glyphGap) / 2 + 2 * m_glyphGap;
    int n = m_edit.Length();
    int selFrom = 0, selTo = 0;
    if (m_edit.HasSel()) {
        int len = m_edit.SelLength() < 0 ? -m_edit.SelLength() : m_edit.SelLength();
        selFrom = m_edit.SelStart();
        selTo = selFrom + len;
        RECT sel = {x0 + selFrom * cell, rect->top, x0 + selTo * cell, rect->bottom};
        dc->FillSolidRect(&sel, m_selBkgnd.value);
    }
    for (int i = 0; i < n; i++) {
        // The left edge of the cell stays free for the caret, which is drawn there, followed by
        // the gap.
        int x = x0 + i * cell + m_caretWidth.value + m_glyphGap;
        RECT r = {x, top, x + s.cx, top + s.cy};
        m_pwdImage.Draw(dc, &r, 0);
    }
    if (m_focused && m_caretShown)
        DrawCaret(dc->GetSafeHdc(), x0 + m_edit.Caret() * cell, rect);
}

// The caret: an inverting line of the caret width, as tall as the font, centred in rect as
// the plain text is (password images too).
void CODEdit::DrawCaret(HDC h, int x, const RECT* rect)
{
    // The font is selected only to learn its height and is removed before the line is drawn.
    HFONT font = ::CreateFontIndirectA(&m_font);
    HGDIOBJ oldFont = ::SelectObject(h, font);
    TEXTMETRICA tm;
    ::GetTextMetricsA(h, &tm);
    ::SelectObject(h, oldFont);
    ::DeleteObject(font);
    int top = rect->top + (rect->bottom - rect->top - tm.tmHeight) / 2;
    HPEN pen = ::CreatePen(PS_SOLID, m_caretWidth.value, m_caretColor.value);
    HGDIOBJ oldPen = ::SelectObject(h, pen);
    // R2_NOT inverts the pixels beneath whatever the pen's colour, so the caret shows on dark and
    // light backgrounds alike.
    int oldRop = ::SetROP2(h, R2_NOT);
    ::MoveToEx(h, x, top, NULL);
    ::LineTo(h, x, top + tm.tmHeight);
    ::SetROP2(h, oldRop);
    ::SelectObject(h, oldPen);
    ::DeleteObject(pen);
}
