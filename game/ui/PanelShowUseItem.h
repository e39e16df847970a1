// A power-up's timer panel on the run HUD: its slot in the panel columns, its kind, how long it runs, its draining
// bar, and its close that lets the panels above it move down into its place.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/FloatPair.h"
#include "game/core/TypeItems.h"

namespace engine {
class Image;
}

class PanelShowUseItem : public engine::ComponentOf<PanelShowUseItem> {
public:
    // Even slots form the left column, odd slots the right one; slot / 2 is the row.
    int32_t numberSlot = 0;
    TypeItems codeItemNow = TypeItems::coin;
    // Duration range in seconds at the power-up's upgrade level.
    FloatPair timeUseItem{0, 0};
    // Duration drawn from the range, in physics steps, and the steps counted so far.
    int32_t totalTime = 0;
    int32_t runTimeCool = 0;
    // The child "RunTime", filled by the time left.
    engine::Handle<engine::Image> imgProgressBar;
    // At expiry, also end the power-up on the hero.
    bool handleContent = true;
    // The power-up ran its full time.
    bool finishNormal = true;
    bool removingPanel = false;
    // How fast a panel slides to its slot's place, reference units per second.
    float speedSlide = 700.0f;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

    // A fresh duration drawn from newTime (whole seconds, in physics steps) and the count started again.
    void ResetTime(FloatPair newTime);
    // Expires the panel at the next physics step; without handleContentInput the power-up itself is left alone.
    void RemovePanel(bool handleContentInput = true);
    // Expired and not yet closing.
    bool LastTime() const { return runTimeCool >= totalTime && !removingPanel; }
    // The close animation, then the panel is gone 0.3 s later.
    void SetClosePanel();
    // The panels above this one in its column move down one place, and this one is destroyed.
    void DestroyPanel();
    // Whether this kind counts during rides (the rides' own panels) or only while running on foot.
    static bool CountsDuringRides(TypeItems codeItem);
    // The share of the time left, 0..1.
    float FillLeft() const;

private:
    void Expire();
    void EndOnHero();
};
