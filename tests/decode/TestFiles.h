// Test pictures written at build time by make_pictures.py into the program folder.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

inline std::vector<unsigned char> ReadTestFile(const std::string& name)
{
    std::vector<unsigned char> bytes;
    FILE* f = fopen(("testpics/" + name).c_str(), "rb");
    if (!f)
        return bytes;
    unsigned char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        bytes.insert(bytes.end(), buf, buf + n);
    fclose(f);
    return bytes;
}
