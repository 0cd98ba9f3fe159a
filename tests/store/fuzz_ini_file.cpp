// The INI store on arbitrary bytes, as plain text and behind the signature, then a lookup
// and the text it would save, which must load again to the same text.
#include "VnIniFile.h"

#include <stdlib.h>
#include <string.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return 0;
    std::vector<BYTE> signed_ = {0x01, 0xBE, 0x02, 0xED};
    signed_.insert(signed_.end(), data, data + size);
    const std::vector<BYTE> inputs[] = {std::vector<BYTE>(data, data + size), signed_};
    for (const std::vector<BYTE>& in : inputs) {
        for (BOOL encipher = FALSE; encipher <= TRUE; ++encipher) {
            CVnIniFile ini;
            if (!ini.LoadFromMemory(in.data(), (int)in.size(), encipher, NULL))
                continue;
            char out[64];
            ini.GetString(NULL, "a", "d", out, sizeof(out));
            ini.GetString("s", "a", NULL, out, sizeof(out));
            std::vector<BYTE> saved, again;
            if (!ini.BuildSavedText(saved))
                abort();
            CVnIniFile reload;
            if (!reload.LoadFromMemory(saved.data(), (int)saved.size(), encipher, NULL) ||
                !reload.BuildSavedText(again) || again != saved)
                abort();
        }
    }
    return 0;
}
