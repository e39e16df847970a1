// Rolls: the request with its refusals, the squashed collider, the hard push down, and the roll's end.
#include "game/runner/HeroController.h"

#include "engine/core/GameObject.h"
#include "game/core/SavedKeys.h"
#include "game/runner/RideEffects.h"

void HeroController::MoveDown(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play || Modules::lockControll) return;
    // during a flight power-up a roll request does nothing at all, not even wait in the buffer
    if (FlightInUse()) return;
    if (isDown || !CheckAniAllowDown()) {
        if (checkMoreMove) addMoreMove = MoreMove::down;
        return;
    }
    AdvanceGuide(3);
    if (RidesHoverbike() || Modules::useBoat) {
        PlaySound(Modules::audioBoatSpeedUp);
    } else {
        PlaySwipeSound(HeroGear::Swipe::down, Modules::audioSwipeDown);
    }

    SetRigibodyNormal();
    // five times the normal push: a roll in the air brings the hero straight down
    AddForceHero(25.0f);
    ReportRollTasks();
    PlayRollClip();

    // half height with the feet kept on the ground
    SetColliderHeight(0.5f);
    // a roll that cuts a power jump short ends its extra speed with it
    if (!doneJumpHero) Modules::speedSneakerJump = 0.0f;
    isDown = true;
    statusHero = StatusHero::down;
    mesStartJump = false;
    doneJumpHero = true;
    addMoreMove = MoreMove::none;

    if (handleJumpSkisWall != 0 || mesStartBack) {
        mesStartBack = false;
        doneBackHero = true;
        mesStartMove = false;
        doneMoveLeftRight = true;
        stopMoveLeftRight = true;
        glm::vec3 position = transform().position();
        position.x = static_cast<float>(numberLaneOld) * moveLeftRight;
        transform().SetPosition(position);
    }
    Modules::flyCamCatch = false;

    if (Modules::useSkis && !Modules::useBoat)
        if (auto* rides = Require<RideEffects>()) rides->PlaySkisFlame();
    if (Modules::useBoat) StartBoatBoost();
}

void HeroController::ReportRollTasks() {
    Report(TaskEvent::roll);
    if (numberLaneOld == 0)
        Report(TaskEvent::rollMiddleLane);
    else if (numberLaneOld < 0)
        Report(TaskEvent::rollLeftLane);
    else
        Report(TaskEvent::rollRightLane);
    if (typeRunOn == "GroundTrain")
        Report(TaskEvent::rollOnGroundTrain);
    else if (typeRunOn == "MonoTrain")
        Report(TaskEvent::rollOnMonoTrain);
}

void HeroController::StartBoatBoost() {
    Modules::speedBoatUp = 0.18f;
    if (auto* rides = Require<RideEffects>()) rides->PlaySpeedParticles();
    // rolling again within the boost restarts its ten seconds
    CancelInvoke("RemoveBoatSpeedUp");
    Invoke("RemoveBoatSpeedUp", 10.0f, [] { Modules::speedBoatUp = 0.0f; });
    if (Modules::showDownBoat == 0) {
        Modules::showDownBoat = 1;
        SavedKeys::Save(&Modules::showDownBoat);
        if (GameObject* panel = Modules::panelGameGuide.Get()) panel->SetActive(false);
    }
}

bool HeroController::ResetDown(bool addFore, bool checkDown) {
    if (!isDown) return false;
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    isDown = false;
    SetColliderHeight(1.0f);
    return SetFallingAfterAction(addFore, checkDown);
}

void HeroController::SetColliderHeight(float factor) {
    GameObject* collider = myCollider.Get();
    if (!collider) return;
    glm::vec3 scale = collider->transform().localScale();
    glm::vec3 local = collider->transform().localPosition();
    scale.y = originScaleY * factor;
    local.y = originPointY * factor;
    collider->transform().SetLocalScale(scale);
    collider->transform().SetLocalPosition(local);
}
