// The curved world's bend and bias, each walked at random between its bounds while the run goes on.
#include "game/world/CurvedController.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"
#include "game/core/Modules.h"

// Lets four curve parameters drift independently between their bounds and hands them to the
// renderer. Start centres each one, sets the curve's enabled flag, and switches the component off
// when curvedWorld is zero. During play each physics step advances the four walks and then copies
// their values to the render world.
void CurvedController::Start() {
    bendX.value = 0.5f * (minXBend + maxXBend);
    bendY.value = 0.5f * (minYBend + maxYBend);
    biasX.value = 0.5f * (minXBias + maxXBias);
    biasY.value = 0.5f * (minYBias + maxYBias);
    const bool on = Modules::curvedWorld != 0;
    if (engine::RenderWorld* render = engine::RenderWorld::Find(engine())) render->curve().enabled = on;
    if (on) Apply();
    else SetEnabled(false);
}

// The step that draws a rate does not move the value. At a bound the value is clamped and the walk
// stops; a new rate pointing outward is clamped again, until one leads back inside. The speedGame
// factor is fixed at the draw, so a later speed change waits for the next rate.
void CurvedController::Step(Walk& walk, float lo, float hi, const glm::vec2& rates) {
    if (!walk.running) {
        walk.rate = engine().random().Range(rates.x, rates.y) * Modules::speedGame;
        walk.running = true;
        return;
    }
    walk.value += walk.rate;
    if (walk.value < lo || walk.value > hi) {
        walk.value = walk.value < lo ? lo : hi;
        walk.running = false;
        walk.rate = 0;
    }
}

void CurvedController::FixedUpdate() {
    if (Modules::statusGame != StatusGame::play) return;
    Step(bendX, minXBend, maxXBend, speedXBend);
    Step(bendY, minYBend, maxYBend, speedYBend);
    Step(biasX, minXBias, maxXBias, speedXBias);
    Step(biasY, minYBias, maxYBias, speedYBias);
    Apply();
}

void CurvedController::Apply() {
    engine::RenderWorld* render = engine::RenderWorld::Find(engine());
    if (!render) return;
    render->curve().bendX = bendX.value;
    render->curve().bendY = bendY.value;
    render->curve().biasX = biasX.value;
    render->curve().biasY = biasY.value;
}
