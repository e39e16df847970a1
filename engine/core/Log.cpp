// Log lines: written through at once so that a crash loses none.
#include "engine/core/Log.h"

namespace engine {

void Log::Info(std::string_view line) {
    if (out_) {
        std::fwrite(line.data(), 1, line.size(), out_);
        std::fputc('\n', out_);
        std::fflush(out_);
    }
    lines_.emplace_back(line);
    if (lines_.size() > kKept) lines_.pop_front();
}

bool Log::Contains(std::string_view text) const {
    for (const std::string& l : lines_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
