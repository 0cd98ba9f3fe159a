// The text mover's texts, read into rows and cells:
//   table mark-up: <TR Pos=.. Align=.. MovingPos=.. MaxOffset=..> <TD Pos=.. href=.. ToolTip=..
//                  TextColor=r,g,b FocusColor=r,g,b VisitedColor=r,g,b>text</TD> ... </TR>
//                  (tag names compared with case; an attribute value runs to the next blank)
//   plain lines:   lines end at CR, LF, CR LF, LF CR or backslash-n; words starting with
//                  "www." or "http" become link cells
// Portable; the text mover receives what is read through ODTxtMovSink.
#pragma once

#include <string>
#include <vector>

#include "vntypes.h"

#define ODTXTMOV_NOCOLOR ((COLORREF)-1)  // a cell colour that defers to the text mover's

struct ODTxtMovRowAttrs
{
    int gap;        // pixels added above the row
    int align;      // 0 left, 1 centred, 2 right
    float speed;    // pixels per step; negative moves left
    int wrapExtra;  // pixels added to the wrap distance
};

struct ODTxtMovCellAttrs
{
    std::string text;       // shown text
    std::string link;       // empty: plain text
    std::string tooltip;    // shown while the mouse is over the cell
    int gap;                // pixels added left of the cell
    COLORREF textColor;     // ODTXTMOV_NOCOLOR: the text mover's colour
    COLORREF hoverColor;    // likewise
    COLORREF visitedColor;  // likewise
};

class ODTxtMovSink
{
public:
    virtual ~ODTxtMovSink() {}
    virtual int AddParsedRow(const ODTxtMovRowAttrs& row) = 0;  // index of the new row
    virtual void AddParsedCell(int row, const ODTxtMovCellAttrs& cell) = 0;
};

// Value of the attribute name in attrs: the first occurrence of name anywhere (so "Pos" also
// matches inside "MovingPos"), then "=" after optional blanks, then the value up to the next
// blank. FALSE when there is no "=" or the value is empty.
BOOL TxtMovFindAttr(const std::string& attrs, const char* name, std::string* value);

// "r,g,b" in decimal, each part modulo 256; anything but exactly three parts, or a part longer
// than 255 characters, gives ODTXTMOV_NOCOLOR.
COLORREF TxtMovParseColor(const std::string& value);

// Reads the table mark-up; when it yields no row, the text is read as plain lines with the
// given gap and alignment. Returns the number of rows added. NULL adds nothing.
int ParseTxtMovMarkup(const char* text, ODTxtMovSink* sink, int defaultGap, int defaultAlign);

// Lines of a plain text cut at each LF: every empty line but the last becomes one blank; the
// piece after the last LF is kept as it is, even when empty.
std::vector<std::string> SplitTxtMovPlainText(const std::string& text);

// Where a row of width rowWidth starts when drawn at x in [left, right).
int TxtMovRowStart(int align, int x, int left, int right, int rowWidth);

// An offset that has run past the wrap distance starts again at 0.
float TxtMovWrapOffset(float offset, int span);
