// Moving a file that cannot be read out of the way: a time-stamped name beside it, never over an earlier copy.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class FileAside {
public:
    FileAside() = delete;

    // Moves file to file + "." + tag + "-" + time stamp (with "-2", "-3", ... when that name is taken) and returns
    // the new name, or an empty path when nothing was moved.
    static std::filesystem::path Move(const std::filesystem::path& file, std::string_view tag);
    // The local time as "YYYYmmdd-HHMMSS".
    static std::string TimeStamp();
};

}  // namespace engine
