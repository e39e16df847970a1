// A shadow laid on the ground below an object of the menu and high-score scenes, where no run moves the world.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "game/world/WorldRefs.h"

class ShadowFixed : public engine::ComponentOf<ShadowFixed> {
public:
    static const engine::FieldTable<ShadowFixed>& Fields();

    // Where the ray starts; the object itself when not set.
    ObjectRef pointRaycast;
    // The layer the shadow may lie on.
    std::string colliderAllow = "ZRN-Terrain";
    // The shadow's template, copied once.
    ObjectRef fakeShadow;

    void Update() override;
    void SetActiveShadow(bool show);
    void RemoveShadow();

private:
    bool PagesShown() const;
    ObjectRef shadow_;
};
