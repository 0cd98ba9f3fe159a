// CODHeaderCtrl: the library's column header on the system header: columns painted flat in
// theme colours over an optional background and left shadow picture, a sort arrow on the
// sort column, an extended record per column, and its own column drag-and-drop with a floating
// picture of the column and arrows at the drop place (ODHeaderDrag.h).
#pragma once

#include "afxcmn.h"

#include "ODHeaderCtrlDefaults.h"
#include "afxtempl.h"

class CSurface16;
class CODFHDragWnd;
class CODFHDropWnd;

// The extended record of a column.
enum { ODHIF_FIXEDWIDTH = 4 };
struct ODHeaderItemEx {
    UINT flags;        // ODHIF_FIXEDWIDTH: the column cannot be resized
    int minWidth;      // pixels
    int maxWidth;      // pixels; 0 or less: 16384
    CString tooltip;   // shown for the column, empty: none
    int column;        // the owner's own number of the column (the list control's)
    int data;          // the owner's value
};

enum {
    ODHEADER_TEXT_SIZE = 80,       // characters of an item text the header reads
    ODHEADER_TOOL_ID = 0x4F444843, // the header's one tooltip tool
};

class CODHeaderCtrl : public CHeaderCtrl
{
    DECLARE_DYNCREATE(CODHeaderCtrl)
public:
    CODHeaderCtrl();
    ~CODHeaderCtrl() override;

    // Operations
    // The sort column is a header item (index), -1 none.
    void SetSortColumn(int column, BOOL ascending);
    int GetSortColumn(BOOL* ascending) const;
    void ShowSortArrow(BOOL show, BOOL redraw);
    BOOL GetItemEx(int column, ODHeaderItemEx* out) const;
    // Replaces column's record; FALSE when column is outside the records.
    BOOL SetItemEx(int column, const ODHeaderItemEx& item);
    int GetDragState() const { return m_dragState; }
    BOOL IsAdjustingWidths() const { return FALSE; }
    BOOL HasDragDrop() const { return m_dragDrop; }
    void ApplyTheme();

    // Accessors the drag picture draws with
    COLORREF GetBkColor() const { return m_colorBk; }
    const LOGFONT& GetLogFont() const { return m_font; }
    COLORREF GetTextColor() const { return m_colorText; }
    BOOL IsBuffered() const { return m_buffered; }
    // Draws the background picture (or nothing) over rect.
    void DrawBackgroundPicture(CDC* dc, const RECT& rect) const;
    int GetDropPosition() const { return m_dropPos; }
    BOOL IsDragging() const { return m_dragging; }

    // Overridables
    virtual void DrawItem(CDC* dc, int left, int top, int right, int bottom, HDITEM* item, BOOL isSortColumn,
                          BOOL ascending);
    void DrawItem(LPDRAWITEMSTRUCT dis) override;  // draws nothing
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* ti) const override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PreSubclassWindow() override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // The record of column, NULL when outside.
    ODHeaderItemEx* ItemEx(int column);
    // Paints the whole header into dc (clip: the part to paint, client coordinates).
    void Paint(CDC* dc, const RECT& clip);
    // Paint of that part, through an off-screen bitmap when the header is buffered.
    void PaintPart(CDC* dc, const RECT& part);

    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg UINT OnNcHitTest(CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnDestroy();
    afx_msg void OnSysColorChange();
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnStyleChanging(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnInsertItemA(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnInsertItemW(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDeleteItem(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetImageList(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLayout(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetHotDivider(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    LRESULT InsertItemEx(UINT message, WPARAM wParam, LPARAM lParam);
    void HitTestAt(CPoint client);          // hot column, order, flags, resizable
    int ColumnAtClient(CPoint client);      // the column whose rectangle holds the point, -1
    int DropPositionAt(CPoint client);      // display position before which a drop lands, -1
    void UpdateDropArrows(int position);
    void EndDrag();                         // picture and arrows gone, capture released, repaint
    void DestroyDragWnd();
    void DestroyDropWnd();
    void Reorder(int column, int drop);
    LRESULT NotifyDrag(UINT code, int button);
    void LoadPicture(CSurface16* surface, int id);
    void DrawSortArrow(CDC* dc, const RECT& box, BOOL ascending);
    void ResetSysColors();

    BOOL m_buffered;             // paint through a memory DC
    int m_spacing;               // pixels between elements and at both ends of a column
    int m_imageWidth;            // image list's images, 0 without a list
    int m_imageHeight;
    int m_arrowWidth;            // sort arrow, pixels
    int m_arrowHeight;
    int m_dragState;             // 0 over a column, -1 outside the header while dragging
    int m_hotColumn;             // column under the cursor at the last hit test, -1
    int m_hotOrder;              // its display order
    BOOL m_hotResizable;         // its record lacks ODHIF_FIXEDWIDTH
    CPoint m_lastPoint;          // last cursor point, client
    UINT m_hitFlags;             // HHT_ bits there
    HDITEMA m_pressedItem;       // item of the pressed column, handed with the drag notifications
    char m_pressedText[ODHEADER_TEXT_SIZE];  // its text
    int m_pressedColumn;         // column of the press, -1
    BOOL m_resizing;             // the press started the system's width tracking
    int m_dropPos;               // display position before which the column would land, -1
    COLORREF m_dropColor;        // drop arrows
    CODFHDropWnd* m_dropWnd;     // drop arrows while dragging; deletes itself
    HWND m_dropHwnd;             // its window: the object is used only while that is alive
    BOOL m_clicking;             // the press was on a column
    BOOL m_dragging;             // a column drag runs
    CODFHDragWnd* m_dragWnd;     // floating column picture while dragging; deletes itself
    HWND m_dragHwnd;             // its window
    UINT m_downFlags;            // key flags of the last button message
    CPoint m_downPoint;          // client point of the press
    BOOL m_sortAscending;
    int m_sortColumn;            // header item with the arrow, -1 none
    CArray<ODHeaderItemEx, const ODHeaderItemEx&> m_itemsEx;  // one per column, in column order
    COLORREF m_arrowColor1;      // right edge and bottom of the sort arrow
    COLORREF m_arrowColor2;      // left edge
    COLORREF m_colorBk;          // background without a picture
    COLORREF m_colorText;
    COLORREF m_colorDividerLight;  // 0xFFFFFFFF: not drawn
    COLORREF m_colorDividerDark;   // 0xFFFFFFFF: not drawn
    LOGFONT m_font;              // the texts' font
    CSurface16* m_background;    // background picture, owned; may be empty
    int m_backgroundMode;        // ODDrawBitmap mode: 3 tiled, 2 stretched
    CSurface16* m_shadow;        // left shadow picture, owned; may be empty
    BOOL m_showSortArrow;
    BOOL m_dragDrop;             // HDS_DRAGDROP asked for: kept here, not in the window style
    HIMAGELIST m_imageList;      // the list given with HDM_SETIMAGELIST, not owned
};
