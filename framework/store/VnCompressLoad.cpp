// The binding of VnCompress.dll: loaded by name on first use under its own critical section;
// both entries must resolve; a failure is final.
#include <windows.h>

#include <string.h>

#include "VnCompress.h"

namespace {

typedef int(WINAPI* ZipFn)(BYTE* dest, int destSize, const BYTE* source, int sourceLength);

struct CompressBinding {
    HMODULE module;     // the library, or NULL
    BOOL failed;        // a load failed: never retried
    ZipFn compress;     // VN_ZIPCompress
    ZipFn uncompress;   // VN_ZIPUncompress
    CRITICAL_SECTION lock;
    CompressBinding() : module(NULL), failed(FALSE), compress(NULL), uncompress(NULL)
    {
        InitializeCriticalSection(&lock);   // lives with the process
    }
};

ZipFn ToZipFn(FARPROC entry)
{
    ZipFn fn;
    memcpy(&fn, &entry, sizeof fn);
    return fn;
}

CompressBinding& Binding()
{
    static CompressBinding* b = new CompressBinding;
    return *b;
}

}  // namespace

BOOL LoadCompressLibrary()
{
    CompressBinding& b = Binding();
    EnterCriticalSection(&b.lock);
    if (!b.module && !b.failed) {
        HMODULE m = LoadLibraryA("VnCompress.dll");
        if (m) {
            b.compress = ToZipFn(GetProcAddress(m, "VN_ZIPCompress"));
            b.uncompress = ToZipFn(GetProcAddress(m, "VN_ZIPUncompress"));
            if (b.compress && b.uncompress) {
                b.module = m;
            } else {
                b.compress = b.uncompress = NULL;
                FreeLibrary(m);
            }
        }
        if (!b.module)
            b.failed = TRUE;
    }
    BOOL ok = b.module != NULL;
    LeaveCriticalSection(&b.lock);
    return ok;
}

int ZipUncompress(BYTE* dest, int destSize, const BYTE* source, int sourceLength)
{
    if (!dest || destSize <= 0 || !source || sourceLength <= 0 || !LoadCompressLibrary())
        return 0;
    return Binding().uncompress(dest, destSize, source, sourceLength);
}

int ZipCompress(BYTE* dest, int destSize, const BYTE* source, int sourceLength)
{
    if (!dest || destSize <= 0 || !source || sourceLength < 0 || !LoadCompressLibrary())
        return 0;
    return Binding().compress(dest, destSize, source, sourceLength);
}
