// The head-start lock.
#include "game/ui/HudController.h"

#include "game/core/Modules.h"

void HudController::SetAllowHoverbike(bool valueSet) {
    if (valueSet == Modules::allowUseHoverbike) return;
    Modules::allowUseHoverbike = valueSet;
}
