// CVnMsgBoxDlg: button set, icon, default button, layout, count-down and input line.
#include "VnMsgBox.h"

#include "VnSkinMsgBox.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

const UINT kTimerCountdown = 1;

BOOL CALLBACK PostCancelMode(HWND hWnd, LPARAM)
{
    ::PostMessageA(hWnd, WM_CANCELMODE, 0, 0);
    return TRUE;
}

SIZE WindowSize(CWnd& wnd)
{
    CRect rc;
    wnd.GetWindowRect(&rc);
    SIZE s = {rc.Width(), rc.Height()};
    return s;
}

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

int ShowMsgBoxId(UINT textId, UINT type, int seconds)
{
    if (VnSkinSettings().enabled) {
        CVnSkinMsgBox dlg(textId, type, seconds);
        return int(dlg.DoModal());
    }
    CVnMsgBoxDlg dlg(textId, type, seconds);
    return int(dlg.DoModal());
}

int ShowMsgBoxEx(LPCTSTR text, UINT type, int seconds, char** input)
{
    CancelModesBeforeBox();
    if (input)
        *input = NULL;
    CVnMsgBoxDlg dlg(input != NULL, text, type, seconds);
    CVnSkinMsgBox skinned(input != NULL, text, type, seconds);
    BOOL skin = VnSkinSettings().enabled;
    int result = skin ? int(skinned.DoModal()) : int(dlg.DoModal());
    if (input) {
        CString typed = skin ? skinned.GetInput(0) + skinned.GetInput(1) : dlg.GetInput(0) + dlg.GetInput(1);
        if (!typed.IsEmpty()) {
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
    : CDialog(VN_IDD_MSGBOX), m_strText(text ? text : ""), m_bInput(FALSE)
{
    Init(type, seconds);
}

CVnMsgBoxDlg::CVnMsgBoxDlg(UINT textId, UINT type, int seconds)
    : CDialog(VN_IDD_MSGBOX), m_bInput(FALSE)
{
    // A number the library lacks leaves the text empty. The text is shown as it stands:
    // no string-table or server text is ever a format.
    if (!m_strText.LoadString(textId))
        m_strText.Empty();
    Init(type, seconds);
}

CVnMsgBoxDlg::CVnMsgBoxDlg(BOOL input, LPCTSTR text, UINT type, int seconds)
    : CDialog(VN_IDD_MSGBOX), m_strText(text ? text : ""), m_bInput(input)
{
    Init(type, seconds);
}

void CVnMsgBoxDlg::Init(UINT type, int seconds)
{
    m_bAltInput = (type & VN_MSGBOX_ALT_INPUT) != 0;
    m_nType = type & ~VN_MSGBOX_ALT_INPUT;
    m_nSeconds = seconds > 0 ? seconds : 0;
    VnMsgBoxButtons set;
    VnMsgBoxButtonSet(m_nType, &set);
    m_nButtons = set.count;
    for (int i = 0; i < 3; ++i)
        m_nResults[i] = set.result[i];
    m_nDefResult = set.defResult;
    m_nChosen = m_nDefResult;
    m_hFont = NULL;
}

void CVnMsgBoxDlg::OnSetFont(CFont* pFont)
{
    m_hFont = pFont ? (HFONT)pFont->GetSafeHandle() : NULL;
    CDialog::OnSetFont(pFont);
}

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
    CDialog::OnInitDialog();

    static const struct { int icon; LPCTSTR id; } kIcons[] = {
        {VN_MSGBOX_ICON_STOP, IDI_HAND},
        {VN_MSGBOX_ICON_QUESTION, IDI_QUESTION},
        {VN_MSGBOX_ICON_EXCLAMATION, IDI_EXCLAMATION},
        {VN_MSGBOX_ICON_INFORMATION, IDI_ASTERISK},
    };
    int icon = VnMsgBoxIcon(m_nType);
    for (const auto& k : kIcons)
        if (k.icon == icon)
            m_icon.SetIcon(::LoadIcon(NULL, k.id));

    VnMsgBoxButtons set;
    VnMsgBoxButtonSet(m_nType, &set);
    for (int i = 0; i < m_nButtons; ++i) {
        CString caption;
        caption.LoadString(set.text[i]);
        m_buttons[i].SetWindowText(caption);
    }

    CWnd* edits[2] = {GetDlgItem(VN_IDC_MSGBOX_INPUT), GetDlgItem(VN_IDC_MSGBOX_INPUT_ALT)};
    for (CWnd* e : edits)
        if (e)
            e->SendMessage(EM_LIMITTEXT, VN_MSGBOX_INPUT_MAX);
    CWnd* edit = m_bInput ? edits[m_bAltInput ? 1 : 0] : NULL;

    // Measure with the dialog font, which the text static also draws with.
    VnMsgBoxLayoutIn in = {};
    {
        CClientDC dc(this);
        HGDIOBJ old = m_hFont ? dc.SelectObject((HGDIOBJ)m_hFont) : NULL;
        in.text = VnMeasureLinkText(m_strText, VnMeasureWithDC, dc.m_hDC);
        char digits[16];
        snprintf(digits, sizeof digits, "%d", m_nSeconds);
        in.countdown = VnMeasureWithDC(dc.m_hDC, digits, int(strlen(digits)));
        if (old)
            dc.SelectObject(old);
    }
    in.icon.cx = ::GetSystemMetrics(SM_CXICON);
    in.icon.cy = ::GetSystemMetrics(SM_CYICON);
    in.edit = edits[0] ? WindowSize(*edits[0]) : in.text;
    in.button = WindowSize(m_buttons[0]);
    in.buttons = m_nButtons;
    in.input = edit != NULL;
    in.countdownShown = m_nSeconds > 0;
    VnMsgBoxLayoutOut out;
    VnMsgBoxLayout(in, &out);

    m_text.SetWindowText(m_strText);
    Place(m_icon, out.icon, TRUE);
    Place(m_text, out.text, TRUE);
    for (int i = 0; i < 2; ++i)
        if (edits[i])
            Place(*edits[i], out.edit, edits[i] == edit);
    for (int i = 0; i < 3; ++i)
        Place(m_buttons[i], out.button[i], i < m_nButtons);
    Place(m_countdown, out.countdown, m_nSeconds > 0);
    CRect frame(0, 0, out.client.cx, out.client.cy);
    ::AdjustWindowRectEx(&frame, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(NULL, 0, 0, frame.Width(), frame.Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    if (set.defIndex >= 0)
        SendMessage(DM_SETDEFID, VN_IDC_MSGBOX_BUTTON1 + set.defIndex);
    // The default button gets the focus; with an input line typing goes there instead, and
    // Return still answers with the default button.
    CWnd* focus = edit ? edit : &m_buttons[set.defIndex >= 0 ? set.defIndex : 0];
    focus->SetFocus();

    if (m_nSeconds > 0) {
        SetTimer(kTimerCountdown, 1000, NULL);
        UpdateCountdown();
    }
    CenterWindow();
    return FALSE;  // the focus is set
}

void CVnMsgBoxDlg::UpdateCountdown()
{
    char digits[16];
    snprintf(digits, sizeof digits, "%d", m_nSeconds);
    SetDlgItemText(VN_IDC_MSGBOX_COUNTDOWN, digits);
}

void CVnMsgBoxDlg::OnTimer(UINT nIDEvent)
{
    if (nIDEvent != kTimerCountdown) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    if (m_nSeconds > 0)
        --m_nSeconds;
    if (m_nSeconds == 0) {
        KillTimer(kTimerCountdown);
        Finish(m_nDefResult);
        return;
    }
    UpdateCountdown();
}

void CVnMsgBoxDlg::ChooseButton(int i)
{
    if (i >= m_nButtons)
        return;
    if (m_nSeconds > 0)
        KillTimer(kTimerCountdown);
    Finish(m_nResults[i]);
}

void CVnMsgBoxDlg::Finish(int result)
{
    m_nChosen = result;
    if (m_bInput)
        OnOK();
    else
        EndDialog(result);
}

void CVnMsgBoxDlg::OnOK()
{
    // Return with no default button arrives here too: it answers with the default result.
    if (m_bInput && !UpdateData(TRUE))
        return;
    KillTimer(kTimerCountdown);
    EndDialog(m_nChosen);
}

void CVnMsgBoxDlg::OnButton1()
{
    ChooseButton(0);
}

void CVnMsgBoxDlg::OnButton2()
{
    ChooseButton(1);
}

void CVnMsgBoxDlg::OnButton3()
{
    ChooseButton(2);
}
