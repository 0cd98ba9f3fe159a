// Link mark-up: tokenizer, line layout and block measuring (see VnLinkText.h).
#include "VnLinkText.h"

#include <assert.h>
#include <string.h>

namespace {

bool IsLead(const char* text, int i)
{
    // A high byte right before the terminator counts as a single character, so stepping by CharLen
    // cannot jump over the end of the text.
    return (unsigned char)text[i] >= 0x80 && text[i + 1] != '\0';
}

int CharLen(const char* text, int i)
{
    // Scans step by whole characters because a second byte may look like ASCII: in the bytes 0x81
    // 0x5C 'n' the 0x5C is no backslash, so no line break is seen.
    return IsLead(text, i) ? 2 : 1;
}

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// pattern is lower case ASCII
bool StartsNoCase(const char* s, const char* pattern)
{
    for (; *pattern; ++s, ++pattern)
        if (*s == '\0' || Lower(*s) != *pattern)
            return false;
    return true;
}

bool StartsAddress(const char* s)
{
    return StartsNoCase(s, "http://") || StartsNoCase(s, "www.");
}

bool IsAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Position of the lower-case ASCII pattern at or after from, -1 when absent. The pattern
// starts with a byte below 0x40, which is never the second byte of a two-byte character.
int FindNoCase(const char* text, int from, const char* pattern)
{
    for (int i = from; text[i]; ++i)
        if (StartsNoCase(text + i, pattern))
            return i;
    return -1;
}

// End of a bare address starting at i.
int BareEnd(const char* text, int i)
{
    while (text[i]) {
        unsigned char c = (unsigned char)text[i];
        if (c == '"' || c == ' ' || c == ',' || c == ')' || c >= 0x80 || c == '\t' ||
            VnLineBreakAt(text, i))
            break;
        ++i;
    }
    return i;
}

void Push(std::vector<VnTextPiece>& pieces, int kind, int start, int length, int addrStart = 0,
          int addrLength = 0)
{
    VnTextPiece p = {kind, start, length, addrStart, addrLength};
    pieces.push_back(p);
}

void FlushRun(std::vector<VnTextPiece>& pieces, int runStart, int end)
{
    // Empty runs are dropped, so a link directly after a break leaves no zero-length text piece
    // between them.
    if (end > runStart)
        Push(pieces, VN_PIECE_TEXT, runStart, end - runStart);
}

// A caption [from, to) may hold line breaks: one link piece per line, the breaks between.
void PushCaption(std::vector<VnTextPiece>& pieces, const char* text, int from, int to,
                 int addrStart, int addrLength)
{
    // A caption of "ab", a break and "cd" becomes link, break, link, both links with the same
    // address. An empty caption adds no piece.
    int run = from;
    int i = from;
    while (i < to) {
        int b = VnLineBreakAt(text, i);
        if (b) {
            if (i > run)
                Push(pieces, VN_PIECE_LINK, run, i - run, addrStart, addrLength);
            Push(pieces, VN_PIECE_BREAK, i, 0);
            i += b;
            run = i;
            continue;
        }
        // A high byte just before the closing tag can carry i one past to; the last piece is still
        // cut at to.
        i += CharLen(text, i);
    }
    if (to > run)
        Push(pieces, VN_PIECE_LINK, run, to - run, addrStart, addrLength);
}

}  // namespace

// Returns the number of bytes the break takes, or 0 when there is none at i.
int VnLineBreakAt(const char* text, int i)
{
    char c = text[i];
    // Any two adjacent CR or LF bytes count as one break, so three in a row make two.
    if (c == '\r' || c == '\n')
        return (text[i + 1] == '\r' || text[i + 1] == '\n') ? 2 : 1;
    // A backslash followed by the letter n, as two plain characters, also breaks the line.
    if (c == '\\' && text[i + 1] == 'n')
        return 2;
    return 0;
}

// Cuts the text in one pass into text, link and break pieces, in order. They hold only offsets, so
// text must outlive their use. Ordinary characters collect from runStart until a link or break
// flushes them.
void VnSplitLinkText(const char* text, std::vector<VnTextPiece>& pieces)
{
    pieces.clear();
    if (!text)
        return;
    static const char kOpen[] = "<a href=\"";
    const int openLen = int(sizeof kOpen) - 1;
    int runStart = 0;
    int i = 0;
    bool afterWordChar = false;  // the byte before i belongs to an ASCII letter or digit
    while (text[i]) {
        int b = VnLineBreakAt(text, i);
        if (b) {
            FlushRun(pieces, runStart, i);
            Push(pieces, VN_PIECE_BREAK, i, 0);
            i += b;
            runStart = i;
            afterWordChar = false;
            continue;
        }
        if (text[i] == '<' && StartsNoCase(text + i, kOpen) && StartsAddress(text + i + openLen)) {
            int addr = i + openLen;
            const char* quote = strchr(text + addr, '"');
            int addrLen = quote ? int(quote - text) - addr : 0;
            // A tag with no closing quote or too long an address is not taken as mark-up: its
            // characters fall through to the plain scan, where the address may still match as a
            // bare one.
            if (quote && addrLen <= VN_LINK_ADDRESS_MAX) {
                FlushRun(pieces, runStart, i);
                int caption = addr + addrLen + 1;
                if (text[caption] == '>')
                    ++caption;
                // Without a closing tag the caption runs to the end of the text.
                int close = FindNoCase(text, caption, "</a>");
                int captionEnd = close >= 0 ? close : caption + int(strlen(text + caption));
                PushCaption(pieces, text, caption, captionEnd, addr, addrLen);
                i = close >= 0 ? close + 4 : captionEnd;
                runStart = i;
                afterWordChar = false;
                continue;
            }
        }
        // An address must not begin inside a word: "awww.b.com" stays plain text.
        if (!afterWordChar && StartsAddress(text + i)) {
            int end = BareEnd(text, i);
            if (end - i <= VN_LINK_ADDRESS_MAX) {
                FlushRun(pieces, runStart, i);
                Push(pieces, VN_PIECE_LINK, i, end - i, i, end - i);
                i = end;
                runStart = i;
                afterWordChar = false;
                continue;
            }
        }
        // A two-byte character never counts as a word character, even if its second byte looks
        // like a letter, so an address may follow it directly.
        afterWordChar = !IsLead(text, i) && IsAsciiAlnum(text[i]);
        i += CharLen(text, i);
    }
    FlushRun(pieces, runStart, i);
}

void VnLayoutLinkText(const char* text, const std::vector<VnTextPiece>& pieces,
                      VnMeasureFn measure, void* ctx, int width, int height, int lineHeight,
                      std::vector<VnPlacedPiece>& placed)
{
    placed.clear();
    assert(measure && lineHeight > 0);
    int x = 0, y = 0;
    // Only whole lines are placed; once the next one would pass the height, the remaining pieces
    // are dropped.
    if (y + lineHeight > height)
        return;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const VnTextPiece& p = pieces[k];
        if (p.kind == VN_PIECE_BREAK) {
            x = 0;
            y += lineHeight;
            if (y + lineHeight > height)
                return;
            continue;
        }
        SIZE sz = measure(ctx, text + p.start, p.length);
        // Wrapping happens only between pieces. At width 100, a piece of 50 after one of 60 moves
        // to the next line, while a piece wider than the control stays at the line start and
        // sticks out.
        if (x > 0 && x + sz.cx > width) {
            x = 0;
            y += lineHeight;
            if (y + lineHeight > height)
                return;
        }
        VnPlacedPiece out;
        // Breaks are not placed, so the index into pieces has to be carried along.
        out.piece = int(k);
        out.rc.left = x;
        out.rc.top = y;
        out.rc.right = x + sz.cx;
        out.rc.bottom = y + lineHeight;
        placed.push_back(out);
        x += sz.cx;
    }
}

// Measures without wrapping: the width is that of the widest line, and each line is as high as its
// tallest piece plus 2.
SIZE VnMeasureLinkText(const char* text, VnMeasureFn measure, void* ctx)
{
    std::vector<VnTextPiece> pieces;
    VnSplitLinkText(text, pieces);
    // The height starts at 10, so two lines of 13-pixel text give 10 + 15 + 15 = 40.
    SIZE total = {0, 10};
    LONG lineWidth = 0, lineHeight = 0;
    bool empty = true;
    size_t k = 0;
    for (;;) {
        // The loop runs one step past the last piece so that the final line is closed by the same
        // branch as the others; end is tested before pieces[k] is read.
        bool end = k == pieces.size();
        if (end || pieces[k].kind == VN_PIECE_BREAK) {
            // A line without pieces takes the size of a blank, so null or empty text still
            // measures as one line.
            if (empty) {
                SIZE blank = measure(ctx, " ", 1);
                lineWidth = blank.cx;
                lineHeight = blank.cy;
            }
            if (lineWidth > total.cx)
                total.cx = lineWidth;
            total.cy += lineHeight + 2;
            if (end)
                break;
            lineWidth = lineHeight = 0;
            empty = true;
        } else {
            SIZE sz = measure(ctx, text + pieces[k].start, pieces[k].length);
            lineWidth += sz.cx;
            if (sz.cy > lineHeight)
                lineHeight = sz.cy;
            empty = false;
        }
        ++k;
    }
    return total;
}
