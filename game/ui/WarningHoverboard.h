// The hoverboard count note: shows how many are left, then hides itself after a few seconds.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class WarningHoverboard : public engine::ComponentOf<WarningHoverboard> {
public:
    float timeShow = 3;  // seconds of game time
    engine::Handle<engine::Text> textNumber;

    // Shows the count (the hoverboards owned) and hides the object timeShow seconds later; a new warning
    // restarts the wait.
    void ShowWarning(int totalSkis);
};
