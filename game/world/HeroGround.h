// Role: the hero's ground height, which the terrain stream keeps with the point a run resumes from.
#pragma once

#include <string_view>

class HeroGround {
public:
    static constexpr std::string_view kRoleName = "hero ground";
    virtual ~HeroGround() = default;

    virtual float GetGroundNear() const = 0;
};
