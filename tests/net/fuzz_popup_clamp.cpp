// Arbitrary bytes as a popup notice (its body) and a work area: a parsed popup keeps its
// texts within their fields, and its clamped size fits the work area.
#include <stdint.h>
#include <stdlib.h>
#include <vector>

#include "NetNotices.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    // Signed, as a work area from the system may be.
    SIZE work = {LONG(int16_t(data[0] | data[1] << 8)), LONG(int16_t(data[2] | data[3] << 8))};
    std::vector<BYTE> body(data + 4, data + size);
    NetPopupNotice n;
    if (!NetParsePopupNotice(body.empty() ? NULL : body.data(), DWORD(body.size()), &n))
        return 0;
    if (n.title.size() > 128 || n.link.size() > 512)
        abort();
    SIZE s = NetClampPopupSize(n.width, n.height, work);
    if (s.cx < 0 || s.cy < 0 || s.cx > (work.cx > 0 ? work.cx : 0) ||
        s.cy > (work.cy > 0 ? work.cy : 0))
        abort();
    return 0;
}
