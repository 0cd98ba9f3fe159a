// The list control's input rules without a window: hit testing of rows and cell parts, the
// selection of a range with the parent's veto, what a click or a key does to the focus, the
// anchor and the selection, and the wheel's scroll count.
#pragma once

#include <stddef.h>

#include <vector>

#include "vntypes.h"

// Hit-test flags.
#define ODLVHT_NOWHERE 0x1
#define ODLVHT_ONITEMIMAGE 0x2
#define ODLVHT_ONITEMCHECK 0x4
#define ODLVHT_ONITEMTEXT 0x8
#define ODLVHT_ONEXTRA 0x10
#define ODLVHT_ONEXPANDBOX 0x20
#define ODLVHT_ONNEWITEM 0x40
#define ODLVHT_ABOVE 0x100
#define ODLVHT_BELOW 0x200
#define ODLVHT_TORIGHT 0x400
#define ODLVHT_TOLEFT 0x800

// Notification codes of the selection.
#define ODLVN_ITEMCHANGING (-2051)
#define ODLVN_ITEMCHANGED (-2052)

// The rows as they lie on the client.
struct ODListRowGeometry
{
    RECT rowsArea;          // the rows area
    RECT newItemArea;       // the new-item row's area, bottom already raised; empty when none
    int firstShown;         // display row at the rows area's top
    int displayCount;       // display rows
    int rowHeight;          // plain row height, > 0
    BOOL variableHeight;    // add each row's extra height
    int (*extraHeight)(int display, void* context);  // NULL: none
    void* context;
};

// The row under pt: flags (0x40 with *display -1 on the new-item row; 0x100..0x800 outside the
// rows area; 0x10 in a row's extra height; 0x1 below the last row) and the display row (-2 none)
// with its rectangle. Scans only the rows that can lie above pt.
UINT ODListHitRow(const ODListRowGeometry& g, POINT pt, int* display, RECT* rowRect);

// Display row whose top lies at or above the bottom of the rows area, counting from firstShown:
// the last fully shown row (at least firstShown).
int ODListLastFullyShown(const ODListRowGeometry& g);

// The display column whose [left, right) holds x; -1 none.
int ODListHitColumn(const int* lefts, const int* rights, int count, int x);

// One cell's parts from its left edge.
struct ODListCellParts
{
    int left, right;    // the cell
    int indent;         // pixels of tree indent (level x row height), 0 none
    BOOL expandBox;     // a node with children in the tree column
    int rowHeight;      // width of the expand box's square
    int margin;         // the cell margin
    int imageWidth;     // 0: no image part
    int checkWidth;     // 0: no check part
};

// 0x20 expand box, 0x2 image, 0x4 check, 0x8 text, 0x1 nowhere.
UINT ODListHitCellPart(const ODListCellParts& c, int x);

// What the selection works on, in display rows (-1 the new-item row).
class ODListSelectHost
{
public:
    virtual ~ODListSelectHost() {}
    virtual DWORD GetRowState(int display) = 0;
    virtual void SetRowState(int display, DWORD value, DWORD mask) = 0;
    // Joins (bit 1 set in value) or leaves the selected rows, then sets the state bits.
    virtual void SetSelectedState(int display, DWORD value, DWORD mask) = 0;
    virtual void GetSelectedRows(std::vector<int>* displays) = 0;
    // -2051 (a non-zero reply vetoes) and -2052, with the new state.
    virtual intptr_t NotifySelect(int code, int display, DWORD newState) = 0;
    virtual int GetFocusRow() = 0;
    virtual void SetFocusRow(int display) = 0;
    virtual void RedrawRows(int first, int last) = 0;
    virtual void InvalidateAll() = 0;
    virtual void UpdateNow() = 0;
};

// SelectRange of the control: the focus moves to first; with select the range is selected (or
// toggled), each change asked first when notifying; without keepOthers every other row is
// deselected the same way. singleSelection collapses the range to first.
void ODListSelectRange(ODListSelectHost& host, int first, int last, BOOL select, BOOL keepOthers, BOOL toggle,
                       BOOL notify, BOOL singleSelection);

// A SelectRange call and what follows it.
struct ODListSelectPlan
{
    BOOL act;         // FALSE: nothing to do
    int first, last;  // display rows
    BOOL select, keepOthers, toggle;
    int anchor;       // the new anchor, ODLIST_KEEP to keep it
    BOOL ensureVisible;  // scroll first into view
};
#define ODLIST_KEEP (-100)

// A left click (or a right click on an unselected row without modifiers) on display row row.
ODListSelectPlan ODListClickPlan(int row, BOOL shift, BOOL ctrl, int anchor);

// Virtual-key codes the key rules know.
#define ODVK_RETURN 0x0D
#define ODVK_ESCAPE 0x1B
#define ODVK_SPACE 0x20
#define ODVK_PRIOR 0x21
#define ODVK_NEXT 0x22
#define ODVK_END 0x23
#define ODVK_HOME 0x24
#define ODVK_LEFT 0x25
#define ODVK_UP 0x26
#define ODVK_RIGHT 0x27
#define ODVK_DOWN 0x28

struct ODListKeyState
{
    UINT key;            // virtual key
    BOOL shift, ctrl;    // modifiers held
    int focusRow;        // display row, -1 new-item row, -2 none
    int anchor;          // start of Shift ranges
    int count;           // display rows
    BOOL newItemRow;     // style 0x200
    int firstShown;      // display row at the top
    int lastShown;       // last fully shown display row
    BOOL scrolled;       // a page key's page was already scrolled
};

struct ODListKeyPlan
{
    int scroll;            // WM_VSCROLL code to send first, -1 none
    BOOL again;            // scroll, then plan again with scrolled set
    BOOL horizontal;       // Left/Right: scroll or move the focus column (the caller's rule)
    BOOL typeAhead;        // another key: the type-ahead flag is set
    ODListSelectPlan sel;  // the selection change
};

// The rows part of the key state machine: Space, Page Up/Down, Home/End, Up/Down; Left and
// Right come back as horizontal for the caller; Escape does nothing.
ODListKeyPlan ODListKeyRule(const ODListKeyState& s);

// The previous (next) focus column in display order that can take the focus (takes[i]), -1 on
// the left end, unchanged on the right end.
int ODListNextFocusColumn(const BOOL* takes, int count, int column, BOOL right);

// WHEEL_PAGESCROLL.
#define ODLIST_PAGESCROLL 0xFFFFFFFFu

// Wheel notches as scroll messages: *code SB_LINEUP (0), SB_LINEDOWN (1), SB_PAGEUP (2) or
// SB_PAGEDOWN (3), the answer the number to post: lines x delta / 120 lines, however many
// rows show. A count of lines past the most the system's mouse settings offer
// (ODLIST_MAXWHEELLINES) is no one's setting and scrolls by pages instead.
int ODListWheelScroll(int delta, UINT lines, int* code);
#define ODLIST_MAXWHEELLINES 100u

// The registry's "WheelScrollLines" text (REG_SZ bytes as read, perhaps unterminated): decimal
// digits only, or "-1" for page scrolling, within UINT. FALSE (use 3) for anything else.
BOOL ODListParseWheelLines(const char* bytes, size_t size, UINT* lines);
