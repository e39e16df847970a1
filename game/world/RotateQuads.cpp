// A spinning decoration with an optional scale pulse.
#include "game/world/RotateQuads.h"

#include "engine/core/Engine.h"
#include "game/world/TerrainSchema.h"

const engine::FieldTable<RotateQuads>& RotateQuads::Fields() {
    using R = RotateQuads;
    static const engine::FieldTable<R> table = engine::FieldTable<R>("RotateQuads")
        .Add("speedRotate", &R::speedRotate, TerrainSchema::Number())
        .Add("scaleEffect", &R::scaleEffect)
        .Add("speedScale", &R::speedScale, TerrainSchema::Number())
        .Add("originScale", &R::originScale, TerrainSchema::Number());
    return table;
}

void RotateQuads::Update() {
    const float dt = engine().time().deltaTime;
    // The turn is multiplied on the right, so it is about the decoration's own z axis even when
    // the object is tilted. Scaling by dt keeps the speed independent of the frame rate.
    transform().SetLocalRotation(transform().localRotation() * engine::Transform::FromEuler({0, 0, speedRotate * dt}));
    if (!scaleEffect) return;
    pulse_ += pulseDirection_ * speedScale * dt;
    // Clamping before turning back keeps pulse_ within -2 and 2 even after a long frame.
    if (pulse_ >= 2) {
        pulse_ = 2;
        pulseDirection_ = -1;
    } else if (pulse_ <= -2) {
        pulse_ = -2;
        pulseDirection_ = 1;
    }
    // the pulse is a few percent of the size either way
    transform().SetLocalScale(originScale * (1.0f + pulse_ * 0.05f));
}
