// A coin pull on a power-up model: ten times a second it looks for coins near it and sends each one flying.
#pragma once

#include "engine/core/Component.h"
#include "game/runner/TypeMagnet.h"

class MagnetController : public engine::ComponentOf<MagnetController> {
public:
    float radiusMagnet = 15.0f;
    float speedMove = 40.0f;
    float radiusEnd = 1.0f;
    TypeMagnet typeMagnet = TypeMagnet::magnet;
    // Game time of the last search; it starts far back so that the first step searches.
    float oldTime = -1.0f;

    void FixedUpdate() override;
    // Starts the pull of one coin towards objectFollow.
    void SetupCoins(engine::GameObject& coinSet, engine::GameObject& objectFollow);

private:
    // The stronger pull that runs beside this one wins.
    bool Outranked() const;
};
