// Draws the object's text only while its rect is wide enough to hold it (a label inside a growing backing).
#pragma once

#include "engine/core/Component.h"

class AutoHideText : public engine::ComponentOf<AutoHideText> {
public:
    // Reference units.
    float minWidth = 70;

    void Update() override;
};
