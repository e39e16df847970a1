// The game program: reads the flags, builds the engine on a backend, runs the frames, prints the summary.
#include <cstdio>
#include <string>
#include <vector>

#include "game/app/GameApp.h"
#include "game/core/LaunchOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = LaunchOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    return GameApp(*options).Run();
}
