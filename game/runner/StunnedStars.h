// The ring of stars over a stunned hero: it spins while shown and hides itself after a moment.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/NotCopied.h"

class StunnedStars : public engine::ComponentOf<StunnedStars> {
public:
    float degreesPerSecond = 360.0f;
    // Long enough to read after a knock, short enough to be gone before the next obstacle.
    float showSeconds = 1.2f;

    void OnEnable() override;
    void Update() override;

private:
    engine::NotCopied<float> shown_;
};
