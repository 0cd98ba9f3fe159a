// Arbitrary bytes as what the chat server sends, in pieces of sizes the input's first byte
// gives: every frame taken stays within the limit and all bytes are accounted for, a relayed
// line that splits holds a name and a text within theirs, and a line the control could send
// comes back out of the frame it makes.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string>

#include "ChatWire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t piece = 1 + data[0] % 64;
    std::string buf;
    size_t fed = 0, taken = 0;
    for (size_t at = 1; at < size; at += piece) {
        const size_t n = size - at < piece ? size - at : piece;
        buf.append((const char*)data + at, n);
        fed += n;
        for (;;) {
            chatwire::Frame f;
            const chatwire::Taken t = chatwire::TakeFrame(buf, &f);
            if (t == chatwire::kTooLong)
                return 0;
            if (t == chatwire::kNeedMore)
                break;
            if (f.payload.size() > chatwire::kMaxPayload)
                abort();
            taken += chatwire::kHeader + f.payload.size();
            std::string name, text;
            if (chatwire::SplitRelayed(f.payload, &name, &text) &&
                (!chatwire::IsText(name, chatwire::kMaxName) || !chatwire::IsText(text, chatwire::kMaxText) ||
                 name.size() + 1 + text.size() != f.payload.size()))
                abort();
            std::string out;
            if (chatwire::PutLine(out, f.payload)) {
                chatwire::Frame back;
                if (chatwire::TakeFrame(out, &back) != chatwire::kTook || back.payload != f.payload || !out.empty())
                    abort();
            }
        }
    }
    if (taken + buf.size() != fed)
        abort();
    return 0;
}
