// The hero's figure on the test track: a jointed low-poly runner posed from the hero's state each frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class HeroController;

class HeroFixtureFigure : public engine::ComponentOf<HeroFixtureFigure> {
public:
    float stridesPerSecond = 1.5f;
    engine::Handle<HeroController> hero;
    engine::Handle<engine::GameObject> body, leftHip, rightHip, leftShoulder, rightShoulder;

    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    float phase_ = 0.0f;
};
