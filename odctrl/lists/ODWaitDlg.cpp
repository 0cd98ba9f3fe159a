// CODWaitDlg: the template, the bar placed over the template's item and the timed sweep.
#include "ODWaitDlg.h"

#include <stdlib.h>
#include <string.h>

#include "ODRangeModel.h"
#include "ODTheme.h"

IMPLEMENT_DYNAMIC(CODWaitDlg, CODDialog)

BEGIN_MESSAGE_MAP(CODWaitDlg, CODDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{
// A popup 160 x 30 dialog units with no items: DLGTEMPLATE, then empty menu, class and title.
void* PlainTemplate()
{
    const size_t size = sizeof(DLGTEMPLATE) + 3 * sizeof(WORD) + sizeof(WORD);
    DLGTEMPLATE* t = (DLGTEMPLATE*)calloc(1, size);
    if (t == NULL)
        AfxThrowMemoryException();
    t->style = WS_POPUP | WS_BORDER | DS_MODALFRAME | DS_CENTER;
    t->cdit = 0;
    t->cx = 160;
    t->cy = 30;
    return t;
}
} // namespace

CODWaitDlg::CODWaitDlg() : m_mode(g_odWaitDlgDefaults.Mode), m_interval(100), m_template(NULL) {}

CODWaitDlg::~CODWaitDlg()
{
    if (m_hWnd != NULL)
        DestroyWindow();
    free(m_template);
}

void CODWaitDlg::SetMode(int mode)
{
    m_mode = mode;
    m_progress.SetStep(mode == 1 ? -1 : 1);
}

BOOL CODWaitDlg::Create(CWnd* parent, UINT interval)
{
    m_interval = interval > 0 ? interval : 100;
    free(m_template);
    m_template = g_odWaitDlgDefaults.DialogID != 0 ? ODLoadDialogTemplate((UINT)g_odWaitDlgDefaults.DialogID) : NULL;
    if (m_template == NULL)
        m_template = PlainTemplate();
    BOOL ok = CreateIndirect((LPCDLGTEMPLATE)m_template, parent);
    free(m_template);
    m_template = NULL;
    return ok;
}

BOOL CODWaitDlg::OnInitDialog()
{
    BOOL result = CODDialog::OnInitDialog();
    // The bar takes the place of the template's progress item, else the client inset by 8.
    RECT r;
    GetClientRect(&r);
    ::InflateRect(&r, -8, -8);
    const int id = g_odWaitDlgDefaults.ProgressID;
    if (CWnd* item = id != 0 ? GetDlgItem(id) : NULL) {
        item->GetWindowRect(&r);
        ScreenToClient(&r);
        item->ShowWindow(SW_HIDE);
    }
    m_progress.Create(WS_CHILD | WS_VISIBLE, r, this, id != 0 ? (UINT)id : (UINT)ODWAIT_PROGRESS_ID);
    m_progress.SetRange(0, 100);
    SetMode(m_mode);
    m_progress.SetPos(m_mode == 1 ? 100 : 0);
    SetTimer(ODWAIT_TIMER, m_interval);
    return result;
}

void CODWaitDlg::OnTimer(UINT id)
{
    if (id == ODWAIT_TIMER && m_progress.m_hWnd != NULL) {
        int minimum = 0, maximum = 0;
        m_progress.GetRange(&minimum, &maximum);
        int step = m_progress.SetStep(0);
        int from = ODWaitSweep(m_mode, minimum, maximum, m_progress.GetPos(), &step);
        m_progress.SetStep(step);
        if (from != m_progress.GetPos())
            m_progress.SetPos(from);
        m_progress.StepIt();
    }
    CODDialog::OnTimer(id);
}
