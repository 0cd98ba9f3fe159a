// CODSpinCtrl: the library's spin control: the system's up-down arrows covered by two themed
// buttons, with the position kept inside its own range and an edge state for drawing.
#pragma once

#include "afxwin.h"

#include "ODButton.h"

enum {
    ODSPIN_BTN_FIRST = 100,   // up (or left with UDS_HORZ)
    ODSPIN_BTN_SECOND = 101,  // down (or right)
};

class CODSpinCtrl : public CWnd
{
    DECLARE_DYNCREATE(CODSpinCtrl)
public:
    CODSpinCtrl();

    // Operations
    // A "msctls_updown32" child with its two buttons.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Sets the range (both on the system's arrows) and turns the clamping on.
    void SetRange(int minimum, int maximum);
    void GetRange(int* minimum, int* maximum) const;
    int SetPos(int pos);   // clamped; the old position
    int GetPos() const { return m_pos; }
    int GetEdgeState() const { return m_edge; }
    BOOL IsMoving() const { return m_moving; }
    CODButton* GetButton(int which) { return which == 0 ? &m_first : which == 1 ? &m_second : NULL; }

protected:
    afx_msg BOOL OnDeltaPos(NMHDR* hdr, LRESULT* result);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnMove(int x, int y);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void PlaceButtons();

    CODButton m_first;   // id 100: the first half
    CODButton m_second;  // id 101: the second half
    BOOL m_enabled;      // the range is applied to the system's changes
    BOOL m_moving;       // the arrows are moving the position
    int m_pos;           // current position
    int m_minimum;
    int m_maximum;
    int m_edge;          // 0 inside, 1 at the maximum, 2 at the minimum, 3 minimum equals maximum
    RECT m_hot;          // the part under the mouse; emptied by a press
};
