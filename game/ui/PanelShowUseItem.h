// A power-up's timer panel on the run HUD: its slot in the panel columns, its kind and how long it runs.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "game/core/FloatPair.h"
#include "game/core/TypeItems.h"

class PanelShowUseItem : public engine::ComponentOf<PanelShowUseItem> {
public:
    // Even slots form the left column, odd slots the right one; slot / 2 is the row.
    int32_t numberSlot = 0;
    TypeItems codeItemNow = TypeItems::coin;
    // Duration range in seconds at the power-up's upgrade level.
    FloatPair timeUseItem{0, 0};
    // Duration drawn from the range, in physics steps, and the steps counted so far.
    int32_t totalTime = 0;
    int32_t runTimeCool = 0;
    // At expiry, also end the power-up on the hero.
    bool handleContent = true;
    // The power-up ran its full time.
    bool finishNormal = true;
    bool removingPanel = false;

    void Start() override;
    // A fresh duration drawn from newTime (whole seconds, in physics steps) and the count started again.
    void ResetTime(FloatPair newTime);
};
