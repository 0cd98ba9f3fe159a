// The combo tests' dialog, queue, input and notification helpers.
#include "combo_util.h"

#include <string.h>

#include "wnd_test_util.h"

namespace combo {

// Puts up a dialog with two drop-list combos holding the same ten strings, drives it with input
// and lists the notifications it received. Open builds the template and its DLGINIT data; while
// the dialog is created, OnInitDialog first runs the data exchange that binds edit, then makes
// list in code. Click and Key end in Pump, so their messages are handled before they return.
// Notified and Names go through the same code table, which lets a test compare their results
// directly.
const char* const kItems[10] = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon",
                                "Zeta",  "Eta",  "Theta", "Iota",  "Kappa"};

namespace {

// {WORD id, WORD message, DWORD length, text} per string, then a zero id.
std::vector<BYTE> DlgInit()
{
    std::vector<BYTE> out;
    auto word = [&](WORD w) { out.push_back((BYTE)w); out.push_back((BYTE)(w >> 8)); };
    for (const char* text : kItems) {
        // The length counts the terminating NUL: "Alpha" gives 6, written low word first as 6, 0.
        const DWORD n = (DWORD)strlen(text) + 1;
        word(EDIT_COMBO);
        word(0x0403);  // the resource compiler's CB_ADDSTRING
        word((WORD)n);
        word((WORD)(n >> 16));
        out.insert(out.end(), text, text + n);
    }
    word(0);
    return out;
}

}  // namespace

ComboDialog::ComboDialog() : closedByKey(false) {}

ComboDialog::~ComboDialog()
{
    // The members outlive this body, so edit and list still exist while their windows are
    // destroyed.
    if (m_hWnd != NULL)
        DestroyWindow();
}

bool ComboDialog::Open()
{
    DlgTemplate t(WS_POPUP | WS_VISIBLE | WS_BORDER, 200, 120);
    // 60 units high when dropped: the list needs its bar for ten items.
    t.Add(EDIT_COMBO, 0x85, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 10, 10, 80, 60);
    t.Add(IDOK, 0x80, BS_PUSHBUTTON, 140, 95, 50, 14, L"OK");
    static std::vector<BYTE> init = DlgInit();
    if (!CreateIndirect(t.Get(), NULL, init.data()))
        return false;
    // Placed for a 1024 x 768 screen: a dialog 400 pixels wide starts at x = 1024 - 400 - 20 =
    // 604.
    RECT r;
    ::GetWindowRect(m_hWnd, &r);
    ::SetWindowPos(m_hWnd, HWND_TOP, 1024 - (r.right - r.left) - 20, 768 - (r.bottom - r.top) - 260, 0, 0,
                   SWP_NOSIZE);
    ::SetForegroundWindow(m_hWnd);
    Pump(100);
    return true;
}

void ComboDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_ODControl(dx, EDIT_COMBO, edit);
}

BOOL ComboDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    RECT r = {10, 60, 160, 82};
    list.SetDropSize(150, 100);
    if (list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | CBS_DROPDOWNLIST, &r, this, LIST_COMBO)) {
        list.SetDropSize(150, 100);
        for (const char* text : kItems)
            list.AddString(text);
    }
    return TRUE;
}

BOOL ComboDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A button click carries the button's handle in lParam and goes on to CDialog; only commands
    // with a zero lParam are recorded and swallowed.
    if (lParam == 0 && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        closedByKey = true;
        return TRUE;  // the test's dialog stays
    }
    return CDialog::OnCommand(wParam, lParam);
}

void Pump(int ms)
{
    const DWORD end = ::GetTickCount() + (DWORD)ms;
    // The queue runs at least once, even for ms = 0. The signed difference survives the tick
    // counter's wrap: 0xFFFFFFF0 + 0x20 ends at 0x10, still 32 ms ahead.
    do {
        MSG msg;
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (CWnd::WalkPreTranslateTree(NULL, &msg))
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(5);
    } while ((int)(end - ::GetTickCount()) > 0);
}

void Click(HWND window, int x, int y)
{
    POINT p = {x, y};
    ::ClientToScreen(window, &p);
    ::SetCursorPos(p.x, p.y);
    Pump(30);
    ::mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    Pump(60);
    ::mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    Pump(150);
}

void Key(UINT key, HWND window)
{
    HWND to = window != NULL ? window : ::GetFocus();
    ::PostMessageA(to, WM_KEYDOWN, key, 1);
    ::PostMessageA(to, WM_KEYUP, key, 0xC0000001);
    Pump(40);
}

namespace {
const char* CodeName(UINT code)
{
    switch (code) {
    case CBN_SELCHANGE: return "CBN_SELCHANGE";
    case CBN_EDITCHANGE: return "CBN_EDITCHANGE";
    case CBN_DROPDOWN: return "CBN_DROPDOWN";
    case CBN_CLOSEUP: return "CBN_CLOSEUP";
    case CBN_SELENDOK: return "CBN_SELENDOK";
    case CBN_SELENDCANCEL: return "CBN_SELENDCANCEL";
    default: return "other";
    }
}
}  // namespace

std::vector<std::string> Notified(const tvkit::MsgRecorder& rec, HWND combo)
{
    std::vector<std::string> out;
    // Comparing lParam keeps the dialog's two combos apart; the order received is kept.
    for (const tvkit::Msg& m : rec.Messages())
        if (m.message == WM_COMMAND && (m.flags & tvkit::parent) && (HWND)m.lParam == combo &&
            m.code != CBN_SETFOCUS && m.code != CBN_KILLFOCUS)
            out.push_back(CodeName(m.code));
    return out;
}

std::vector<std::string> Names(std::initializer_list<UINT> codes)
{
    std::vector<std::string> out;
    for (UINT c : codes)
        out.push_back(CodeName(c));
    return out;
}

}  // namespace combo
