// Shows a spare hoverboard on the hero's body while the player owns one and none is ridden or flown past.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

class CheckUseSkis : public engine::ComponentOf<CheckUseSkis> {
public:
    // Where a ridden board is attached, and the spare board's mesh.
    engine::Handle<engine::GameObject> boneControllSkis, meshShowSkis;

    void FixedUpdate() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    // Whether the spare board shows now.
    static bool SpareShows(bool boardAttached);
};
