// Bounds-checked walks over dialog templates and cursor files.
#include "ODResFormats.h"

namespace {

const DWORD kSetFont = 0x40L;   // DS_SETFONT

struct Reader {
    const BYTE* p;
    size_t size;
    size_t at;
    bool ok;

    bool Need(size_t n) {
        if (!ok || n > size - at)
            ok = false;
        return ok;
    }
    WORD Word() {
        if (!Need(2))
            return 0;
        WORD v = (WORD)(p[at] | p[at + 1] << 8);
        at += 2;
        return v;
    }
    DWORD Dword() {
        DWORD lo = Word();
        return lo | (DWORD)Word() << 16;
    }
    void Skip(size_t n) {
        if (Need(n))
            at += n;
    }
    void Align4() {
        size_t pad = (4 - at % 4) % 4;
        if (at + pad > size)   // the padding of the last item may be missing
            at = size;
        else
            at += pad;
    }
    // 0x0000: none; 0xFFFF: an ordinal; else UTF-16 text up to a zero word.
    void SzOrOrd() {
        WORD first = Word();
        if (!ok || first == 0)
            return;
        if (first == 0xFFFF) {
            Word();
            return;
        }
        while (ok && Word() != 0) {
        }
    }
    void Sz() {
        while (ok && Word() != 0) {
        }
    }
};

}  // namespace

BOOL ODCheckDialogTemplate(const BYTE* bytes, size_t size) {
    if (!bytes || size < 18)
        return FALSE;
    Reader r = {bytes, size, 0, true};
    const bool ex = bytes[0] == 1 && bytes[1] == 0 && bytes[2] == 0xFF && bytes[3] == 0xFF;
    DWORD style;
    int items;
    if (ex) {
        r.Skip(4);       // dlgVer, signature
        r.Dword();       // helpID
        r.Dword();       // exStyle
        style = r.Dword();
    } else {
        style = r.Dword();
        r.Dword();       // exStyle
    }
    items = r.Word();
    r.Skip(8);           // x, y, cx, cy
    r.SzOrOrd();         // menu
    r.SzOrOrd();         // class
    r.Sz();              // title
    if (style & kSetFont) {
        r.Word();        // point size
        if (ex)
            r.Skip(4);   // weight, italic, charset
        r.Sz();          // typeface
    }
    for (int i = 0; i < items && r.ok; ++i) {
        r.Align4();
        if (ex)
            r.Skip(4 + 4 + 4 + 8 + 4);   // helpID, exStyle, style, x y cx cy, id
        else
            r.Skip(4 + 4 + 8 + 2);       // style, exStyle, x y cx cy, id
        r.SzOrOrd();                     // class
        r.SzOrOrd();                     // title
        WORD extra = r.Word();
        r.Skip(extra);
    }
    return r.ok ? TRUE : FALSE;
}

BOOL ODParseCursorFile(const BYTE* bytes, size_t size, ODCursorImage* out) {
    if (!bytes || !out || size < 6 + 16)
        return FALSE;
    Reader r = {bytes, size, 0, true};
    if (r.Word() != 0 || r.Word() != 2)
        return FALSE;
    const int count = r.Word();
    for (int i = 0; i < count && r.ok; ++i) {
        if (!r.Need(16))
            return FALSE;
        const BYTE* e = bytes + r.at;
        r.Skip(4);
        const int hotX = r.Word(), hotY = r.Word();
        const DWORD length = r.Dword(), offset = r.Dword();
        if (length < 40 || offset > size || length > size - offset)
            continue;
        out->width = e[0] ? e[0] : 256;
        out->height = e[1] ? e[1] : 256;
        out->hotX = hotX;
        out->hotY = hotY;
        out->offset = offset;
        out->size = length;
        return TRUE;
    }
    return FALSE;
}
