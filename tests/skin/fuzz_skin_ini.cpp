// Fuzz target: any text loads, every lookup is bounded, and the skin's value forms and the
// table layout read from it either parse or fail cleanly.
#include <stddef.h>
#include <stdint.h>

#include "IniFile.h"
#include "SkinLayout.h"
#include "SkinValues.h"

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
    static TableSkinLayout layout;
    ReadTableLayout(&ini, "C:\\g\\", &layout);
    SkinEffect effect;
    ParseSkinEffect(ini.FindValue("GIF", "PopExplode"), 7, &effect);
    SkinPath path;
    ParseItemPath(ini.GetInt("GIF", "pathcount1", 0), ini.FindValue("GIF", "path1"), &path);
    char field[8];
    const char* pet = ini.FindValue("GIF", "Pet1");
    for (int n = 0; n < 7; n++)
        GetField(field, sizeof field, pet, n);
    IsSafeSkinName(ini.FindValue("Pop", "Shooter"));
    return 0;
}
