// Arbitrary bytes as a tooltip text: measure, then draw into a block of the measured size as
// the tooltip does. Every run, image and rule drawn lies inside that block, widened on either
// side by the most that a percent rule adds to a line, and by a tab stop and a pixel for the
// start of the line and for every rule: a percent rule does not widen the block and moves the
// pen only when drawn, tab stops count from the block's left (so a tab after an aligned start
// or a percent rule may end up to one stop further than measured), and each drawn percent
// rule is rounded on its own where the measure rounds their sum.
// Then drawn once more without the records, which only must not fail.
#include <stdlib.h>

#include <string>
#include <vector>

#include "ODTipMarkup.h"

namespace {
const int kHeight = 13, kCharWidth = 6, kTabStop = 4 * kCharWidth;

class Canvas : public ODTipCanvas
{
public:
    RECT inside = {0, 0, 0, 0};  // the block every drawn item must keep to
    bool checking = false;       // set for the drawing pass with the records

    void GetBaseMetrics(int* h, int* a, LONG* w) override { *h = kHeight, *a = kCharWidth, *w = 400; }
    void SelectFont(const ODTipFontStyle& s) override
    {
        if (s.weight < 100 || s.weight > 900)
            abort();
    }
    void RestoreFont() override {}
    SIZE TextExtent(const char*, int n) override
    {
        if (n <= 0)
            abort();
        SIZE s = {kCharWidth * n, kHeight};
        return s;
    }
    void DrawText(int x, int y, const char*, int n) override { Check(x, y, x + kCharWidth * n, y + kHeight); }
    void SetTextColor(COLORREF) override {}
    void SetBackground(BOOL, COLORREF) override {}
    void DrawRule(int x0, int x1, int y) override
    {
        rules++;
        Check(x0 < x1 ? x0 : x1, y, x0 < x1 ? x1 : x0, y + 1);
    }
    SIZE ImageSize(const ODTipImageRef& img) override
    {
        SIZE s = {(LONG)(img.id % 40), (LONG)(img.id % 40)};
        return s;
    }
    void DrawImage(const ODTipImageRef&, int x, int y, SIZE size) override { Check(x, y, x + size.cx, y + size.cy); }

private:
    void Check(int left, int top, int right, int bottom) const
    {
        const int slack = (rules + 1) * (kTabStop + 1);
        if (checking && (left < inside.left - slack || top < inside.top || right > inside.right + slack ||
                         bottom > inside.bottom))
            abort();
    }
    int rules = 0;  // rules drawn so far
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    COLORREF colors[ODTIP_COLORS] = {0};
    Canvas canvas;
    std::vector<UINT> w, h;
    RECT screen = {0, 0, 300, 300};
    SIZE measured, drawn;
    LayoutTipMarkup(&measured, &canvas, screen, text, TRUE, &w, &h, colors);
    if (measured.cx < 0 || measured.cy < 0 || w.size() != h.size())
        abort();
    RECT block = {7, 5, 7 + measured.cx, 5 + measured.cy};
    LONG share = 0;
    for (UINT width : w)
        share = (LONG)width - measured.cx > share ? (LONG)width - measured.cx : share;
    canvas.inside = block;
    canvas.inside.left -= share;
    canvas.inside.right += share;
    canvas.checking = true;
    LayoutTipMarkup(&drawn, &canvas, block, text, FALSE, &w, &h, colors);
    canvas.checking = false;
    if (drawn.cy != measured.cy)
        abort();
    std::vector<UINT> none;
    LayoutTipMarkup(&drawn, &canvas, block, text, FALSE, &none, &none, colors);
    return 0;
}
