// The effect level read into the render world's scale.
#include "game/app/EffectRenderScale.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"
#include "game/core/Modules.h"

float EffectRenderScale::ScaleFor(int32_t reducedEffect) {
    if (reducedEffect <= 0) return kHigh;
    return reducedEffect == 1 ? kMedium : kLow;
}

void EffectRenderScale::Start() { Apply(); }

void EffectRenderScale::Update() {
    if (Modules::reducedEffect != applied_) Apply();
}

void EffectRenderScale::Apply() {
    applied_ = Modules::reducedEffect;
    // the world scene adds the render world before this component exists, headless runs included
    if (engine::RenderWorld* world = engine::RenderWorld::Find(engine())) world->settings().renderScale = ScaleFor(applied_);
}
