// The hoverboard count note: shows how many are left, then hides itself after a few seconds.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Text;

class WarningHoverboard : public ComponentOf<WarningHoverboard> {
public:
    float timeShow = 3;  // seconds of game time
    Handle<Text> textNumber;

    // Shows the count (the hoverboards owned) and hides the object timeShow seconds later; a new warning
    // restarts the wait.
    void ShowWarning(int totalSkis);
};

}  // namespace engine
