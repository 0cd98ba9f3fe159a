// CODListEdit: the list control's in-place editor. It reports the end of an edit once (-2058
// to its owner, else its parent), then closes itself and deletes its object after its window
// is gone. With the "..." button the parent may fill the text (-2062).
#pragma once

#include <afxwin.h>

class CODListEdit : public CEdit
{
public:
    CODListEdit(int row, int col, BOOL hasButton);
    ~CODListEdit() override;

    // Operations
    void ApplyStartKey(UINT key);
    void NotifyEnd();

    // Overridables
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void PostNcDestroy() override;
    BOOL EndKey(UINT key);  // Tab, Return, Escape: stored, the focus goes back to the list

    // Message handlers
    afx_msg void OnKillFocus(CWnd* gaining);
    afx_msg UINT OnGetDlgCode();
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()

public:
    // Data
    BOOL m_ended;        // the end was reported
    int m_row;           // row number of the cell
    int m_col;           // its column number
    BOOL m_hasButton;    // shows a "..." button at its right
    CButton m_button;    // the button, a child of the list
    int m_endKey;        // the key that ended the edit, Return until one does
    HFONT m_font;        // made for the editor, owned
    BOOL m_closePosted;  // WM_CLOSE is on its way (posted once)
};
