// A pulled coin's flight: off its chunk, straight at the target each frame, counted once when it arrives, then put
// back where its chunk authored it.
#include "game/runner/MoveToMagnet.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/core/Modules.h"
#include "game/runner/CoinCount.h"
#include "game/core/TaskReports.h"
#include "game/world/HighItemsController.h"
#include "game/world/ItemInformation.h"

void MoveToMagnet::Start() {
    engine::GameObject& coin = gameObject();
    oldParent = coin.parent();
    oldLocalPoint_ = transform().localPosition();
    oldLocalRotation_ = transform().localRotation();
    coin.SetParent(nullptr, true);
    if (auto* collider = coin.GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

void MoveToMagnet::Update() {
    if (finished_) return;
    engine::GameObject* target = myMagnet.Get();
    if (!target || Modules::statusGame == StatusGame::over) return Finish();
    const glm::vec3 at = transform().position();
    const glm::vec3 to = target->transform().position() - at;
    const float distance = glm::length(to);
    const float step = speedMove * engine().time().deltaTime;
    // a step that would reach or pass the target arrives: a long frame must not swing the coin round it
    if (distance <= radiusEnd || step >= distance - radiusEnd) return Arrive();
    transform().SetPosition(at + to * (step / distance));
    transform().SetRotation(glm::quatLookAtLH(to / distance, glm::vec3(0.0f, 1.0f, 0.0f)));
}

void MoveToMagnet::Arrive() {
    if (HighItemsController* effects = HighItemsController::Find()) effects->PlayEffectEatCoins(transform().position());
    const int value = CoinCount::Add(engine(), TaskEvent::coinPulled);
    if (typeMagnet == TypeMagnet::magnet)
        if (auto* tasks = engine().roles().Require<TaskReports>())
            tasks->Report(TaskEvent::coinPulledByMagnet, static_cast<float>(value));
    Finish();
}

void MoveToMagnet::Finish() {
    finished_ = true;
    engine::GameObject& coin = gameObject();
    // a chunk recycled meanwhile still owns the coin; without it the coin stays a hidden root
    if (engine::GameObject* parent = oldParent.Get()) coin.SetParent(parent, false);
    transform().SetLocalPosition(oldLocalPoint_);
    transform().SetLocalRotation(oldLocalRotation_);
    if (auto* collider = coin.GetComponent<engine::Collider>()) collider->SetEnabled(true);
    if (auto* item = coin.GetComponent<ItemInformation>()) item->ResetItem();
    coin.SetActive(false);
    engine().Destroy(this);
}

void MoveToMagnet::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(myMagnet);
    map.Remap(oldParent);
}
