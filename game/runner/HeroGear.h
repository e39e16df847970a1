// Role: what the hero asks of the gear in use: the hoverboard's own swipe sounds and the kinds of board and jetpack.
#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "game/core/Modules.h"

class HeroGear {
public:
    static constexpr std::string_view kRoleName = "gear";
    virtual ~HeroGear() = default;

    enum class Swipe { left, right, up, down };
    // The hoverboard's own sound for a swipe, empty when it has none.
    virtual Modules::ClipRef SkisSwipeSound(Swipe swipe) const = 0;
    // The board in use is a hoverbike (faster lane changes, its own clips).
    virtual bool IsHoverbike() const = 0;
    // The jetpack in use is a pair of wings or a broom (its own start sound).
    virtual bool JetpackIsWingOrBroom() const = 0;
    // The jetpack in use is ridden like a broom, with its own clips.
    virtual bool IsBroom() const = 0;
};
