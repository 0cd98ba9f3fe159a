// CODComboList: the combo box whose drop-down is a list control (CODComboLC), so that the
// choices can have several columns. Parts, layout, drawing, notifications and placement are the
// combo box's; the list operations work on the list control's rows, and a row's first column
// is the text the combo shows.
#pragma once

#include "ODComboBox.h"
#include "ODComboLC.h"
#include "ODComboListDefaults.h"

class CODListCtrl;

class CODComboList : public CODComboCore
{
    DECLARE_DYNAMIC(CODComboList)
public:
    CODComboList();
    ~CODComboList() override;

    CODComboLC* GetDropDownWnd() { return &m_dropDown; }
    CODComboDropDown* GetDropDown() override { return &m_dropDown; }
    CODListCtrl* GetListCtrl() const { return m_dropDown.GetListCtrl(); }

    // Appends a row with the text in column 0 (a list without columns gets one first).
    int AddString(LPCTSTR text) override;
    int GetCount() override;
    // The first selected row, -1 none.
    int GetCurSel() override;
    // The row becomes the focus cell (column 0) and the only selected row; its first column
    // is shown, and CBN_SELCHANGE sent, when it is not empty.
    int SetCurSel(int row) override;
    // The shown text in the list control's font and text colour.
    void DrawSelectedItem(CDC* dc, RECT* rect) override;

protected:
    BOOL HasList() override { return GetListCtrl() != NULL; }
    void ShowingDropDown() override {}
    void ShownDropDown() override;
    void SelectQuietly(int row) override;
    void OnListSelChange() override;
    void LoadClassDefaults() override { ODComboListLoadDefaults(); }
    COLORREF DefaultColorBk() const override { return g_odComboListDefaults.ColorBk; }
    void DefaultDropImages(int* in, int* out) const override;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    // A row was chosen (Return or a click): its text shown, CBN_SELCHANGE.
    void Chosen();

    CODComboLC m_dropDown;  // bound to this combo
};
