// Role: the side bounce that sends the hero back to its lane after a wall ride or a side hit.
#pragma once

#include <string_view>

class HeroController;

class SideBounce {
public:
    static constexpr std::string_view kRoleName = "side bounce";
    virtual ~SideBounce() = default;

    // The barrier colliders near the hero that the bounce must not pass through.
    virtual void CollectBounceColliders(HeroController& hero) = 0;
    virtual void BackHero(HeroController& hero, float timeMore) = 0;
};
