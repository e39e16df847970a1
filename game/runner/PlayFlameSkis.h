// The speed flame of a hoverboard: its flames burst faster for a while after a roll.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

// One flame: the start speed of its particles at rest and during a boost.
struct FlameSkisEffect {
    engine::Handle<engine::GameObject> effect;
    float normalValue = 1.0f;
    float speedValue = 4.0f;
};

class PlayFlameSkis : public engine::ComponentOf<PlayFlameSkis> {
public:
    std::vector<FlameSkisEffect> listFrames;
    float timeReset = 1.0f;

    void PlaySpeedFlame();
    void ResetStatus();
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void SetStartSpeed(bool boost);
};
