// Any bytes read as a page give a page whose runs and links stay consistent.
#include <stddef.h>
#include <stdint.h>

#include <string>

#include "PlainPage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PlainPage p = ParseHtmlPage(reinterpret_cast<const char*>(data), size);
    for (const PlainRun& r : p.runs)
        if (r.link >= int(p.links.size()) || r.text.empty())
            __builtin_trap();
    for (const std::string& l : p.links)
        ResolveLink("http://h/d/p.html", l);
    ParseTextPage(reinterpret_cast<const char*>(data), size);
    return 0;
}
