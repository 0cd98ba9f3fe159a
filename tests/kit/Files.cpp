// The program's folder and whole files (see tvkit/Files.h).
#include "tvkit/Files.h"

#include <stdio.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace tvkit {

std::string ProgramFolder()
{
    char path[4096];
#ifdef _WIN32
    DWORD n = ::GetModuleFileNameA(NULL, path, sizeof path);
    const char sep = '\\';
#else
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
    const char sep = '/';
#endif
    if (n <= 0 || size_t(n) >= sizeof path)
        return std::string();
    std::string s(path, size_t(n));
    return s.substr(0, s.find_last_of(sep) + 1);
}

std::string ReadTextFile(const std::string& path)
{
    std::string s;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return s;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        s.append(buf, n);
    fclose(f);
    return s;
}

bool WriteSilentWave(const std::string& path)
{
    std::string data(8000, '\x80');
    auto u32 = [](unsigned v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    std::string fmt = std::string("fmt ") + u32(16) + std::string("\x01\x00\x01\x00", 4) + u32(8000) + u32(8000) +
                      std::string("\x01\x00\x08\x00", 4);
    std::string file = "RIFF" + u32(unsigned(4 + fmt.size() + 8 + data.size())) + "WAVE" + fmt + "data" +
                       u32(unsigned(data.size())) + data;
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = fwrite(file.data(), 1, file.size(), f) == file.size();
    return fclose(f) == 0 && ok;
}

}  // namespace tvkit
