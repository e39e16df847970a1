// The loading scene's set-up: time scale, the launch counter, the first launch's cool-down start, every saved value.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

class LoadDataGame : public engine::ComponentOf<LoadDataGame> {
public:
    // The launch counter stops here.
    static constexpr int32_t kMaxUseGame = 1000;

    void Awake() override;
};
