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

}  // namespace tvkit
