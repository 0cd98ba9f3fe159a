// Helpers of the skin loading tests: the default skin's layout text from the program
// folder's pack, edited copies of it, and packs rebuilt from the default one with a change.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <map>
#include <string>
#include <vector>

#include "IniFile.h"
#include "PackBuilder.h"
#include "VnPackFile.h"

// Every entry of the default pack, by name ("Skin.skn" included).
inline std::map<std::string, std::string> DefaultPackEntries()
{
    std::map<std::string, std::string> out;
    CVnPackFile pack;
    if (!pack.Open("skin.vnr", FALSE))
        return out;
    for (int i = 0; i < pack.GetEntryCount(); ++i) {
        BYTE* data = nullptr;
        int size = 0;
        if (pack.Extract(pack.GetEntry(i).name, &data, &size, nullptr, nullptr)) {
            out[pack.GetEntry(i).name] = std::string((const char*)data, (size_t)size);
            free(data);
        }
    }
    return out;
}

// The layout text without the lines of the given keys (in any section), plus extra lines.
inline std::string EditSkin(const std::string& text, const std::vector<std::string>& drop,
                            const std::string& extra = "")
{
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        std::string line = text.substr(pos, eol == std::string::npos ? std::string::npos : eol - pos + 1);
        pos = eol == std::string::npos ? text.size() : eol + 1;
        bool keep = true;
        for (const std::string& k : drop)
            if (line.compare(0, k.size() + 1, k + "=") == 0)
                keep = false;
        if (keep)
            out += line;
    }
    return out + "\r\n" + extra;
}

// A pack of the given entries, stored plainly, written to path.
inline bool WritePack(const std::string& path, const std::map<std::string, std::string>& entries)
{
    std::vector<PackEntrySpec> specs;
    for (const auto& e : entries) {
        PackEntrySpec s;
        s.name = e.first;
        s.data = e.second;
        specs.push_back(s);
    }
    return WriteFileBytes(path, PackBytes(specs));
}
