// The library's combo boxes: a child window of class "ODComboBox" made of a CODEdit for the
// text, a CODButton that opens and closes the list, and a drop-down pop-up holding the list.
// Toward its parent it behaves as the system combo box: CBN_ notifications in the system's
// order, CB_GETCURSEL, CB_SETCURSEL and the text messages, and a drop-list style (the low two
// style bits 3) in which the edit is hidden and the chosen item is painted on the face.
// CODComboCore is what both combos share; CODComboBox is the combo with a list box.
#pragma once

#include <afxwin.h>

#include "ODButton.h"
#include "ODComboBoxDefaults.h"
#include "ODComboDropDown.h"
#include "ODEdit.h"
#include "ODNcMgrWnd.h"
#include "ODTheme.h"

enum
{
    ODCOMBO_BUTTON_ID = 4317,  // the drop button's control id
    ODCOMBO_EDIT_ID = 4318,    // the edit's control id
};

class CODComboCore : public CODNcMgrWnd, public CODComboOwner, public CODDlgItemAttach
{
public:
    CODComboCore();
    ~CODComboCore() override;

    // Creation
    virtual BOOL ReplaceWindow(HWND item);
    virtual BOOL ReplaceDlgItem(UINT id, CWnd* parent);
    virtual BOOL Create(DWORD style, const RECT* rect, CWnd* parent, UINT id);
    BOOL AttachDlgItem(CWnd* item) override;

    // Parts
    CODEdit* GetEditCtrl() override { return &m_edit; }
    virtual CODButton* GetDropButton() { return &m_button; }
    virtual CODComboDropDown* GetDropDown() = 0;

    // List operations
    virtual int AddString(LPCTSTR text) = 0;
    virtual int GetCount() = 0;
    virtual int GetCurSel() = 0;
    virtual int SetCurSel(int index) = 0;

    // Opening and closing
    void ToggleDropDown(BOOL cancel);
    BOOL GetDroppedState() const { return m_dropped; }
    void GetDropDownRect(RECT* out);
    void SetDropButtonWidth(int width);
    void SetDropSize(int width, int height);
    int GetDropWidth() const { return m_dropWidth; }
    int GetDropHeight() const { return m_dropHeight; }
    void LoadDropButtonImages(BOOL colour);
    BOOL IsDropList() const;

    // What the drop-down calls
    HWND GetComboHwnd() const override { return m_hWnd; }
    void SetDroppedState(BOOL state, BOOL cancel) override;
    void NotifyParent(UINT code) override;
    void ClosedByPressAt(POINT screen) override;

    // Overridables
    virtual void DrawSelectedItem(CDC* dc, RECT* rect);
    // Paints the client area (WM_PAINT and WM_PRINTCLIENT).
    void Paint(CDC* dc);
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    // The text shown: the edit's, and with the drop-list style the face's.
    void SetDisplayText(const char* text);
    BOOL CreateChildren();
    void LayoutChildren();

    // What the two combos do differently.
    virtual BOOL HasList() = 0;
    virtual void ShowingDropDown() = 0;      // before the drop-down shows
    virtual void ShownDropDown() = 0;        // after it shows
    virtual void SelectQuietly(int index) = 0;  // no notification
    virtual void OnListSelChange() = 0;      // the list's choice reached the combo
    virtual void LoadClassDefaults() = 0;    // the class's theme loader
    virtual COLORREF DefaultColorBk() const = 0;
    virtual void DefaultDropImages(int* in, int* out) const = 0;

    void PreSubclassWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnSetFocus(CWnd* old);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg LRESULT OnGetCurSel(WPARAM, LPARAM);
    afx_msg LRESULT OnSetCurSel(WPARAM index, LPARAM);
    afx_msg LRESULT OnGetText(WPARAM size, LPARAM buffer);
    afx_msg LRESULT OnGetTextLength(WPARAM, LPARAM);
    afx_msg LRESULT OnSetText(WPARAM, LPARAM text);
    DECLARE_MESSAGE_MAP()

    CODEdit m_edit;                  // id 4318
    CODButton m_button;              // id 4317
    int m_dropWidth;                 // pixels, 200; the window's width after every resize
    int m_dropHeight;                // pixels, 200
    BOOL m_dropped;                  // the drop-down is open
    int m_buttonWidth;               // pixels, 20
    int m_faceHeight;                // client height, 20
    CODThemeProp<COLORREF> m_colorBk;  // face fill; 0xFFFFFFFF none
    BOOL m_skipClick;                // the list closed on a press over the drop button or face
    int m_reportedSel;               // the selection the parent heard of or the program set, -1

private:
    bool IsPassword() const;
    bool IsOverDropButton(POINT screen) const;
};

class CODComboBox : public CODComboCore
{
    DECLARE_DYNAMIC(CODComboBox)
public:
    CODComboBox();
    ~CODComboBox() override;

    CODComboLB* GetDropDownWnd() { return &m_dropDown; }
    CODComboDropDown* GetDropDown() override { return &m_dropDown; }
    CODListBox* GetListBox() const { return m_dropDown.GetListBox(); }

    int AddString(LPCTSTR text) override;
    int GetCount() override;
    int GetCurSel() override;
    int SetCurSel(int index) override;
    void DrawSelectedItem(CDC* dc, RECT* rect) override;

protected:
    BOOL HasList() override { return GetListBox() != NULL; }
    void ShowingDropDown() override;
    void ShownDropDown() override;
    void SelectQuietly(int index) override;
    void OnListSelChange() override;
    void LoadClassDefaults() override { ODComboBoxLoadDefaults(); }
    COLORREF DefaultColorBk() const override { return g_odComboBoxDefaults.ColorBk; }
    void DefaultDropImages(int* in, int* out) const override;

private:
    CODComboLB m_dropDown;  // bound to this combo
};
