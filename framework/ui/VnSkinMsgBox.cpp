// See VnSkinMsgBox.h.
#include "VnSkinMsgBox.h"

#include <stdlib.h>

#include "VnMsgBoxLayout.h"
#include "VnSkinRules.h"

namespace {

// The name every skinned box hands to SetSkinName; icon and button keys are then looked up in
// GetSkinSection().
const char kSkinName[] = "MsgBox";

// Leaves the z-order alone, which in a dialog is also the tab order.
void Place(CWnd& wnd, const RECT& rc, BOOL show)
{
    wnd.SetWindowPos(NULL, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, SWP_NOZORDER | SWP_NOACTIVATE);
    wnd.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

}  // namespace

BEGIN_MESSAGE_MAP(CVnSkinMsgBox, CVnDialog)
    ON_WM_TIMER()
    ON_BN_CLICKED(VN_IDC_MSGBOX_BUTTON1, OnButton1)
    ON_BN_CLICKED(VN_IDC_MSGBOX_BUTTON1 + 1, OnButton2)
    ON_BN_CLICKED(VN_IDC_MSGBOX_BUTTON1 + 2, OnButton3)
END_MESSAGE_MAP()

CVnSkinMsgBox::CVnSkinMsgBox(LPCTSTR text, UINT type, int seconds)
    : CVnDialog(VN_IDD_SKIN_MSGBOX), m_strText(text ? text : "")
{
    m_box.Init(type, seconds, FALSE);
    Init();
}

CVnSkinMsgBox::CVnSkinMsgBox(UINT textId, UINT type, int seconds) : CVnDialog(VN_IDD_SKIN_MSGBOX)
{
    if (!m_strText.LoadString(textId))
        m_strText.Empty();
    m_box.Init(type, seconds, FALSE);
    Init();
}

CVnSkinMsgBox::CVnSkinMsgBox(BOOL wantInput, LPCTSTR text, UINT type, int seconds)
    : CVnDialog(VN_IDD_SKIN_MSGBOX), m_strText(text ? text : "")
{
    m_box.Init(type, seconds, wantInput);
    Init();
}

// Only an icon loaded from the skin belongs to the box. The system icon from LoadIcon is shared
// and must not be destroyed.
CVnSkinMsgBox::~CVnSkinMsgBox()
{
    if (m_bOwnIcon && m_hIcon)
        ::DestroyIcon(m_hIcon);
}

// Called by every constructor, not from OnInitDialog: ShowMsgBoxEx also constructs this box when
// it shows the plain one, and the destructor then still reads m_hIcon and m_bOwnIcon.
void CVnSkinMsgBox::Init()
{
    SetSkinName(kSkinName);
    m_hFont = NULL;
    m_hIcon = NULL;
    m_bOwnIcon = FALSE;
    ::SetRectEmpty(&m_rcIcon);
}

// Chooses the key by the icon bits alone; button and default bits do not matter. A key without a
// value in the skin leads to the system icon.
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

// Keyed by result, not position, so Cancel looks the same as second button of OK/Cancel and as
// third of Yes/No/Cancel.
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

// Keeps the handle for CVnMsgBoxCore::Measure, which runs later from OnInitDialog; the font is not
// owned.
void CVnSkinMsgBox::OnSetFont(CFont* pFont)
{
    m_hFont = pFont ? (HFONT)pFont->GetSafeHandle() : NULL;
    CVnDialog::OnSetFont(pFont);
}

// The buttons are not attached here: OnInitDialog sets them up through their own Init, with skin
// keys that depend on the type.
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
    ::GetPrivateProfileStringA(GetSkinSection(), IconKey(m_box.GetType()), "", value, sizeof value, skin.iniPath);
    // The lookup's default is an empty string, so a missing key and an empty value both skip the
    // skin icon.
    if (value[0]) {
        if (skin.resourceMode) {
            int id = atoi(value);
            // atoi gives 0 for text that is no number, and a resource number has to fit in 16
            // bits; anything else leaves m_hIcon NULL for the system icon below.
            if (id > 0 && id <= 0xFFFF && skin.resourceModule)
                m_hIcon = (HICON)::LoadImageA(skin.resourceModule, MAKEINTRESOURCEA(id), IMAGE_ICON, 64, 64, 0);
        } else {
            char path[MAX_PATH];
            if (VnJoinSkinPath(path, sizeof path, skin.imageFolder, value))
                m_hIcon = (HICON)::LoadImageA(NULL, path, IMAGE_ICON, 64, 64, LR_LOADFROMFILE);
        }
        // Set before the system icon is tried, so that one is never marked as owned.
        m_bOwnIcon = m_hIcon != NULL;
    }
    if (!m_hIcon)
        m_hIcon = ::LoadIcon(NULL, CVnMsgBoxCore::SystemIcon(m_box.GetType()));

    // The buttons, each from the skin key of its result.
    int buttons = m_box.GetButtonCount();
    // All three are initialised, also those past the set, because every button is placed or hidden
    // further down. The spare ones use the IDOK key and get no caption.
    for (int i = 0; i < 3; ++i) {
        int result = i < buttons ? m_box.GetResult(i) : IDOK;
        m_buttons[i].Init(this, VN_IDC_MSGBOX_BUTTON1 + i, GetSkinSection(), ButtonKey(result), 0, 0, TRUE);
        if (i < buttons)
            m_buttons[i].SetWindowText(m_box.GetCaption(i));
    }

    CWnd* edits[2] = {GetDlgItem(VN_IDC_MSGBOX_INPUT), GetDlgItem(VN_IDC_MSGBOX_INPUT_ALT)};
    CWnd* edit = m_box.PrepareEdits(edits);
    // The size OnPaintAfter draws at, not the 64 pixels a skin icon is loaded with.
    SIZE icon = {32, 32};
    // Has to follow the button set-up, as the size of m_buttons[0] is read from its window.
    VnMsgBoxLayoutIn in = m_box.Measure(*this, m_hFont, m_strText, edits[0], edit, m_buttons[0], icon);
    VnMsgBoxLayoutOut out;
    VnMsgBoxLayout(in, &out);

    // Inside the skinned frame: the layout moved by the inner rectangle's corner, the window
    // grown by the frame around it.
    RECT client, inner;
    GetClientRect(&client);
    GetInnerRect(&inner);
    int dx = inner.left, dy = inner.top;
    // Example: a 300x200 client area with an inner rectangle from (10, 30) to (290, 190) moves
    // every part by 10 and 30 and makes the window 20 wider and 40 higher than the layout.
    int growX = (client.right - client.left) - (inner.right - inner.left);
    int growY = (client.bottom - client.top) - (inner.bottom - inner.top);
    RECT* all[] = {&out.icon, &out.text, &out.edit, &out.button[0], &out.button[1], &out.button[2], &out.countdown};
    for (RECT* r : all)
        ::OffsetRect(r, dx, dy);
    // Saved after the offset, since OnPaintAfter draws in the coordinates of the whole client
    // area.
    m_rcIcon = out.icon;
    m_text.SetWindowText(m_strText);
    if (IsSkinned())
        m_text.SetTextColour(GetControlTextColor());
    // The static stays hidden; OnPaintAfter draws the icon itself in m_rcIcon.
    Place(m_icon, out.icon, FALSE);  // drawn after the frame
    Place(m_text, out.text, TRUE);
    for (int i = 0; i < 2; ++i)
        if (edits[i])
            Place(*edits[i], out.edit, edits[i] == edit);
    for (int i = 0; i < 3; ++i)
        Place(m_buttons[i], out.button[i], i < buttons);
    Place(m_countdown, out.countdown, in.countdownShown);
    CRect frame(0, 0, out.client.cx + growX, out.client.cy + growY);
    // A skinned box has its frame inside the client area, already counted in growX and growY.
    // Without a skin the system's caption and borders are added here.
    if (!IsSkinned())
        ::AdjustWindowRectEx(&frame, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(NULL, 0, 0, frame.Width(), frame.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    CWnd* focusable[3] = {&m_buttons[0], &m_buttons[1], &m_buttons[2]};
    // Needs the controls placed and shown, because it sets the focus; returning FALSE below keeps
    // the dialog manager from moving it.
    m_box.Start(*this, edit, focusable);
    CenterWindow();
    return FALSE;
}

// DrawIconEx scales to 32x32, so skin and system icons both fill the space the layout reserved.
void CVnSkinMsgBox::OnPaintAfter(CDC* pDC)
{
    if (m_hIcon)
        ::DrawIconEx(pDC->GetSafeHdc(), m_rcIcon.left, m_rcIcon.top, m_hIcon, 32, 32, 0, NULL, DI_NORMAL);
}

// Ticks that are not the count-down's go on to the base dialog.
void CVnSkinMsgBox::OnTimer(UINT nIDEvent)
{
    if (!m_box.OnTimer(*this, nIDEvent))
        CVnDialog::OnTimer(nIDEvent);
}

// Goes to the shared core, so Return gives the same result and reads the input the same way as in
// the plain box.
void CVnSkinMsgBox::OnOK()
{
    m_box.OnOK(*this);
}

// As in the plain box, the number passed is the button's position; m_box turns it into the result.
void CVnSkinMsgBox::OnButton1()
{
    m_box.ChooseButton(*this, 0);
}

void CVnSkinMsgBox::OnButton2()
{
    m_box.ChooseButton(*this, 1);
}

void CVnSkinMsgBox::OnButton3()
{
    m_box.ChooseButton(*this, 2);
}
