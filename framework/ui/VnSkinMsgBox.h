// CVnSkinMsgBox: the framework's message box drawn from the skin (template 29733, skin name
// "MsgBox"): the plain box's text, buttons, count-down, input line and results, with the
// skin's icon and cool buttons laid out inside the skinned frame.
#pragma once

#include "CoolButton.h"
#include "VnDialog.h"
#include "VnHyperLink.h"
#include "VnMsgBox.h"

#define VN_IDD_SKIN_MSGBOX 29733

// The hyperlink text of the skinned boxes, in the skin's control text colour.
class CVnSkinLink : public CVnHyperLink
{
public:
    void SetTextColour(COLORREF c) { m_crText = c; }
};

class CVnSkinMsgBox : public CVnDialog
{
public:
    CVnSkinMsgBox(LPCTSTR text, UINT type, int seconds);
    CVnSkinMsgBox(UINT textId, UINT type, int seconds);
    CVnSkinMsgBox(BOOL wantInput, LPCTSTR text, UINT type, int seconds);
    ~CVnSkinMsgBox() override;

    const CString& GetInput(int i) const { return m_strInput[i ? 1 : 0]; }
    // The skin key of the icon read for the type (ICONHAND ... or IDI_EXCLAMATION).
    static const char* IconKey(UINT type);
    // The skin key of a button's picture for its result (IDOK, IDCANCEL, ...).
    static const char* ButtonKey(int result);
    CCoolButton& GetButton(int i) { return m_buttons[i]; }
    int GetButtonCount() const { return m_box.GetButtonCount(); }
    HICON GetIcon() const { return m_hIcon; }
    int GetSecondsLeft() const { return m_box.GetSecondsLeft(); }

protected:
    void Init();

    BOOL OnInitDialog() override;
    void OnSetFont(CFont* pFont) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnPaintAfter(CDC* pDC) override;
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnButton1();
    afx_msg void OnButton2();
    afx_msg void OnButton3();
    DECLARE_MESSAGE_MAP()

    CStatic m_icon;
    CStatic m_countdown;
    CVnSkinLink m_text;
    CCoolButton m_buttons[3];
    CString m_strText;
    CString m_strInput[2];
    CVnMsgBoxCore m_box;  // buttons, results, input line and count-down
    HFONT m_hFont;
    HICON m_hIcon;
    BOOL m_bOwnIcon;  // the icon came from the skin
    RECT m_rcIcon;    // where it is drawn
};
