// A decoration that varies between copies: one of its first three entries, drawn at random, is shown at start.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RandomSet : public engine::ComponentOf<RandomSet> {
public:
    // The other entries keep the visibility they were configured with.
    std::vector<engine::Handle<engine::GameObject>> SetDisplay;

    void Start() override;

    void RemapReferences(const engine::ReferenceMap& map) override {
        for (auto& entry : SetDisplay) map.Remap(entry);
    }
};
