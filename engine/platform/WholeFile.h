// Writing a file whole or not at all: a fresh file beside it, flushed, then renamed over it.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class WholeFile {
public:
    WholeFile() = delete;

    // Puts text at output, making its folder when needed. Whatever fails, the temporary file goes and the old
    // file stays; an output that is not a regular file (a device, a folder, a link) is never replaced. The file
    // is readable by everyone (a server hands some of them out). Returns what went wrong, or nothing.
    static std::string Write(const std::filesystem::path& output, const std::string& text);
};

}  // namespace engine
