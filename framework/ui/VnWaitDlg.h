// CVnWaitDlg: the small modeless window with a text (and optionally a Cancel button) shown
// while the program connects or starts; template 29800 of the resource library. It keeps no
// message loop of its own: it paints itself when shown and whenever the caller pumps.
#pragma once

#include <afxwin.h>

#define VN_IDD_WAIT 29800
#define VN_IDC_WAIT_ICON 29802
#define VN_IDC_WAIT_TEXT 29803
#define VN_IDC_WAIT_CANCEL 29804

class CVnWaitDlg : public CDialog
{
public:
    // With a text the window is created and shown at once. centreOn null: its owner.
    CVnWaitDlg(LPCTSTR text = NULL, BOOL cancellable = FALSE, CWnd* centreOn = NULL);
    ~CVnWaitDlg() override;

    // Operations
    BOOL Create(LPCTSTR text, BOOL cancellable);  // creates on first use, then shows the text
    BOOL SetTextId(UINT textId, BOOL cancellable);
    void SetTopMost();

    // Accessors
    BOOL IsCancelled() const { return m_bCancelled; }

protected:
    // Overridables
    BOOL OnInitDialog() override;
    void OnSetFont(CFont* pFont) override;
    void OnOK() override;
    void OnCancel() override;

    DECLARE_MESSAGE_MAP()

    CButton m_cancel;        // 29804
    CStatic m_icon;          // 29802
    CStatic m_text;          // 29803

public:
    CString m_strText;       // the text shown
    BOOL m_bCancellable;     // the Cancel button is shown
    BOOL m_bCancelled;       // Cancel or Escape was pressed since the last Create

protected:
    BOOL m_bCreated;         // the window exists
    CWnd* m_pCentreOn;       // window to centre on; null: the owner
    HFONT m_hFont;           // dialog font, for measuring
    int m_nMarginX;          // left of the icon, as in the template
    int m_nMarginY;          // above the icon, as in the template
    int m_nGap;              // between the icon and the text, as in the template
    BOOL m_bTopMost;         // placed above all other windows
};
