// CODMsgDlg: the button sets and their captions, the set-up and layout around the icon, the
// text and the button row, the count-down and the results.
#include "ODMsgDlg.h"

#include <stdlib.h>
#include <string.h>

#include "ODMsgDlgDefaults.h"
#include "ODTheme.h"

BEGIN_MESSAGE_MAP(CODMsgDlg, CODDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

struct ButtonSet
{
    int count;
    const char* captions[3];
    int results[3];
};

// By the low four bits of the type; 6 to 15 show the OK set.
const ButtonSet kSets[6] = {
    {1, {"确定"}, {1}},
    {2, {"确定", "取消"}, {1, 2}},
    {3, {"放弃", "重试", "忽略"}, {3, 4, 5}},
    {3, {"是", "否", "取消"}, {6, 7, 2}},
    {2, {"是", "否"}, {6, 7}},
    {2, {"重试", "取消"}, {4, 2}},
};

const char* ThemeList(UINT set)
{
    const ODMsgDlgDefaults& d = g_odMsgDlgDefaults;
    switch (set) {
    case MB_OKCANCEL: return d.TextOkCancel;
    case MB_ABORTRETRYIGNORE: return d.TextAbortRetryIgnore;
    case MB_YESNOCANCEL: return d.TextYesNoCancel;
    case MB_YESNO: return d.TextYesNo;
    case MB_RETRYCANCEL: return d.TextRetryCancel;
    default: return d.TextOk;
    }
}

const char* IconImage(UINT type)
{
    const ODMsgDlgDefaults& d = g_odMsgDlgDefaults;
    switch (type & 0xF0) {
    case 0x40: return d.IconInformation;
    case 0x20: return d.IconQuestion;
    case 0x10: return d.IconStop;
    default: return d.IconWarning;
    }
}

// At most max bytes, never ending on the lead byte of a double-byte character.
CString CutCaption(const CString& part, int max)
{
    const unsigned char* s = (const unsigned char*)(LPCTSTR)part;
    int n = part.GetLength(), i = 0;
    while (i < n) {
        int step = s[i] >= 0x80 && i + 1 < n ? 2 : 1;
        if (i + step > max)
            break;
        i += step;
    }
    return part.Left(i);
}

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

}  // namespace

int ODMessageBox(const char* text, const char* caption, UINT type, int seconds, BOOL moveCaption,
                 CWnd* parent)
{
    CODMsgDlg dlg(text, caption, type, seconds, moveCaption, parent);
    return (int)dlg.DoModal();
}

CODMsgDlg::CODMsgDlg(const char* text, const char* caption, UINT type, int seconds, BOOL moveCaption,
                     CWnd* parent)
    : m_caption(caption ? caption : ""), m_message(text ? text : ""), m_type(type), m_buttonCount(1),
      m_seconds(seconds), m_template(NULL), m_center(TRUE), m_secondsLeft(seconds), m_moveCaption(moveCaption)
{
    for (int i = 0; i < ODMSGDLG_BUTTONS; i++)
        m_results[i] = i;
    const ODMsgDlgDefaults& d = g_odMsgDlgDefaults;
    const int ids[ODMSGDLG_BUTTONS + 2] = {d.ImageID, d.TextID, d.Btn1ID, d.Btn2ID, d.Btn3ID, d.Btn4ID};
    memcpy(m_ids, ids, sizeof m_ids);
    ChooseButtons();
    if (d.DialogID != 0) {
        m_template = ODLoadDialogTemplate((UINT)d.DialogID);
        if (m_template)
            InitModalIndirect((LPCDLGTEMPLATE)m_template, parent);
    }
}

CODMsgDlg::~CODMsgDlg()
{
    if (m_hWnd)
        DestroyWindow();
    free(m_template);
}

void CODMsgDlg::ChooseButtons()
{
    UINT set = m_type & 0x0F;
    const ButtonSet& s = kSets[set < 6 ? set : 0];
    m_buttonCount = s.count;
    for (int i = 0; i < s.count; i++) {
        m_captions[i] = s.captions[i];
        m_results[i] = s.results[i];
    }
    CString list = ThemeList(set < 6 ? set : MB_OK);
    if (list.IsEmpty())
        return;
    CString parts[ODMSGDLG_BUTTONS];
    int count = 0, start = 0;
    for (;;) {
        int comma = list.Find(',', start);
        CString part = comma < 0 ? list.Mid(start) : list.Mid(start, comma - start);
        if (count < ODMSGDLG_BUTTONS)
            parts[count] = part;
        count++;
        if (comma < 0)
            break;
        start = comma + 1;
    }
    if (count <= ODMSGDLG_BUTTONS)
        m_buttonCount = count;
    for (int i = 0; i < count && i < ODMSGDLG_BUTTONS; i++) {
        CString part = CutCaption(parts[i], ODMSGDLG_CAPTION_MAX);
        part.TrimLeft();
        part.TrimRight();
        m_captions[i] = part;
    }
}

INT_PTR CODMsgDlg::DoModal()
{
    if (m_template == NULL) {
        AfxMessageBox("对话框资源错误", MB_OK);
        return -1;
    }
    return CODDialog::DoModal();
}

void CODMsgDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_ids[0], m_icon);
    DDX_Control(dx, m_ids[1], m_text);
    for (int i = 0; i < ODMSGDLG_BUTTONS; i++)
        DDX_Control(dx, m_ids[2 + i], m_buttons[i]);
}

BOOL CODMsgDlg::HasControls() const
{
    for (int id : m_ids)
        if (::GetDlgItem(m_hWnd, id) == NULL)
            return FALSE;
    return TRUE;
}

BOOL CODMsgDlg::OnInitDialog()
{
    // A template without one of the box's controls ends the box before anything is attached.
    if (!HasControls()) {
        EndDialog(-1);
        return FALSE;
    }
    if (!CODDialog::OnInitDialog())
        return FALSE;

    for (int i = 0; i < ODMSGDLG_BUTTONS; i++) {
        if (i < m_buttonCount) {
            m_buttons[i].SetWindowText(m_captions[i]);
        } else {
            m_buttons[i].ShowWindow(SW_HIDE);
            m_buttons[i].EnableWindow(FALSE);
        }
    }
    UINT def = m_type & MB_DEFMASK;
    int focus = def == MB_DEFBUTTON4 ? 3 : def == MB_DEFBUTTON3 ? 2 : def == MB_DEFBUTTON2 ? 1 : 0;
    // A default button beyond the shown ones would leave the focus on a hidden button.
    if (focus >= m_buttonCount)
        focus = 0;
    GotoDlgCtrl(&m_buttons[focus]);

    m_icon.SetBkImage(IconImage(m_type));
    m_icon.SetWindowText("");
    RECT none = {0, 0, 0, 0};
    m_icon.SetWidths(NULL, &none);
    m_icon.SetBkMode(1);

    if (m_caption.IsEmpty()) {
        LPCTSTR app = AfxGetAppName();
        m_caption = app ? app : "";
    }
    if (m_seconds > 0) {
        SetTimer(ODMSGDLG_TIMER, 1000, NULL);
        ShowCountdown();
    } else {
        SetWindowText(m_caption);
    }

    m_text.SetWidths(NULL, &none);
    m_text.SetBkMode(2);
    m_text.SetWindowText(m_message);
    m_text.SetMoverText(m_message);

    Layout();

    CODImage* icon = m_icon.GetBkImage();
    if (!icon->IsEmpty() && (icon->GetFramesPerRow() > 1 || icon->GetKind() == CODImage::KIND_GIF)) {
        icon->SetFrameDelay(300);
        icon->Play();
    }
    if (m_moveCaption) {
        CODTxtMov* mover = GetText();
        ODTxtMovRow row;
        if (mover->GetRowInfo(0, &row) && row.speed == 0.0f) {
            row.speed = -1.0f;
            mover->SetRowInfo(0, row);
        }
        mover->Run(TRUE);
    }
    if (m_center)
        CenterWindow(AfxGetMainWnd());
    // Placed and complete: it comes up above its owner and every other window, taking the
    // keyboard from whatever program had it.
    if (m_type & MB_SETFOREGROUND) {
        BringWindowToTop();
        SetForegroundWindow();
    }
    return FALSE;
}

void CODMsgDlg::Layout()
{
    SIZE icon = {0, 0}, text = {0, 0};
    m_icon.AutoSize(&icon, FALSE);
    m_text.AutoSize(&text, TRUE);

    int total = 0, tallest = 0;
    RECT r[ODMSGDLG_BUTTONS];
    for (int i = 0; i < m_buttonCount; i++) {
        m_buttons[i].GetWindowRect(&r[i]);
        total += Width(r[i]) + 10;
        if (Height(r[i]) > tallest)
            tallest = Height(r[i]);
    }
    int textTop = 10 + (icon.cy > text.cy ? (icon.cy - text.cy) / 2 : 0);
    m_icon.SetWindowPos(NULL, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_text.SetWindowPos(NULL, 10 + icon.cx + 10, textTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    int content = total > icon.cx + text.cx + 20 ? total : icon.cx + text.cx + 20;
    content += 10;
    {
        CClientDC dc(this);
        int captionWidth = GetContentWidth(&dc);
        if (content < captionWidth)
            content = captionWidth;
    }
    int upper = icon.cy > text.cy ? icon.cy : text.cy;
    int rowTop = 10 + upper + 10;
    int right = (total + content) / 2;
    for (int i = m_buttonCount - 1; i >= 0; i--) {
        int w = Width(r[i]);
        m_buttons[i].SetWindowPos(NULL, right - w, rowTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        right = right - w - 10;
    }
    int height = tallest + upper + 30;

    RECT window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    SetWindowPos(NULL, 0, 0, content + Width(window) - Width(client), height + Height(window) - Height(client),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The caption is an argument of the format, never the format itself.
void CODMsgDlg::ShowCountdown()
{
    CString text;
    text.Format("%d %s", m_secondsLeft, (LPCTSTR)m_caption);
    SetWindowText(text);
}

void CODMsgDlg::OnTimer(UINT id)
{
    if (id == ODMSGDLG_TIMER) {
        m_secondsLeft--;
        if (m_secondsLeft < 1) {
            KillTimer(ODMSGDLG_TIMER);
            EndDialog(-1);
            return;
        }
        ShowCountdown();
        RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE);
    }
    CODDialog::OnTimer(id);
}

BOOL CODMsgDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    int id = LOWORD(wParam);
    for (int i = 0; i < m_buttonCount; i++)
        if (id == m_ids[2 + i]) {
            EndDialog(m_results[i]);
            return TRUE;
        }
    return CODDialog::OnCommand(wParam, lParam);
}

void CODMsgDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}

// Escape would reach OnCommand as IDCANCEL, the id of the theme's second button: it cancels
// here, before the dialog turns it into a command.
BOOL CODMsgDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE
        && (msg->hwnd == m_hWnd || ::IsChild(m_hWnd, msg->hwnd))) {
        OnCancel();
        return TRUE;
    }
    return CODDialog::PreTranslateMessage(msg);
}
