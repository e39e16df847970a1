// Hides its object whenever it is shown while the head-start feature is switched off.
#pragma once

#include "engine/core/Component.h"

class TurnOffHoverbike : public engine::ComponentOf<TurnOffHoverbike> {
public:
    void OnEnable() override;
};
