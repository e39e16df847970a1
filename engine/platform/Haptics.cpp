// The haptics stand-in: each pulse goes to the record and to the log.
#include "engine/platform/Haptics.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

std::string_view HapticPatternName(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::success: return "success";
        case HapticPattern::warning: return "warning";
        case HapticPattern::failure: return "failure";
    }
    return "unknown";
}

void Haptics::Play(HapticPattern pattern) {
    played_.push_back(pattern);
    if (log_) log_->Info("haptics: " + std::string(HapticPatternName(pattern)));
}

}  // namespace engine
