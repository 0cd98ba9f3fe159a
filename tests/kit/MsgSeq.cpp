// The message-sequence recorder and the update-region check (see tvkit/MsgSeq.h).
#include "tvkit/MsgSeq.h"

#include <stdio.h>

#include <algorithm>

namespace tvkit {

namespace {

MsgRecorder* g_current = NULL;               // one recorder per test program at a time
const UINT kMarker = WM_APP + 0x3F7A;        // posted by Flush, never recorded
const char kOldProcProp[] = "TvKitOldProc";  // a watched window's procedure before ours

WNDPROC OldProc(HWND hWnd)
{
    return reinterpret_cast<WNDPROC>(reinterpret_cast<LONG_PTR>(::GetPropA(hWnd, kOldProcProp)));
}

UINT CodeOf(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
        return HIWORD(wParam);
    if (message == WM_NOTIFY && lParam)
        return reinterpret_cast<const NMHDR*>(lParam)->code;
    return 0;
}

bool SameEntry(const Msg& want, const Msg& got)
{
    if (want.message != got.message)
        return false;
    const unsigned how = sent | posted;
    if ((want.flags & how) && (want.flags & how) != (got.flags & how))
        return false;
    if ((want.flags & parent) != (got.flags & parent))
        return false;
    if ((want.flags & defwinproc) != (got.flags & defwinproc))
        return false;
    if ((want.flags & wparam) && want.wParam != got.wParam)
        return false;
    if ((want.flags & lparam) && want.lParam != got.lParam)
        return false;
    if ((want.flags & code) && want.code != got.code)
        return false;
    return true;
}

std::string Hex(unsigned long long v)
{
    char buf[24];
    snprintf(buf, sizeof buf, "0x%llx", v);
    return buf;
}

std::string RectText(const RECT& r)
{
    char buf[64];
    snprintf(buf, sizeof buf, "(%ld,%ld)-(%ld,%ld)", (long)r.left, (long)r.top, (long)r.right,
             (long)r.bottom);
    return buf;
}

std::string RegionText(HRGN rgn)
{
    DWORD size = ::GetRegionData(rgn, 0, NULL);
    if (!size)
        return "?";
    std::vector<char> buf(size);
    RGNDATA* data = reinterpret_cast<RGNDATA*>(buf.data());
    if (!::GetRegionData(rgn, size, data))
        return "?";
    if (data->rdh.nCount == 0)
        return "empty";
    std::string s;
    const RECT* r = reinterpret_cast<const RECT*>(data->Buffer);
    for (DWORD i = 0; i < data->rdh.nCount; i++)
        s += (i ? " " : "") + RectText(r[i]);
    return s;
}

}  // namespace

MsgRecorder::MsgRecorder() : m_fromQueue(), m_haveFromQueue(false), m_markerSeen(false)
{
    m_ignored = {WM_GETICON, WM_GETOBJECT,    WM_IME_SETCONTEXT, WM_IME_NOTIFY,
                 WM_TIMER,   WM_DEVICECHANGE, WM_DISPLAYCHANGE,  WM_SETTINGCHANGE};
    g_current = this;
    m_hook = ::SetWindowsHookExA(WH_GETMESSAGE, GetMessageHook, NULL, ::GetCurrentThreadId());
}

MsgRecorder::~MsgRecorder()
{
    while (!m_watched.empty())
        Unwatch(m_watched.begin()->first);
    if (m_hook)
        ::UnhookWindowsHookEx(m_hook);
    if (g_current == this)
        g_current = NULL;
}

MsgRecorder* MsgRecorder::Current()
{
    return g_current;
}

void MsgRecorder::Watch(HWND hWnd, bool asParent)
{
    if (!::IsWindow(hWnd) || m_watched.count(hWnd))
        return;
    Watched w;
    w.parent = asParent;
    if (OldProc(hWnd))
        w.old = OldProc(hWnd);  // still ours from an earlier recorder
    else {
        w.old = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchProc)));
        ::SetPropA(hWnd, kOldProcProp, reinterpret_cast<HANDLE>(reinterpret_cast<LONG_PTR>(w.old)));
    }
    m_watched[hWnd] = w;
}

void MsgRecorder::Unwatch(HWND hWnd)
{
    auto it = m_watched.find(hWnd);
    if (it == m_watched.end())
        return;
    // Given back only when nobody subclassed it after us; otherwise WatchProc stays in the
    // chain and passes everything on.
    if (::IsWindow(hWnd) &&
        ::GetWindowLongPtrA(hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&WatchProc)) {
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it->second.old));
        ::RemovePropA(hWnd, kOldProcProp);
    }
    m_watched.erase(it);
}

LRESULT CALLBACK MsgRecorder::GetMessageHook(int code, WPARAM wParam, LPARAM lParam)
{
    MsgRecorder* r = g_current;
    if (r && code == HC_ACTION && wParam == PM_REMOVE) {
        const MSG* m = reinterpret_cast<const MSG*>(lParam);
        if (m->message == kMarker && m->hwnd == NULL)
            r->m_markerSeen = true;
        else if (r->m_watched.count(m->hwnd)) {
            r->m_fromQueue = *m;
            r->m_haveFromQueue = true;
        }
    }
    return ::CallNextHookEx(r ? r->m_hook : NULL, code, wParam, lParam);
}

LRESULT CALLBACK MsgRecorder::WatchProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC old = OldProc(hWnd);
    MsgRecorder* r = g_current;
    auto it = r ? r->m_watched.find(hWnd) : std::map<HWND, Watched>::iterator();
    if (!r || it == r->m_watched.end()) {
        if (message == WM_NCDESTROY)
            ::RemovePropA(hWnd, kOldProcProp);
        return old ? ::CallWindowProcA(old, hWnd, message, wParam, lParam)
                   : ::DefWindowProcA(hWnd, message, wParam, lParam);
    }
    const bool asParent = it->second.parent;

    Open open = {hWnd, message, size_t(-1)};
    if (!r->m_ignored.count(message)) {
        Msg m = {message, 0, wParam, lParam, CodeOf(message, wParam, lParam), hWnd};
        const MSG& q = r->m_fromQueue;
        bool fromQueue = r->m_haveFromQueue && r->m_open.empty() && q.hwnd == hWnd &&
                         q.message == message && q.wParam == wParam && q.lParam == lParam;
        if (fromQueue)
            r->m_haveFromQueue = false;
        m.flags = unsigned(fromQueue ? posted : sent) | (asParent ? unsigned(parent) : 0u);
        open.index = r->m_record.size();
        r->m_record.push_back(m);
    }
    r->m_open.push_back(open);
    LRESULT result = ::CallWindowProcA(old, hWnd, message, wParam, lParam);
    if (g_current == r) {
        r->m_open.pop_back();
        if (message == WM_NCDESTROY) {
            r->m_watched.erase(hWnd);
            ::RemovePropA(hWnd, kOldProcProp);
        }
    }
    return result;
}

void MsgRecorder::NoteDefault(HWND hWnd, UINT message)
{
    MsgRecorder* r = g_current;
    if (!r)
        return;
    for (auto it = r->m_open.rbegin(); it != r->m_open.rend(); ++it)
        if (it->hWnd == hWnd) {
            if (it->message == message && it->index != size_t(-1))
                r->m_record[it->index].flags |= defwinproc;
            return;
        }
}

void MsgRecorder::IgnoreActivation()
{
    for (UINT m : {WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, WM_QUERYNEWPALETTE})
        Ignore(m);
}

size_t MsgRecorder::Count(UINT message, HWND hWnd) const
{
    size_t n = 0;
    for (const Msg& m : m_record)
        n += m.message == message && (!hWnd || m.hwnd == hWnd);
    return n;
}

void MsgRecorder::Flush(HWND dialog)
{
    m_markerSeen = false;
    ::PostThreadMessageA(::GetCurrentThreadId(), kMarker, 0, 0);
    DWORD start = ::GetTickCount();
    MSG msg;
    while (!m_markerSeen && ::GetTickCount() - start < 5000) {
        if (!::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::Sleep(1);
            continue;
        }
        if (msg.hwnd == NULL && msg.message == kMarker)
            break;
        if (dialog && ::IsDialogMessageA(dialog, &msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    m_haveFromQueue = false;
}

::testing::AssertionResult MsgRecorder::Matches(const MsgSeq& expected, const char* name)
{
    MsgSeq actual = m_record;
    m_record.clear();
    size_t i = 0, j = 0;
    while (i < expected.size() && j < actual.size()) {
        if (SameEntry(expected[i], actual[j])) {
            i++;
            j++;
        } else if (expected[i].flags & optional)
            i++;
        else
            break;
    }
    while (i < expected.size() && j == actual.size() && (expected[i].flags & optional))
        i++;
    if (i == expected.size() && j == actual.size())
        return ::testing::AssertionSuccess();

    std::string out = std::string("message sequence ") + name + " differs at expected entry " +
                      std::to_string(i) + ", recorded entry " + std::to_string(j) + "\n";
    const size_t width = 44;
    std::string head = "  expected";
    head.resize(width + 4, ' ');
    out += head + "  recorded\n";
    for (size_t k = 0; k < std::max(expected.size(), actual.size()); k++) {
        std::string left = k < expected.size() ? Describe(expected[k], false) : "";
        std::string right = k < actual.size() ? Describe(actual[k], true) : "";
        std::string line = (k == i ? "> " : "  ") + left;
        if (line.size() < width + 4)
            line.resize(width + 4, ' ');
        out += line + (k == j ? "> " : "  ") + right + "\n";
    }
    return ::testing::AssertionFailure() << out;
}

std::string MsgName(UINT message)
{
    static const struct
    {
        UINT id;
        const char* name;
    } names[] = {
#define N(x) {x, #x}
        N(WM_CREATE),
        N(WM_DESTROY),
        N(WM_MOVE),
        N(WM_SIZE),
        N(WM_ACTIVATE),
        N(WM_SETFOCUS),
        N(WM_KILLFOCUS),
        N(WM_ENABLE),
        N(WM_SETREDRAW),
        N(WM_SETTEXT),
        N(WM_GETTEXT),
        N(WM_GETTEXTLENGTH),
        N(WM_PAINT),
        N(WM_CLOSE),
        N(WM_ERASEBKGND),
        N(WM_SHOWWINDOW),
        N(WM_ACTIVATEAPP),
        N(WM_CANCELMODE),
        N(WM_SETCURSOR),
        N(WM_MOUSEACTIVATE),
        N(WM_GETMINMAXINFO),
        N(WM_DRAWITEM),
        N(WM_MEASUREITEM),
        N(WM_DELETEITEM),
        N(WM_SETFONT),
        N(WM_GETFONT),
        N(WM_COMPAREITEM),
        N(WM_WINDOWPOSCHANGING),
        N(WM_WINDOWPOSCHANGED),
        N(WM_NOTIFY),
        N(WM_HELP),
        N(WM_CONTEXTMENU),
        N(WM_STYLECHANGING),
        N(WM_STYLECHANGED),
        N(WM_NCCREATE),
        N(WM_NCDESTROY),
        N(WM_NCCALCSIZE),
        N(WM_NCHITTEST),
        N(WM_NCPAINT),
        N(WM_NCACTIVATE),
        N(WM_GETDLGCODE),
        N(WM_NCMOUSEMOVE),
        N(WM_NCLBUTTONDOWN),
        N(WM_KEYDOWN),
        N(WM_KEYUP),
        N(WM_CHAR),
        N(WM_SYSKEYDOWN),
        N(WM_SYSKEYUP),
        N(WM_SYSCHAR),
        N(WM_INITDIALOG),
        N(WM_COMMAND),
        N(WM_SYSCOMMAND),
        N(WM_TIMER),
        N(WM_HSCROLL),
        N(WM_VSCROLL),
        N(WM_INITMENU),
        N(WM_INITMENUPOPUP),
        N(WM_MENUSELECT),
        N(WM_ENTERIDLE),
        N(WM_CTLCOLORMSGBOX),
        N(WM_CTLCOLOREDIT),
        N(WM_CTLCOLORLISTBOX),
        N(WM_CTLCOLORBTN),
        N(WM_CTLCOLORDLG),
        N(WM_CTLCOLORSCROLLBAR),
        N(WM_CTLCOLORSTATIC),
        N(WM_MOUSEMOVE),
        N(WM_LBUTTONDOWN),
        N(WM_LBUTTONUP),
        N(WM_LBUTTONDBLCLK),
        N(WM_RBUTTONDOWN),
        N(WM_RBUTTONUP),
        N(WM_MOUSEWHEEL),
        N(WM_PARENTNOTIFY),
        N(WM_ENTERMENULOOP),
        N(WM_EXITMENULOOP),
        N(WM_CAPTURECHANGED),
        N(WM_MOUSELEAVE),
        N(WM_MOUSEHOVER),
        N(WM_PRINT),
        N(WM_PRINTCLIENT),
        N(WM_CHANGEUISTATE),
        N(WM_UPDATEUISTATE),
        N(WM_QUERYUISTATE),
        N(WM_NEXTDLGCTL),
        N(WM_USER),
        N(BM_GETCHECK),
        N(BM_SETCHECK),
        N(BM_GETSTATE),
        N(BM_SETSTATE),
        N(BM_SETSTYLE),
        N(BM_CLICK),
        N(STM_SETICON),
        N(STM_GETICON),
        N(STM_SETIMAGE),
        N(STM_GETIMAGE),
        N(DM_GETDEFID),
        N(DM_SETDEFID),
        N(EM_SETSEL),
        N(EM_GETSEL),
        N(EM_LIMITTEXT),
        N(EM_SETREADONLY),
#undef N
    };
    for (const auto& n : names)
        if (n.id == message)
            return n.name;
    if (message >= WM_APP)
        return "WM_APP+" + Hex(message - WM_APP);
    return Hex(message);
}

std::string Describe(const Msg& m, bool recorded)
{
    std::string s = MsgName(m.message);
    if (m.flags & sent)
        s += " sent";
    if (m.flags & posted)
        s += " posted";
    if (m.flags & parent)
        s += " parent";
    if (m.flags & defwinproc)
        s += " def";
    if (m.flags & optional)
        s += " opt";
    // Recorded entries show their parameters; expected ones only those they compare.
    if (recorded || (m.flags & wparam))
        s += " w=" + Hex(m.wParam);
    if (recorded || (m.flags & lparam))
        s += " l=" + Hex((unsigned long)m.lParam);
    if ((recorded && m.code) || (m.flags & code))
        s += " code=" + Hex(m.code);
    return s;
}

TestParent::TestParent(int x, int y, int cx, int cy, DWORD style)
{
    static ATOM s_class = 0;
    if (!s_class) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = ::GetModuleHandleA(NULL);
        wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = (HBRUSH)::GetStockObject(WHITE_BRUSH);
        wc.lpszClassName = "TvKitParent";
        s_class = ::RegisterClassA(&wc);
    }
    m_hWnd = ::CreateWindowExA(0, "TvKitParent", "", style, x, y, cx, cy, NULL, NULL,
                               ::GetModuleHandleA(NULL), this);
}

TestParent::~TestParent()
{
    if (::IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);
}

LRESULT CALLBACK TestParent::Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        ::SetWindowLongPtrA(
            hWnd, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    TestParent* self = reinterpret_cast<TestParent*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    LRESULT result = 0;
    if (self && self->answer && self->answer(message, wParam, lParam, &result))
        return result;
    MsgRecorder::NoteDefault(hWnd, message);
    return ::DefWindowProcA(hWnd, message, wParam, lParam);
}

RECT ClientRect(HWND hWnd)
{
    RECT rc = {};
    ::GetClientRect(hWnd, &rc);
    return rc;
}

::testing::AssertionResult UpdateRegionIs(HWND hWnd, std::initializer_list<RECT> rects)
{
    HRGN want = ::CreateRectRgn(0, 0, 0, 0);
    for (const RECT& r : rects) {
        HRGN one = ::CreateRectRgnIndirect(&r);
        ::CombineRgn(want, want, one, RGN_OR);
        ::DeleteObject(one);
    }
    HRGN got = ::CreateRectRgn(0, 0, 0, 0);
    ::GetUpdateRgn(hWnd, got, FALSE);
    bool same = ::EqualRgn(want, got) != FALSE;
    std::string wantText = RegionText(want), gotText = RegionText(got);
    ::DeleteObject(want);
    ::DeleteObject(got);
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "update region: expected " << wantText << ", got " << gotText;
}

void RunQueueFor(int ms)
{
    const DWORD end = ::GetTickCount() + (DWORD)ms;
    do {
        MSG msg;
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(10);
    } while ((int)(end - ::GetTickCount()) > 0);
}

}  // namespace tvkit
