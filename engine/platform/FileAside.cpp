// Files set aside by a hard link to a free name, so that an earlier set-aside copy is never replaced.
#include "engine/platform/FileAside.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <system_error>

namespace engine {

namespace {

constexpr int kMostNames = 1000;

}  // namespace

std::filesystem::path FileAside::Move(const std::filesystem::path& file, std::string_view tag) {
    const std::string base = file.string() + "." + std::string(tag) + "-" + TimeStamp();
    for (int n = 1; n <= kMostNames; ++n) {
        const std::filesystem::path aside = n == 1 ? base : base + "-" + std::to_string(n);
        if (::link(file.c_str(), aside.c_str()) == 0) {
            if (::unlink(file.c_str()) == 0) return aside;
            // The original stays where it was, so nothing moved.
            ::unlink(aside.c_str());
            return {};
        }
        if (errno == EEXIST) continue;
        if (errno != EPERM && errno != EXDEV && errno != ENOTSUP) return {};
        // A file system without hard links: a rename to a name that is free at this moment.
        std::error_code failed;
        if (std::filesystem::exists(aside, failed)) continue;
        std::filesystem::rename(file, aside, failed);
        return failed ? std::filesystem::path() : aside;
    }
    return {};
}

std::string FileAside::TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

}  // namespace engine
