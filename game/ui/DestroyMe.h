// Destroys the object it sits on when an animation ends.
#pragma once

#include "engine/core/Component.h"

class DestroyMe : public engine::ComponentOf<DestroyMe> {
public:
    // Called by an animation event.
    void DestroyObjects();
};
