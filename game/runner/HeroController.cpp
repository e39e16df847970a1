// The hero's creation, its frame order, restarts, menu copies and the buffered move.
#include "game/runner/HeroController.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsQuery.h"
#include "engine/physics/RigidBody.h"
#include "game/core/RunLifecycle.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TaskData.h"
#include "game/runner/BonusLeap.h"
#include "game/runner/RideEffects.h"

void HeroController::Awake() {
    if (GameObject* collider = myCollider.Get()) {
        originScaleX = collider->transform().localScale().x;
        originScaleY = collider->transform().localScale().y;
        originPointY = collider->transform().localPosition().y;
    }
    if (!myRigid) myRigid = GetComponent<engine::RigidBody>();
    if (!aniHero) aniHero = gameObject().GetComponentInChildren<engine::Animation>(true);
    if (deactiveAfferInstan) gameObject().SetActive(false);
}

// One frame of the hero. The world and the camera move in their late steps, after every frame step,
// so the hero's movement of this frame is complete when they read it.
void HeroController::Update() {
    if (onlyShowMenu > 0) return;
    if (Modules::statusGame == StatusGame::stop) return;

    ReturnRunBasic();
    RunMoveHero();
    RunJumpHero();
    RunBackHero();
    RunFlyCam();

    // a sleeping body reports no contacts
    WakeBodyIfSleeping();

    if (Modules::statusGame != StatusGame::play) return;
    const float y = transform().position().y;
    if (Modules::useBonus && y < -5.0f) {
        if (auto* bonus = Require<BonusLeap>()) bonus->DownBonusRoad(0, 0.0f, true);
        return;
    }
    if (Modules::useTemple && y < -5.0f) {
        if (auto* bonus = Require<BonusLeap>()) bonus->DownTemple(0, 0.0f, true);
        return;
    }
    if (y < -50.0f) {
        // fell out of the world
        Modules::statusGame = StatusGame::over;
        if (auto* run = Require<RunLifecycle>()) run->GameOver();
    }
}

void HeroController::OnDisable() {
    // a hidden hero's colliders leave the world, and with them every contact it had
    touching_->clear();
}

void HeroController::ReStart(float heightHero) {
    if (onlyShowMenu > 0) return;
    ResetCameraFollowDelay();
    Modules::flyCamCatch = false;
    mesFlyCam = isFlyCam = false;
    mesStartMove = mesStartJump = mesStartBack = false;
    doneMoveLeftRight = doneJumpHero = doneBackHero = true;
    ResetDown(false, false);
    numberLaneNew = numberLaneOld = 0;
    handleJumpSkisWall = 0;
    addMoreMove = MoreMove::none;

    const glm::vec3 start(0.0f, transform().position().y + heightHero, 0.0f);
    transform().SetPosition(start);
    oldPointBefore = start;
    overBonusRoad = false;
    checkFalling = false;
    AddForceHero(5.0f);

    typeAniRun = TypeAniRun::runNormal;
    statusHero = StatusHero::run;
    if (const std::string* clip = PickClip(aniRunNormal))
        CallAniNew(*clip, TypeAniRun::runNormal, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);

    CancelInvoke();
    ScheduleRunTimers();

    usingNextGate = stumbleSlow = stumbleSide = showRemindCatch = false;
    oldSpeedRun = -1.0f;
    if (GameObject* stars = effectStunned.Get()) stars->SetActive(false);
    TaskData::countTimeStay = 0.0f;

    // a run that starts on water starts with the boat
    engine::RayHit hit;
    // from just above the feet, so that a surface level with them is still met
    if (CastRay(start + glm::vec3(0.0f, 0.5f, 10.0f), glm::vec3(0.0f, -1.0f, 0.0f), hit) &&
        hit.gameObject->CompareTag("WaterSurface"))
        if (auto* rides = Require<RideEffects>()) rides->CallBoat();

    auto* sounds = Require<SoundPlayer>();
    if (!sounds) return;
    const auto& bagMusic = Modules::audioDeliveryBag;
    if (useBag && !bagMusic.empty())
        sounds->PlayMusic(bagMusic[static_cast<size_t>(engine().random().Range(0, static_cast<int>(bagMusic.size())))]);
    else
        sounds->PlayMusic(Modules::audioBackgrond);
}

void HeroController::SetupShowMenu(int indexValue) {
    onlyShowMenu = indexValue;
    if (indexValue < 1) return;
    // a display model stands still: no body and no collider
    if (engine::RigidBody* body = myRigid.Get()) engine().Destroy(body);
    if (GameObject* collider = myCollider.Get()) engine().Destroy(collider);
}

void HeroController::ResetStatus() {
    mesStartMove = mesStartJump = mesStartBack = false;
    doneMoveLeftRight = doneJumpHero = doneBackHero = true;
}

void HeroController::RemoveSpeedSlow() {
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
}

bool HeroController::FlightInUse() {
    return Modules::useJumper || Modules::useRocket || Modules::useCable || Modules::useJetBall;
}

void HeroController::AutoControlLast() {
    if (Modules::statusGame != StatusGame::play) return;
    switch (addMoreMove) {
        case MoreMove::left: MoveLeft(false); break;
        case MoreMove::right: MoveRight(false); break;
        case MoreMove::up: MoveUp(true); break;
        case MoreMove::down: MoveDown(true); break;
        case MoreMove::none: break;
    }
}

void HeroController::RemapReferences(const engine::ReferenceMap& map) {
    for (ObjectRef* ref : {&pointCheckRay, &myCollider, &textGuide, &arrowGuide, &keyUp, &keyDown, &keyLeft,
                           &keyRight, &keySpace, &effectStunned, &myJetpack, &myHotAirBalloon, &boneTrap, &skisHide})
        map.Remap(*ref);
    map.Remap(myRigid);
    map.Remap(aniHero);
}
