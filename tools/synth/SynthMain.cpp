// Build-time sound maker: renders every recipe of a folder into a WAV file of the same name.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/synth/SoundRecipe.h"

namespace fs = std::filesystem;

// Returns 2 for bad arguments, 1 when no recipe is found or at least one fails, and 0 otherwise. A
// failed recipe does not stop the ones after it.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: runner_synth RECIPE_DIR OUT_DIR [SAMPLE_RATE]\n");
        return 2;
    }
    const fs::path recipes = argv[1];
    const fs::path out = argv[2];
    // Text that is not a number becomes 0 here and is then refused by the range check.
    const int rate = argc > 3 ? std::atoi(argv[3]) : 44100;
    if (rate < 8000 || rate > 96000) {
        std::fprintf(stderr, "runner_synth: sample rate %d is outside 8000..96000\n", rate);
        return 2;
    }
    std::error_code ec;
    fs::create_directories(out, ec);
    std::vector<fs::path> files;
    // Passing ec turns a folder that cannot be opened into an empty range instead of an exception,
    // and the check after the loop reports it.
    for (const auto& entry : fs::directory_iterator(recipes, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec || files.empty()) {
        std::fprintf(stderr, "runner_synth: no recipes (*.json) found in %s\n", recipes.string().c_str());
        return 1;
    }
    int failed = 0;
    const auto began = std::chrono::steady_clock::now();
    for (const fs::path& file : files) {
        std::ifstream in(file);
        // The false argument turns off parse exceptions; bad input gives a discarded value, tested
        // below.
        nlohmann::json recipe = nlohmann::json::parse(in, nullptr, false);
        std::string error;
        synth::StereoBuffer buffer;
        const std::string name = file.stem().string();
        if (recipe.is_discarded()) error = "not valid JSON";
        else if (synth::SoundRecipe::Render(recipe, rate, buffer, error))
            synth::SoundRecipe::WriteWav((out / (name + ".wav")).string(), buffer, error);
        // A non-empty error decides failure, which covers parsing, rendering and writing alike.
        // The string is declared inside the loop, so one file's message cannot count against the
        // next.
        if (!error.empty()) {
            std::fprintf(stderr, "runner_synth: %s: %s\n", file.filename().string().c_str(), error.c_str());
            ++failed;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("runner_synth: %zu sounds in %.1f s\n", files.size() - size_t(failed), seconds);
    return failed ? 1 : 0;
}
