// Fuzz target: any file opens or fails cleanly, and every entry it lists extracts or fails.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "VnPackFile.h"

// Turns each input into a temporary pack file, opens it and extracts the entries under their own
// listed names, so that both the directory scan and the look-up work on the raw input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::string path = "/tmp/fuzz_pack_" + std::to_string(getpid()) + ".vnr";
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    fwrite(data, 1, size, f);
    fclose(f);
    CVnPackFile pack;
    // An odd input length asks for a writable pack, an even one for read-only.
    if (pack.Open(path.c_str(), size & 1)) {
        for (int i = 0; i < pack.GetEntryCount(); ++i) {
            BYTE* bytes = nullptr;
            BYTE* extra = nullptr;
            int n = 0, m = 0;
            if (pack.Extract(pack.GetEntry(i).name, &bytes, &n, &extra, &m)) {
                free(bytes);
                free(extra);
            }
        }
    }
    pack.Reset();
    remove(path.c_str());
    return 0;
}
