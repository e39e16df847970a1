// The wings of a wing-type jetpack: its clips played one after another in a set order while a run or the menu shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animation;
}

class RunAnimationWings : public engine::ComponentOf<RunAnimationWings> {
public:
    std::vector<std::string> listAnimations;
    // The order of the clips, as positions in listAnimations.
    std::vector<int32_t> listIndex;
    float speedAni = 1.0f;
    engine::Handle<engine::Animation> myAnimation;
    int32_t indexRun = 0;
    bool mesRun = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    // Plays the clip at listIndex[indexRun]; false when the order names no clip.
    bool PlayStep();
};
