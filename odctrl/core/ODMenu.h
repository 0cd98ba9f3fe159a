// CODMenu: the library's self-drawn popup menu: columns of items (text, images, separators),
// the item under the mouse or the keyboard selection highlighted, WM_COMMAND with the chosen
// item's id posted to a notify window, then closed. CODMenuItem: one item and its drawing.
#pragma once

#include <afxwin.h>

#include <vector>

#include "ODBorder.h"
#include "ODImage.h"
#include "ODMenuDefaults.h"
#include "ODTheme.h"

enum { ODMENU_KINDS = 4, ODMENU_STATES = 5 };
enum { ODMENU_TIMER_OPEN = 60099, ODMENU_TIMER_CLOSE = 60999 };

class CODMenuItem
{
public:
    CODMenuItem();
    virtual ~CODMenuItem();
    void Draw(CDC* dc, const RECT* rect, int imageWidth, int textGap, int rightWidth);

    CODImage* m_leftImage;   // not owned
    CODImage* m_bkImage;
    CODImage* m_rightImage;
    COLORREF m_colors[ODMENU_KINDS][ODMENU_STATES];  // -1: not drawn
    CString m_tip;
    CString m_text;
    LOGFONT m_font;
    int m_state;        // 0 normal, 1 marked, 2 under the mouse, 3 disabled
    UINT m_id;
    BOOL m_marked;
    BOOL m_enabled;
    DWORD m_flags;
};

class CODMenu : public CWnd, public CODBorder
{
public:
    explicit CODMenu(BOOL autoDelete = FALSE);
    ~CODMenu() override;

    // A hidden popup window owned by the owner's top-level window, with columns columns.
    BOOL Create(CWnd* owner, int columns, BOOL topmost);
    // A separator for an empty text; the entry's index in its column, 0 for a bad column.
    int AppendItem(CString text, UINT commandId, CString tip, DWORD flags, int column);
    // Shows the menu at x, y (TPM_* alignment for a top-level menu) and posts the chosen
    // command to notify.
    void Show(UINT flags, int x, int y, CWnd* notify);
    virtual void Measure();
    void ApplyTheme();
    // Attaches sub as the submenu of an item; FALSE for a bad item.
    BOOL SetSubmenu(int column, int item, CODMenu* sub);

    int GetColumnCount() const { return (int)m_items.size(); }
    int GetItemCount(int column) const;
    CODMenuItem* GetItem(int column, int item) const;
    CODMenu* GetSubmenu(int column, int item) const;
    void GetHotItem(int* column, int* item) const { *column = m_hotColumn; *item = m_hotItem; }
    int GetLeftInset() const { return m_leftInset; }
    int GetRightInset() const { return m_rightInset; }
    BOOL IsAutoDelete() const { return m_autoDelete; }
    // The rectangle of an entry in client coordinates.
    BOOL GetItemRect(int column, int item, RECT* out, int inflate) const;

    // The screen less the task bar; the whole screen when there is no task bar to ask about.
    static RECT WorkArea(BOOL haveBar, UINT edge, const RECT& bar, int cx, int cy);
    // Where a menu of cx x cy lands for a point and the placement flags.
    static POINT Place(UINT flags, int x, int y, int cx, int cy, const RECT& work);

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg void OnDestroy();
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnTimer(UINT id);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnShowWindow(BOOL show, UINT status);
    DECLARE_MESSAGE_MAP()

private:
    void ResetLayout(int inset);
    void BuildItemTable();
    void ContentRect(RECT* out) const;
    CODMenu* TopMenu();
    BOOL OwnsWindow(HWND w);
    void Choose(CODMenuItem* item);
    void OpenSubmenu(int column, int item);
    void HideSubmenus();
    void SetHot(int column, int item);
    void SkipSeparators(int column, int* item, bool down) const;
    void DeleteItems();

    int m_textGap, m_leftInset, m_rightInset, m_vGap, m_extraHeight, m_sepHeight, m_dividerWidth;
    std::vector<std::vector<CODMenuItem*> > m_items;  // NULL: separator
    std::vector<std::vector<CODMenu*> > m_subs;
    int m_imageWidth, m_textWidth, m_rightWidth, m_itemHeight, m_menuHeight, m_columnWidth;
    LOGFONT m_font;
    CODMenu* m_parentMenu;
    CWnd* m_notify;
    HWND m_ownerWnd;
    COLORREF m_table[ODMENU_KINDS][ODMENU_STATES];
    int m_delay;
    BOOL m_sepIndent;
    CODThemeText<128> m_edges[ODBORDER_IMAGES];
    CODThemeProp<COLORREF> m_columnColor, m_textBk, m_imageBk, m_sepHi, m_sepShadow, m_itemBkNormal, m_itemBkMove,
        m_itemEdgeMove, m_itemTextNormal, m_itemTextDisable;
    BOOL m_autoDelete;
    int m_hotColumn, m_hotItem;
    BOOL m_placeFlags;
    BOOL m_destroying;
    POINT m_lastPoint;
    BOOL m_tracking;
};
