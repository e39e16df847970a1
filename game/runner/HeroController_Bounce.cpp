// Side hits and the bounce back to the previous lane: its start, its step in the hero's frame, its end, the
// barriers it must not run into, the hoverboard's wall ride, and a lane change stalled against a wall.
#include "game/runner/HeroController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameLayers.h"
#include "game/runner/HoverboardRide.h"
#include "game/world/BarrierInformation.h"

namespace {

// How far around the hero the barriers are collected that the bounce must not pass through.
constexpr float kBounceWatchRadius = 15.0f;
// The hero's feet are taken this far up when testing them against a barrier, so that standing on its top is
// not running into it.
constexpr float kFeetLift = 0.1f;

}  // namespace

void HeroController::SideHit(const BarrierInformation* barrier, uint64_t id) {
    if (mesStartBack) {
        // a second knock before the hero is back in its lane
        if (Modules::useSkis) {
            RebornSkis(false);
        } else {
            PlaySound(Modules::audioColliderDie);
            ColliderWithBarrier(TypeFalling::backScene);
        }
        return;
    }
    if (handleJumpSkisWall != 0) return;
    if (barrier && barrier->supportSkis && Modules::useSkis) {
        StartWallRide(typeCollider == TypeCollider::left);
        return;
    }
    ColliderObjectSlowSpeed(0.0f);
    GetCollWhenBack();
    HandleBackHero(1.0f);
    oldCol = id;
}

void HeroController::StartWallRide(bool left) {
    JumpHero(false);
    handleJumpSkisWall = left ? 1 : 2;
    PlayWallRideClip(left);
    if (auto* ride = Require<HoverboardRide>()) ride->ShowWallSparks(left);
    doneMoveLeftRight = true;
    stopMoveLeftRight = true;
}

void HeroController::BackHero(float timeMore) {
    Report(TaskEvent::bouncedBack);
    StopBody(true);
    numberLaneNew = numberLaneOld;
    speedBack = numSpeedAct * speedMoveBack * timeMore;
    sightCheckBack = oldPointBefore.x < transform().position().x ? -1 : 1;
    doneBackHero = false;
    SetBodyKinematic(false);
    SetBodyGravity(false);
    SetBodyInterpolate(true);
    mesStartMove = false;
    mesStartBack = true;
}

void HeroController::HandleBackHero(float timeMore) {
    if (!doneBackHero) return;
    BackHero(timeMore);
    doneMoveLeftRight = true;
    stopMoveLeftRight = true;
}

void HeroController::GetCollWhenBack() {
    listCollCheck.clear();
    auto* world = engine().GetSystem<engine::PhysicsWorld>();
    if (!world) return;
    const auto near = world->OverlapSphere(transform().position(), kBounceWatchRadius,
                                           engine::Layers::Mask(GameLayers::kBarrier), engine::QueryTriggers::Ignore);
    for (engine::Collider* collider : near) listCollCheck.emplace_back(collider);
}

bool HeroController::BounceRunsIntoBarrier() const {
    const glm::vec3 feet = transform().position() + glm::vec3(0.0f, kFeetLift, 0.0f);
    for (const auto& handle : listCollCheck) {
        const engine::Collider* collider = handle.Get();
        // a barrier hidden since (recycled, or cleared by the board) is no longer there to run into
        if (collider && collider->inWorld() && collider->bounds().Contains(feet)) return true;
    }
    return false;
}

void HeroController::RunBackHero() {
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartBack = false;
        return;
    }
    if (!mesStartBack) return;
    if (BounceRunsIntoBarrier()) {
        if (Modules::useSkis) {
            RebornSkis(false);
        } else {
            PlaySound(Modules::audioColliderDie);
            ColliderWithBarrier(TypeFalling::backScene);
            mesStartBack = false;
            return;
        }
    }
    glm::vec3 position = transform().position();
    position.x = engine::MoveTowards(position.x, oldPointBefore.x, speedBack * engine().time().deltaTime);
    transform().SetPosition(position);
    if ((oldPointBefore.x - position.x) * static_cast<float>(sightCheckBack) <= 0.0f) SetDoneBackHero();
}

void HeroController::SetDoneBackHero() {
    // only a bounce that ends with the run still going counts as one survived
    if (Modules::statusGame == StatusGame::play) Report(TaskEvent::bounceEndedWithoutCrash);
    RemoveSpeedSlow();
    handleJumpSkisWall = 0;
    mesStartBack = false;
    doneBackHero = true;
    const auto status = Modules::statusGame;
    if (status == StatusGame::flyScene || status == StatusGame::bonusEffect || FlightInUse()) return;
    glm::vec3 position = transform().position();
    position.x = oldPointBefore.x;
    transform().SetPosition(position);
    SetRigibodyNormal();
    if (status == StatusGame::play && typeAniRun == TypeAniRun::runNormal) {
        PlayLookAside(engine().random().Range(0, 2) == 1);
        ShowStunned(true);
    }
    AddForceHero(5.0f);
}

void HeroController::CheckStuckAgainstWall(float startX) {
    // where the change stood one frame ago and now: a change that no longer gains ground is held by something
    const float before = moveStartX_;
    moveStartX_ = startX;
    const int frames = moveFrames_;
    moveFrames_ = frames + 1;
    if (frames == 0 || engine().time().deltaTime <= 0.0f) return;
    if ((startX - before) * static_cast<float>(sightCheckMove) > 1e-3f) return;
    for (const Touching& touch : touching_.get()) {
        const GameObject* object = touch.object.Get();
        if (!object) continue;
        const auto* barrier = object->GetComponent<BarrierInformation>();
        const bool wallAhead = sightCheckMove < 0 ? barrier && barrier->isWallLeft : barrier && barrier->isWallRight;
        const float objectX = object->transform().position().x;
        // a wall, or terrain standing out on the side the hero is heading for
        const bool terrainAhead = object->layer() == GameLayers::kTerrain &&
                                  (objectX - startX) * static_cast<float>(sightCheckMove) > 0.0f &&
                                  InOtherLane(objectX);
        if (!wallAhead && !terrainAhead) continue;
        typeCollider = sightCheckMove < 0 ? TypeCollider::left : TypeCollider::right;
        SideHit(barrier, touch.id);
        return;
    }
}
