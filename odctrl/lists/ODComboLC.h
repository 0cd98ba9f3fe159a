// CODComboLC: the drop-down of the combo with a list control: the list control in a
// scroll-bar container. Return and a row click choose, Escape and the focus leaving cancel.
#pragma once

#include "ODComboDropDown.h"

class CODListCtrl;

// The list control's "selection changed" code (-2052) as a WM_COMMAND code: what Return sends
// the combo.
enum { ODCOMBO_LC_CHOICE = 0xF7FC };

class CODComboLC : public CODComboDropDown
{
    DECLARE_DYNCREATE(CODComboLC)
public:
    CODComboLC();
    ~CODComboLC() override;

    CODListCtrl* GetListCtrl() const { return m_list; }
    HWND GetListHwnd() const override;

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnKillFocus(CWnd* newWnd);
    DECLARE_MESSAGE_MAP()

private:
    CODListCtrl* m_list;  // owned; made on WM_CREATE
};
