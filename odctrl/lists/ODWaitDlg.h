// CODWaitDlg: the library's wait dialog: a themed dialog whose progress bar sweeps on a timer
// while the program works.
#pragma once

#include "ODDialog.h"
#include "ODProgress.h"
#include "ODWaitDlgDefaults.h"

enum {
    ODWAIT_TIMER = 1000,      // the sweep's timer
    ODWAIT_PROGRESS_ID = 1001 // the bar's id when the template has none
};

class CODWaitDlg : public CODDialog
{
    DECLARE_DYNAMIC(CODWaitDlg)
public:
    CODWaitDlg();
    ~CODWaitDlg() override;

    // Operations
    // Modeless, from the theme's template "DialogID" or, without one, a small plain one.
    BOOL Create(CWnd* parent, UINT interval = 100);
    CODProgress* GetProgress() { return &m_progress; }
    int GetMode() const { return m_mode; }
    void SetMode(int mode);

    BOOL OnInitDialog() override;
    afx_msg void OnTimer(UINT id);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CODProgress m_progress;  // the sweeping bar
    int m_mode;              // 0 restart at the minimum, 1 at the maximum, other back and forth
    UINT m_interval;         // ms between sweep steps
    void* m_template;        // malloc'ed template, freed after creation
};
