// Arbitrary bytes as the command-line form of the launch record: NUL-separated arguments.
// A kept record has its ports set and every text terminated within its field.
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

#include "LaunchRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> args(1, "Tessavune.exe");
    std::string cur;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(cur);
            cur.clear();
        } else
            cur += char(data[i]);
    }
    args.push_back(cur);
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    LaunchRecord rec;
    if (ParseLaunchArgs(int(argv.size()), argv.data(), &rec) == LAUNCH_OK) {
        if (rec.gamePort == 0 || rec.chatPort == 0 || strnlen(rec.name, 20) == 20 ||
            strnlen(rec.secondText, 20) == 20 || strnlen(rec.textC, 40) == 40 ||
            strnlen(rec.textB, 40) == 40 || strnlen(rec.gameHost, 40) == 40 ||
            strnlen(rec.lobbyText, 256) == 256 || strnlen(rec.chatHost, 40) == 40 ||
            strnlen(rec.chatText, 16) == 16)
            abort();
    }
    return 0;
}
