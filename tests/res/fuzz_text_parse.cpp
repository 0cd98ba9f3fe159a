// The profile and version text rules on arbitrary bytes: no read past the text, no overflow.
#include <stdint.h>
#include <string.h>
#include <string>

#include "VnTextParse.h"

// Splits the input at its first newline into a text and a pattern and runs the parsing functions
// on them. It traps when a search reports a position outside the text; ReverseFindMbcs must also
// never report 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string all((const char*)data, size);
    size_t cut = all.find('\n');
    std::string text = all.substr(0, cut), pattern = cut == std::string::npos ? "" : all.substr(cut + 1);
    text = text.c_str();  // up to the first NUL
    pattern = pattern.c_str();

    ParseNumber(text.c_str());
    int v = 0;
    for (const char* p = text.c_str(); (p = NextNumber(p, &v)) != NULL;) {
    }
    WORD parts[4];
    ParseVersionText(text.c_str(), parts);
    VersionFromNumbers(text.c_str());
    ColorFromIniValue(text.c_str(), 0);
    int pair[2] = {0, 0};
    PairFromIniValue(text.c_str(), pair);
    // The first byte less 2 gives starts from -2 to 253, so negative ones occur too.
    int start = size ? (int)data[0] - 2 : -1;
    int found = ReverseFindMbcs(text.c_str(), pattern.c_str(), start);
    if (found >= 0 && (found == 0 || (size_t)found + pattern.size() > text.size()))
        __builtin_trap();
    const char* hit = StrStrNoCase(text.c_str(), pattern.c_str());
    if (hit && (hit < text.c_str() || hit > text.c_str() + text.size()))
        __builtin_trap();
    // StripFileName takes a writable buffer, so it gets a copy.
    std::string path = text;
    StripFileName(&path[0]);
    IsResourceNameOf(pattern.c_str(), text.c_str());
    return 0;
}
