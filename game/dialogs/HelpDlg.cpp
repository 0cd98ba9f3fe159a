// See HelpDlg.h.
#include "HelpDlg.h"

#include <string.h>

#include "HelpPage.h"

// Builds the help page's address from the program's folder and a string resource, then sends the
// embedded browser there as the dialog opens. PagePath returns an empty string on failure, which
// OnInitDialog takes as nothing to load.
CHelpDlg::CHelpDlg(CWnd* parent) : CODDialog(IDD_HELP_DIALOG, parent)
{
}

void CHelpDlg::DoDataExchange(CDataExchange* dx)
{
    CODDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_HELP_BROWSER, m_browser);
    DDX_Control(dx, IDOK, m_ok);
}

CString CHelpDlg::PagePath()
{
    char folder[MAX_PATH];
    DWORD n = ::GetModuleFileNameA(NULL, folder, sizeof folder);
    // A length equal to the buffer size means the path was cut short, so it counts as a failure.
    char* slash = n > 0 && n < sizeof folder ? strrchr(folder, '\\') : NULL;
    if (!slash)
        return CString();
    *slash = 0;
    CString page;
    page.LoadString(IDS_HELP_PAGE);
    char path[2048];
    if (!HelpPageAddress(folder, page, path, sizeof path))
        return CString();
    return CString(path);
}

BOOL CHelpDlg::OnInitDialog()
{
    CODDialog::OnInitDialog();
    CenterWindow(GetParent());
    // Anything but a web page or a page of our own folder leaves the browser empty.
    CString path = PagePath();
    if (!path.IsEmpty())
        m_browser.Navigate(path, NULL, NULL, NULL, NULL);
    return TRUE;
}
