// Image descriptions, values, the splitter and the packed-resource checks on arbitrary bytes.
#include "ODResFormats.h"
#include "ODThemeText.h"

#include <string.h>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ODCheckDialogTemplate(data, size);
    ODCursorImage cursor;
    if (ODParseCursorFile(data, size, &cursor) &&
        (cursor.offset > size || cursor.size > size - cursor.offset))
        __builtin_trap();
    const std::string text((const char*)data, size);
    const char* s = text.c_str();
    ODImageDesc desc;
    ODParseImageDesc(s, &desc);
    POINT p;
    ODParseThemePoint(s, &p);
    ODParseThemeInt(s, 0);
    ODFontDesc font;
    if (ODParseFontDesc(s, &font) && (font.height == 0 || font.face[0] == 0 || strlen(font.face) >= ODFONT_FACE_SIZE))
        __builtin_trap();
    char a[3], b[3];
    ODSplitString(',', s, 2, 3, a, b);
    return 0;
}
