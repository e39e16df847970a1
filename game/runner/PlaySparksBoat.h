// The boat's spray: shown and restarted on the water, hidden in the air.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

class PlaySparksBoat : public engine::ComponentOf<PlaySparksBoat> {
public:
    // Every child of it carries a particle system.
    engine::Handle<engine::GameObject> containSparks;

    void ShowHideSparks(bool valueShow);
    void RemapReferences(const engine::ReferenceMap& map) override;
};
