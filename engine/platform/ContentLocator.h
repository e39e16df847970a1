// Finds the game's data files wherever the program runs from: a build folder inside the source tree, or the tree itself.
#pragma once

#include <filesystem>

namespace engine {

class ContentLocator {
public:
    ContentLocator() = delete;

    // The first existing `<dir>/<relative>`, trying the program's folder and its ancestors first (the program
    // lives in <build>/bin, so files the build makes are found before the sources), then the working folder and
    // its ancestors. Empty when there is none.
    static std::filesystem::path Find(const std::filesystem::path& relative);
};

}  // namespace engine
