// A jetpack model shown on a gear page keeps its flames and smoke off; only in a run or the menu do they show.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class TurnOffJectpackEffect : public engine::ComponentOf<TurnOffJectpackEffect> {
public:
    std::vector<engine::Handle<engine::GameObject>> listEffect;

    void Start() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};
