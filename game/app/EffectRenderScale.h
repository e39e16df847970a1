// Draws the 3D scene at a size that follows the effect level of the settings; the interface stays sharp.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

class EffectRenderScale : public engine::ComponentOf<EffectRenderScale> {
public:
    // The scene's size against the window's at each effect level (`reducedEffect` 0 high, 1 medium, 2 low).
    // High draws every pixel; medium about a third of them and low a quarter, scaled up with filtering. Scaling
    // up costs a software renderer about one plain pass over the window, so a milder medium (0.75) would save it
    // nothing; 0.6 still reads sharp on a phone-sized window.
    static constexpr float kHigh = 1.0f;
    static constexpr float kMedium = 0.6f;
    static constexpr float kLow = 0.5f;
    static float ScaleFor(int32_t reducedEffect);

    // Applied once at start and again whenever the saved choice changes (the settings dialog).
    void Start() override;
    void Update() override;

private:
    void Apply();
    int32_t applied_ = -1;
};
