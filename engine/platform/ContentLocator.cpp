// Looks for data files beside and above the program, then beside and above the working folder.
#include "engine/platform/ContentLocator.h"

#include <array>

namespace engine {

namespace fs = std::filesystem;

fs::path ContentLocator::Find(const fs::path& relative) {
    std::error_code ec;
    std::array<fs::path, 2> starts;
    if (fs::path exe = fs::read_symlink("/proc/self/exe", ec); !ec) starts[0] = exe.parent_path();
    starts[1] = fs::current_path(ec);
    for (const fs::path& start : starts) {
        for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
            const fs::path candidate = dir / relative;
            if (fs::exists(candidate, ec)) return candidate;
            if (dir == dir.parent_path()) break;
        }
    }
    return {};
}

}  // namespace engine
