// The tooltip's mark-up and its two layout passes. A text is plain runs and tags:
//   <b> <i> <u> <s> (closing forms switch off)   <br=n> <t=n>   <ct=colorref> <cti=index>
//   <cb=colorref> <cbi=index>   <al> <al_l> <al_c> <al_r>   <hr=pixels> <hr=n%>
//   <img=name cx= cy=> <ilst=index> <icon=id cx= cy=> <bmp=id cx= cy= mask=colorref>
// Tag names are compared without case, numbers read as strtoul with base 0, "<<" is one "<",
// a tab or line feed outside a tag is <t> or <br>. Portable: the device context is a canvas.
#pragma once

#include <string>
#include <vector>

#include "vntypes.h"

#define ODTIP_COLORS 25  // entries of the tooltip's colour table

enum ODTipImageKind
{
    ODTIP_IMG = 0,   // named image of the tooltip
    ODTIP_ILST = 1,  // image of the tooltip's image list
    ODTIP_ICON = 2,  // icon resource
    ODTIP_BMP = 3,   // bitmap resource
};

struct ODTipFontStyle
{
    LONG weight;     // 100..900
    BOOL italic;     // the four switches of the tags
    BOOL underline;
    BOOL strikeOut;
};

struct ODTipImageRef
{
    int kind;            // ODTipImageKind
    std::string name;    // ODTIP_IMG: the named image
    UINT id;             // resource id or image-list index
    int cx, cy;          // requested size, 0 = the image's own
    BOOL mask;           // ODTIP_BMP: drawn with a mask colour
    COLORREF maskColor;  // 0xFF00FF unless given
};

// What the two passes need of a device context.
class ODTipCanvas
{
public:
    virtual ~ODTipCanvas() {}
    // tmHeight, tmAveCharWidth and weight of the base font.
    virtual void GetBaseMetrics(int* height, int* aveCharWidth, LONG* weight) = 0;
    // Makes the base font with these switches and selects it.
    virtual void SelectFont(const ODTipFontStyle& style) = 0;
    // Reselects the font that was selected before the first SelectFont.
    virtual void RestoreFont() = 0;
    virtual SIZE TextExtent(const char* text, int length) = 0;
    virtual void DrawText(int x, int y, const char* text, int length) = 0;
    virtual void SetTextColor(COLORREF color) = 0;
    virtual void SetBackground(BOOL opaque, COLORREF color) = 0;
    // One-pixel line from (x0, y) to (x1, y) in the current text colour.
    virtual void DrawRule(int x0, int x1, int y) = 0;
    // Size the image takes, 0 x 0 when it does not load.
    virtual SIZE ImageSize(const ODTipImageRef& image) = 0;
    virtual void DrawImage(const ODTipImageRef& image, int x, int y, SIZE size) = 0;
};

// One pass over text from the area's top-left corner. The measuring pass (measureOnly TRUE)
// refills widths and heights, one entry per line; the drawing pass reads them (a line without
// a record counts as width 0 and the base font's height). out: widest line, total height.
void LayoutTipMarkup(SIZE* out, ODTipCanvas* canvas, RECT area, const std::string& text, BOOL measureOnly,
                     std::vector<UINT>* widths, std::vector<UINT>* heights, const COLORREF colors[ODTIP_COLORS]);

// The system's MulDiv: a * b / c rounded half away from zero, -1 for c = 0.
int TipMulDiv(int a, int b, int c);
