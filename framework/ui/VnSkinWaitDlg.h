// CVnSkinWaitDlg: the wait window drawn from the skin (template 29734, skin name "Wait" unless
// given): an icon, a text and, when it can be cancelled, a cool Cancel button. Modeless; Cancel
// (or the skin's close button) only marks it cancelled.
#pragma once

#include "CoolButton.h"
#include "VnDialog.h"
#include "VnSkinMsgBox.h"

#define VN_IDD_SKIN_WAIT 29734
#define VN_SKIN_WAIT_MIN_TEXT 200  // the text box's least width

class CVnSkinWaitDlg : public CVnDialog
{
public:
    CVnSkinWaitDlg(const char* text, BOOL cancellable, CWnd* pParent, const char* skinName);
    ~CVnSkinWaitDlg() override;

    BOOL Show(const char* text, BOOL cancellable, BOOL withCaption);
    BOOL ShowRes(UINT stringId, BOOL cancellable, BOOL withCaption);
    BOOL IsCancelled() const { return m_bCancelled; }
    void ResetCancelled() { m_bCancelled = FALSE; }
    const CString& GetText() const { return m_strText; }
    HICON GetIcon() const { return m_hIcon; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnPaintAfter(CDC* pDC) override;
    afx_msg void OnCancelButton();
    DECLARE_MESSAGE_MAP()

    CStatic m_icon;        // 29802
    CVnSkinLink m_text;    // 29803
    CCoolButton m_cancel;  // 29804
    CString m_strText;
    BOOL m_bCancellable;
    BOOL m_bCancelled;
    BOOL m_bCreated;
    HICON m_hIcon;
    BOOL m_bOwnIcon;
    RECT m_rcIcon;
    CWnd* m_pParent;
};
