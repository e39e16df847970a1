// The gear every hero starts with: a plain hoverboard without sounds of its own and a plain jetpack. It answers
// for the gear in use until the catalogue of heroes and gear gives each piece its own data.
#pragma once

#include "engine/core/Component.h"
#include "game/runner/HeroGear.h"

class StandardGear : public engine::ComponentOf<StandardGear>, public HeroGear {
public:
    Modules::ClipRef SkisSwipeSound(Swipe) const override { return {}; }
    bool IsHoverbike() const override { return false; }
    bool JetpackIsWingOrBroom() const override { return false; }
    bool IsBroom() const override { return false; }
};
