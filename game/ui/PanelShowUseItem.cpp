// The timer panel's duration: drawn inside the power-up's range, whole seconds counted in physics steps.
#include "game/ui/PanelShowUseItem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/core/Modules.h"

void PanelShowUseItem::Start() {
    ResetTime(timeUseItem);
}

void PanelShowUseItem::ResetTime(FloatPair newTime) {
    timeUseItem = newTime;
    const float seconds = std::nearbyint(engine().random().Range(newTime.x, newTime.y));
    totalTime = Modules::SecondsToTimePerFrame(static_cast<int>(seconds));
    runTimeCool = 0;
    handleContent = true;
    finishNormal = true;
    removingPanel = false;
    CancelInvoke("DestroyPanel");
}
