// CHelpDlg: the game's help page (string 32: a web page, or a file inside the program's
// folder) in an embedded browser, with an OK button; opened modally by the table window (F1,
// help button).
#pragma once

#include <afxwin.h>

#include "ODButton.h"
#include "ODDialog.h"
#include "WebBrowser2.h"

#define IDD_HELP_DIALOG 1016
#define IDC_HELP_BROWSER 1101
#define IDS_HELP_PAGE 32

class CHelpDlg : public CODDialog
{
public:
    explicit CHelpDlg(CWnd* parent);

    // The page the dialog shows: string 32 as a web address or below the program's folder;
    // empty when the string names anything else.
    static CString PagePath();

    CWebBrowser2 m_browser;   // control 1101
    CODButton m_ok;           // IDOK

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
};
