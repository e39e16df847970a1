// Fatal crashes with their four death kinds and the delay before the save-me offer, the hoverboard that absorbs
// one crash by clearing the way, and the stop that configured content can call.
#include "game/runner/HeroController.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Haptics.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/PowerUpPanels.h"
#include "game/core/RunLifecycle.h"
#include "game/core/TaskData.h"
#include "game/runner/BonusLeap.h"
#include "game/runner/HoverboardRide.h"
#include "game/runner/RunCamera.h"
#include "game/runner/RunChaser.h"
#include "game/world/BarrierController.h"
#include "game/world/BarrierInformation.h"
#include "game/world/ItemInformation.h"

namespace {

// What each death kind looks like and how long the player sees it before the save-me offer.
struct DeathKind {
    StatusHero status;
    TypeAniRun clip;
    float saveMeDelay;
};

DeathKind DeathOf(TypeFalling kind) {
    switch (kind) {
        case TypeFalling::front: return {StatusHero::fallA, TypeAniRun::dieFront, 1.0f};
        case TypeFalling::back: return {StatusHero::fallA, TypeAniRun::dieBack, 1.0f};
        case TypeFalling::backScene: return {StatusHero::fallB, TypeAniRun::dieBackScene, 2.0f};
        case TypeFalling::policeCatch: return {StatusHero::fallC, TypeAniRun::dieCatch, 3.0f};
    }
    return {StatusHero::fallA, TypeAniRun::dieBack, 1.0f};
}

// The markers that shape the track stay when the board clears the way: gates, tunnel and bridge ends, the
// delivery's drop-off.
bool IsStructuralMarker(TypeItems kind) {
    switch (kind) {
        case TypeItems::nextGate:
        case TypeItems::startTunner:
        case TypeItems::endTunner:
        case TypeItems::startBridge:
        case TypeItems::endBridge:
        case TypeItems::endBag: return true;
        default: return false;
    }
}

// The crash knocks the view: a short shake, stronger when the hero is thrown out of the scene.
constexpr float kShakeSeconds = 0.35f;
constexpr float kShakeStrength = 0.35f;

}  // namespace

void HeroController::ColliderWithBarrier(TypeFalling typeDie) {
    // one crash per run: once it is over nothing deals a second death or a second offer
    if (Modules::statusGame == StatusGame::stop || Modules::statusGame == StatusGame::over) return;
    // a jump timed to catch the fly-cam is void once the run is over
    Modules::flyCamCatch = false;
    TypeFalling kind = Modules::useBoat ? TypeFalling::backScene : typeDie;
    engine::RayHit below;
    if (kind == TypeFalling::policeCatch && CastRay(RayStart(), glm::vec3(0.0f, -1.0f, 0.0f), below) &&
        below.gameObject->CompareTag("WaterSurface")) {
        // the chaser never catches a hero on water
        kind = TypeFalling::backScene;
        Modules::SetDistanceEnemy(2);
    }
    ShowStunned(false);
    if (Modules::useSkis || Modules::useBoat)
        if (auto* ride = Require<HoverboardRide>()) ride->RemoveSkisItem(false, false);
    // on the bonus road and in the temple a crash only takes the hero back to the track
    if (Modules::useBonus || Modules::useTemple) {
        if (auto* bonus = Require<BonusLeap>()) {
            if (Modules::useBonus)
                bonus->DownBonusRoad(1, 0.0f, true);
            else
                bonus->DownTemple(1, 0.0f, true);
        }
        return;
    }

    mesStartJump = false;
    doneJumpHero = true;
    usingNextGate = false;
    HandleBackHero(1.0f);
    Modules::speedBoatUp = 0.0f;
    Modules::speedBuleArrow = 0.0f;
    CancelInvoke();

    const DeathKind death = DeathOf(kind);
    statusHero = death.status;
    PlayDeathClip(kind);
    if (kind == TypeFalling::policeCatch) {
        Report(TaskEvent::caughtByChaser, TaskData::countTimeRun);
        Modules::SetDistanceEnemy(0);
        if (auto* chaser = Require<RunChaser>()) chaser->SetNearFarPoint(false);
    }
    if (GameObject* panel = Modules::panelChallenge.Get()) panel->SetActive(false);
    Modules::statusGame = StatusGame::over;
    Invoke("ShowBoxSaveMe", death.saveMeDelay, [this] { ShowBoxSaveMe(); });
    if (auto* camera = Require<RunCamera>()) {
        // thrown out of the scene, the view stays on the hero
        if (kind == TypeFalling::backScene) camera->SetTimeFollow(0.01f);
        camera->Shake(kShakeSeconds, kShakeStrength);
    }
    Vibrate(engine::HapticPattern::warning);
}

void HeroController::PlayDeathClip(TypeFalling kind) {
    switch (kind) {
        case TypeFalling::front: PlayClip(aniDieFront, TypeAniRun::dieFront, false, 1.0f); break;
        case TypeFalling::back: PlayClip(aniDieBack, TypeAniRun::dieBack, false, 1.0f); break;
        case TypeFalling::backScene: PlayClip(aniDieBackScene, TypeAniRun::dieBackScene, false, 1.0f); break;
        case TypeFalling::policeCatch: PlayClip(aniDieCatch, TypeAniRun::dieCatch, false, 1.0f); break;
    }
}

void HeroController::ShowBoxSaveMe() {
    if (Modules::statusGame != StatusGame::over) return;
    if (auto* run = Require<RunLifecycle>()) run->ShowSaveMe();
}

void HeroController::ClearWay() {
    if (auto* world = engine().GetSystem<engine::PhysicsWorld>()) {
        // handles first: hiding a barrier takes its colliders out of the world while the list is read
        std::vector<ObjectRef> near;
        for (engine::Collider* collider :
             world->OverlapSphere(transform().position(), Modules::rangeReborn * Modules::speedGame))
            near.emplace_back(&collider->gameObject());
        for (const ObjectRef& ref : near) {
            GameObject* object = ref.Get();
            if (!object) continue;
            if (const auto* barrier = object->GetComponent<BarrierInformation>()) {
                GameObject* root = barrier->parentBarrier.Get();
                if (root && !barrier->neverDestroy) {
                    if (auto* controller = root->GetComponent<BarrierController>()) controller->ResetBarrier();
                    root->SetActive(false);
                }
            }
            if (auto* item = object->GetComponent<ItemInformation>(); item && !IsStructuralMarker(item->typeItem)) {
                item->ResetItem();
                object->SetActive(false);
            }
        }
    }
}

void HeroController::RebornSkis(bool resetLane) {
    if (GameObject* sparks = Modules::parSkisCollider.Get())
        if (auto* particles = sparks->GetComponent<engine::ParticleSystem>()) particles->Play();
    PlaySound(Modules::audioParColSkis);
    ClearWay();
    if (auto* panels = Require<PowerUpPanels>()) panels->RemoveHoverboardPanels();
    Modules::SetDistanceEnemy(2);
    statusHero = StatusHero::run;
    if (!resetLane) return;
    numberLaneOld = numberLaneNew = 0;
    glm::vec3 position = transform().position();
    position.x = 0.0f;
    transform().SetPosition(position);
    oldPointBefore = position;
}

void HeroController::SetStopGame() {
    SetRigibodyNormal();
    PlayClip(aniIdleMenu, TypeAniRun::idleMenu, true, 1.0f);
    statusHero = StatusHero::fallB;
    Modules::statusGame = StatusGame::stop;
    if (GameObject* effect = Modules::panelBGEffectBonus.Get()) effect->SetActive(false);
    CancelInvoke();
}
