// See SettingDlg.h.
#include "SettingDlg.h"

const int kKeyEditIds[GAME_KEYS] = {1062, 1063, 1064, 1065, 1080, 1082, 1084, 1086, 1094, 1020};

namespace {

const int kLabelIds[SETTING_LABELS] = {1088, 1089, 1102, 1103, 1071, 1073, 1075, 1077,
                                       1079, 1081, 1083, 1085, 1093, 1095, 1100};
const int kPlayerLabelIds[4] = {1079, 1081, 1083, 1085};
const UINT kModeStrings[2][4] = {{25, 22, 23, 24}, {26, 27, 28, 29}};

}  // namespace

BEGIN_MESSAGE_MAP(CSettingDlg, CODDialog)
    ON_BN_CLICKED(IDC_SET_OK, OnOK)
    ON_BN_CLICKED(IDC_SET_CANCEL, OnCancel)
    ON_BN_CLICKED(IDC_SET_DEFAULTS, OnDefaults)
    ON_CBN_SELCHANGE(IDC_SET_MODE, OnModeToggle)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CSettingDlg::CSettingDlg(CGameState& settings, CWnd* parent)
    : CODDialog(IDD_SETTING_DIALOG, parent), m_settings(settings), m_nMode(0)
{
}

void CSettingDlg::DoDataExchange(CDataExchange* dx)
{
    CODDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SET_MUSIC, m_music);
    DDX_Control(dx, IDC_SET_EFFECT, m_effect);
    DDX_Control(dx, IDC_SET_MOUSE, m_mouse);
    DDX_Control(dx, IDC_SET_OK, m_ok);
    DDX_Control(dx, IDC_SET_CANCEL, m_cancel);
    DDX_Control(dx, IDC_SET_DEFAULTS, m_defaults);
    DDX_ODControl(dx, IDC_SET_MODE, m_mode);
    for (int k = 0; k < GAME_KEYS; k++)
        DDX_ODControl(dx, kKeyEditIds[k], m_keys[k]);
    for (int i = 0; i < SETTING_LABELS; i++)
        DDX_Control(dx, kLabelIds[i], m_labels[i]);
}

BOOL CSettingDlg::OnInitDialog()
{
    CODDialog::OnInitDialog();
    for (int m = 0; m < 2; m++)
        for (int p = 0; p < 4; p++)
            m_modeLabels[m][p].LoadString(kModeStrings[m][p]);
    m_music.SetCheck(m_settings.musicOn ? 1 : 0, TRUE);
    m_effect.SetCheck(m_settings.effectsOn ? 1 : 0, TRUE);
    m_mouse.SetCheck(m_settings.mouseDefault ? 1 : 0, TRUE);
    m_nMode = m_settings.mode ? 1 : 0;
    m_mode.SetCurSel(m_nMode);
    ShowLabels(m_nMode);
    // Stored keys are single bytes; one without a name shows empty.
    for (int k = 0; k < GAME_KEYS; k++)
        m_keys[k].LoadKey(m_settings.keys[k]);
    return TRUE;
}

void CSettingDlg::ShowLabels(int mode)
{
    for (int p = 0; p < 4; p++)
        SetDlgItemText(kPlayerLabelIds[p], m_modeLabels[mode ? 1 : 0][p]);
    Invalidate();
}

int CSettingDlg::KeyEditOf(HWND hWnd) const
{
    for (int k = 0; k < GAME_KEYS; k++)
        if (hWnd && m_keys[k].m_hWnd == hWnd)
            return k;
    return -1;
}

BOOL CSettingDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN) {
        int pressed = KeyEditOf(msg->hwnd);
        if (pressed >= 0) {
            int keys[GAME_KEYS];
            for (int k = 0; k < GAME_KEYS; k++)
                keys[k] = m_keys[k].GetKey();
            int holder = KeyHolder(keys, pressed, int(msg->wParam));
            if (holder >= 0)
                m_keys[holder].SetKey(0, 0);
        }
        if (msg->wParam == VK_RETURN && ::GetFocus() != m_hWnd)
            return TRUE;
    }
    return CODDialog::PreTranslateMessage(msg);
}

void CSettingDlg::OnOK()
{
    m_settings.musicOn = m_music.GetCheck() == 1;
    m_settings.effectsOn = m_effect.GetCheck() == 1;
    m_settings.mouseDefault = m_mouse.GetCheck() == 1;
    m_settings.mode = m_mode.GetCurSel() == 0 ? 0 : 1;
    for (int k = 0; k < GAME_KEYS; k++)
        m_settings.keys[k] = BYTE(m_keys[k].GetKey());
    SaveSettings();
    EndDialog(IDOK);
}

void CSettingDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CSettingDlg::SaveSettings()
{
    CWinApp* app = AfxGetApp();
    const BYTE* keys = m_settings.keys;
    app->WriteProfileInt("SOUND", "MUSIC", m_settings.musicOn);
    app->WriteProfileInt("SOUND", "EFFECT", m_settings.effectsOn);
    // In the order the profile has always been written; keys as signed bytes.
    static const int before[] = {KEY_LEFT, KEY_RIGHT, KEY_LAUNCH, KEY_SWITCH};
    for (int k : before)
        app->WriteProfileInt("KEYBOARD", kGameKeyNames[k], (signed char)keys[k]);
    app->WriteProfileInt("KEYBOARD", "MouseDefault", m_settings.mouseDefault);
    for (int k = KEY_PLAYER1; k < GAME_KEYS; k++)
        app->WriteProfileInt("KEYBOARD", kGameKeyNames[k], (signed char)keys[k]);
    app->WriteProfileInt("KEYBOARD", "Mode", int(m_settings.mode));
}

void CSettingDlg::OnDefaults()
{
    m_music.SetCheck(1, TRUE);
    m_effect.SetCheck(1, TRUE);
    m_mouse.SetCheck(1, TRUE);
    for (int k = 0; k < GAME_KEYS; k++)
        m_keys[k].SetKeyCode(kDefaultKeys[k]);
    // The saved mode must match the labels shown.
    m_nMode = 0;
    m_mode.SetCurSel(0);
    ShowLabels(0);
}

void CSettingDlg::OnModeToggle()
{
    m_nMode = m_mode.GetCurSel() == 0 ? 0 : 1;
    ShowLabels(m_nMode);
}

BOOL CSettingDlg::OnHelpInfo(HELPINFO*)
{
    return FALSE;
}
