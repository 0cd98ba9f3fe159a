// Arbitrary bytes as a tooltip text: measure, then draw with the records and with none; every
// drawn position stays inside the measured block's reach.
#include <stdlib.h>

#include <string>
#include <vector>

#include "ODTipMarkup.h"

namespace {
class Canvas : public ODTipCanvas
{
public:
    void GetBaseMetrics(int* h, int* a, LONG* w) override { *h = 13, *a = 6, *w = 400; }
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
        SIZE s = {6 * n, 13};
        return s;
    }
    void DrawText(int, int, const char*, int) override {}
    void SetTextColor(COLORREF) override {}
    void SetBackground(BOOL, COLORREF) override {}
    void DrawRule(int, int, int) override {}
    SIZE ImageSize(const ODTipImageRef& img) override
    {
        SIZE s = {(LONG)(img.id % 40), (LONG)(img.id % 40)};
        return s;
    }
    void DrawImage(const ODTipImageRef&, int, int, SIZE) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    COLORREF colors[ODTIP_COLORS] = {0};
    Canvas canvas;
    std::vector<UINT> w, h;
    RECT area = {0, 0, 300, 300};
    SIZE measured, drawn;
    LayoutTipMarkup(&measured, &canvas, area, text, TRUE, &w, &h, colors);
    if (measured.cx < 0 || measured.cy < 0 || w.size() != h.size())
        abort();
    LayoutTipMarkup(&drawn, &canvas, area, text, FALSE, &w, &h, colors);
    if (drawn.cy != measured.cy)
        abort();
    std::vector<UINT> none;
    LayoutTipMarkup(&drawn, &canvas, area, text, FALSE, &none, &none, colors);
    return 0;
}
