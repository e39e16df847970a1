// The phone's vibration kit as a stand-in: named short patterns are recorded and logged instead of felt.
//
//   engine.AddSystem<Haptics>(&engine.log());
//   engine.GetSystem<Haptics>()->Play(HapticPattern::warning);
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Log;

// The kit's named patterns: a light tap for a reward, a double buzz for a knock, a long buzz for a loss.
enum class HapticPattern { success, warning, failure };

std::string_view HapticPatternName(HapticPattern pattern);

// An engine system, so that every part of the game reaches the one kit through the engine it runs on.
class Haptics : public EngineSystem {
public:
    // log may be null: the pulses are then only recorded.
    explicit Haptics(Log* log = nullptr) : log_(log) {}

    void Play(HapticPattern pattern);
    // Every pulse played since the start or the last Clear, oldest first.
    const std::vector<HapticPattern>& played() const { return played_; }
    void Clear() { played_.clear(); }

private:
    Log* log_;
    std::vector<HapticPattern> played_;
};

}  // namespace engine
