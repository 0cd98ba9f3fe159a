// CODTxtMov: the library's text block of rows and cells (colours, links, tooltips), drawn one
// line per row, each row scrolling sideways at its own speed and the block vertically, with
// wrap-around. The clock is a timer of the owner window or, without one, a worker thread;
// rows and offsets are shared with that worker under one lock.
#pragma once

#include <afxwin.h>

#include <vector>

#include "ODTxtMovText.h"

struct ODTxtMovCell
{
    CString text;           // shown text
    CString link;           // empty: plain text
    CString tooltip;        // shown while the mouse is over it
    COLORREF textColor;     // -1: the text mover's colour
    COLORREF hoverColor;    // -1: likewise
    COLORREF visitedColor;  // -1: likewise
    LOGFONT* font;          // NULL: the text mover's font; a cell owns its copy
    int gap;                // pixels added left of the cell
    int state;              // 1 plain, 2 link, 32 visited link; 0x10 while the mouse is over it
};

struct ODTxtMovRow
{
    std::vector<ODTxtMovCell> cells;  // left to right
    int gap;                          // pixels added above the row
    float speed;                      // pixels per step; negative moves left
    int wrapExtra;                    // pixels added to the wrap distance
    int alignment;                    // 0 left, 1 centred, 2 right
};

enum
{
    ODTXTMOV_PLAIN = 1,
    ODTXTMOV_LINK = 2,
    ODTXTMOV_HOVER = 0x10,
    ODTXTMOV_VISITED = 32,
};

class CODTxtMov : private ODTxtMovSink
{
public:
    CODTxtMov();
    virtual ~CODTxtMov();

    // Content
    void SetOwner(CWnd* owner, int timerId, BOOL client);
    void SetText(const char* markup);
    int SetPlainText(CString text);
    int AddRow(int gap, int alignment, float speed, int wrapExtra);
    void AddCell(int row, const CString& text, const CString& link, const CString& tooltip, int gap,
                 COLORREF textColor, COLORREF hoverColor, COLORREF visitedColor, LOGFONT* font);
    void SetCell(int row, int cell, const ODTxtMovCell& in);
    BOOL GetCell(int row, int cell, ODTxtMovCell* out);
    void SetRowInfo(int row, const ODTxtMovRow& in);
    BOOL GetRowInfo(int row, ODTxtMovRow* out);
    void RemoveAll();
    int GetRowCount();
    int GetCellCount(int row);

    // Look
    COLORREF SetColor(COLORREF color, int index);
    COLORREF GetColor(int index) const;
    void SetLogFont(const LOGFONT* font);
    int SetVerticalAlign(int align);
    void SetVerticalSpeed(float speed);
    void SetInterval(int ms) { m_interval = ms > 0 ? ms : 1; }
    void SetDefaultRow(int gap, int alignment);

    // Measuring and drawing
    void Measure(CDC* dc);
    SIZE GetContentSize(CDC* dc);
    void Step();
    void ResetOffsets();
    float GetRowOffset(int row);
    float GetVerticalOffset();
    BOOL Run(BOOL on);
    BOOL IsRunning() const { return m_running; }

    // Mouse
    void SetMousePos(BOOL inside, POINT pt);
    BOOL GetHoverText(CString* out, int which);
    void MarkHoverVisited();
    BOOL GetHoverCell(int* row, int* cell);

    // Overridables
    virtual void ApplyDefaults();
    virtual void Tick();
    virtual BOOL StartScroll(BOOL start);
    virtual void Draw(CDC* dc, const RECT* rect);
    virtual void Invalidate(const RECT* rect, BOOL erase);
    virtual void Update();

private:
    struct RowState
    {
        float offset;  // sideways offset in pixels
        int width;     // measured
        int height;
    };

    int AddParsedRow(const ODTxtMovRowAttrs& row) override;
    void AddParsedCell(int row, const ODTxtMovCellAttrs& cell) override;
    BOOL OwnerExists() const;
    void FreeCells(ODTxtMovRow* row);
    HFONT MakeFont(const ODTxtMovCell& cell) const;
    void WalkBlock(CDC* dc, const RECT& rect, int top);
    void WalkRow(CDC* dc, const RECT& rect, int row, int x, int y);
    void DrawRowAt(CDC* dc, const RECT& rect, int row, int x, int y);
    void StopWorker();
    static DWORD WINAPI WorkerProc(LPVOID self);

    COLORREF m_colors[5];       // normal, hovered, link, hovered link, visited link
    int m_colorSet[5];          // the program set the colour
    LOGFONT m_font;             // the text mover's font
    int m_defaultGap;           // gap of rows made from plain text
    int m_defaultAlign;         // alignment of rows made from plain text
    int m_vAlign;               // 0 top, 1 centred, 2 bottom
    int m_vWrapGap;             // pixels added to the vertical wrap distance
    float m_vSpeed;             // pixels per step
    int m_interval;             // milliseconds per step
    CWnd* m_owner;              // repainted as the text moves; NULL none
    BOOL m_ownerTimer;          // scroll by the owner's timer
    BOOL m_client;              // client area (else WM_NCPAINT)
    int m_timerId;              // the owner's timer id
    int m_hoverRow, m_hoverCell;  // -1 none
    BOOL m_mouseInside;         // the mouse is over the owner
    POINT m_mouse;              // owner client coordinates
    BOOL m_running;             // scrolling
    RECT m_lastRect;            // of the last drawing
    int m_totalHeight;          // measured
    float m_vOffset;            // vertical offset
    std::vector<RowState> m_state;  // per row
    std::vector<ODTxtMovRow> m_rows;
    HANDLE m_worker;            // scrolling thread, NULL none
    HANDLE m_stopEvent;         // asks the worker to end
    CRITICAL_SECTION m_lock;    // rows, offsets and hover state
};
