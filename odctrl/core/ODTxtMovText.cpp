// Reading the text mover's mark-up and plain lines (see ODTxtMovText.h for the grammar).
#include "ODTxtMovText.h"

#include <stdlib.h>
#include <string.h>

// Turns a text into rows and cells and hands them to an ODTxtMovSink, trying the table mark-up
// first and falling back to plain lines when that gives no row. A row is reported before its
// cells, and the index the sink returns for it goes along with each of them. Nothing is kept
// between calls. Two helpers at the end serve drawing: one places a row by its alignment, the
// other restarts an offset that has run too far.
static bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

BOOL TxtMovFindAttr(const std::string& attrs, const char* name, std::string* value)
{
    size_t at = attrs.find(name);
    if (at == std::string::npos)
        return FALSE;
    size_t i = at + strlen(name);
    while (i < attrs.size() && IsBlank(attrs[i]))
        i++;
    if (i >= attrs.size() || attrs[i] != '=')
        return FALSE;
    i++;
    while (i < attrs.size() && IsBlank(attrs[i]))
        i++;
    size_t end = i;
    while (end < attrs.size() && !IsBlank(attrs[end]))
        end++;
    if (end == i)
        return FALSE;
    // Quotes are ordinary characters here: they stay in the value, and a blank between them still
    // ends it.
    value->assign(attrs, i, end - i);
    return TRUE;
}

COLORREF TxtMovParseColor(const std::string& value)
{
    int parts[3];
    int count = 0;
    size_t start = 0;
    for (;;) {
        size_t comma = value.find(',', start);
        size_t end = comma == std::string::npos ? value.size() : comma;
        // The count is tested before the store, so a fourth part is refused instead of written
        // past parts[2].
        if (count == 3 || end - start > 255)
            return ODTXTMOV_NOCOLOR;
        // atoi gives 0 for an empty part, so "1,,3" reads as 1, 0, 3; the mask below turns 300
        // into 44.
        parts[count++] = atoi(value.substr(start, end - start).c_str());
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (count != 3)
        return ODTXTMOV_NOCOLOR;
    return RGB(parts[0] & 255, parts[1] & 255, parts[2] & 255);
}

static int ParseAlign(const std::string& v)
{
    if (strcasecmp(v.c_str(), "LEFT") == 0)
        return 0;
    if (strcasecmp(v.c_str(), "CENTER") == 0)
        return 1;
    if (strcasecmp(v.c_str(), "RIGHT") == 0)
        return 2;
    return 0;
}

static void ParseCells(const std::string& body, int row, ODTxtMovSink* sink)
{
    size_t pos = 0;
    for (;;) {
        size_t open = body.find("<TD", pos);
        if (open == std::string::npos)
            return;
        size_t close = body.find("</TD>", open + 3);
        if (close == std::string::npos)
            return;
        std::string part = body.substr(open + 3, close - open - 3);
        pos = close + 5;
        // The first '>' parts the attributes from the shown text; a cell without one is skipped
        // and reading goes on after its end tag.
        size_t gt = part.find('>');
        if (gt == std::string::npos)
            continue;
        std::string attrs = part.substr(0, gt);
        ODTxtMovCellAttrs cell;
        cell.text = part.substr(gt + 1);
        cell.gap = 0;
        cell.textColor = cell.hoverColor = cell.visitedColor = ODTXTMOV_NOCOLOR;
        std::string v;
        // v keeps its old value when an attribute is missing, so it may be read only after a TRUE
        // result.
        if (TxtMovFindAttr(attrs, "Pos", &v))
            cell.gap = atoi(v.c_str());
        if (TxtMovFindAttr(attrs, "href", &v))
            cell.link = v;
        if (TxtMovFindAttr(attrs, "ToolTip", &v))
            cell.tooltip = v;
        if (TxtMovFindAttr(attrs, "TextColor", &v))
            cell.textColor = TxtMovParseColor(v);
        if (TxtMovFindAttr(attrs, "FocusColor", &v))
            cell.hoverColor = TxtMovParseColor(v);
        if (TxtMovFindAttr(attrs, "VisitedColor", &v))
            cell.visitedColor = TxtMovParseColor(v);
        sink->AddParsedCell(row, cell);
    }
}

static int ParseRows(const std::string& text, ODTxtMovSink* sink)
{
    int rows = 0;
    size_t pos = 0;
    for (;;) {
        size_t open = text.find("<TR", pos);
        if (open == std::string::npos)
            break;
        size_t close = text.find("</TR>", open + 3);
        if (close == std::string::npos)
            break;
        std::string body = text.substr(open + 3, close - open - 3);
        pos = close + 5;
        size_t gt = body.find('>');
        if (gt == std::string::npos)
            continue;
        std::string attrs = body.substr(0, gt);
        ODTxtMovRowAttrs row = {0, 0, 0.0f, 0};
        std::string v;
        if (TxtMovFindAttr(attrs, "Pos", &v))
            row.gap = atoi(v.c_str());
        if (TxtMovFindAttr(attrs, "Align", &v))
            row.align = ParseAlign(v);
        if (TxtMovFindAttr(attrs, "MovingPos", &v))
            row.speed = (float)atof(v.c_str());
        if (TxtMovFindAttr(attrs, "MaxOffset", &v))
            row.wrapExtra = atoi(v.c_str());
        int index = sink->AddParsedRow(row);
        // A row counts even when it has no cells, so "<TR></TR>" alone already prevents the
        // reading as plain lines.
        rows++;
        ParseCells(body.substr(gt + 1), index, sink);
    }
    return rows;
}

static void AddPlainCell(ODTxtMovSink* sink, int row, const std::string& text, const std::string& link)
{
    ODTxtMovCellAttrs cell;
    cell.text = text;
    cell.link = link;
    cell.gap = 0;
    cell.textColor = cell.hoverColor = cell.visitedColor = ODTXTMOV_NOCOLOR;
    sink->AddParsedCell(row, cell);
}

static bool StartsLinkWord(const std::string& line, size_t i)
{
    if (line.size() - i <= 4)
        return false;
    return strncasecmp(line.c_str() + i, "www.", 4) == 0 || strncasecmp(line.c_str() + i, "http", 4) == 0;
}

static bool EndsLinkWord(unsigned char c)
{
    return c == 0 || c == ' ' || c == ',' || c == ')' || c >= 0x80;
}

static void AddPlainLine(const std::string& line, ODTxtMovSink* sink, int gap, int align)
{
    ODTxtMovRowAttrs attrs = {gap, align, 0.0f, 0};
    int row = sink->AddParsedRow(attrs);
    // An empty line still gets a cell holding one blank, so its row is not left without cells.
    if (line.empty()) {
        AddPlainCell(sink, row, " ", "");
        return;
    }
    size_t plainStart = 0;
    size_t i = 0;
    while (i < line.size()) {
        if ((unsigned char)line[i] >= 0x80) {
            i += 2;  // a two-byte character holds no link word
            continue;
        }
        if (!StartsLinkWord(line, i)) {
            i++;
            continue;
        }
        if (i > plainStart)
            AddPlainCell(sink, row, line.substr(plainStart, i - plainStart), "");
        size_t end = i;
        while (end < line.size() && !EndsLinkWord((unsigned char)line[end]))
            end++;
        std::string word = line.substr(i, end - i);
        AddPlainCell(sink, row, word, word);
        i = plainStart = end;
    }
    if (plainStart < line.size())
        AddPlainCell(sink, row, line.substr(plainStart), "");
}

static int ParsePlainLines(const std::string& text, ODTxtMovSink* sink, int gap, int align)
{
    int rows = 0;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t endLen = 0;
        char c = text[i];
        if (c == '\r' || c == '\n') {
            endLen = 1;
            // Two different end characters in a row make one line end, while two equal ones, such
            // as LF LF, make two and so leave an empty line between them.
            if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c)
                endLen = 2;
        } else if (c == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            endLen = 2;
        } else if ((unsigned char)c >= 0x80 && i + 1 < text.size()) {
            i += 2;  // the trail byte of a two-byte character is never a line end
            continue;
        }
        if (endLen == 0) {
            i++;
            continue;
        }
        AddPlainLine(text.substr(start, i - start), sink, gap, align);
        rows++;
        i += endLen;
        start = i;
    }
    // What follows the last line end is a row even when empty: "a" and LF give two rows.
    AddPlainLine(text.substr(start), sink, gap, align);
    return rows + 1;
}

int ParseTxtMovMarkup(const char* text, ODTxtMovSink* sink, int defaultGap, int defaultAlign)
{
    if (text == NULL || sink == NULL)
        return 0;
    std::string s(text);
    int rows = ParseRows(s, sink);
    // An empty text is kept out of the plain reading, which would add one blank row for it.
    if (rows == 0 && !s.empty())
        rows = ParsePlainLines(s, sink, defaultGap, defaultAlign);
    return rows;
}

std::vector<std::string> SplitTxtMovPlainText(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t lf = text.find('\n', start);
        if (lf == std::string::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        std::string piece = text.substr(start, lf - start);
        lines.push_back(piece.empty() ? std::string(" ") : piece);
        start = lf + 1;
    }
}

int TxtMovRowStart(int align, int x, int left, int right, int rowWidth)
{
    // With left 0, right 100, a row of 40 and x 0, centring gives 30 and right alignment 60. A row
    // wider than the space starts left of it: 140 centred gives -20.
    if (align == 1)
        return x + (right - rowWidth - left) / 2;
    if (align == 2)
        return x + right - rowWidth - left;
    return x;
}

float TxtMovWrapOffset(float offset, int span)
{
    // The fraction is cut off before the test, so with a span of 100 an offset of 100.9 is kept
    // and 101 restarts; the sign does not matter.
    int whole = (int)offset;
    if ((whole < 0 ? -whole : whole) > span)
        return 0.0f;
    return offset;
}
