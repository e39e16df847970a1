// Sparks at the left or right edge of a hoverboard as it rides along a wall.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ParticleSystem;
}

class PlaySparksSkis : public engine::ComponentOf<PlaySparksSkis> {
public:
    engine::Handle<engine::ParticleSystem> parLeft, parRight;

    // Restarts the sparks of that side.
    void PlayParticle(bool leftSide);
    void RemapReferences(const engine::ReferenceMap& map) override;
};
