// See VnSkinWaitDlg.h.
#include "VnSkinWaitDlg.h"

#include <stdlib.h>

#include "VnLinkText.h"
#include "VnResource.h"
#include "VnSkinRules.h"
#include "VnWaitDlg.h"

namespace {

const int kMargin = 8;

}  // namespace

BEGIN_MESSAGE_MAP(CVnSkinWaitDlg, CVnDialog)
    ON_BN_CLICKED(VN_IDC_WAIT_CANCEL, OnCancelButton)
END_MESSAGE_MAP()

CVnSkinWaitDlg::CVnSkinWaitDlg(const char* text, BOOL cancellable, CWnd* pParent, const char* skinName)
    : CVnDialog(VN_IDD_SKIN_WAIT, pParent), m_bCancellable(cancellable), m_bCancelled(FALSE), m_bCreated(FALSE),
      m_hIcon(NULL), m_bOwnIcon(FALSE), m_pParent(pParent)
{
    ::SetRectEmpty(&m_rcIcon);
    SetSkinName(skinName && skinName[0] ? skinName : "Wait");
    if (text)
        Show(text, cancellable, FALSE);
}

CVnSkinWaitDlg::~CVnSkinWaitDlg()
{
    if (m_hWnd)
        DestroyWindow();
    if (m_bOwnIcon && m_hIcon)
        ::DestroyIcon(m_hIcon);
}

BOOL CVnSkinWaitDlg::OnInitDialog()
{
    CVnDialog::OnInitDialog();
    m_icon.SubclassDlgItem(VN_IDC_WAIT_ICON, this);
    m_text.SubclassDlgItem(VN_IDC_WAIT_TEXT, this);
    if (IsSkinned())
        m_text.SetTextColour(GetControlTextColor());
    m_cancel.Init(this, VN_IDC_WAIT_CANCEL, GetSkinSection(), "IDCANCEL", 0, 0, TRUE);
    const SkinSettings& skin = VnSkinSettings();
    char value[MAX_PATH];
    ::GetPrivateProfileStringA(GetSkinSection(), "Icon", "", value, sizeof value, skin.iniPath);
    if (value[0]) {
        if (skin.resourceMode) {
            int id = atoi(value);
            if (id > 0 && id <= 0xFFFF && skin.resourceModule)
                m_hIcon = (HICON)::LoadImageA(skin.resourceModule, MAKEINTRESOURCEA(id), IMAGE_ICON, 64, 64, 0);
        } else {
            char path[MAX_PATH];
            if (VnJoinSkinPath(path, sizeof path, skin.imageFolder, value))
                m_hIcon = (HICON)::LoadImageA(NULL, path, IMAGE_ICON, 64, 64, LR_LOADFROMFILE);
        }
        m_bOwnIcon = m_hIcon != NULL;
    }
    if (!m_hIcon)
        m_hIcon = ::LoadIcon(NULL, IDI_INFORMATION);
    m_icon.ShowWindow(SW_HIDE);  // drawn after the frame
    return TRUE;
}

BOOL CVnSkinWaitDlg::Show(const char* text, BOOL cancellable, BOOL withCaption)
{
    if (!m_bCreated) {
        if (!Create(VN_IDD_SKIN_WAIT, m_pParent))
            return FALSE;
        m_bCreated = TRUE;
    }
    ShowWindow(SW_HIDE);
    m_strText = text ? text : "";
    m_bCancellable = cancellable;
    m_bHasCaption = cancellable || withCaption;
    m_text.SetWindowText(m_strText);

    SIZE textSize;
    {
        CClientDC dc(this);
        CFont* font = GetFont();
        HGDIOBJ old = font ? dc.SelectObject((HGDIOBJ)font->GetSafeHandle()) : NULL;
        textSize = VnMeasureLinkText(m_strText, VnMeasureWithDC, dc.m_hDC);
        if (old)
            dc.SelectObject(old);
    }
    if (textSize.cx < VN_SKIN_WAIT_MIN_TEXT)
        textSize.cx = VN_SKIN_WAIT_MIN_TEXT;
    RECT client, inner;
    GetClientRect(&client);
    GetInnerRect(&inner);
    int frameX = (client.right - client.left) - (inner.right - inner.left);
    int frameY = (client.bottom - client.top) - (inner.bottom - inner.top);
    const int icon = 32;
    int rowH = textSize.cy > icon ? textSize.cy : icon;
    int x0 = inner.left + kMargin, y0 = inner.top + kMargin;
    ::SetRect(&m_rcIcon, x0, y0, x0 + icon, y0 + icon);
    int textX = x0 + icon + kMargin;
    m_text.SetWindowPos(NULL, textX, y0 + (rowH - textSize.cy) / 2, textSize.cx, textSize.cy,
                        SWP_NOZORDER | SWP_NOACTIVATE);
    int innerW = textX + textSize.cx + kMargin - inner.left;
    int innerH = kMargin + rowH + kMargin;
    if (cancellable) {
        RECT b;
        m_cancel.GetWindowRect(&b);
        int bw = b.right - b.left, bh = b.bottom - b.top;
        m_cancel.SetWindowPos(NULL, inner.left + (innerW - bw) / 2, inner.top + innerH, bw, bh,
                              SWP_NOZORDER | SWP_NOACTIVATE);
        innerH += bh + kMargin;
    }
    m_cancel.ShowWindow(cancellable ? SW_SHOW : SW_HIDE);
    SetWindowPos(NULL, 0, 0, innerW + frameX, innerH + frameY, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow(m_pParent);
    ShowWindow(SW_SHOW);
    UpdateWindow();
    return TRUE;
}

BOOL CVnSkinWaitDlg::ShowRes(UINT stringId, BOOL cancellable, BOOL withCaption)
{
    return Show(LoadLangString(stringId), cancellable, withCaption);
}

void CVnSkinWaitDlg::OnPaintAfter(CDC* pDC)
{
    if (m_hIcon)
        ::DrawIconEx(pDC->GetSafeHdc(), m_rcIcon.left, m_rcIcon.top, m_hIcon, 32, 32, 0, NULL, DI_NORMAL);
}

void CVnSkinWaitDlg::OnOK()
{
    // Return does not close a wait window
}

void CVnSkinWaitDlg::OnCancel()
{
    m_bCancelled = TRUE;
}

void CVnSkinWaitDlg::OnCancelButton()
{
    OnCancel();
}
