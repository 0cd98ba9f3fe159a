// CODMenu: the library's self-drawn popup menu: columns of items (text, images, separators),
// the item under the mouse or the keyboard selection highlighted, WM_COMMAND with the chosen
// item's id posted to a notify window, then closed. CODMenuItem: one item and its drawing.
#pragma once

#include <afxwin.h>

#include <vector>

#include "ODBorder.h"
#include "ODGradient.h"
#include "ODImage.h"
#include "ODMenuDefaults.h"
#include "ODTheme.h"
#include "ODTooltip.h"
#include "ODTxtMov.h"

enum { ODMENU_KINDS = 4, ODMENU_STATES = 5, ODMENU_BANDS = 4 };
enum
{
    ODMENU_TIMER_BAND_IMAGE = 60010,    // 60010..60013 the bands' background images
    ODMENU_TIMER_BAND_CAPTION = 60020,  // 60020..60023 the bands' captions
    ODMENU_TIMER_BKIMAGE = 60030,       // the menu's background image
    ODMENU_TIMER_OPEN = 60099,          // opens the hot item's submenu after the delay
    ODMENU_TIMER_CLOSE = 60999,         // closes the pending item's submenu after the delay
};
// Side bands: 0 above and 1 below the items, 2 left and 3 right of them.
enum { ODMENU_BAND_TOP, ODMENU_BAND_BOTTOM, ODMENU_BAND_LEFT, ODMENU_BAND_RIGHT };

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

// A side band of the menu: a background image or a gradient, decorations and a caption.
class CODMenuColumn
{
public:
    CODMenuColumn();
    virtual ~CODMenuColumn();
    // Takes image over; rect is in band coordinates.
    void AddDecoration(CODImage* image, const RECT& rect);
    void RemoveDecorations();
    void SetColors(COLORREF first, COLORREF last);
    void Draw(CDC* dc, const RECT* band, BOOL vertical);
    void Stop();

    struct Decoration
    {
        CODImage* image;  // owned
        RECT rect;        // band coordinates
    };
    std::vector<Decoration> m_decorations;
    COLORREF m_first, m_last;  // gradient colours
    int m_thickness;           // pixels across the band
    CODImage m_bkImage;        // drawn instead of the gradient when loaded
    CODGradient m_gradient;    // between m_first and m_last
    CODTxtMov m_caption;       // drawn into the band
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
    // The tip shown where no item has one (also the current tip until the mouse finds one).
    void SetDefaultTip(const char* tip);
    const CString& GetDefaultTip() const { return m_defaultTip; }
    const CString& GetCurrentTip() const { return m_tip; }
    CODTooltip* GetTooltip() { return &m_tooltip; }
    // Drawn over the item area, tiled.
    CODImage* GetBkImage() { return &m_bkImage; }
    CODMenuColumn* GetBand(int band) { return band >= 0 && band < ODMENU_BANDS ? &m_bands[band] : NULL; }
    void EnableBand(int band, BOOL on);
    BOOL IsBandEnabled(int band) const { return band >= 0 && band < ODMENU_BANDS && m_bandOn[band]; }
    // Takes image over and steps it on timer id = the returned index (items may show it);
    // -1 for NULL. The images go when the window is destroyed.
    int AddAnimatedImage(CODImage* image);
    int GetAnimatedImageCount() const { return (int)m_animated.size(); }
    void GetPendingClose(int* column, int* item) const { *column = m_closeColumn; *item = m_closeItem; }
    POINT GetOpenPoint() const { return m_openPoint; }
    void SetDelay(int ms) { m_delay = ms > 0 ? ms : 1; }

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

    BOOL PreTranslateMessage(MSG* msg) override;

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
    void InnerRect(RECT* out) const;
    void BandRect(int band, RECT* out) const;
    void ContentRect(RECT* out) const;
    CODMenu* TopMenu();
    BOOL OwnsWindow(HWND w);
    void Choose(CODMenuItem* item);
    void OpenSubmenu(int column, int item);
    void HideSubmenus();
    void HideSubmenu(CODMenu* sub);
    void SetHot(int column, int item);
    void SkipSeparators(int column, int* item, bool down) const;
    void DeleteItems();

    CString m_defaultTip;  // shown where no item has a tip
    CString m_tip;         // the tip of the item under the mouse, else the default
    CODImage m_bkImage;    // over the item area
    int m_textGap, m_leftInset, m_rightInset, m_vGap, m_extraHeight, m_sepHeight, m_dividerWidth;
    std::vector<std::vector<CODMenuItem*> > m_items;  // NULL: separator
    std::vector<std::vector<CODMenu*> > m_subs;
    CODMenuColumn m_bands[ODMENU_BANDS];  // top, bottom, left, right
    CODTooltip m_tooltip;                 // the menu window is its one tool (id 0)
    std::vector<CODImage*> m_animated;    // owned; timer id = index
    int m_imageWidth, m_textWidth, m_rightWidth, m_itemHeight, m_menuHeight, m_columnWidth;
    LOGFONT m_font;
    CODMenu* m_parentMenu;
    CWnd* m_notify;
    HWND m_ownerWnd;
    COLORREF m_table[ODMENU_KINDS][ODMENU_STATES];
    int m_delay;
    BOOL m_sepIndent;
    BOOL m_bandOn[ODMENU_BANDS];
    CODThemeText<128> m_edges[ODBORDER_IMAGES];
    CODThemeProp<COLORREF> m_columnColor, m_textBk, m_imageBk, m_sepHi, m_sepShadow, m_itemBkNormal, m_itemBkMove,
        m_itemEdgeMove, m_itemTextNormal, m_itemTextDisable;
    BOOL m_autoDelete;
    int m_hotColumn, m_hotItem;
    BOOL m_placeFlags;
    BOOL m_destroying;
    POINT m_openPoint;                   // screen point where the hot item's submenu opens
    int m_closeColumn, m_closeItem;      // the item whose submenu closes after the delay; -1 none
    POINT m_lastPoint;
    BOOL m_tracking;
};
