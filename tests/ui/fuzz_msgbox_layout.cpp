// Arbitrary bytes as a server's box: a type word, then the text. Whatever the type, the box
// has one to three buttons with a default among them, and every part lies inside the box.
#include <stdlib.h>
#include <string>

#include "VnLinkText.h"
#include "VnMsgBoxLayout.h"

namespace {

// A fixed-pitch font: 7 pixels a byte, 12 a line.
SIZE Measure(void*, const char*, int n)
{
    SIZE s = {7 * n, 12};
    return s;
}

bool Inside(const RECT& r, SIZE client)
{
    return r.left >= 0 && r.top >= 0 && r.left <= r.right && r.top <= r.bottom &&
           r.right <= client.cx && r.bottom <= client.cy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    UINT type = UINT(data[0]) | UINT(data[1]) << 8 | UINT(data[2]) << 16 | UINT(data[3]) << 24;
    std::string text(reinterpret_cast<const char*>(data) + 4, size - 4);
    text = text.c_str();  // the box shows a C string
    VnMsgBoxButtons set;
    VnMsgBoxButtonSet(type, &set);
    if (set.count < 1 || set.count > 3 || set.defIndex < -1 || set.defIndex >= set.count)
        abort();
    int icon = VnMsgBoxIcon(type);
    if (icon != VN_MSGBOX_ICON_STOP && icon != VN_MSGBOX_ICON_QUESTION &&
        icon != VN_MSGBOX_ICON_EXCLAMATION && icon != VN_MSGBOX_ICON_INFORMATION)
        abort();
    VnMsgBoxLayoutIn in = {};
    in.icon.cx = in.icon.cy = 32;
    in.text = VnMeasureLinkText(text.c_str(), Measure, NULL);
    if (in.text.cx < 0 || in.text.cy < 0)
        abort();
    in.edit.cx = 150;
    in.edit.cy = 20;
    in.button.cx = 75;
    in.button.cy = 23;
    in.countdown.cx = 20;
    in.countdown.cy = 12;
    in.buttons = set.count;
    in.input = (type >> 16) & 1;
    in.countdownShown = (type >> 17) & 1;
    VnMsgBoxLayoutOut out;
    VnMsgBoxLayout(in, &out);
    if (!Inside(out.icon, out.client) || !Inside(out.text, out.client))
        abort();
    for (int i = 0; i < set.count; ++i)
        if (!Inside(out.button[i], out.client))
            abort();
    if ((in.input && !Inside(out.edit, out.client)) ||
        (in.countdownShown && !Inside(out.countdown, out.client)))
        abort();
    return 0;
}
