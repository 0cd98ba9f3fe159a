// CODTooltip: the library's rich tooltip: a topmost popup that shows a mark-up text with an
// optional icon in a balloon with an anchor, a drop shadow, a border and a themed background.
// The owner relays its windows' messages; the tip finds the tool under the mouse, shows it
// after the initial delay (timer 256) and hides it after the autopop delay (timer 257) or at
// the next click or key.
#pragma once

#include <afxwin.h>
#include <commctrl.h>

#include <vector>

#include "ODDib.h"
#include "ODTipLayout.h"
#include "ODTipMarkup.h"

// Override mask bits of a tool.
#define ODTOOL_STYLES 0x1
#define ODTOOL_EFFECT 0x2
#define ODTOOL_COLORS 0x4
#define ODTOOL_DIRECTION 0x8
#define ODTOOL_BEHAVIOUR 0x10

// Behaviour bits.
#define ODTIP_BEH_REDELAY 0x1     // a move inside the shown tool shows it again after the delay
#define ODTIP_BEH_KEEPOVER 0x4    // leaving every tool keeps the tip while the pointer is over it
#define ODTIP_BEH_AUTOPOPOVER 0x8 // the autopop keeps the tip while the pointer is over it
#define ODTIP_BEH_NOAUTOPOP 0x10  // no autopop

#define ODTIP_TIMER_SHOW 256
#define ODTIP_TIMER_AUTOPOP 257
#define ODTIP_DELAY_AUTOPOP 2
#define ODTIP_DELAY_INITIAL 3

// WM_NOTIFY code sent to the notify window before a tip shows.
#define ODTIPN_SHOW 1124

struct CODToolInfo
{
    HWND hWnd;             // tool window
    UINT id;               // tool id
    RECT rect;             // tool window's client coordinates; empty = the whole window
    HICON icon;            // drawn left of the text; the tool list owns it
    HBITMAP bitmap;        // background; the tool list owns it
    CString text;          // the mark-up
    DWORD mask;            // ODTOOL_ bits: fields the tool sets itself
    DWORD styles;          // ODTIP_STYLE_ bits
    int direction;         // 0..3
    int effect;            // background effect
    DWORD behaviour;       // ODTIP_BEH_ bits
    int granularity;       // noise of the textures (low byte)
    COLORREF bkBegin, bkMid, bkEnd;  // background colours
};

struct CODTipImage
{
    CString name;     // looked up by the img tag, without case
    UINT id;          // resource id
    int kind;         // 0 icon, 1 bitmap, 2 bitmap with a mask colour
    COLORREF mask;    // kind 2
};

// What the notify window receives with ODTIPN_SHOW.
struct NM_ODTOOLTIP
{
    NMHDR hdr;
    POINT* pt;         // the show point, screen coordinates
    CODToolInfo* ti;   // the tip about to show; rectangle in the owner's client coordinates
};

class CODTooltip : public CWnd
{
public:
    CODTooltip();
    ~CODTooltip() override;

    // Creation and tools
    virtual BOOL Create(CWnd* owner, BOOL balloon = TRUE);
    BOOL AddTool(CWnd* window, const char* text, const RECT* rect = NULL, UINT id = 0);
    BOOL AddTool(CWnd* window, const char* text, HICON icon, HBITMAP bitmap, const RECT* rect, UINT id);
    void UpdateTipText(const char* text, CWnd* window, UINT id);
    BOOL GetTool(int tool, CODToolInfo* out) const;
    void SetTool(int tool, const CODToolInfo* in);
    void RemoveAllTools();
    int GetToolCount() const { return (int)m_tools.size(); }
    int FindToolAtPoint(POINT pt);
    void AddTipImage(const char* name, UINT id, int kind, COLORREF mask);
    // A control's own tip: the window is made (plain look) with the control as its one tool,
    // id 0, once the control has a window and the text is not empty; TRUE when it exists.
    BOOL CreateForTool(CWnd* tool, const char* text);
    // From the control's PreTranslateMessage: with the window, the tool's text (id 0) becomes
    // text and the message is relayed.
    void RelayForTool(CWnd* tool, const char* text, MSG* msg);
    void SetImageList(HIMAGELIST list);

    // Behaviour
    void RelayEvent(MSG* msg);
    void SetDelayTime(int which, int ms);
    int GetDelayTime(int which) const;
    void Activate(BOOL active) { m_active = active; }
    void SetNotify(BOOL on);

    // Look
    void SetColor(int index, COLORREF color);
    COLORREF GetColor(int index) const;
    void ResetColors(BOOL set);
    void SetSize(int index, int value);
    int GetSize(int index) const;
    void SetDefaultSizes(BOOL balloon);
    void ModifyStyles(DWORD add, DWORD remove, int tool = -1);
    void SetStyles(DWORD styles, int tool = -1);
    void SetDefaultStyles(int tool = -1);
    DWORD GetStyles(int tool = -1) const;
    void SetEffect(int effect, int granularity, int tool = -1);
    void SetDirection(int direction, int tool = -1);
    int GetDirection(int tool = -1) const;
    void SetBehaviour(DWORD behaviour, int tool = -1);
    void SetFont(const LOGFONT* font);
    void SetDefaultFont();

    // Drawing
    void DrawBackground(CDC* dc, const RECT* rect);
    void DrawMarkupText(SIZE* out, CDC* dc, RECT area, CString text, BOOL measureOnly);
    void DrawContent(CDC* dc, RECT rect);
    void ShowAt(POINT screenPt);
    void Hide();

    // State
    int GetPendingTool() const { return m_pendingTool; }
    int GetShownTool() const { return m_shownTool; }
    int GetDirectionInForce() const { return m_dirInForce; }
    const CODToolInfo& GetCurrentTool() const { return m_current; }

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT id);
    afx_msg void OnDestroy();
    afx_msg void OnKillFocus(CWnd* newWnd);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

private:
    BOOL ValidTool(int tool) const { return tool >= 0 && tool < (int)m_tools.size(); }
    // Destroys the tool's icon and bitmap but those that its replacement keeps.
    void FreeTool(CODToolInfo* tool, HICON keepIcon = NULL, HBITMAP keepBitmap = NULL);
    void StartShow(int tool, BOOL delay);
    void FillCurrent();
    BOOL PointerOverTip() const;
    void Shape(SIZE window, POINT clientPt);
    void FillGradient(CDC* dc, RECT rect, COLORREF from, COLORREF to, BOOL horizontal);

    std::vector<CODToolInfo> m_tools;       // a tool's index is its handle
    std::vector<CODTipImage> m_images;      // named images of the img tag
    HWND m_notify;                          // receives ODTIPN_SHOW; NULL none
    CWnd* m_owner;                          // given to Create
    int m_dirInForce;                       // direction of the tip on screen
    std::vector<UINT> m_lineWidths;         // measured per line
    std::vector<UINT> m_lineHeights;
    int m_pendingTool;                      // -1 none: the tool whose show is under way
    int m_shownTool;                        // -1 none
    LOGFONT m_font;                         // base font
    COLORREF m_colors[ODTIP_COLORS];        // colour table
    BOOL m_colorSet[ODTIP_COLORS];          // the program set the entry
    int m_sizes[ODTIP_SIZES];               // see ODTIP_SIZE_
    DWORD m_styles;                         // global values for tools without their own
    int m_direction;
    int m_effect;
    int m_granularity;
    DWORD m_behaviour;
    int m_autopopDelay, m_initialDelay;     // milliseconds
    POINT m_lastPoint;                      // last relayed screen point
    CRgn m_rgn;                             // body and anchor, client coordinates
    CRgn m_shadowRgn;                       // the same moved by the shadow offsets
    SIZE m_iconSize, m_textSize;            // of the tip on screen
    HIMAGELIST m_imageList;                 // images of the ilst tag; not owned
    int m_imageWidth, m_imageHeight;
    CODToolInfo m_current;                  // the tip being shown, globals filled in
    BOOL m_active;                          // 0: nothing shows
    CODDib m_effectBuffer;                  // textures 7..15
};
