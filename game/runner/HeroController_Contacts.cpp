// Touching and leaving the ground: landings end falls and run the buffered move; leaving starts a fall.
// Side and head-on contacts (stumbles, bounces, crashes) belong to the collision rules.
#include "game/runner/HeroController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Contact.h"
#include "game/world/BarrierInformation.h"

bool HeroController::FromBelow(const engine::Contact& contact) const {
    const GameObject* collider = myCollider.Get();
    if (!collider || !contact.HasPoints()) return false;
    const glm::vec3 local = collider->transform().InverseTransformPoint(contact.AveragePoint());
    // the squashed box of a roll reaches less far down, so its threshold sits nearer the centre
    return local.y < (isDown ? -0.05f : -0.3f);
}

void HeroController::OnContactBegin(const engine::Contact& contact) {
    if (onlyShowMenu > 0 || !contact.gameObject) return;
    const auto status = Modules::statusGame;
    if (status != StatusGame::play && status != StatusGame::flyScene) {
        checkEnterExitCol = contact.gameObjectId;
        return;
    }
    doneJumpHero = true;
    if (status != StatusGame::flyScene && handleJumpSkisWall == 0) mesAniRunNow = TypeAniRun::none;
    if (!FromBelow(contact)) return;
    checkEnterExitCol = contact.gameObjectId;
    if (!checkFalling || status == StatusGame::flyScene) return;
    HandleOnTerrain();
    typeRunOn = "Null";
    if (!isDown && !stumbleSlow) SetReturnRunBasic(false);
    AutoControlLast();
}

void HeroController::OnContactEnd(const engine::Contact& contact) {
    if (onlyShowMenu > 0 || Modules::statusGame != StatusGame::play) return;
    if (contact.gameObjectId == 0 || contact.gameObjectId != checkEnterExitCol) return;
    if (mesStartJump && contact.gameObject) {
        // jumped off a train
        const auto* barrier = contact.gameObject->GetComponent<BarrierInformation>();
        const GameObject* root = barrier ? barrier->parentBarrier.Get() : nullptr;
        if (!root && barrier) root = contact.gameObject;
        if (root && (root->CompareTag("GroundTrain") || root->CompareTag("MonoTrain"))) Report(TaskEvent::jumpOffTrainRoof);
    }
    OnLeaveGround();
}

void HeroController::OnLeaveGround() {
    if (mesStartMove || mesStartJump || mesStartBack) return;
    SetRigibodyNormal();
    AddForceHero(5.0f);
    if (!isDown && !CheckNearGround(5.5f)) {
        checkFalling = true;
        SetAniFalling();
        ResetCameraFollowDelay();
    }
}
