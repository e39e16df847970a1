// Runs the operations that the hero's clips name at their events (the sneaker steps) on the hero.
#pragma once

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class HeroController;

class HeroClipEvents : public engine::ComponentOf<HeroClipEvents>, public engine::AnimationEventReceiver {
public:
    engine::Handle<HeroController> hero;

    void OnAnimationEvent(const std::string& name) override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};
