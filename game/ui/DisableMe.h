// Hides the object it sits on when an animation ends, and hands over to the scratch-card page after a reward.
#pragma once

#include "engine/core/Component.h"

class DisableMe : public engine::ComponentOf<DisableMe> {
public:
    // Called by an animation event.
    void DisableObjects();
    // Hides the object, then the scratch-card page may open (the reward panel's closing effect).
    void DisableShowCardPage();
};
