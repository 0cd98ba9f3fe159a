// Whole-file reads and atomic replacement, with the one call that differs per system.
#include "StoreFile.h"

#include <stdio.h>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Reads files whole, after checking their size against this limit, and replaces files by writing a
// complete new one first. The move over the old file happens only when write, flush and close have
// all succeeded.
const long kMaxFile = 64L << 20;

BOOL MoveOver(const char* from, const char* to) {
#ifdef _WIN32
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return rename(from, to) == 0;
#endif
}

}  // namespace

BOOL StoreReadFile(const char* path, BOOL createWhenMissing, std::vector<BYTE>* out) {
    out->clear();
    FILE* f = fopen(path, "rb");
    if (!f && createWhenMissing) {
        // Append mode creates the file without emptying one that has appeared since the first
        // attempt.
        FILE* made = fopen(path, "ab");
        if (made)
            fclose(made);
        f = fopen(path, "rb");
    }
    if (!f)
        return FALSE;
    BOOL ok = FALSE;
    if (fseek(f, 0, SEEK_END) == 0) {
        long size = ftell(f);
        if (size >= 0 && size <= kMaxFile && fseek(f, 0, SEEK_SET) == 0) {
            out->resize((size_t)size);
            ok = size == 0 || fread(out->data(), 1, (size_t)size, f) == (size_t)size;
        }
    }
    fclose(f);
    if (!ok)
        out->clear();
    return ok;
}

BOOL StoreReplaceFile(const char* path, const BYTE* bytes, size_t length) {
    const std::string temp = std::string(path) + ".tmp";
    FILE* f = fopen(temp.c_str(), "wb");
    if (!f)
        return FALSE;
    BOOL ok = (length == 0 || fwrite(bytes, 1, length, f) == length);
    ok = (fflush(f) == 0) && ok;
    // The close is the left operand so that it runs even after a failed write; it can also report
    // a write error itself.
    ok = (fclose(f) == 0) && ok;
    if (ok)
        ok = MoveOver(temp.c_str(), path);
    if (!ok)
        remove(temp.c_str());
    return ok;
}
