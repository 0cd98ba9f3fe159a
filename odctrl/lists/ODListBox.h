// CODListBox: the library's list box: a scroll control holding item records, drawn in theme
// colours or through owner-draw hooks, with a hot item under the mouse, single, multiple and
// extended selection, and list-box WM_COMMAND notifications to its parent.
#pragma once

#include <vector>

#include "ListBoxGeometry.h"
#include "ODListBoxDefaults.h"
#include "ODPtrArray.h"
#include "ODScrollCtrl.h"

class CImageStrip;

// Sent with WM_COMMAND on a left click on an item, right before LBN_SELCHANGE.
enum { ODLBN_CLICK = 1006 };

enum
{
    ODLBI_TEXT = 1,   // flags: the item has text
    ODLBI_IMAGE = 2,  // flags: the item has an image
    ODLBI_SELECTED = 2,  // state: selected
};

struct ODListBoxItem
{
    int height;      // owner-drawn variable height
    char* text;      // own copy when flags has ODLBI_TEXT, else NULL
    DWORD data;      // the caller's value
    DWORD state;     // ODLBI_SELECTED
    DWORD flags;     // ODLBI_TEXT, ODLBI_IMAGE
    int image;       // frame in the image strip
    int imageMode;   // 0 image left of the text, 1 text over the image
};

class CODListBox : public CODScrollCtrl
{
    DECLARE_DYNCREATE(CODListBox)
public:
    CODListBox();
    ~CODListBox() override;

    // Items
    int AddString(const char* text, DWORD data = 0);
    int InsertItem(int index, const ODListBoxItem* item);
    int GetCount() const { return m_items.GetCount(); }
    BOOL GetItem(int index, ODListBoxItem* out) const;
    void GetText(int index, CString& out) const;
    DWORD GetItemData(int index) const;
    int GetItemHeight(int index) const;
    void ResetContent();

    // Selection
    int GetCurSel() const;
    void SetCurSel(int index);
    void SetSel(int index, BOOL select);
    void ClearSelection();
    int GetHotItem() const { return m_hotItem; }

    // Geometry
    void SetTopIndex(int index);
    int GetTopIndex();
    int ItemFromPoint(int x, int y);
    void GetItemRect(int index, RECT* out);
    BOOL IsItemVisible(int index, RECT* out, BOOL partly);

    void GetLogFont(LOGFONT* out) const;
    CImageStrip* GetImageStrip() const { return m_images; }
    COLORREF GetTextColor() const { return m_colors[2]; }
    void ApplyColors();

    // Overridables
    virtual void MeasureItem(MEASUREITEMSTRUCT* mis);
    virtual void DrawItem(DRAWITEMSTRUCT* dis);
    void OnDraw(CDC* dc) override;
    const char* GetWindowClassName() const override { return "ODListBox"; }

    BOOL m_notify;  // 0: no notification is sent

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()

private:
    ODListBoxItem* At(int index) const { return (ODListBoxItem*)m_items.GetAt(index); }
    bool Variable() const;
    void Notify(UINT code);
    void FillHeights(std::vector<int>* heights, ListBoxHeights* out) const;
    void SetSizes();

    CODPtrArray m_items;      // ODListBoxItem*, owned
    int m_itemHeight;         // every item's height (not with LBS_OWNERDRAWVARIABLE)
    int m_extent;             // > 0: items are this wide
    int m_hotItem;            // -1 none
    int m_anchor;             // start of a Shift-click range, -1 none
    SIZE m_pageSize;          // the client size
    SIZE m_lineSize;          // 14 x 14
    int m_topItem;            // last GetTopIndex result
    int m_lastWidth;          // client width at the last re-measuring
    CImageStrip* m_images;    // owned, NULL
    int m_textIndent;         // pixels left of every text
    COLORREF m_colors[5];     // normal bk, selected bk, normal text, selected text, hot text
    BOOL m_colorSet[5];       // the program set the colour
    LOGFONT m_font;           // the items' font
};
