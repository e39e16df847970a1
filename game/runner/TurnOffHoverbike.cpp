// The head-start feature switch decides whether a hoverbike-only object may show.
#include "game/runner/TurnOffHoverbike.h"

#include "engine/core/GameObject.h"
#include "game/core/Modules.h"

void TurnOffHoverbike::OnEnable() {
    if (!Modules::allowHoverbike) gameObject().SetActive(false);
}
