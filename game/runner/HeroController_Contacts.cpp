// The hero's contact step: the entry rules, then the outcome of each kind (landing, head-on, side hit, slow-down);
// and leaving the ground, which starts a fall.
#include "game/runner/HeroController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "game/core/GameLayers.h"
#include "game/core/SoundPlayer.h"
#include "game/runner/FlyCamLink.h"
#include "game/runner/HoverboardRide.h"
#include "game/runner/RideEffects.h"
#include "game/world/BarrierInformation.h"

// Turns physics contacts into landings, crashes, side hits, slow-downs and falls. OnContactBegin
// notes the touched object, asks ContactEntry whether the contact counts, has it classified, and
// lets ApplyContact branch on typeCollider. OnContactEnd drops the touch and, if the object left
// is the one in checkEnterExitCol, lets OnLeaveGround start a fall. checkFalling links the two
// halves: a bottom contact is a landing only while it is set.
void HeroController::OnContactBegin(const engine::Contact& contact) {
    if (onlyShowMenu > 0 || !contact.gameObject) return;
    // Noted before the entry rules, so the list of touched solids is complete even when the
    // contact is then ignored. Triggers are left out.
    if (contact.collider && !contact.collider->isTrigger())
        touching_->push_back({contact.gameObjectId, ObjectRef(contact.gameObject)});
    const auto* barrier = contact.gameObject->GetComponent<BarrierInformation>();
    if (!ContactEntry(contact, barrier)) return;
    ClassifyContact(contact, barrier);
    // while a flight power-up carries the hero a contact only records the ground
    if (FlightInUse()) return;
    // a stumble in the classification may already have ended the run
    if (Modules::statusGame != StatusGame::play && Modules::statusGame != StatusGame::flyScene) return;
    ApplyContact(*contact.gameObject, contact.gameObjectId, barrier);
}

// False swallows the contact. True also has side effects: the jump counts as done and the recorded
// clip is usually cleared, so CheckAniAllowJump no longer sees a jump.
bool HeroController::ContactEntry(const engine::Contact& contact, const BarrierInformation* barrier) {
    GameObject& object = *contact.gameObject;
    const auto status = Modules::statusGame;
    if (status == StatusGame::over && statusHero == StatusHero::fallA && object.CompareTag("WaterSurface")) {
        // sinking after a crash into water: a splash on the surface, and the hero is gone
        const glm::vec3 at = transform().position();
        // Half the height above the object's centre: a centre at y 0 with a scale of 1 gives 0.5,
        // and the splash appears at 0.6.
        const float waterTop = object.transform().position().y + object.transform().localScale().y * 0.5f;
        if (const GameObject* splash = Modules::parWaterDown.Get())
            engine().Instantiate(*splash)->transform().SetPosition({at.x, waterTop + 0.1f, at.z});
        gameObject().SetActive(false);
        return false;
    }
    // just after a revival the middle lane is safe from everything but the side walls
    const bool wall = barrier && (barrier->isWallLeft || barrier->isWallRight);
    const float sinceRevival = static_cast<float>(engine().time().time) - Modules::timeSaveMeLatest;
    // Half a lane to each side, so with lanes 4 apart the hero counts as in the middle for x
    // between -2 and 2.
    const bool inMiddleLane = std::abs(transform().position().x) < moveLeftRight * 0.5f;
    if (Modules::timeSaveMe > 0 && inMiddleLane && sinceRevival < Modules::timeSaveMeAllow && !wall) return false;
    if (status != StatusGame::play && status != StatusGame::flyScene) {
        // The object is remembered even outside play, so that leaving it once play is on is still
        // noticed by OnContactEnd.
        checkEnterExitCol = contact.gameObjectId;
        return false;
    }
    doneJumpHero = true;
    // LandFromRide tells the rides apart by mesAniRunNow, so it must survive a contact in
    // flyScene.
    if (status != StatusGame::flyScene && handleJumpSkisWall == 0) mesAniRunNow = TypeAniRun::none;
    return true;
}

// Side and top contacts return before oldCol is written. The others write it last, because LandOn
// compares the new id with the previous one.
void HeroController::ApplyContact(GameObject& object, uint64_t id, const BarrierInformation* barrier) {
    const bool side = typeCollider == TypeCollider::left || typeCollider == TypeCollider::right;
    if (object.layer() == GameLayers::kTerrain && !side) CheckBoatSurface(object);
    switch (typeCollider) {
        case TypeCollider::left:
        case TypeCollider::right: SideHit(barrier, id); return;
        case TypeCollider::bottom:
            // Without a fall under way, touching ground from above only updates oldCol.
            if (checkFalling) LandOn(object, id, barrier);
            break;
        case TypeCollider::front: HitHeadOn(barrier); break;
        case TypeCollider::slower:
            // On a board or boat no stumble clip plays, but the slow-down applies all the same.
            if (!Modules::useBoat && !Modules::useSkis) PlayStumbleClip();
            stumbleSlow = true;
            ColliderObjectSlowSpeed(0.5f);
            break;
        case TypeCollider::top: return;
    }
    oldCol = id;
}

// Acts only when ride and surface disagree; a boat on water or a hero on dry ground changes
// nothing.
void HeroController::CheckBoatSurface(const GameObject& object) {
    if (Modules::statusGame == StatusGame::flyScene) return;
    const bool water = object.CompareTag("WaterSurface");
    if (!Modules::useBoat && water) {
        if (auto* rides = Require<RideEffects>()) rides->CallBoat();
    } else if (Modules::useBoat && !water) {
        // dry ground ends the boat ride
        if (auto* ride = Require<HoverboardRide>()) ride->RemoveSkisItem(true, false);
    }
}

// Settles the hero on the ground first, then works out what was landed on. A landing on the same
// object as the last contact is not reported again, and typeRunOn stays "Null" for it.
void HeroController::LandOn(GameObject& object, uint64_t id, const BarrierInformation* barrier) {
    if (Modules::statusGame == StatusGame::flyScene) {
        LandFromRide(object);
    } else {
        HandleOnTerrain();
        typeRunOn = "Null";
        const GameObject* root = barrier ? barrier->parentBarrier.Get() : nullptr;
        if (root && oldCol != id) {
            if (root->CompareTag("Barrier")) {
                Report(TaskEvent::landOnBarrier);
                typeRunOn = "Barrier";
                PlaySound(Modules::audioCollider);
                // landing on an obstacle trips the hero up, without slowing the world
                if (!Modules::useBoat && !Modules::useSkis) {
                    PlayStumbleClip();
                    stumbleSlow = true;
                }
            } else if (root->CompareTag("MonoTrain")) {
                Report(TaskEvent::landOnMonoTrain);
                typeRunOn = "MonoTrain";
            } else if (root->CompareTag("GroundTrain")) {
                Report(TaskEvent::landOnGroundTrain);
                typeRunOn = "GroundTrain";
            }
        }
        // A slide or a stumble keeps its own clip; for a stumble, ReturnRunBasic brings the run
        // back when that clip ends.
        if (!isDown && !stumbleSlow) SetReturnRunBasic(false);
        AutoControlLast();
    }
    if (!Modules::useBoat) return;
    if (auto* rides = Require<RideEffects>()) rides->ShowBoatSpray();
    PlaySound(Modules::audioBoatDown);
    if (GameObject* container = Modules::containMainGame.Get())
        if (auto* sounds = Require<SoundPlayer>()) sounds->PlayAudioClipLoop(Modules::audioBoatRun, *container, false);
}

// Only the hanging loops of the two rides count. Starting the drop clip changes mesAniRunNow, so a
// second contact doesn't land the hero twice, and flyScene lasts until that clip has ended.
void HeroController::LandFromRide(GameObject& object) {
    if (mesAniRunNow == TypeAniRun::balloonDriver) {
        HandleOnTerrain();
        PlayClip(aniMoveDown, TypeAniRun::balloonDown, false, 1.0f);
        if (auto* rides = Require<RideEffects>()) rides->LandBalloon(object);
    } else if (mesAniRunNow == TypeAniRun::flyCamSway) {
        HandleOnTerrain();
        PlayClip(aniFlyCamDrop, TypeAniRun::flyCamDown, false, 1.0f);
        HideFlyCam();
        if (auto* flyCam = Require<FlyCamLink>()) flyCam->DropHero();
    }
}

void HeroController::HitHeadOn(const BarrierInformation* barrier) {
    // only a barrier deals a crash, so only a barrier can cost the board; the rest of the track does nothing
    if (!barrier) return;
    if (Modules::useSkis) {
        // Only an alwaysFall barrier also puts the hero back in the middle lane; after the others
        // the lane is kept.
        RebornSkis(barrier->typeBarrier == TypeBarrier::alwaysFall);
        return;
    }
    PlaySound(Modules::audioColliderDie);
    ColliderWithBarrier(barrier->typeFalling);
}

// The touch is removed whatever the game state, as the status is checked only afterwards.
void HeroController::OnContactEnd(const engine::Contact& contact) {
    if (onlyShowMenu > 0) return;
    auto& touching = touching_.get();
    std::erase_if(touching, [&](const Touching& t) { return t.id == contact.gameObjectId; });
    if (Modules::statusGame != StatusGame::play) return;
    // Leaving any object other than the remembered ground, such as a wall brushed in passing,
    // starts no fall.
    if (contact.gameObjectId == 0 || contact.gameObjectId != checkEnterExitCol) return;
    if (mesStartJump && contact.gameObject) {
        // jumped off a train
        const auto* barrier = contact.gameObject->GetComponent<BarrierInformation>();
        const GameObject* root = barrier ? barrier->parentBarrier.Get() : nullptr;
        if (root && (root->CompareTag("GroundTrain") || root->CompareTag("MonoTrain"))) Report(TaskEvent::jumpOffTrainRoof);
    }
    OnLeaveGround();
}

void HeroController::OnLeaveGround() {
    // A lane change, jump or drop under way governs its own motion, so losing the ground then is
    // expected.
    if (mesStartMove || mesStartJump || mesStartBack) return;
    SetRigibodyNormal();
    AddForceHero(5.0f);
    // With ground within 5.5 below, as at a small step, the hero gets only the force and keeps the
    // current clip. A slide isn't broken by a fall clip either.
    if (!isDown && !CheckNearGround(5.5f)) {
        checkFalling = true;
        SetAniFalling();
        ResetCameraFollowDelay();
    }
}
