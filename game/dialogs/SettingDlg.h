// CSettingDlg: the game's settings: background music, sound effects, mouse aiming by
// default, the labelling mode of the four player keys and the ten keys in key-capture
// edits. OK copies the values into the application's settings and writes them to the
// profile; nothing changes otherwise.
#pragma once

#include <afxwin.h>

#include "GameState.h"
#include "KeyEdit.h"
#include "KeyNames.h"
#include "ODButton.h"
#include "ODComboBox.h"
#include "ODDialog.h"
#include "ODStatic.h"

#define IDD_SETTING_DIALOG 1008
#define IDC_SET_MUSIC 1023
#define IDC_SET_EFFECT 1024
#define IDC_SET_MOUSE 1058
#define IDC_SET_OK 1039
#define IDC_SET_CANCEL 1040
#define IDC_SET_DEFAULTS 1097
#define IDC_SET_MODE 1099
#define SETTING_LABELS 15

// The key edits' control ids in GameKey order.
extern const int kKeyEditIds[GAME_KEYS];

class CSettingDlg : public CODDialog
{
public:
    // settings: the application's settings, read when the dialog opens and written on OK.
    CSettingDlg(CGameState& settings, CWnd* parent);

// Accessors
    int GetMode() const { return m_nMode; }

// Data: the controls
    CODButton m_music, m_effect, m_mouse, m_ok, m_cancel, m_defaults;
    CODComboBox m_mode;                    // 1099: entry 0 counts positions, 1 seats
    CKeyEdit m_keys[GAME_KEYS];            // GameKey order
    CODStatic m_labels[SETTING_LABELS];

protected:
// Overridables
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    void OnCancel() override;

// Message handlers
    afx_msg void OnDefaults();
    afx_msg void OnModeToggle();
    afx_msg BOOL OnHelpInfo(HELPINFO* info);
    DECLARE_MESSAGE_MAP()

private:
    void ShowLabels(int mode);             // the player keys' labels of mode 0 or 1
    void SaveSettings();                   // the settings into the profile
    int KeyEditOf(HWND hWnd) const;        // GameKey of the edit, -1 for another window

    CGameState& m_settings;                // the application's settings
    int m_nMode;                           // 0 or 1
    CString m_modeLabels[2][4];            // [mode][player 1..4]: strings 25, 22..24 and 26..29
};
