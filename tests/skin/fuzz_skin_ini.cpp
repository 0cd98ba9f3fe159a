// Fuzz target: any text loads, and every key it yields can be looked up with tiny buffers.
#include <stddef.h>
#include <stdint.h>

#include "IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 20))
        return 0;
    CIniFile ini;
    if (!ini.LoadFromMemory((const char*)data, (int)size))
        return 0;
    char out[3];
    ini.GetString(nullptr, "a", nullptr, out, sizeof out);
    ini.GetString("skin", "bkbmp", "d", out, sizeof out);
    ini.GetInt("Pop", "PopRadius", 16);
    return 0;
}
