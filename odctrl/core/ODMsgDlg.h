// ODMessageBox and its dialog CODMsgDlg: a message shown in a themed dialog from the theme's
// template instead of the system message box. The type flags choose the buttons, the icon
// and the default button as MessageBox's do; captions and icons come from the theme; an
// optional count-down closes the box by itself.
#pragma once

#include <afxwin.h>

#include "ODButton.h"
#include "ODDialog.h"
#include "ODStatic.h"

enum
{
    ODMSGDLG_TIMER = 1001,    // the count-down, once a second
    ODMSGDLG_BUTTONS = 4,     // buttons in the template
    ODMSGDLG_CAPTION_MAX = 15, // bytes of a theme caption
};

// The chosen button's result, 2 (IDCANCEL) for Escape, -1 when the count-down ran out, the
// theme has no template or the template lacks one of the box's controls.
int ODMessageBox(const char* text, const char* caption, UINT type, int seconds, BOOL moveCaption,
                 CWnd* parent);

class CODMsgDlg : public CODDialog
{
public:
    CODMsgDlg(const char* text, const char* caption, UINT type, int seconds, BOOL moveCaption,
              CWnd* parent);
    ~CODMsgDlg() override;

    INT_PTR DoModal() override;

    // Accessors
    int GetButtonCount() const { return m_buttonCount; }
    int GetResult(int i) const { return i >= 0 && i < ODMSGDLG_BUTTONS ? m_results[i] : -1; }
    CString GetCaption(int i) const { return i >= 0 && i < ODMSGDLG_BUTTONS ? m_captions[i] : CString(); }
    CODButton* GetButton(int i) { return i >= 0 && i < ODMSGDLG_BUTTONS ? &m_buttons[i] : NULL; }
    CODStatic* GetIcon() { return &m_icon; }
    CODStatic* GetTextStatic() { return &m_text; }
    int GetSecondsLeft() const { return m_secondsLeft; }
    BOOL HasTemplate() const { return m_template != NULL; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    afx_msg void OnTimer(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void ChooseButtons();
    BOOL HasControls() const;
    void ShowCountdown();
    void Layout();

    CODStatic m_icon;                         // the icon's image as its background
    CODStatic m_text;                         // the message
    CODButton m_buttons[ODMSGDLG_BUTTONS];    // in template order
    int m_results[ODMSGDLG_BUTTONS];          // what each button returns
    CString m_captions[ODMSGDLG_BUTTONS];     // the buttons' captions
    CString m_caption, m_message;             // caption and text as given
    UINT m_type;                              // MessageBox type flags
    int m_buttonCount;                        // 1..4 shown
    int m_seconds;                            // count-down start; 0 none
    void* m_template;                         // from ODLoadDialogTemplate, malloc'ed; NULL none
    BOOL m_center;                            // centre over the main window
    int m_secondsLeft;                        // of the count-down
    BOOL m_moveCaption;                       // the caption scrolls
    int m_ids[ODMSGDLG_BUTTONS + 2];          // icon, text, buttons 1..4: the theme's control ids
};
