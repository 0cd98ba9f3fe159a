// Reading a picture file whole.
#include "FileBytes.h"

bool ReadFileBytes(const char* path, std::vector<BYTE>* out)
{
    out->clear();
    if (!path)
        return false;
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool ok = false;
    DWORD high = 0, size = GetFileSize(file, &high);
    // The upper limit keeps the size within an int, which callers cast it to; INVALID_FILE_SIZE
    // covers a failed query.
    if (size != INVALID_FILE_SIZE && high == 0 && size > 0 && size < 0x7FFFFFFF) {
        // resize can throw when memory is short; catching it here lets the handle still be closed.
        try {
            out->resize(size);
            DWORD got = 0;
            ok = ReadFile(file, out->data(), size, &got, NULL) && got == size;
        } catch (...) {
            ok = false;
        }
    }
    CloseHandle(file);
    if (!ok)
        out->clear();
    return ok;
}
