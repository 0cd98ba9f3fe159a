// Stand-alone driver for fuzz targets when libFuzzer is not linked: replays every file of
// the corpus folders, then feeds random mutations of them (or of nothing) for a bounded time.
// Usage: target SECONDS [corpus-dir ...]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <random>
#include <string>
#include <vector>

// Runs a fuzz target inside this process through its libFuzzer entry point. The files of the given
// folders are read into memory and replayed unchanged, then copies of them are mutated and fed in
// until the time is up. The target's return value is ignored, so a finding shows only when the
// target ends the process, for example by abort().
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

static void ReadCorpus(const char* dir, std::vector<std::vector<uint8_t>>& out)
{
    DIR* d = opendir(dir);
    if (!d)
        return;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        std::string path = std::string(dir) + "/" + e->d_name;
        FILE* f = fopen(path.c_str(), "rb");
        if (!f)
            continue;
        std::vector<uint8_t> bytes;
        uint8_t buf[4096];
        size_t n;
        // The size is tested after the read, so a block read once 1 MiB is held is dropped and a
        // larger file is cut.
        while ((n = fread(buf, 1, sizeof buf, f)) > 0 && bytes.size() < (1u << 20))
            bytes.insert(bytes.end(), buf, buf + n);
        fclose(f);
        out.push_back(std::move(bytes));
    }
    closedir(d);
}

static void Mutate(std::vector<uint8_t>& v, std::mt19937& rng)
{
    int steps = 1 + rng() % 8;
    for (int i = 0; i < steps; i++) {
        switch (rng() % 6) {
        case 0: if (!v.empty()) v[rng() % v.size()] ^= uint8_t(1u << (rng() % 8)); break;
        case 1: if (!v.empty()) v[rng() % v.size()] = uint8_t(rng()); break;
        // The extra 1 in the modulus lets the new byte also land at the end.
        case 2: if (v.size() < 65536) v.insert(v.begin() + (v.empty() ? 0 : rng() % (v.size() + 1)), uint8_t(rng())); break;
        case 3: if (!v.empty()) v.erase(v.begin() + rng() % v.size()); break;
        case 4: if (!v.empty()) v.resize(rng() % (v.size() + 1)); break;
        case 5: {   // interesting values: 0, 0xFF.., length-like words
            static const uint8_t words[][4] = {{0,0,0,0},{0xFF,0xFF,0xFF,0xFF},{0xFF,0xFF,0xFF,0x7F},{0,0,0,0x80},{1,0,0,0}};
            if (v.size() >= 4) {
                // Leaves room for four bytes: with 6 bytes, `at` is 0 to 2.
                size_t at = rng() % (v.size() - 3);
                const uint8_t* w = words[rng() % 5];
                for (int k = 0; k < 4; k++) v[at + k] = w[k];
            }
            break;
        }
        }
    }
}

int main(int argc, char** argv)
{
    double seconds = argc > 1 ? atof(argv[1]) : 10;
    std::vector<std::vector<uint8_t>> corpus;
    for (int i = 2; i < argc; i++)
        ReadCorpus(argv[i], corpus);
    for (auto& c : corpus)
        LLVMFuzzerTestOneInput(c.data(), c.size());
    // One empty input keeps the modulus in the loop below from being zero.
    if (corpus.empty())
        corpus.emplace_back();

    // With the fixed seed, the same corpus in the same order gives the same inputs; only the
    // number of runs depends on the clock.
    std::mt19937 rng(12345);
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    unsigned long runs = 0;
    std::vector<uint8_t> input;
    while (std::chrono::steady_clock::now() < end) {
        for (int k = 0; k < 256; k++, runs++) {
            // Works on a copy, so mutations do not pile up in the corpus.
            input = corpus[rng() % corpus.size()];
            if (rng() % 16 == 0) {
                input.resize(rng() % 512);
                for (auto& b : input) b = uint8_t(rng());
            } else {
                Mutate(input, rng);
            }
            LLVMFuzzerTestOneInput(input.data(), input.size());
        }
    }
    printf("fuzz driver: %lu runs over %zu corpus inputs, no finding\n", runs, corpus.size());
    return 0;
}
