// See VnSkinMsgBox.h.
#include "VnSkinMsgBox.h"

#include <stdio.h>
#include <stdlib.h>

#include "VnLinkText.h"
#include "VnMsgBoxLayout.h"
#include "VnSkinRules.h"

namespace {

const UINT kTimerCountdown = 1;
const char kSkinName[] = "MsgBox";

void Place(CWnd& wnd, const RECT& rc, BOOL show)
{
    wnd.SetWindowPos(NULL, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, SWP_NOZORDER | SWP_NOACTIVATE);
    wnd.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

SIZE WindowSize(CWnd& wnd)
{
    RECT rc;
    wnd.GetWindowRect(&rc);
    SIZE s = {rc.right - rc.left, rc.bottom - rc.top};
    return s;
}

}  // namespace

BEGIN_MESSAGE_MAP(CVnSkinMsgBox, CVnDialog)
    ON_WM_TIMER()
    ON_BN_CLICKED(VN_IDC_MSGBOX_BUTTON1, OnButton1)
    ON_BN_CLICKED(VN_IDC_MSGBOX_BUTTON1 + 1, OnButton2)
    ON_BN_CLICKED(VN_IDC_MSGBOX_BUTTON1 + 2, OnButton3)
END_MESSAGE_MAP()

CVnSkinMsgBox::CVnSkinMsgBox(LPCTSTR text, UINT type, int seconds)
    : CVnDialog(VN_IDD_SKIN_MSGBOX), m_strText(text ? text : ""), m_bInput(FALSE)
{
    Init(type, seconds);
}

CVnSkinMsgBox::CVnSkinMsgBox(UINT textId, UINT type, int seconds) : CVnDialog(VN_IDD_SKIN_MSGBOX), m_bInput(FALSE)
{
    if (!m_strText.LoadString(textId))
        m_strText.Empty();
    Init(type, seconds);
}

CVnSkinMsgBox::CVnSkinMsgBox(BOOL wantInput, LPCTSTR text, UINT type, int seconds)
    : CVnDialog(VN_IDD_SKIN_MSGBOX), m_strText(text ? text : ""), m_bInput(wantInput)
{
    Init(type, seconds);
}

CVnSkinMsgBox::~CVnSkinMsgBox()
{
    if (m_bOwnIcon && m_hIcon)
        ::DestroyIcon(m_hIcon);
}

void CVnSkinMsgBox::Init(UINT type, int seconds)
{
    SetSkinName(kSkinName);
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
    m_hIcon = NULL;
    m_bOwnIcon = FALSE;
    ::SetRectEmpty(&m_rcIcon);
}

const char* CVnSkinMsgBox::IconKey(UINT type)
{
    switch (type & 0xF0) {
    case 0x10: return "ICONHAND";
    case 0x20: return "ICONQUESTION";
    case 0x30: return "ICONEXCLAMATION";
    case 0x40: return "ICONASTERISK";
    }
    return "IDI_EXCLAMATION";
}

const char* CVnSkinMsgBox::ButtonKey(int result)
{
    switch (result) {
    case IDOK: return "IDOK";
    case IDCANCEL: return "IDCANCEL";
    case IDABORT: return "IDABORT";
    case IDRETRY: return "IDRETRY";
    case IDIGNORE: return "IDIGNORE";
    case IDYES: return "IDYES";
    case IDNO: return "IDNO";
    }
    return "IDOK";
}

void CVnSkinMsgBox::OnSetFont(CFont* pFont)
{
    m_hFont = pFont ? (HFONT)pFont->GetSafeHandle() : NULL;
    CVnDialog::OnSetFont(pFont);
}

void CVnSkinMsgBox::DoDataExchange(CDataExchange* pDX)
{
    CVnDialog::DoDataExchange(pDX);
    DDX_Control(pDX, VN_IDC_MSGBOX_ICON, m_icon);
    DDX_Control(pDX, VN_IDC_MSGBOX_COUNTDOWN, m_countdown);
    DDX_Control(pDX, VN_IDC_MSGBOX_TEXT, m_text);
    DDX_Text(pDX, VN_IDC_MSGBOX_INPUT, m_strInput[0]);
    DDX_Text(pDX, VN_IDC_MSGBOX_INPUT_ALT, m_strInput[1]);
}

BOOL CVnSkinMsgBox::OnInitDialog()
{
    CVnDialog::OnInitDialog();
    const SkinSettings& skin = VnSkinSettings();

    // The icon: the skin's for the type, else the system's.
    char value[MAX_PATH];
    ::GetPrivateProfileStringA(GetSkinSection(), IconKey(m_nType), "", value, sizeof value, skin.iniPath);
    if (value[0]) {
        if (skin.resourceMode) {
            int id = atoi(value);
            if (id > 0 && id <= 0xFFFF && skin.resourceModule)
                m_hIcon = (HICON)::LoadImageA(skin.resourceModule, MAKEINTRESOURCEA(id), IMAGE_ICON, 64, 64, 0);
        } else {
            char path[MAX_PATH];
            if (VnJoinSkinPath(path, sizeof path, skin.imageFolder, value))
                m_hIcon = (HICON)::LoadImageA(NULL, path, IMAGE_ICON, 64, 64, LR_LOADFROMFILE);
        }
        m_bOwnIcon = m_hIcon != NULL;
    }
    if (!m_hIcon) {
        static const struct { int icon; LPCTSTR id; } kIcons[] = {
            {VN_MSGBOX_ICON_STOP, IDI_HAND},
            {VN_MSGBOX_ICON_QUESTION, IDI_QUESTION},
            {VN_MSGBOX_ICON_INFORMATION, IDI_ASTERISK},
        };
        LPCTSTR id = IDI_EXCLAMATION;
        for (const auto& k : kIcons)
            if (k.icon == VnMsgBoxIcon(m_nType))
                id = k.id;
        m_hIcon = ::LoadIcon(NULL, id);
    }

    // The buttons, each from the skin key of its result.
    VnMsgBoxButtons set;
    VnMsgBoxButtonSet(m_nType, &set);
    for (int i = 0; i < 3; ++i) {
        int result = i < m_nButtons ? m_nResults[i] : IDOK;
        m_buttons[i].Init(this, VN_IDC_MSGBOX_BUTTON1 + i, GetSkinSection(), ButtonKey(result), 0, 0, TRUE);
        if (i < m_nButtons) {
            CString caption;
            caption.LoadString(set.text[i]);
            m_buttons[i].SetWindowText(caption);
        }
    }

    CWnd* edits[2] = {GetDlgItem(VN_IDC_MSGBOX_INPUT), GetDlgItem(VN_IDC_MSGBOX_INPUT_ALT)};
    for (CWnd* e : edits)
        if (e)
            e->SendMessage(EM_LIMITTEXT, VN_MSGBOX_INPUT_MAX);
    CWnd* edit = m_bInput ? edits[m_bAltInput ? 1 : 0] : NULL;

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
    in.icon.cx = 32;
    in.icon.cy = 32;
    in.edit = edits[0] ? WindowSize(*edits[0]) : in.text;
    in.button = WindowSize(m_buttons[0]);
    in.buttons = m_nButtons;
    in.input = edit != NULL;
    in.countdownShown = m_nSeconds > 0;
    VnMsgBoxLayoutOut out;
    VnMsgBoxLayout(in, &out);

    // Inside the skinned frame: the layout moved by the inner rectangle's corner, the window
    // grown by the frame around it.
    RECT client, inner;
    GetClientRect(&client);
    GetInnerRect(&inner);
    int dx = inner.left, dy = inner.top;
    int growX = (client.right - client.left) - (inner.right - inner.left);
    int growY = (client.bottom - client.top) - (inner.bottom - inner.top);
    RECT* all[] = {&out.icon, &out.text, &out.edit, &out.button[0], &out.button[1], &out.button[2], &out.countdown};
    for (RECT* r : all)
        ::OffsetRect(r, dx, dy);
    m_rcIcon = out.icon;
    m_text.SetWindowText(m_strText);
    if (IsSkinned())
        m_text.SetTextColour(GetControlTextColor());
    Place(m_icon, out.icon, FALSE);  // drawn after the frame
    Place(m_text, out.text, TRUE);
    for (int i = 0; i < 2; ++i)
        if (edits[i])
            Place(*edits[i], out.edit, edits[i] == edit);
    for (int i = 0; i < 3; ++i)
        Place(m_buttons[i], out.button[i], i < m_nButtons);
    Place(m_countdown, out.countdown, m_nSeconds > 0);
    CRect frame(0, 0, out.client.cx + growX, out.client.cy + growY);
    if (!IsSkinned())
        ::AdjustWindowRectEx(&frame, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(NULL, 0, 0, frame.Width(), frame.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    if (set.defIndex >= 0)
        SendMessage(DM_SETDEFID, VN_IDC_MSGBOX_BUTTON1 + set.defIndex);
    CWnd* focus = edit ? edit : &m_buttons[set.defIndex >= 0 ? set.defIndex : 0];
    focus->SetFocus();
    if (m_nSeconds > 0) {
        SetTimer(kTimerCountdown, 1000, NULL);
        UpdateCountdown();
    }
    CenterWindow();
    return FALSE;
}

void CVnSkinMsgBox::OnPaintAfter(CDC* pDC)
{
    if (m_hIcon)
        ::DrawIconEx(pDC->GetSafeHdc(), m_rcIcon.left, m_rcIcon.top, m_hIcon, 32, 32, 0, NULL, DI_NORMAL);
}

void CVnSkinMsgBox::UpdateCountdown()
{
    char digits[16];
    snprintf(digits, sizeof digits, "%d", m_nSeconds);
    SetDlgItemText(VN_IDC_MSGBOX_COUNTDOWN, digits);
}

void CVnSkinMsgBox::OnTimer(UINT nIDEvent)
{
    if (nIDEvent != kTimerCountdown) {
        CVnDialog::OnTimer(nIDEvent);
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

void CVnSkinMsgBox::ChooseButton(int i)
{
    if (i >= m_nButtons)
        return;
    if (m_nSeconds > 0)
        KillTimer(kTimerCountdown);
    Finish(m_nResults[i]);
}

void CVnSkinMsgBox::Finish(int result)
{
    m_nChosen = result;
    if (m_bInput)
        OnOK();
    else
        EndDialog(result);
}

void CVnSkinMsgBox::OnOK()
{
    if (m_bInput && !UpdateData(TRUE))
        return;
    KillTimer(kTimerCountdown);
    EndDialog(m_nChosen);
}

void CVnSkinMsgBox::OnButton1()
{
    ChooseButton(0);
}

void CVnSkinMsgBox::OnButton2()
{
    ChooseButton(1);
}

void CVnSkinMsgBox::OnButton3()
{
    ChooseButton(2);
}
