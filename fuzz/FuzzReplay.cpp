// Runs a fuzz target without a fuzzing engine, as a test: every seed file, then a fixed number of inputs made
// from the seeds by deterministic mutations (bytes flipped, cut, repeated, separators and digits put in), so that
// a parser that crashes or trips a sanitizer on hostile input fails the test suite of every build.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::string> ReadSeeds(const std::filesystem::path& folder) {
    std::vector<std::string> seeds;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (seeds.empty()) seeds.emplace_back();
    return seeds;
}

std::string Mutate(std::string text, std::mt19937_64& random) {
    static const std::string kInserts[] = {";", "\n", "\r\n", "-", "0", "99999999999999999999", "%", "\0", "null",
                                           " ", "{", "}", "\"", "\xff", "-1", "1e308", "nan"};
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < edits; ++i) {
        const size_t at = text.empty() ? 0 : random() % (text.size() + 1);
        switch (random() % 6) {
            case 0:
                if (!text.empty() && at < text.size()) text[at] = static_cast<char>(text[at] ^ (1u << (random() % 8)));
                break;
            case 1: text.resize(at); break;
            case 2: text.insert(at, kInserts[random() % std::size(kInserts)]); break;
            case 3:
                if (at < text.size()) text.erase(at, 1 + random() % 16);
                break;
            case 4: text.insert(at, text.substr(at, random() % 64)); break;
            default: text.insert(at, 1, static_cast<char>(random() % 256)); break;
        }
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SEEDS_FOLDER [MUTATIONS]\n", argv[0]);
        return 2;
    }
    const std::vector<std::string> seeds = ReadSeeds(argv[1]);
    const long mutations = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 2000;
    for (const std::string& seed : seeds)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(seed.data()), seed.size());
    std::mt19937_64 random(20261229);
    for (long i = 0; i < mutations; ++i) {
        const std::string input = Mutate(seeds[static_cast<size_t>(i) % seeds.size()], random);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
    std::printf("%zu seeds and %ld mutations ran without a fault\n", seeds.size(), mutations);
    return 0;
}
