// CODListCtrl: the library's report-style list control: rows of packed cells under a column
// header, drawn by the control in theme colours, with images, overlays and check boxes per
// cell, a tree mode, a virtual mode whose rows come from the parent through a row cache, and
// an optional new-item row (-1) above the rows.
//
// Files: ODListCtrl.cpp (creation, theme, layout, pictures), ODListCtrlRows.cpp (cells, rows,
// columns, find, export, list-view messages), ODListCtrlTree.cpp (tree and virtual rows),
// ODListCtrlNotify.cpp (the parent's notifications), ODListCtrlDraw.cpp (painting),
// ODListCtrlInput.cpp (mouse, keys, scrolling, header), ODListCtrlEdit.cpp (editing, sorting).
#pragma once

#include <afxwin.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "ODCellString.h"
#include "ODListCtrlDefaults.h"
#include "ODListCtrlInfo.h"
#include "ODListInput.h"
#include "ODListHeader.h"
#include "ODListRowOrder.h"
#include "ODListRows.h"
#include "Surface16.h"

class CImageStrip;
struct ODNMLVEDIT;  // the edit record of -2057, -2058 and -2062

// Own style bits (the low 16 bits of the control's style).
enum
{
    ODLCS_SINGLESEL = 0x1,
    ODLCS_SHOWSELALWAYS = 0x2,    // selection colours without focus
    ODLCS_KEEPTEXTCOLOR = 0x4,    // a cell's own text colour stays on selected rows
    ODLCS_ALTERNATE = 0x8,        // odd display rows take palette colour 0
    ODLCS_HGRID = 0x10,
    ODLCS_VGRID = 0x20,
    ODLCS_NOHEADER = 0x40,
    ODLCS_NOSORT = 0x80,          // header clicks do not sort; no sort arrow
    ODLCS_DRAGDELETE = 0x100,     // a column dragged out of the header is deleted
    ODLCS_NEWITEMROW = 0x200,     // row -1 between the header and the rows
    ODLCS_OWNERDRAW = 0x400,      // every cell drawn by the parent
    ODLCS_VIRTUAL = 0x800,        // rows fetched from the parent
    ODLCS_CELLFOCUS = 0x1000,
    ODLCS_TEXTTIPS = 0x2000,
    ODLCS_TREE = 0x4000,
    ODLCS_TREELINES = 0x8000,     // tree too
    ODLCS_TREEMASK = 0xC000,
};

// Item record masks.
enum
{
    ODLVIF_TEXT = 0x1,
    ODLVIF_COLOR = 0x2,       // d
    ODLVIF_IMAGE = 0x4,       // a
    ODLVIF_CHECK = 0x8,       // c
    ODLVIF_ROWCOLOR = 0x10,
    ODLVIF_HEIGHT = 0x20,     // extra height
    ODLVIF_STATE = 0x40,
    ODLVIF_DATA = 0x80,
    ODLVIF_INDENT = 0x100,
    ODLVIF_OVERLAY = 0x200,   // b
};

// Notification codes (WM_NOTIFY to the parent), each enabled by bit (-2048 - code) of the mask.
enum
{
    ODLVN_EXTRAAREA = -2048,
    ODLVN_LBUTTONDOWN = -2049,
    ODLVN_LBUTTONDBLCLK = -2050,
    ODLVN_SELCHANGING = -2051,
    ODLVN_SELCHANGED = -2052,
    ODLVN_COLUMNCLICK = -2053,
    ODLVN_HEADERCHANGED = -2054,
    ODLVN_DELETEITEM = -2055,
    ODLVN_GETDISPINFO = -2056,
    ODLVN_BEGINEDIT = -2057,
    ODLVN_ENDEDIT = -2058,
    ODLVN_KEYDOWN = -2059,
    ODLVN_DIVIDERDBLCLK = -2060,
    ODLVN_RBUTTONDOWN = -2061,
    ODLVN_EDITBUTTON = -2062,
    ODLVN_DRAWCELL = -2063,
    ODLVN_EXPANDING = -2064,
    ODLVN_EXPANDED = -2065,
    ODLVN_HEADERRCLICK = -2066,
    ODLVN_KILLFOCUS = -2067,
};

// Tree positions and the root in tree calls.
#define ODTVI_ROOT ((ODListTreeNode*)(UINT_PTR)0xFFFF0000)
#define ODTVI_FIRST ((ODListTreeNode*)(UINT_PTR)0xFFFF0001)
#define ODTVI_LAST ((ODListTreeNode*)(UINT_PTR)0xFFFF0002)
#define ODTVI_SORT ((ODListTreeNode*)(UINT_PTR)0xFFFF0003)

// The item record of GetItem and SetItem.
struct ODLVITEM
{
    UINT mask;        // ODLVIF_
    int row;          // row number, -1 the new-item row
    int col;          // column number
    char* text;       // the text buffer
    int textMax;      // its size in bytes
    int color;        // d: text colour as a palette index
    int image;        // a: image number
    int check;        // c: check state 0..7
    int rowColor;     // row background as a palette index
    int extraHeight;  // pixels
    int indent;       // tree level
    DWORD state;      // ODLVS_
    LPARAM data;      // the owner's value
    int overlay;      // b: overlay image number
};

// -2056: the cell the parent fills in.
struct ODNMLVDISPINFO
{
    NMHDR hdr;
    ODLVITEM item;
};

// The notification record.
struct ODNMLISTCTRL
{
    NMHDR hdr;
    int param;              // the key, the mouse flags, a column number
    int x, y;               // point (client)
    UINT hitFlags;          // HitTest flags
    ODListTreeNode* node;   // tree mode, rows of 0 or more
    int row;
    int col;
    int value;
    LPARAM data;            // row data, or the window gaining the focus
};

// The find record of FindItem.
struct ODLVFINDINFO
{
    UINT flags;        // ODLVFI_ (ODListRows.h)
    const char* text;
    int image;         // a
    int check;         // c
    LPARAM data;
};

struct ODListColumn
{
    DWORD format;    // bits 0-1 alignment (0 left, 1 right, 2 centre); ODLVCF_ bits
    int width;
    int minWidth;
    int maxWidth;    // 0 none
    int reserved;
    CString title;
};

enum
{
    ODLVCF_NOAUTOFIT = 1 << 18,    // a divider double-click does not fit the width
    ODLVCF_IMAGESPACE = 1 << 24,   // cells without an image keep its width
    ODLVCF_CHECKSPACE = 1 << 25,   // cells without a check box keep its width
    ODLVCF_NOFOCUS = 1 << 26,      // never the focus column
};

// Colour slots.
enum
{
    ODLC_BACKGROUND,
    ODLC_BKSELECTED,
    ODLC_BKSELECTEDNOFOCUS,
    ODLC_TEXT,
    ODLC_TEXTSELECTED,
    ODLC_TEXTSELECTEDNOFOCUS,
    ODLC_GRID,
    ODLC_3DFACE,
    ODLC_3DLIGHT,
    ODLC_3DSHADOW,
    ODLC_3DHILIGHT,
    ODLC_3DDARKSHADOW,
    ODLC_TREELINE,
    ODLC_COUNT,
};

typedef int(CALLBACK* ODLVCOMPARE)(int row1, int col1, int row2, int col2, LPARAM value);

// A cell's text in one line in rect, aligned left (0), right (1) or centred (2), vertically
// centred, cut with an ellipsis when it does not fit, "&" drawn as a letter: what DrawText
// draws with those flags. *extent (when given) receives the whole text's extent.
void ODListDrawCellText(HDC hdc, const RECT& rect, const char* text, int len, int align, SIZE* extent);

class CODListCtrl : public CWnd
{
    DECLARE_DYNCREATE(CODListCtrl)
public:
    CODListCtrl();
    ~CODListCtrl() override;

    // Creation
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, CCreateContext* context = NULL);

    // Overridables, in this order
    virtual BOOL InitControl();
    virtual void FormatItemText(CString& out, int row, char separator);
    virtual void DrawCell(CDC* dc, const RECT& rect, ODLVITEM* item);
    virtual int DrawCellImage(CDC* dc, const RECT& rect, const ODLVITEM* item);
    virtual int DrawCellCheck(CDC* dc, const RECT& rect, const ODLVITEM* item);
    virtual int DrawCellText(CDC* dc, const RECT& rect, const ODLVITEM* item);
    virtual void DrawBackground(CDC* dc, const RECT& rect, COLORREF color);
    virtual int CompareItems(int row1, int col1, int row2, int col2);
    virtual int CompareItemRecords(const ODLVITEM* a, const ODLVITEM* b);
    virtual BOOL EditLabel(int row, int col, UINT startKey);
    virtual void EndEdit(BOOL save, ODNMLVEDIT* record);
    virtual LRESULT NotifyParent(NMHDR* record);
    virtual void ResetColors();
    virtual UINT GetMouseScrollLines();
    virtual ODListRow* GetCachedRow(int row);
    virtual ODListRow* AddCachedRow(int row);
    virtual void RemoveCachedRow(int row);
    virtual ODListRow* GetRowData(int row, int col, UINT mask);
    virtual void SetRowData(int row, const ODListRow* record);
    virtual BOOL SetCell(ODListRow* record, int row, int col, UINT mask);
    virtual void ShowTextTip(int row, int col, const RECT& rect);
    virtual void SelectRange(int first, int last, BOOL select, BOOL keepOthers, BOOL toggle, BOOL notify);
    virtual void DrawItems(CDC* dc);
    virtual void DrawRow(CDC* dc, const RECT& rect, const RECT& clip, int display, ODLVITEM* item, BOOL odd);
    virtual int DrawExpandBox(CDC* dc, int right, int top, int bottom, BOOL expanded);
    virtual void QuickSort(int col, int low, int high, BOOL ascending);
    virtual void SortChildren(int col, ODListTreeNode* node, BOOL ascending, BOOL recurse);

    // Cells and items
    BOOL GetItem(ODLVITEM* item);
    BOOL SetItem(const ODLVITEM* item, BOOL refreshScroll = FALSE);
    CString GetItemText(int row, int col);
    int GetItemTextToBuffer(int row, int col, char* buffer, int size);
    BOOL SetItemText(int row, int col, const char* text);
    int GetItemCount() const;
    int GetDisplayCount() const { return m_displayCount; }

    // Rows
    // Adds a row shown at display position display (the end when past it); in tree mode
    // under parent (ODTVI_ROOT or a node) at position (ODTVI_FIRST, _LAST, _SORT or a
    // sibling). The row's display index, -1 on failure.
    int InsertItem(int display, const char* text, LPARAM data = 0);
    int InsertTreeItem(ODListTreeNode* parent, ODListTreeNode* position, const char* text, LPARAM data = 0);
    BOOL DeleteItem(int row);
    BOOL DeleteAllItems();
    int GetFocusCell(int* col = NULL) const;
    int GetAnchor() const { return m_anchor; }
    BOOL SetFocusCell(int row, int col);
    void SetRowState(int display, DWORD value, DWORD mask);
    DWORD GetRowState(int display);
    void EnsureVisible(int row, BOOL partly);
    void EnsureColumnVisible(int displayColumn);
    int FindItem(const ODLVFINDINFO* find, int col, int start);
    void RedrawRow(int display);
    // Virtual lists: the number of rows the parent has.
    BOOL SetItemCount(int count);

    // Index mapping
    int MapRowIndex(int display) const;
    int GetDisplayIndex(int row);
    int GetColumnFromDisplay(int display) const;
    int GetDisplayColumn(int col) const;

    // Columns
    // Inserts a header item at display position display (the end when past it) for a new
    // column; its column number, -1 on failure.
    int InsertColumn(int display, const char* title, DWORD format = 0, int width = -1, int minWidth = 0,
                     int maxWidth = 0);
    int GetColumnCount() const { return (int)m_columns.size(); }
    BOOL SetColumnWidth(int col, int width);
    int GetColumnWidth(int col) const;
    BOOL DeleteColumn(int col);
    BOOL IsColumnValid(int col) const;
    BOOL GetColumnRecord(int col, ODListColumn& out) const;
    void AddFirstColumnExtraWidth();
    void RemoveFirstColumnExtraWidth();
    void ReadColumnOrder();
    int GetTotalColumnWidth() const { return m_totalWidth; }

    // Tree
    ODListTreeNode* GetNextNode(ODListTreeNode* node, UINT code);
    BOOL Expand(ODListTreeNode* node, UINT code);
    void InsertNode(int col, ODListTreeNode* parent, ODListTreeNode* position, ODListTreeNode* node, BOOL ascending);
    void RebuildOrder();
    ODListTreeNode* GetRowNode(int row);
    ODListTreeNode* GetRoot() { return &m_root; }

    // Pictures, colours and look
    BOOL SetBkImage(HBITMAP bitmap);
    void SetHeaderImages(BOOL deleteBitmaps, HBITMAP topLeft, HBITMAP left, HBITMAP top);
    void ApplyTheme();
    void SetColor(int slot, COLORREF color);
    COLORREF GetColor(int slot) const;
    void SetPaletteColors(const COLORREF* colors, int count);
    int GetPaletteCount() const { return (int)m_paletteColors.size(); }
    COLORREF GetPaletteColor(int index) const;
    // The strips are owned by the control from then on (the previous ones are deleted).
    void SetImageStrip(CImageStrip* strip);
    void SetCheckStrip(CImageStrip* strip);
    CImageStrip* GetImageStrip() const { return m_imageStrip; }
    void SetEmptyText(const char* text) { m_emptyText = text != NULL ? text : ""; }
    void SetCompareFunction(ODLVCOMPARE function, LPARAM value);
    void SetNotifyMask(DWORD mask) { m_notifyMask = mask; }
    DWORD GetNotifyMask() const { return m_notifyMask; }
    CODListHeader* GetHeader();
    DWORD GetStyle() const;
    int GetRowHeight() const { return m_rowHeight; }
    const RECT& GetRowsRect() const { return m_rowsRect; }
    const RECT& GetHeaderRect() const { return m_headerRect; }
    const RECT& GetNewRowRect() const { return m_newRowRect; }
    void GetNormalFont(LOGFONT* out) const { *out = m_font; }
    void RecalcLayout(int cx, int cy);
    void UpdateScrollBars();
    void FlushScrollBars();            // sets bars left out of date while the window did not show
    // IsWindowVisible, its own style first: WM_SETREDRAW off clears it without a walk up the parents.
    BOOL IsShowing() const { return (::GetWindowLongA(m_hWnd, GWL_STYLE) & WS_VISIBLE) && ::IsWindowVisible(m_hWnd); }

    // Notifications
    LRESULT Notify(int code, int row, int col, int value, LPARAM data);
    LRESULT NotifyItem(int code, int param, const ODLVHITTESTINFO* hit);

    // Input, selection and sorting
    int HitTest(ODLVHITTESTINFO* info);
    void ClearSelection();
    void SetSelectedState(int row, DWORD value, DWORD mask);
    BOOL SortItems(int col, BOOL ascending);
    int GetTopRow() const;         // first shown display row
    int GetHScrollPos() const;     // pixels
    HWND GetEditWindow() const { return m_editWnd; }
    void GetSelectedDisplayRows(std::vector<int>* out);

protected:
    void PreSubclassWindow() override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // Message handlers: creation, layout and the list-view messages
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg LRESULT OnSetFont(WPARAM font, LPARAM redraw);
    afx_msg LRESULT OnGetFont(WPARAM, LPARAM);
    afx_msg LRESULT OnFindItem(WPARAM start, LPARAM info);
    afx_msg LRESULT OnGetItemText(WPARAM row, LPARAM item);
    afx_msg LRESULT OnSetItemText(WPARAM row, LPARAM item);
    // Painting (ODListCtrlDraw.cpp)
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg LRESULT OnPrintClient(WPARAM dc, LPARAM flags);
    // Input (ODListCtrlInput.cpp)
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnSetFocus(CWnd* old);
    afx_msg void OnKillFocus(CWnd* gaining);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg void OnSettingChange(UINT flags, LPCTSTR section);
    afx_msg void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
    afx_msg void OnNcPaint();
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnPaletteChanged(CWnd* focusWnd);
    DECLARE_MESSAGE_MAP()

    // Helpers
    BOOL IsVirtual() const { return (m_style & ODLCS_VIRTUAL) != 0; }
    BOOL IsTree() const { return (m_style & ODLCS_TREEMASK) != 0; }
    ODListRow* RowRecord(int row);     // the stored record of row (-1 the new-item row), NULL outside
    BOOL CreateHeader();
    void LoadThemePictures();
    void RebuildPalette(HBITMAP picture);  // from the palette colours and picture (NULL none)
    void FreeTree();
    void MoveFocusInside();
    int HeaderItemOf(int col) const;   // header item of column col, -1 none
    BOOL IsOwnNode(const ODListTreeNode* node) const;  // the root or a node below it
    void DeleteRow(int row);           // one row, its node unlinked and freed
    // Drawing and scrolling helpers (ODListCtrlDraw.cpp, ODListCtrlInput.cpp)
    int RowHeightOf(const ODListRow* record) const;
    void DrawFocusFrame(HDC hdc, RECT r);
    void DrawTreeLines(HDC hdc, const RECT& clip);
    BOOL GetBarInfo(int bar, SCROLLINFO* info) const;  // on the container when there is one
    void SetBarInfo(int bar, SCROLLINFO* info);
    void ScrollVertTo(int top);
    void ScrollHorzTo(int pos);
    int RowsPerPage(int from, BOOL down);
    void ApplySelectPlan(const ODListSelectPlan& plan);
    LRESULT OnHeaderNotify(NMHDR* nm);
    int FitWidth(int col);             // what every row of the column needs, pixels
    LRESULT OnEditEnded(ODNMLVEDIT* record);

protected:
    // Data
    BOOL m_flag0;                 // unused flag
    BOOL m_createdByCreate;       // Create ran: PreSubclassWindow does not initialise again
    BOOL m_buffered;              // paint through an off-screen bitmap
    BOOL m_scrollRedraw;          // scroll-bar changes redraw and re-scroll
    BOOL m_barsStale;             // rows went in while the window did not show: the bars are set later
    int m_cellMargin;             // pixels between and around the parts of a cell
    UINT m_wheelLines;            // GetMouseScrollLines, -1 a page
    DWORD m_style;                // window style taken at InitControl; low 16 bits ODLCS_
    BOOL m_variableHeight;        // rows add their extra height
    BOOL m_hBarEnabled;           // 0: the horizontal bar stays hidden
    LOGFONT m_font;               // normal font
    LOGFONT m_boldFont;           // the same, weight 700
    HFONT m_hFont;                // made from m_font, owned; WM_GETFONT answers it
    HFONT m_hBoldFont;            // made from m_boldFont, owned
    CImageStrip* m_imageStrip;    // cell images, owned, NULL
    CImageStrip* m_checkStrip;    // check boxes, owned, NULL
    int m_imageWidth, m_imageHeight;  // of a cell image, pixels
    int m_checkWidth, m_checkHeight;  // of a check box, pixels
    COLORREF m_colors[ODLC_COUNT];    // ODLC_ slots
    BOOL m_colorSet[ODLC_COUNT];      // the program set the colour
    std::vector<COLORREF> m_paletteColors;  // palette indexes of rows and cells
    CPalette m_palette;           // from the palette colours and the background picture
    int m_int15;                  // unused
    UINT m_checkState;            // DrawFrameControl state base, DFCS_FLAT
    int m_imageMode;              // image drawing mode 0..3
    COLORREF m_color15;           // unused, white
    CString m_emptyText;          // drawn centred in an empty list
    CString m_sortFormat;         // "Sort by: %s", read by nothing
    RECT m_headerRect;            // header area (with the new-item row)
    RECT m_headerLaidOut;         // the header as laid out
    RECT m_newRowRect;            // new-item row area, empty without the style
    RECT m_rowsRect;              // client minus header and new-item row
    int m_defaultWidth;           // width of a column given a negative width
    int m_rowHeight;              // pixels, 10 until a font is set
    int m_totalWidth;             // sum of the header items' widths
    int m_displayCount;           // rows shown: expanded tree rows, the virtual count, the rows
    std::vector<ODListColumn> m_columns;   // by column number
    std::vector<ODListRow> m_rows;         // by row number
    ODListTreeNode m_root;        // tree root sentinel
    int m_int23a, m_int23b, m_int23c, m_int23d;  // -2, -1, 1, 0; unused
    BOOL m_newRowUsed;            // unused beside the cache's own flag
    ODListRow m_newRow;           // row -1
    BOOL m_cacheOn;               // virtual rows are kept in the cache
    ODListRowCache m_cache;       // virtual rows
    std::vector<int> m_selected;  // selected row numbers
    BOOL m_orderChanged;          // a header drag changed the column order
    std::vector<int> m_columnOrder;  // header item numbers in display order
    std::vector<int> m_itemColumn;   // column number of each header item
    BOOL m_hasFocusRect;          // the control has the focus
    int m_focusRow;               // display index, -2 none
    int m_focusCol;               // column number, -1 whole row
    int m_anchor;                 // start of a Shift range, display index
    ODListRowOrder m_order;       // row order and the row-to-display map
    BOOL m_extraApplied;          // first-column extra width applied
    BOOL m_extraFill;             // fill a band with Color3DFace
    int m_extraWidth;             // first-column extra width, pixels
    int m_extraItem;              // header item remembered at a drag, -1
    BOOL m_typeAhead;             // a key without Ctrl went down
    int m_editRow;                // row number being edited, -2
    int m_editCol;                // its column, -1
    HWND m_editWnd;               // the editor, NULL
    ODLVCOMPARE m_compare;        // NULL
    LPARAM m_compareValue;        // passed to m_compare
    CODListHeader m_header;       // the column header
    void* m_columnChooser;        // NULL
    CSurface16 m_bkImage;         // background picture
    int m_bkWidth, m_bkHeight;    // its size
    CSurface16* m_headerTopLeft;  // header pictures, owned
    CSurface16* m_headerLeft;
    CSurface16* m_headerTop;
    DWORD m_notifyMask;           // bit (-2048 - code): notification sent
    COLORREF m_focusPenColor;     // focus rectangle, 0 black
    int m_focusPenStyle;          // PS_DOT
    BOOL m_treeLines;             // dotted tree lines
    BOOL m_inLayout;              // layout re-entry guard
    BOOL m_bulkDelete;            // DeleteAllItems runs: no order rebuild per row
};
