// The combo boxes' drop-down windows: a pop-up that holds the list in a scroll-bar container,
// passes the list's choices on to its combo, closes it on Return, Escape, a choice or a loss
// of focus, and passes the mouse wheel to the list. CODComboOwner is what a drop-down needs of
// the combo that owns it; CODComboLB is the drop-down with a list box.
#pragma once

#include <functional>

#include "ODNcMgrWnd.h"

class CODEdit;
class CODListBox;
class CSBContainerWnd;

// The combo side of a drop-down.
class CODComboOwner
{
public:
    virtual ~CODComboOwner() {}
    virtual HWND GetComboHwnd() const = 0;
    // The drop-down closed (state FALSE) with or without a choice.
    virtual void SetDroppedState(BOOL state, BOOL cancel) = 0;
    virtual CODEdit* GetEditCtrl() = 0;
    // WM_COMMAND code to the combo's parent.
    virtual void NotifyParent(UINT code) = 0;
    // The drop-down closed because the focus left while the mouse was pressed over the point
    // (screen coordinates): a press on the combo's own drop button or face must not reopen it.
    virtual void ClosedByPressAt(POINT screen) = 0;
};

// Sends WM_MOUSEWHEEL to the container (which passes it to the list); FALSE without one.
BOOL ODForwardMouseWheel(CSBContainerWnd* container, UINT flags, short delta, POINT point);

// What both drop-downs share: the container, the owner, sizing, the wheel and the focus rule.
class CODComboDropDown : public CODNcMgrWnd
{
public:
    CODComboDropDown();
    ~CODComboDropDown() override;

    void SetOwnerCombo(CODComboOwner* combo) { m_combo = combo; }
    CODComboOwner* GetOwnerCombo() const { return m_combo; }
    CSBContainerWnd* GetContainer() const { return m_container; }
    // The list's window, NULL without one.
    virtual HWND GetListHwnd() const = 0;
    // The drop-down hides and tells its combo that it closed.
    void Close(BOOL cancel);
    // Hides without telling anyone.
    void Hide();

protected:
    // WM_CREATE of both: the base window and the container (-1 when the container or, by
    // listExists, the list is there already); makeList creates the subclass's list over the
    // container's client area (NULL on failure), which becomes the container's child.
    int CreateParts(LPCREATESTRUCT cs, BOOL listExists, const std::function<CWnd*(const RECT&)>& makeList);
    // Destroys and deletes a list a subclass owns.
    static void DestroyList(CWnd* list);
    // True when the window lies inside this drop-down (the container, its bars, the list).
    bool IsInside(HWND window) const;
    // The focus left for a window outside: the drop-down hides and its combo closes, cancelled
    // (nothing when it was hidden already: whoever hid it reports the closing).
    void FocusLeft();

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnKillFocus(CWnd* newWnd);
    DECLARE_MESSAGE_MAP()

    CSBContainerWnd* m_container;  // owned; made on WM_CREATE
    CODComboOwner* m_combo;        // not owned
};

// The drop-down of CODComboBox: a list box.
class CODComboLB : public CODComboDropDown
{
    DECLARE_DYNCREATE(CODComboLB)
public:
    CODComboLB();
    ~CODComboLB() override;

    CODListBox* GetListBox() const { return m_list; }
    HWND GetListHwnd() const override;

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    DECLARE_MESSAGE_MAP()

private:
    // Sends the list's selection change to the combo as the list box would.
    void ForwardSelChange();

    CODListBox* m_list;  // owned; made on WM_CREATE
};
