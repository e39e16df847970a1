// The hero and the fly-cam: the catch window at a jump, the catch paying 200 coins, the carrier picking the hero
// up, and the ride up into the temple scene.
#include "game/runner/HeroController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Material.h"
#include "game/runner/FlyCamController.h"
#include "game/runner/FlyCamLink.h"
#include "game/runner/MainPageGuide.h"
#include "game/runner/RunCamera.h"
#include "game/world/HighItemsController.h"
#include "game/core/PowerUpPanels.h"
#include "game/core/RunHud.h"

namespace {

// Handles the hero's side of the fly-cam: judging a jump at it, paying for a catch, and the ride
// to the temple. UseFlyCam begins the ride and sets flyScene; when the pick-up clip ends,
// ReturnRunFlyCam starts the sway and calls FlyCam, which takes the body out of physics. RunFlyCam
// then lifts the hero, holds the height for timeFlyCam and lets go. The landing plays the drop
// clip, and its end puts the game back into play.
FlyCamController* FlyCamOnItsWay() {
    engine::GameObject* flyCam = Modules::flyCamNow.Get();
    if (!flyCam || !flyCam->activeInHierarchy()) return nullptr;
    return flyCam->GetComponent<FlyCamController>();
}

}  // namespace

// Returns 1 for a catch, 2 for a near miss and 0 for neither. The catch window is tested first:
// with a catch distance of 2 and a miss distance of 5, a z of 1 gives 1, a z of 3 gives 2 and a z
// of 6 gives 0.
int HeroController::CheckCatchFlyCam() const {
    if (!Modules::flyCamGoOut) return 0;
    const FlyCamController* flyCam = FlyCamOnItsWay();
    // Compared with the lane the hero is heading for, so a lane change still under way already
    // counts.
    if (!flyCam || flyCam->laneNow != numberLaneNew) return 0;
    const glm::vec3 at = flyCam->transform().position();
    if (at.y - transform().position().y > distanceHeightFlyCam) return 0;
    if (-distanceCatchFlyCam < at.z && at.z < distanceCatchFlyCam) return 1;
    if (-distanceMissFlyCam < at.z && at.z < distanceMissFlyCam) return 2;
    return 0;
}

// Each variant is recorded as jumpNormal, so the rules for jumps apply: no second jump, and no
// return to the run while in the air.
void HeroController::PlayFlyCamClip(bool caught) {
    const bool board = Modules::useSkis && !RidesHoverbike();
    // A hoverbike shares the boat's clips, so it has to be kept out of the board's case above.
    const bool water = Modules::useBoat || (Modules::useSkis && RidesHoverbike());
    if (caught) {
        PlayClip(board ? aniFlyCamCatchSkis : water ? aniFlyCamCatchBoat : aniFlyCamCatch, TypeAniRun::jumpNormal,
                 false, 1.25f);
        return;
    }
    PlayClip(board ? aniFlyCamMissSkis : water ? aniFlyCamMissBoat : aniFlyCamMiss, TypeAniRun::jumpNormal, false,
             1.25f);
    const auto& voices = maleHero ? Modules::audioMissCatchMale : Modules::audioMissCatchFemale;
    if (!voices.empty())
        PlaySound(voices[static_cast<size_t>(engine().random().Range(0, static_cast<int>(voices.size())))]);
}

// flyCamCatch is cleared here, so one catch pays once; ColliderWithBarrier clears it too, and a
// crash before the catch forfeits the coins.
void HeroController::CatchFlyCam() {
    if (!Modules::flyCamCatch) return;
    Report(TaskEvent::flyCamCaught);
    engine::GameObject* flyCam = Modules::flyCamNow.Get();
    // Without a fly-cam the effect appears at the hero instead.
    const glm::vec3 at = flyCam ? flyCam->transform().position() : transform().position();
    if (flyCam) flyCam->SetActive(false);
    Modules::flyCamCatch = false;
    // paid as it is, whatever double coins say
    Modules::coinPlayer += 200;
    if (auto* hud = Require<RunHud>()) hud->ShowCoinGain(200);
    if (GameObject* effect = Modules::effectCatchFlyCam.Get()) {
        GameObject* made = engine().Instantiate(*effect);
        made->transform().SetPosition(at);
        made->SetActive(true);
        engine().Destroy(made, 2.0f);
    }
    Vibrate(engine::HapticPattern::success);
    // The catch is already paid, so outside step 4 of the guide nothing is left to do.
    if (Modules::gameGuide != "YES" || Modules::stepGuide != 4) return;
    Modules::stepGuide = 5;
    if (auto* guide = Require<MainPageGuide>()) guide->SetGuideText("playUseHoverboard");
    showRemindCatch = false;
    HideRemindCatchFlyCam();
    if (!touchDevice) SetGuideKey(keySpace, "TriPlay");
}

// A second carrier is ignored while a ride is on.
void HeroController::UseFlyCam(GameObject& flyCam) {
    if (Modules::statusGame == StatusGame::flyScene) return;
    Modules::flyCamNow = &flyCam;
    GameObject* bone = boneFlyCam.Get();
    flyCam.SetParent(bone ? bone : &gameObject(), false);
    // Set after the new parent, because the offset is relative to the bone, or to the hero when
    // there is no bone.
    flyCam.transform().SetLocalPosition(bone ? glm::vec3(0.035f, 0.47f, 0.1f) : glm::vec3(0.0f, 2.2f, 0.0f));
    flyCam.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (auto* controller = flyCam.GetComponent<FlyCamController>())
        if (auto* animator = controller->myAnimator.Get()) animator->SetTrigger("TriPickUp");
    // Ends any half-done move; a flag left set would also make OnLeaveGround return early.
    mesStartMove = mesStartJump = mesStartBack = false;
    doneMoveLeftRight = doneJumpHero = doneBackHero = true;
    Modules::SetDistanceEnemy(2);
    Modules::useTemple = true;
    Modules::statusGame = StatusGame::flyScene;
    Colour backdrop = Modules::colorBGChangeMap;
    // The backdrop starts fully transparent, both in the stored colour and in the sky's material.
    backdrop.a = 0;
    Modules::colorBGChangeMap = backdrop;
    if (engine::Material* sky = Modules::matBGChangeMap.Get()) sky->SetColor({backdrop.r, backdrop.g, backdrop.b, 0});
    if (GameObject* panel = Modules::panelChangeSky.Get()) panel->SetActive(true);
    Modules::runAffterDownBonus = false;
    // every timed power-up ends as the hero takes hold; flights never run here, a carrier waits for their end
    if (auto* panels = Require<PowerUpPanels>())
        for (TypeItems kind : {TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint, TypeItems::hoverboard,
                               TypeItems::doubleCoin})
            panels->RemoveProgress(kind, true);
    PlayClip(aniFlyCamPickUp, TypeAniRun::flyCamUp, false, 1.0f);
    if (auto* camera = Require<RunCamera>()) camera->UpdateDeltaPoint({0, 3, 0}, {0, 0, 0});
    // the sky items of a flight would hang round the ride
    if (HighItemsController* sky = HighItemsController::Find()) sky->ResetAllItems();
}

// checkFalling is cleared so that a ground contact on the way up isn't taken for a landing. The
// body is made kinematic without gravity because RunFlyCam sets the position itself.
void HeroController::FlyCam() {
    checkFalling = false;
    ResetCameraFollowDelay();
    speedFlyCam = numSpeedAct * speedFly;
    StopBody(false);
    SetBodyKinematic(true);
    SetBodyGravity(false);
    SetBodyInterpolate(false);
    mesFlyCam = true;
    runTimeFlyCam = 0.0f;
    Modules::underBridge = false;
}

void HeroController::RunFlyCam() {
    if (!mesFlyCam) return;
    const float dt = engine().time().deltaTime;
    glm::vec3 p = transform().position();
    if (p.y < flyHeight) {
        // Held to the height: from 9.8 at speed 5 with a dt of 0.1 the sum is 10.3, but a
        // flyHeight of 10 gives 10, and the arrival below runs in the same frame.
        p.y = std::min(flyHeight, p.y + speedFlyCam * dt);
        transform().SetPosition(p);
        if (auto* camera = Require<RunCamera>()) camera->TiltDown(0.5f * dt);
        if (p.y < flyHeight) return;
    }
    // isFlyCam makes the arrival happen once per ride.
    if (!isFlyCam) {
        // at the height, the temple is laid beneath with the hero in its middle lane
        if (auto* link = Require<FlyCamLink>()) link->ReachTempleHeight();
        numberLaneOld = numberLaneNew = 0;
        p.x = 0.0f;
        transform().SetPosition(p);
        oldPointBefore = p;
        if (auto* camera = Require<RunCamera>()) {
            camera->SetCameraX(0.0f);
            camera->ResetDeltaPoint();
            camera->SetTimeFollow(0.1f);
        }
        isFlyCam = true;
    }
    // The climb returns earlier, so only time spent at the height is counted.
    runTimeFlyCam += dt;
    if (runTimeFlyCam < timeFlyCam) return;
    RemoveSpeedSlow();
    isFlyCam = false;
    // Set before the body gets its normal physics back, since LandOn runs only for a falling hero.
    checkFalling = true;
    mesFlyCam = false;
    SetRigibodyNormal();
}

// The sway loops, so the first branch runs once; after it, RunFlyCam and the landing move the ride
// on.
void HeroController::ReturnRunFlyCam() {
    if (ClipPlaying()) return;
    if (mesAniRunNow == TypeAniRun::flyCamUp) {
        PlayClip(aniFlyCamSway, TypeAniRun::flyCamSway, true, 1.0f);
        FlyCam();
    } else if (mesAniRunNow == TypeAniRun::flyCamDown) {
        // landed in the temple: the run goes on from here
        Modules::statusGame = StatusGame::play;
    }
}
