// A trap: dropped by the fly-cam, it grows as it falls, lands (floating on water), then closes or explodes.
#include "game/world/TrapController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/Modules.h"
#include "game/core/RunLifecycle.h"
#include "game/core/SoundPlayer.h"
#include "game/world/ContentRules.h"
#include "game/world/ItemInformation.h"
#include "game/world/TerrainSchema.h"

namespace {

// Moves a trap through its fall and plays its closing or explosion. SetTrapDrop places it at a
// tenth of its size and sets mesDrop; while that flag is set, Update lowers and grows it until a
// downward ray hits something, and Land then attaches it there and clears the flag. SetTrapPlay is
// a separate entry in which exploNow chooses between closing on a bone and exploding.
void Trigger(const ObjectRef& holder, const char* trigger) {
    if (engine::GameObject* object = holder.Get())
        if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

const engine::FieldTable<TrapController>& TrapController::Fields() {
    using T = TrapController;
    // Built on the first call and shared by every trap. mesDrop is left out because it is state of
    // the running fall, not a setting.
    static const engine::FieldTable<T> table = engine::FieldTable<T>("TrapController")
        .Add("speedDrop", &T::speedDrop, TerrainSchema::Number())
        .Add("speedGrow", &T::speedGrow, TerrainSchema::Number())
        .Add("myAni", &T::myAni)
        .Add("aniFloat", &T::aniFloat)
        .Add("exploNow", &T::exploNow)
        .Add("effectDestroy", &T::effectDestroy)
        .Add("effectFloat", &T::effectFloat);
    return table;
}

void TrapController::SetTrapDrop(const glm::vec3& position, engine::GameObject* containTrap) {
    engine::GameObject& self = gameObject();
    self.SetParent(containTrap, true);
    Trigger(aniFloat, "TriIdle");
    if (engine::GameObject* effect = effectFloat.Get()) effect->SetActive(false);
    transform().SetLocalScale(glm::vec3(0.1f));
    // Set after the parent, so the given world position holds wherever the container is.
    transform().SetPosition(position);
    transform().SetRotation(glm::quat(1, 0, 0, 0));
    mesDrop = true;
}

void TrapController::Land(engine::GameObject& hitObject, const glm::vec3& point, bool onWater) {
    if (onWater) {
        Trigger(aniFloat, "TriPlay");
        if (engine::GameObject* effect = effectFloat.Get()) {
            // Switched off and on again, so that it is activated anew even if it was already
            // active.
            effect->SetActive(false);
            effect->SetActive(true);
        }
    }
    // The trap becomes a sibling of what it hit, not its child, and so does not take on that
    // object's own scale.
    gameObject().SetParent(hitObject.parent(), true);
    // A short fall may end before the growth does, so the full size is set here.
    transform().SetLocalScale(glm::vec3(1.0f));
    transform().SetPosition(point + glm::vec3(0, -0.3f, 0));
    if (auto* item = GetComponent<ItemInformation>()) item->CallStart();
    mesDrop = false;
}

void TrapController::Update() {
    if (!mesDrop) return;
    const float dt = engine().time().deltaTime;
    // The ray is exactly as long as this frame's fall, so the trap cannot drop through a surface
    // between two frames, however long the frame is.
    const float step = speedDrop * dt;
    if (auto* physics = engine().GetSystem<engine::PhysicsWorld>()) {
        auto hit = physics->RayCast(transform().position(), {0, -1, 0}, step, engine::Layers::kAll,
                                    engine::QueryTriggers::Ignore);
        if (hit && hit->gameObject) {
            Land(*hit->gameObject, hit->point, hit->gameObject->CompareTag("WaterSurface"));
            return;
        }
    }
    glm::vec3 scale = transform().localScale() + glm::vec3(speedGrow * dt);
    // Growth stops at full size. With the default speeds the scale goes from 0.1 to 1 in 0.9
    // seconds, during which the trap falls 4.5 units.
    transform().SetLocalScale(glm::min(scale, glm::vec3(1.0f)));
    transform().Translate({0, -step, 0});
    // Measured relative to the parent; a trap that found nothing to land on is switched off here.
    if (transform().localPosition().y < -50) gameObject().SetActive(false);
}

void TrapController::SetTrapPlay(engine::GameObject* boneTrap) {
    if (!exploNow) {
        gameObject().SetParent(boneTrap, true);
        transform().SetLocalScale(glm::vec3(0.1f));
        // A zero local position puts the trap exactly at the bone's origin.
        transform().SetLocalPosition(glm::vec3(0.0f));
        if (auto* sounds = engine().roles().Require<SoundPlayer>()) sounds->PlayAudioClipFree(Modules::audioTrapClose);
        Trigger(myAni, "TriPlay");
        return;
    }
    ExplodeInRun(engine());
    if (engine::GameObject* effect = effectDestroy.Get()) {
        // The effect is placed beside the trap under the same parent, so it keeps playing when the
        // trap is switched off below.
        engine::GameObject* made = engine().Instantiate(*effect, gameObject().parent());
        made->transform().SetPosition(transform().position());
        made->SetActive(true);
    }
    gameObject().SetActive(false);
}

// Static and independent of any one trap's fields, so an explosion can be triggered without a trap
// at hand.
void TrapController::ExplodeInRun(engine::Engine& engine) {
    const int strength = engine.random().Range(10, 30);
    if (auto* run = engine.roles().Require<RunLifecycle>()) run->ExploTrapBoom(strength);
}
