// The content a build's program reads: the source tree's authored files and the build tree's generated ones.
#pragma once

#include <filesystem>

#include "game/core/ContentPaths.h"

inline ContentPaths BuildContent() {
    return ContentPaths(std::filesystem::path(RUNNER_SOURCE_DIR) / "content",
                        std::filesystem::path(RUNNER_BINARY_DIR) / "content");
}
