// The in-run HUD's controller: the head-start lock for now; the score line, item buttons and timer panels join it.
#pragma once

#include "engine/core/Component.h"
#include "game/core/RunHud.h"

class HudController : public engine::ComponentOf<HudController>, public RunHud {
public:
    void SetAllowHoverbike(bool valueSet) override;
};
