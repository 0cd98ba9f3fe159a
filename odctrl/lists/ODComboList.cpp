// CODComboList: the list operations on the list control and its choices.
#include "ODComboList.h"

#include <vector>

#include "ODListCtrl.h"

// Gives the combo's list operations a list control to work on and turns a chosen row into the
// shown text. A choice arrives either as a WM_COMMAND for Return or as a button-down notification
// for a click, and both go through Chosen. Callers count in display rows, while the texts are
// fetched by the index that MapRowIndex gives. The list belongs to the drop-down, so the
// operations first test that it exists.
IMPLEMENT_DYNAMIC(CODComboList, CODNcMgrWnd)

CODComboList::CODComboList()
{
    m_colorBk.Init(g_odComboListDefaults.ColorBk);
    m_dropDown.SetOwnerCombo(this);
}

CODComboList::~CODComboList()
{
    // The windows go while this object is still whole, because a closing drop-down can call back
    // into its owner.
    if (m_button.m_hWnd != NULL)
        m_button.DestroyWindow();
    if (m_edit.m_hWnd != NULL)
        m_edit.DestroyWindow();
    if (m_dropDown.m_hWnd != NULL)
        m_dropDown.DestroyWindow();
}

void CODComboList::DefaultDropImages(int* in, int* out) const
{
    *in = g_odComboListDefaults.ImageDropBtnIn;
    *out = g_odComboListDefaults.ImageDropBtnOut;
}

int CODComboList::AddString(LPCTSTR text)
{
    CODListCtrl* list = GetListCtrl();
    if (list == NULL)
        return -1;
    if (list->GetColumnCount() == 0) {
        // A list without columns (a replaced dialog item's strings) gets one as wide as itself.
        RECT client = {0, 0, 0, 0};
        // Without a window, or with a client area of no width, the column falls back to
        // m_dropWidth.
        if (list->m_hWnd != NULL)
            ::GetClientRect(list->m_hWnd, &client);
        if (list->InsertColumn(0, "", 0, client.right > 0 ? client.right : m_dropWidth) < 0)
            return -1;
    }
    return list->InsertItem(list->GetDisplayCount(), text != NULL ? text : "");
}

int CODComboList::GetCount()
{
    CODListCtrl* list = GetListCtrl();
    return list != NULL ? list->GetDisplayCount() : 0;
}

int CODComboList::GetCurSel()
{
    CODListCtrl* list = GetListCtrl();
    if (list == NULL)
        return -1;
    std::vector<int> rows;
    list->GetSelectedDisplayRows(&rows);
    int first = -1;
    // The order of the reported rows is not relied on: 5, 2 and -1 give 2, and an empty set gives
    // -1.
    for (int row : rows)
        if (row >= 0 && (first < 0 || row < first))
            first = row;
    return first;
}

void CODComboList::SelectQuietly(int row)
{
    CODListCtrl* list = GetListCtrl();
    if (list == NULL)
        return;
    // A row outside the list is a request for no selection, not an error.
    if (row < 0 || row >= list->GetDisplayCount()) {
        list->ClearSelection();
        return;
    }
    list->SetFocusCell(row, 0);
    list->SelectRange(row, row, TRUE, FALSE, FALSE, FALSE);
}

int CODComboList::SetCurSel(int row)
{
    CODListCtrl* list = GetListCtrl();
    if (list == NULL)
        return -1;
    SelectQuietly(row);
    // Holds what the list really selected, not what was asked for: with 3 rows, asking for row 7
    // clears the selection and stores -1.
    m_reportedSel = GetCurSel();
    if (row >= 0 && row < list->GetDisplayCount()) {
        CString text = list->GetItemText(list->MapRowIndex(row), 0);
        if (!text.IsEmpty()) {
            SetDisplayText(text);
            NotifyParent(CBN_SELCHANGE);
        }
    }
    return row;
}

void CODComboList::DrawSelectedItem(CDC* dc, RECT* rect)
{
    CODListCtrl* list = GetListCtrl();
    if (dc == NULL || rect == NULL || list == NULL || m_edit.m_hWnd == NULL)
        return;
    // The text comes from the edit's model, not from the selected row.
    const std::string& text = m_edit.Model().Text();
    if (text.empty())
        return;
    LOGFONT lf;
    list->GetNormalFont(&lf);
    HFONT font = ::CreateFontIndirectA(&lf);
    HGDIOBJ old = font != NULL ? ::SelectObject(dc->m_hDC, font) : NULL;
    const COLORREF oldColor = ::SetTextColor(dc->m_hDC, list->GetColor(ODLC_TEXT));
    ::DrawTextA(dc->m_hDC, text.c_str(), (int)text.size(), rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    ::SetTextColor(dc->m_hDC, oldColor);
    // The old font goes back first, since a font must not be deleted while a device context has it
    // selected.
    if (old != NULL)
        ::SelectObject(dc->m_hDC, old);
    if (font != NULL)
        ::DeleteObject(font);
}

void CODComboList::ShownDropDown()
{
    CODListCtrl* list = GetListCtrl();
    // The list needs the focus for its keys, and its loss of focus is what closes the drop-down.
    if (list != NULL && list->m_hWnd != NULL)
        list->SetFocus();
}

void CODComboList::OnListSelChange() {}

void CODComboList::Chosen()
{
    CODListCtrl* list = GetListCtrl();
    const int row = GetCurSel();
    if (list != NULL && row >= 0) {
        CString text = list->GetItemText(list->MapRowIndex(row), 0);
        SetDisplayText(text);
    }
    // Sent even when no row is selected or its text is empty, unlike in SetCurSel.
    NotifyParent(CBN_SELCHANGE);
}

BOOL CODComboList::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const HWND list = m_dropDown.GetListHwnd();
    if (HIWORD(wParam) == ODCOMBO_LC_CHOICE && list != NULL && (HWND)lParam == list) {
        Chosen();
        return TRUE;
    }
    return CODComboCore::OnCommand(wParam, lParam);
}

BOOL CODComboList::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* header = (const NMHDR*)lParam;
    const HWND list = m_dropDown.GetListHwnd();
    if (header == NULL || list == NULL || header->hwndFrom != list)
        return CODComboCore::OnNotify(wParam, lParam, result);
    *result = 0;
    // A click on a row chooses it, as Return does.
    if ((int)header->code == ODLVN_LBUTTONDOWN && m_dropped && ((const ODNMLISTCTRL*)lParam)->row >= 0) {
        // The text is set and the parent told before the combo learns of the closing, the same
        // order as for Return.
        Chosen();
        SetDroppedState(FALSE, FALSE);
        m_dropDown.Hide();
    }
    // The list's other notifications end here too, answered with 0.
    return TRUE;
}
