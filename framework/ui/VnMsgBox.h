// The framework's message box CVnMsgBoxDlg (template 29810 of the resource library) and the
// three ways to show it: a text, a string number, or a text with an input line. The type is
// the standard message-box flags: buttons (0xF), icon (0xF0), default button (0xF00); bit 31
// chooses the alternate input edit. seconds > 0 closes the box by itself after that long.
#pragma once

#include <afxwin.h>

#include "VnHyperLink.h"
#include "VnMsgBoxCore.h"
#include "VnMsgBoxLayout.h"

#define VN_IDD_MSGBOX 29810
#define VN_IDC_MSGBOX_TEXT 29811       // CVnHyperLink
#define VN_IDC_MSGBOX_ICON 29812
#define VN_IDC_MSGBOX_COUNTDOWN 29813
#define VN_IDC_MSGBOX_BUTTON1 29714    // 29714 .. 29716
#define VN_IDC_MSGBOX_INPUT 29852
#define VN_IDC_MSGBOX_INPUT_ALT 29853
#define VN_MSGBOX_INPUT_MAX 255        // characters an input edit takes
#define VN_MSGBOX_ALT_INPUT 0x80000000u

// Result: the chosen button's (IDOK .. IDNO), the default result when the count-down ends,
// 2 (IDCANCEL) for Escape, -1 when the box cannot be created.
int ShowMsgBox(LPCTSTR text, UINT type = MB_OK, int seconds = 0);
int ShowMsgBoxId(UINT textId, UINT type = MB_OK, int seconds = 0);
// With input non-null the input line is shown; afterwards *input is a malloc'd text (the
// caller frees it) holding what was typed, or null when nothing was.
int ShowMsgBoxEx(LPCTSTR text, UINT type, int seconds, char** input);
// Posts WM_CANCELMODE to every child of the main window (ends drags, menus, captures).
void CancelModesBeforeBox();

class CVnMsgBoxDlg : public CDialog
{
public:
    CVnMsgBoxDlg(LPCTSTR text, UINT type, int seconds);
    CVnMsgBoxDlg(UINT textId, UINT type, int seconds);
    CVnMsgBoxDlg(BOOL input, LPCTSTR text, UINT type, int seconds);

    // Operations
    void UpdateCountdown();

    // Accessors (valid after DoModal)
    const CString& GetInput(int i) const { return m_strInput[i ? 1 : 0]; }

protected:
    // Overridables
    BOOL OnInitDialog() override;
    void OnSetFont(CFont* pFont) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // Message handlers
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnButton1();
    afx_msg void OnButton2();
    afx_msg void OnButton3();
    DECLARE_MESSAGE_MAP()

    CStatic m_icon;          // 29812
    CStatic m_countdown;     // 29813
    CVnHyperLink m_text;     // 29811
    CButton m_buttons[3];    // 29714 .. 29716
    CString m_strText;       // the message
    CString m_strInput[2];   // edits 29852 and 29853
    CVnMsgBoxCore m_box;     // buttons, results, input line and count-down
    HFONT m_hFont;           // dialog font, for measuring
};
