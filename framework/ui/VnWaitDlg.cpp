// CVnWaitDlg: creation on first use, sizing around its text, the optional Cancel button.
#include "VnWaitDlg.h"

BEGIN_MESSAGE_MAP(CVnWaitDlg, CDialog)
    ON_BN_CLICKED(VN_IDC_WAIT_CANCEL, OnCancel)
END_MESSAGE_MAP()

CVnWaitDlg::CVnWaitDlg(LPCTSTR text, BOOL cancellable, CWnd* centreOn)
    : m_bCancellable(cancellable), m_bCancelled(FALSE), m_bCreated(FALSE), m_pCentreOn(centreOn),
      m_hFont(NULL), m_nMarginX(0), m_nMarginY(0), m_nGap(0), m_bTopMost(FALSE)
{
    if (text)
        Create(text, cancellable);
}

CVnWaitDlg::~CVnWaitDlg()
{
    if (m_bCreated && m_hWnd)
        DestroyWindow();
}

void CVnWaitDlg::OnSetFont(CFont* pFont)
{
    m_hFont = pFont ? (HFONT)pFont->GetSafeHandle() : NULL;
    CDialog::OnSetFont(pFont);
}

BOOL CVnWaitDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_icon.SubclassDlgItem(VN_IDC_WAIT_ICON, this);
    m_text.SubclassDlgItem(VN_IDC_WAIT_TEXT, this);
    m_cancel.SubclassDlgItem(VN_IDC_WAIT_CANCEL, this);
    CRect icon, text;
    m_icon.GetWindowRect(&icon);
    m_text.GetWindowRect(&text);
    ScreenToClient(&icon);
    ScreenToClient(&text);
    m_nMarginX = icon.left;
    m_nMarginY = icon.top;
    m_nGap = text.left - icon.right;
    return TRUE;
}

BOOL CVnWaitDlg::Create(LPCTSTR text, BOOL cancellable)
{
    if (!m_bCreated) {
        if (!CDialog::Create(VN_IDD_WAIT, NULL))
            return FALSE;
        m_bCreated = TRUE;
    }
    m_bCancellable = cancellable;
    m_bCancelled = FALSE;
    m_strText = text ? text : "";
    m_text.SetWindowText(m_strText);

    CRect textRc(0, 0, 0, 0);
    {
        CClientDC dc(this);
        HGDIOBJ old = m_hFont ? dc.SelectObject((HGDIOBJ)m_hFont) : NULL;
        ::DrawTextA(dc.m_hDC, m_strText.IsEmpty() ? " " : (LPCTSTR)m_strText, -1, &textRc,
                    DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
        if (old)
            dc.SelectObject(old);
    }
    CRect icon, button;
    m_icon.GetWindowRect(&icon);
    m_cancel.GetWindowRect(&button);

    BOOL caption = m_bCancellable || m_bTopMost;
    ModifyStyle(caption ? 0 : WS_CAPTION, caption ? WS_CAPTION : 0, SWP_FRAMECHANGED);

    // Icon and text side by side, their centres aligned; the button centred under both.
    int block = icon.Height() > textRc.Height() ? icon.Height() : textRc.Height();
    int textLeft = m_nMarginX + icon.Width() + m_nGap;
    int width = textLeft + textRc.Width() + m_nMarginX + 5;
    if (m_bCancellable && width < button.Width() + 2 * m_nMarginX + 5)
        width = button.Width() + 2 * m_nMarginX + 5;
    int height = m_nMarginY + block + m_nMarginY + 5;
    m_icon.SetWindowPos(NULL, m_nMarginX, m_nMarginY + (block - icon.Height()) / 2, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_text.SetWindowPos(NULL, textLeft, m_nMarginY + (block - textRc.Height()) / 2,
                        textRc.Width(), textRc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_bCancellable) {
        int top = m_nMarginY + block + m_nMarginY;
        m_cancel.SetWindowPos(NULL, (width - button.Width()) / 2, top, 0, 0,
                              SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        height = top + button.Height() + m_nMarginY + 5;
    }
    m_cancel.ShowWindow(m_bCancellable ? SW_SHOW : SW_HIDE);

    CRect frame(0, 0, width, height);
    ::AdjustWindowRectEx(&frame, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(NULL, 0, 0, frame.Width(), frame.Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow(m_pCentreOn);
    ShowWindow(SW_SHOW);
    // No message loop runs while the caller works: paint everything now.
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    return TRUE;
}

BOOL CVnWaitDlg::SetTextId(UINT textId, BOOL cancellable)
{
    CString text;
    if (!text.LoadString(textId))
        text.Empty();
    return Create(text, cancellable);
}

void CVnWaitDlg::SetTopMost()
{
    m_bTopMost = TRUE;
    if (m_hWnd)
        ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CVnWaitDlg::OnOK()
{
    // Return does not close a wait window.
}

void CVnWaitDlg::OnCancel()
{
    m_bCancelled = TRUE;  // the owner reads it; the window stays
}
