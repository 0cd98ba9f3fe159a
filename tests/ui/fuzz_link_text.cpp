// Arbitrary bytes as a message text: cut into pieces, laid out and measured as the hyperlink
// static and the message box do, every link address checked by the opener's rule.
#include <stdlib.h>
#include <string.h>
#include <vector>

#include "VnLinkPolicy.h"
#include "VnLinkText.h"

// Sends one input through splitting, layout and measuring, and aborts as soon as a result leaves
// its bounds. The pieces are offsets into the text buffer, which must stay unchanged while they
// are used. Measure gets the text length through ctx and limits by it each count it is asked for.
static SIZE Measure(void* ctx, const char* s, int n)
{
    size_t len = *static_cast<size_t*>(ctx);
    (void)s;
    // An empty text may still be measured with a count of 1, hence the limit of at least 1.
    if (n <= 0 || size_t(n) > (len ? len : 1))
        abort();
    SIZE sz = {7 * n, 13};
    return sz;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    // A zero byte ends the text early: 'a', 0, 'b' gives len 1.
    size_t len = strlen(text.data());
    std::vector<VnTextPiece> pieces;
    VnSplitLinkText(text.data(), pieces);
    for (const VnTextPiece& p : pieces) {
        if (p.start < 0 || size_t(p.start) + size_t(p.length) > len)
            abort();
        if (p.kind == VN_PIECE_LINK) {
            if (p.length <= 0 || p.addrLength <= 0 || p.addrLength > VN_LINK_ADDRESS_MAX ||
                size_t(p.addrStart) + size_t(p.addrLength) > len)
                abort();
            char address[VN_LINK_ADDRESS_MAX + 1];
            memcpy(address, text.data() + p.addrStart, size_t(p.addrLength));
            address[p.addrLength] = '\0';
            char out[VN_LINK_OPEN_MAX];
            if (VnCheckLinkAddress(address, out, sizeof out) && strlen(out) >= sizeof out)
                abort();
        }
    }
    std::vector<VnPlacedPiece> placed;
    VnLayoutLinkText(text.data(), pieces, Measure, &len, 200, 300, 15, placed);
    for (const VnPlacedPiece& p : placed)
        if (p.piece < 0 || size_t(p.piece) >= pieces.size() || p.rc.bottom > 300)
            abort();
    VnMeasureLinkText(text.data(), Measure, &len);
    return 0;
}
