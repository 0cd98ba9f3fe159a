// CVnMsgBoxDlg: button set, icon, default button, layout, count-down and input line.
#include "VnMsgBox.h"

#include "VnSkinMsgBox.h"

#include <stdlib.h>
#include <string.h>

namespace {

// EnumChildWindows visits nested children too and stops at the first FALSE, so the callback
// returns TRUE whatever happened to the post.
BOOL CALLBACK PostCancelMode(HWND hWnd, LPARAM)
{
    ::PostMessageA(hWnd, WM_CANCELMODE, 0, 0);
    return TRUE;
}

// Moves without repainting: OnInitDialog calls this before the box is shown. Parts that are not
// wanted are hidden, so the empty rectangle the layout gives them does not matter.
void Place(CWnd& wnd, const RECT& rc, BOOL show)
{
    wnd.MoveWindow(&rc, FALSE);
    wnd.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

}  // namespace

void CancelModesBeforeBox()
{
    CWnd* main = AfxGetMainWnd();
    if (main && main->m_hWnd)
        ::EnumChildWindows(main->m_hWnd, PostCancelMode, 0);
}

// The skinned boxes stand in for the plain ones when the skin settings are on.
int ShowMsgBox(LPCTSTR text, UINT type, int seconds)
{
    if (VnSkinSettings().enabled) {
        CVnSkinMsgBox dlg(text, type, seconds);
        return int(dlg.DoModal());
    }
    CVnMsgBoxDlg dlg(text, type, seconds);
    return int(dlg.DoModal());
}

// The dialog's constructor loads the string, so a number without a string still shows a box, with
// an empty message.
int ShowMsgBoxId(UINT textId, UINT type, int seconds)
{
    if (VnSkinSettings().enabled) {
        CVnSkinMsgBox dlg(textId, type, seconds);
        return int(dlg.DoModal());
    }
    CVnMsgBoxDlg dlg(textId, type, seconds);
    return int(dlg.DoModal());
}

// The posted cancel messages are waiting in the queue when the box's modal loop starts, which
// delivers them. Both boxes are constructed, but only the one whose DoModal runs gets a window.
int ShowMsgBoxEx(LPCTSTR text, UINT type, int seconds, char** input)
{
    CancelModesBeforeBox();
    // Cleared first, so that the caller finds NULL on every path that stores no text, a failed
    // malloc included.
    if (input)
        *input = NULL;
    CVnMsgBoxDlg dlg(input != NULL, text, type, seconds);
    CVnSkinMsgBox skinned(input != NULL, text, type, seconds);
    // Read once, so the box that is shown is also the one whose input is fetched.
    BOOL skin = VnSkinSettings().enabled;
    int result = skin ? int(skinned.DoModal()) : int(dlg.DoModal());
    if (input) {
        // Both edits start out empty, because the base OnInitDialog writes the empty strings into
        // them, and only one is shown. Joining the two therefore gives the typed line without
        // asking which edit the type chose.
        CString typed = skin ? skinned.GetInput(0) + skinned.GetInput(1) : dlg.GetInput(0) + dlg.GetInput(1);
        if (!typed.IsEmpty()) {
            // The copy includes the terminating NUL: five typed bytes take a block of six.
            size_t n = size_t(typed.GetLength());
            *input = static_cast<char*>(malloc(n + 1));
            if (*input)
                memcpy(*input, (LPCTSTR)typed, n + 1);
        }
    }
    return result;
}

BEGIN_MESSAGE_MAP(CVnMsgBoxDlg, CDialog)
    ON_WM_TIMER()
    ON_BN_CLICKED(VN_IDC_MSGBOX_BUTTON1, OnButton1)
    ON_BN_CLICKED(VN_IDC_MSGBOX_BUTTON1 + 1, OnButton2)
    ON_BN_CLICKED(VN_IDC_MSGBOX_BUTTON1 + 2, OnButton3)
END_MESSAGE_MAP()

CVnMsgBoxDlg::CVnMsgBoxDlg(LPCTSTR text, UINT type, int seconds)
    : CDialog(VN_IDD_MSGBOX), m_strText(text ? text : ""), m_hFont(NULL)
{
    // Must run in every constructor: OnInitDialog reads the type, button set and count-down from
    // m_box.
    m_box.Init(type, seconds, FALSE);
}

CVnMsgBoxDlg::CVnMsgBoxDlg(UINT textId, UINT type, int seconds)
    : CDialog(VN_IDD_MSGBOX), m_hFont(NULL)
{
    // A number the library lacks leaves the text empty. The text is shown as it stands:
    // no string-table or server text is ever a format.
    if (!m_strText.LoadString(textId))
        m_strText.Empty();
    m_box.Init(type, seconds, FALSE);
}

CVnMsgBoxDlg::CVnMsgBoxDlg(BOOL input, LPCTSTR text, UINT type, int seconds)
    : CDialog(VN_IDD_MSGBOX), m_strText(text ? text : ""), m_hFont(NULL)
{
    m_box.Init(type, seconds, input);
}

// WM_SETFONT reaches a dialog before WM_INITDIALOG, so the handle is there when OnInitDialog
// measures the text. Only the handle is kept, since the CFont may be a temporary wrapper; the box
// does not own the font.
void CVnMsgBoxDlg::OnSetFont(CFont* pFont)
{
    m_hFont = pFont ? (HFONT)pFont->GetSafeHandle() : NULL;
    CDialog::OnSetFont(pFont);
}

// Runs once from the base OnInitDialog, where DDX_Control attaches the members, and again from
// UpdateData(TRUE) in CVnMsgBoxCore::OnOK, where DDX_Text copies the edits into m_strInput. The
// strings outlive the windows, which is why GetInput works after DoModal.
void CVnMsgBoxDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, VN_IDC_MSGBOX_ICON, m_icon);
    DDX_Control(pDX, VN_IDC_MSGBOX_COUNTDOWN, m_countdown);
    DDX_Control(pDX, VN_IDC_MSGBOX_TEXT, m_text);
    for (int i = 0; i < 3; ++i)
        DDX_Control(pDX, VN_IDC_MSGBOX_BUTTON1 + i, m_buttons[i]);
    DDX_Text(pDX, VN_IDC_MSGBOX_INPUT, m_strInput[0]);
    DDX_Text(pDX, VN_IDC_MSGBOX_INPUT_ALT, m_strInput[1]);
}

BOOL CVnMsgBoxDlg::OnInitDialog()
{
    // Comes first: it attaches the control members that all later steps use.
    CDialog::OnInitDialog();

    // LoadIcon returns a shared system icon, so nothing destroys it.
    m_icon.SetIcon(::LoadIcon(NULL, CVnMsgBoxCore::SystemIcon(m_box.GetType())));
    int buttons = m_box.GetButtonCount();
    for (int i = 0; i < buttons; ++i)
        m_buttons[i].SetWindowText(m_box.GetCaption(i));

    CWnd* edits[2] = {GetDlgItem(VN_IDC_MSGBOX_INPUT), GetDlgItem(VN_IDC_MSGBOX_INPUT_ALT)};
    CWnd* edit = m_box.PrepareEdits(edits);
    SIZE icon = {::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)};
    VnMsgBoxLayoutIn in = m_box.Measure(*this, m_hFont, m_strText, edits[0], edit, m_buttons[0], icon);
    VnMsgBoxLayoutOut out;
    VnMsgBoxLayout(in, &out);

    m_text.SetWindowText(m_strText);
    Place(m_icon, out.icon, TRUE);
    Place(m_text, out.text, TRUE);
    // Both edits share one rectangle. Without an input line edit is NULL, matches neither, and
    // both are hidden.
    for (int i = 0; i < 2; ++i)
        if (edits[i])
            Place(*edits[i], out.edit, edits[i] == edit);
    for (int i = 0; i < 3; ++i)
        Place(m_buttons[i], out.button[i], i < buttons);
    Place(m_countdown, out.countdown, in.countdownShown);
    // The layout gives a client size; the window has to be larger by its caption and borders.
    CRect frame(0, 0, out.client.cx, out.client.cy);
    ::AdjustWindowRectEx(&frame, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(NULL, 0, 0, frame.Width(), frame.Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    CWnd* focusable[3] = {&m_buttons[0], &m_buttons[1], &m_buttons[2]};
    // Follows the placing, so the control that gets the focus is already visible. CenterWindow in
    // turn needs the final window size.
    m_box.Start(*this, edit, focusable);
    CenterWindow();
    // A box stops its owner until it is answered: it comes up in front of every window, so
    // that nobody is left before a table that seems frozen.
    BringWindowToTop();
    SetForegroundWindow();
    return FALSE;  // the focus is set
}

void CVnMsgBoxDlg::UpdateCountdown()
{
    m_box.UpdateCountdown(*this);
}

void CVnMsgBoxDlg::OnTimer(UINT nIDEvent)
{
    if (!m_box.OnTimer(*this, nIDEvent))
        CDialog::OnTimer(nIDEvent);
}

// Does not call CDialog::OnOK, which would end the box with IDOK instead of the chosen or default
// result.
void CVnMsgBoxDlg::OnOK()
{
    m_box.OnOK(*this);
}

// The handlers pass a position in the button set, not a result. With MB_YESNO the second button is
// position 1 and ends the box with 7 (IDNO).
void CVnMsgBoxDlg::OnButton1()
{
    m_box.ChooseButton(*this, 0);
}

void CVnMsgBoxDlg::OnButton2()
{
    m_box.ChooseButton(*this, 1);
}

void CVnMsgBoxDlg::OnButton3()
{
    m_box.ChooseButton(*this, 2);
}
