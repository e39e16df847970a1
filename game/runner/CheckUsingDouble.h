// A coin's look follows double coins: the double look while they run, the normal one otherwise.
#pragma once

#include "engine/core/Component.h"

class CheckUsingDouble : public engine::ComponentOf<CheckUsingDouble> {
public:
    // The last useDouble seen; a coin starts in its normal look.
    bool oldStatus = false;

    void FixedUpdate() override;
};
