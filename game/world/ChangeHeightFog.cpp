// Fog distances per scene, and fog that thins as the hero climbs during the fly-cam ride.
#include "game/world/ChangeHeightFog.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "game/core/Modules.h"
#include "game/world/ContentRules.h"

namespace {

// Sets the fog distances and the backdrop's alpha. ResetValue works them out once for the current
// scene, while FixedUpdate recomputes them from the hero's height during flyScene; both subtract
// the temple distances in Modules from fogOrigin and pass the result on through ApplyFog.
void SetBackdropAlpha(float alpha) {
    engine::Material* backdrop = Modules::matBGChangeMap.Get();
    if (!backdrop) return;
    const Colour& c = Modules::colorBGChangeMap;
    backdrop->SetColor({c.r, c.g, c.b, alpha});
}

}  // namespace

void ChangeHeightFog::ApplyFog() {
    if (engine::RenderWorld* render = engine::RenderWorld::Find(engine())) {
        render->fog().start = fogStart;
        render->fog().end = fogEnd;
    }
}

void ChangeHeightFog::ResetValue(bool resetColorTemple) {
    const float a = fogOrigin.x - Modules::distanceFogTempleX;
    const float b = fogOrigin.y - Modules::distanceFogTempleY;
    // A distance pushed below zero falls back to its minimum: 70 less 80 gives fogMinValue.x.
    fogStart = a < 0 ? fogMinValue.x : a;
    fogEnd = b < 0 ? fogMinValue.y : b;
    ApplyFog();
    if (Modules::statusGame == StatusGame::flyScene && resetColorTemple) SetBackdropAlpha(0);
}

void ChangeHeightFog::FixedUpdate() {
    if (Modules::statusGame != StatusGame::flyScene) return;
    // The share of maxHeight climbed pulls both distances in. With no temple distance, height 25
    // of 50 halves 70 and 130 to 35 and 65; at 50 they stop at the minimums, 0 and 30.
    const float t = ContentRules::HeroPosition().y / maxHeight;
    const float a = std::max(0.0f, fogOrigin.x - Modules::distanceFogTempleX);
    const float b = fogOrigin.y - Modules::distanceFogTempleY;
    fogStart = std::max(fogMinValue.x, a - t * a);
    fogEnd = std::max(fogMinValue.y, b - t * b);
    ApplyFog();
    SetBackdropAlpha(t);
}
