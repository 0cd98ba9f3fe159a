// Link mark-up of the framework's texts: a text cut into plain runs, link captions and line
// breaks, and those pieces laid out into lines. Portable; the windows measure through a callback.
//   marked link: <A href="http://...">caption</a>  (also "www." in place of "http://")
//   bare link:   a word starting with http:// or www., ending at '"', blank, ',', ')' or a
//                byte of 0x80 or above
//   line break:  CR, LF (a CR or LF directly followed by another counts once), or the two
//                characters backslash and 'n'
// Text is code page 936: a byte of 0x80 or above starts a two-byte character.
#pragma once

#include <vector>

#include "vntypes.h"

#define VN_LINK_ADDRESS_MAX 255  // characters of a link address (the link table keeps char[256])

enum VnTextPieceKind
{
    VN_PIECE_TEXT = 0,   // plain run
    VN_PIECE_LINK = 1,   // link caption
    VN_PIECE_BREAK = 2,  // line break
};

struct VnTextPiece
{
    int kind;        // VnTextPieceKind
    int start;       // first byte of the shown text in the source
    int length;      // bytes shown; 0 for a break
    int addrStart;   // link address in the source (links only)
    int addrLength;  // 1 to VN_LINK_ADDRESS_MAX (links only)
};

struct VnPlacedPiece
{
    int piece;  // index into the pieces
    RECT rc;    // where it is drawn, in the control's client coordinates
};

// Measures n bytes of s in the drawing font (cx width, cy text height).
typedef SIZE (*VnMeasureFn)(void* ctx, const char* s, int n);

// Length of the line break that starts at text[i] (2 for a CR/LF pair or backslash-n, 1 for a
// lone CR or LF), 0 when there is none. i must be a character boundary.
int VnLineBreakAt(const char* text, int i);

// Cuts a NUL-terminated text into pieces. A link address longer than VN_LINK_ADDRESS_MAX, or
// a marked link without its closing quote, is no link. Null text gives no pieces.
void VnSplitLinkText(const char* text, std::vector<VnTextPiece>& pieces);

// Places the text and link pieces left to right from the top left. A piece that does not fit
// in the rest of its line starts a new one; a line is lineHeight pixels high; placing stops at
// the first line that would reach below height.
void VnLayoutLinkText(const char* text, const std::vector<VnTextPiece>& pieces,
                      VnMeasureFn measure, void* ctx, int width, int height, int lineHeight,
                      std::vector<VnPlacedPiece>& placed);

// Size of the block that shows the whole text line by line, as the message box sizes its
// text: width of the widest line, height the sum of (line height + 2) plus 10; an empty line
// is measured as one blank.
SIZE VnMeasureLinkText(const char* text, VnMeasureFn measure, void* ctx);
