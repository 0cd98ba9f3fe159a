// The list control's packed cell string: formatting with a bound, reading back, and the
// column edits that keep every later cell in place.
#include "ODCellString.h"

#include <limits.h>
#include <stdio.h>

ODCell ODCellBlank()
{
    ODCell c;
    c.image = c.overlay = c.check = c.color = -1;
    c.hasText = FALSE;
    return c;
}

size_t ODCellCutText(const char* text, size_t len, size_t max)
{
    size_t i = 0;
    while (i < len && text[i] != '\0') {
        size_t width = ((unsigned char)text[i] >= 0x80) ? 2 : 1;
        if (width == 2 && (i + 1 >= len || text[i + 1] == '\0'))
            break;  // a lead byte without its second byte
        if (i + width > max)
            break;
        i += width;
    }
    return i;
}

std::string ODCellFormat(const ODCell& cell)
{
    // The four numbers take at most 4 * 11 + 5 characters, so the prefix always fits.
    char head[ODCELL_BUFFER_SIZE];
    int prefix = snprintf(head, sizeof head, "(%d,%d,%d,%d,", cell.image, cell.overlay, cell.check, cell.color);
    int n = -1;
    size_t keep = 0;
    if (cell.hasText) {
        // The length's own digits (1 to 3, as a cell holds fewer than 1000 bytes) share the room.
        for (size_t digits = 1; digits <= 3; ++digits) {
            size_t room = ODCELL_BUFFER_SIZE - 1 - (size_t)prefix - digits - 2;  // ")" and "|"
            size_t fit = ODCellCutText(cell.text.data(), cell.text.size(), room);
            size_t need = fit < 10 ? 1 : fit < 100 ? 2 : 3;
            if (need <= digits && fit > keep)
                keep = fit;
        }
        n = (int)keep;
    }
    snprintf(head + prefix, sizeof head - (size_t)prefix, "%d)", n);
    std::string out(head);
    for (size_t i = 0; i < keep; ++i) {
        unsigned char b = (unsigned char)cell.text[i];
        if (b >= 0x80) {
            // A second byte "|" would still end the cell: the whole character becomes blanks.
            unsigned char t = (unsigned char)cell.text[i + 1];
            if (t == ODCELL_SEPARATOR)
                out.append("  ");
            else {
                out.push_back((char)b);
                out.push_back((char)t);
            }
            ++i;
        } else
            out.push_back(b == ODCELL_SEPARATOR ? ' ' : (char)b);
    }
    out.push_back(ODCELL_SEPARATOR);
    return out;
}

std::string ODCellBlankRow(int count)
{
    std::string row;
    for (int i = 0; i < count; ++i)
        row.append("(-1,-1,-1,-1,-1)|");
    return row;
}

BOOL ODCellLocate(const std::string& row, int k, size_t* begin, size_t* end)
{
    if (k < 0)
        return FALSE;
    size_t pos = 0;
    for (int i = 0; i < k; ++i) {
        size_t sep = row.find(ODCELL_SEPARATOR, pos);
        if (sep == std::string::npos)
            return FALSE;
        pos = sep + 1;
    }
    if (pos >= row.size())
        return FALSE;  // nothing after the last separator
    size_t sep = row.find(ODCELL_SEPARATOR, pos);
    *begin = pos;
    *end = sep == std::string::npos ? row.size() : sep;
    return TRUE;
}

namespace {
// One decimal int with an optional "-", within int's range.
BOOL ParseInt(const std::string& s, size_t* pos, size_t end, int* out)
{
    size_t i = *pos;
    BOOL negative = FALSE;
    if (i < end && s[i] == '-') {
        negative = TRUE;
        ++i;
    }
    size_t digits = i;
    long long v = 0;
    while (i < end && s[i] >= '0' && s[i] <= '9') {
        v = v * 10 + (s[i] - '0');
        if (v > (long long)INT_MAX + 1)
            return FALSE;
        ++i;
    }
    if (i == digits)
        return FALSE;
    if (negative)
        v = -v;
    if (v > INT_MAX || v < INT_MIN)
        return FALSE;
    *out = (int)v;
    *pos = i;
    return TRUE;
}
}  // namespace

BOOL ODCellGet(const std::string& row, int k, ODCell* out)
{
    *out = ODCellBlank();
    size_t begin, end;
    if (!ODCellLocate(row, k, &begin, &end))
        return FALSE;
    int v[5];
    size_t pos = begin;
    if (pos >= end || row[pos] != '(')
        return FALSE;
    ++pos;
    for (int i = 0; i < 5; ++i) {
        if (!ParseInt(row, &pos, end, &v[i]))
            return FALSE;
        char expect = i < 4 ? ',' : ')';
        if (pos >= end || row[pos] != expect)
            return FALSE;
        ++pos;
    }
    out->image = v[0];
    out->overlay = v[1];
    out->check = v[2];
    out->color = v[3];
    out->hasText = v[4] >= 0;
    if (out->hasText)
        out->text.assign(row, pos, end - pos);
    return TRUE;
}

namespace {
// Makes the row hold at least count cells, each ended by its separator.
void Pad(std::string* row, int count)
{
    if (!row->empty() && (*row)[row->size() - 1] != ODCELL_SEPARATOR)
        row->push_back(ODCELL_SEPARATOR);
    int have = 0;
    for (char ch : *row)
        if (ch == ODCELL_SEPARATOR)
            ++have;
    if (have < count)
        row->append(ODCellBlankRow(count - have));
}
}  // namespace

BOOL ODCellSet(std::string* row, int k, const ODCell& cell)
{
    if (k < 0 || k == INT_MAX)
        return FALSE;
    Pad(row, k + 1);
    size_t begin, end;
    if (!ODCellLocate(*row, k, &begin, &end))
        return FALSE;
    row->replace(begin, end + 1 - begin, ODCellFormat(cell));
    return TRUE;
}

BOOL ODCellInsert(std::string* row, int k)
{
    if (k < 0)
        return FALSE;
    Pad(row, 0);
    size_t begin, end;
    if (!ODCellLocate(*row, k, &begin, &end))
        begin = row->size();
    row->insert(begin, ODCellBlankRow(1));
    return TRUE;
}

BOOL ODCellRemove(std::string* row, int k)
{
    size_t begin, end;
    if (!ODCellLocate(*row, k, &begin, &end))
        return FALSE;
    row->erase(begin, end < row->size() ? end + 1 - begin : end - begin);
    return TRUE;
}

int ODCellPaletteIndex(int index, int count)
{
    return (index >= 0 && index < count) ? index : -1;
}
