// Jumps of every kind: the request, the choice of kind, the rise, the hang at the top and the fall.
#include "game/runner/HeroController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/PhysicsQuery.h"
#include "game/core/PowerUpPanels.h"
#include "game/core/TaskData.h"
#include "game/runner/BonusLeap.h"
#include "game/runner/FlyCamLink.h"
#include "game/runner/RideEffects.h"
#include "game/runner/RunCamera.h"

// Checks state and flight before anything else, then either buffers the request or starts the
// jump. The clip is chosen after JumpHero, when the fly-cam check tells whether this is a catch
// (1), a miss (2) or a plain jump.
void HeroController::MoveUp(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play || Modules::lockControll) return;
    // during a flight power-up a jump request does nothing at all, not even wait in the buffer
    if (FlightInUse()) return;
    // Besides a landed hero, one bouncing back from an obstacle or riding a wall may jump,
    // although its last jump is not finished.
    const bool free = doneJumpHero || mesStartBack || handleJumpSkisWall != 0;
    if (!free || !CheckAniAllowJump()) {
        // The request is remembered just for callers that ask for it; JumpHero clears it again
        // once a jump starts.
        if (checkMoreMove) addMoreMove = MoreMove::up;
        return;
    }
    AdvanceGuide(2);
    if (Modules::useSkis) {
        PlaySwipeSound(HeroGear::Swipe::up, Modules::audioSkisJumpStart);
    } else if (Modules::usePower) {
        PlaySound(Modules::audioSneakerJump);
    } else if (Modules::useBoat) {
        PlaySound(Modules::audioBoatJump);
    } else {
        PlaySound(Modules::audioSwipeUp);
    }
    if (Modules::useBoat)
        if (auto* rides = Require<RideEffects>()) rides->StopBoatSpray();
    JumpHero(false);

    // only a fly-cam on its way can be caught or missed
    switch (CheckCatchFlyCam()) {
        case 1:
            Modules::flyCamCatch = true;
            PlayFlyCamClip(true);
            break;
        case 2: PlayFlyCamClip(false); break;
        default: PlayJumpClip(); break;
    }
    statusHero = StatusHero::jump;
}

bool HeroController::BonusLeapKind() const {
    return Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad && !Modules::useTemple;
}

// Sets up a jump that RunJumpHero then carries out frame by frame. The values of a normal jump are
// written first and ChooseJumpKind overrides what its kind needs, so that call must come after
// them.
void HeroController::JumpHero(bool useWaterRamp) {
    if (Modules::useSkis)
        if (auto* panels = Require<PowerUpPanels>()) panels->EndHoverboardInLastStretch();
    StopBody(true);
    ResetDown(false, false);
    checkFalling = false;
    const float y = transform().position().y;
    // The lane centre is recorded just while the hero is at rest. In the middle of a lane change,
    // a jump or a bounce, the earlier point stays, so there is still a proper lane to return to.
    if (doneMoveLeftRight && doneJumpHero && doneBackHero)
        oldPointBefore = glm::vec3(static_cast<float>(numberLaneOld) * moveLeftRight, y, 0.0f);

    // Undoes a kinematic body left by an earlier flight; the flight kinds and the bonus leap
    // switch it on again below.
    SetBodyKinematic(false);
    countTimeFallNormal = 0.0f;
    timeLerpJump = 1.0f;
    maxHeightJump = y + jumpNormalHeight;
    const bool flight = ChooseJumpKind(useWaterRamp, y);

    doneJumpHero = false;
    mesSwipeJump = true;
    SetBodyGravity(false);
    SetBodyInterpolate(false);
    mesStartJump = true;
    addMoreMove = MoreMove::none;
    timeBeginJump = 1.0f;
    // For flights the delay is scaled by the starting height: at a factor of 0.02 and a height of
    // 5 it is 0.1. RunJumpHero goes on raising it as the hero climbs.
    if (doneMoveLeftRight) SetCameraFollowDelay(flight ? timeLerpJump * y : timeLerpJump);
}

// Sets speed, target height and camera factor for one kind, tested in order: bonus leap,
// trampoline, jetpack, hoverbike, jet ball, then normal or sneaker jump. Returns true for the four
// flights alone, which JumpHero uses for the camera delay.
bool HeroController::ChooseJumpKind(bool useWaterRamp, float y) {
    if (BonusLeapKind()) {
        speedJump = speedJumpBonus * numSpeedAct;
        maxHeightJump = jumpBonusHeight;
        timeLerpJump = 0.02f;
        SetBodyKinematic(true);
        // Cleared at the start, because RunBonusLeapTop takes a set flag as the signal to end the
        // leap.
        Modules::startBonusRoad = false;
        if (auto* bonus = Require<BonusLeap>()) bonus->ShowBonusEffect();
        Modules::underBridge = false;
        return false;
    }
    if (Modules::useJumper) {
        StartFlight(speedJumpJumper, jumpJumperHeight, 0.015f);
        countTimeFallJumper = 0.0f;
        PlaySound(Modules::audioTrapoline);
        PlaySound(audioJumpJumper);
    } else if (Modules::useRocket) {
        StartFlight(speedJumpRocket, jumpRocketHeight, 0.02f);
        const HeroGear* gear = Require<HeroGear>();
        PlaySound(gear && gear->JetpackIsWingOrBroom() ? Modules::audioRocket : Modules::audioJetpackStart);
    } else if (Modules::useCable) {
        StartFlight(speedJumpCable, jumpCableHeight, 0.02f);
        PlaySound(Modules::audioCable);
    } else if (Modules::useJetBall) {
        StartFlight(speedJumpJetBall, jumpJetBallHeight, 0.02f);
        PlaySound(Modules::audioJetBall);
    } else {
        if (!Modules::usePower && !useWaterRamp)
            speedJump = speedJumpNormal * numSpeedAct;
        else
            ChoosePowerJump(useWaterRamp, y);
        ReportJumpTasks();
        return false;
    }
    // flights run on the three middle lanes
    if (numberLaneOld >= 2)
        MoveLeft(false);
    else if (numberLaneOld <= -2)
        MoveRight(false);
    Modules::underBridge = false;
    return true;
}

// The height is a fixed world height, not a distance above the start, so a flight levels out at
// the same altitude from a roof or from the road.
void HeroController::StartFlight(float speed, float height, float lerp) {
    speedJump = speed * numSpeedAct;
    maxHeightJump = height;
    timeLerpJump = lerp;
    SetBodyKinematic(true);
}

// Decides whether there is room for the high jump. A refusal needs to set the speed alone, since
// JumpHero has already stored the normal height and camera factor.
void HeroController::ChoosePowerJump(bool useWaterRamp, float y) {
    bool refused = useWaterRamp;
    if (!refused && Modules::underBridge && y > CameraBaseHeight() + 4.0f) refused = true;
    if (!refused) {
        // a roof lower than the power height plus the hero's reach turns it into a normal jump
        engine::RayHit hit;
        // With the hero at height 0 and a power height of 10, a roof at 13.6 or lower refuses the
        // jump. If the ray finds nothing overhead, the jump goes ahead.
        if (CastRay(RayStart(), glm::vec3(0.0f, 1.0f, 0.0f), hit) && hit.point.y <= y + jumpPowerHeight + 3.6f)
            refused = true;
    }
    if (refused) {
        speedJump = speedJumpNormal * numSpeedAct;
    } else {
        speedJump = speedJumpPower * numSpeedAct;
        timeLerpJump = 0.5f;
        maxHeightJump = y + jumpPowerHeight;
    }
    Modules::speedSneakerJump = 0.35f;
    countTimeFallPower = 0.0f;
}

void HeroController::ReportJumpTasks() {
    TaskData::countScoreNoJump = 0.0f;
    Report(TaskEvent::jump);
}

// Must test the flags in the same order as ChooseJumpKind, so that the height belongs to the
// flight in progress. The result -1 means no flight.
float HeroController::FlightHeight() const {
    if (Modules::useJumper) return jumpJumperHeight;
    if (Modules::useRocket) return jumpRocketHeight;
    if (Modules::useCable) return jumpCableHeight;
    if (Modules::useJetBall) return jumpJetBallHeight;
    return -1.0f;
}

void HeroController::RunJumpHero() {
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartJump = false;
        return;
    }
    if (!mesStartJump) return;
    const float dt = engine().time().deltaTime;
    // the divisor grows per frame, not per second: the rise eases off the same way at any frame time;
    // a frame with time stopped (a dialog open) is no step of the rise
    if (dt > 0.0f) timeBeginJump = std::min(1.5f, timeBeginJump + 0.01f);
    glm::vec3 position = transform().position();
    // The divisor grows from 1.0 by 0.01 a frame and reaches its limit of 1.5 after about 50
    // frames, leaving two thirds of the starting speed. MoveTowards stops at the target, so the
    // test below meets it exactly.
    position.y = engine::MoveTowards(position.y, maxHeightJump, (speedJump / timeBeginJump) * dt);
    position.z = 0.0f;
    transform().SetPosition(position);

    // mesStartJump stays set at the top, so SetFallJumpHero is called again each frame until its
    // waits are over and it clears the flag.
    if (maxHeightJump - position.y <= 0.0f) {
        SetFallJumpHero();
        return;
    }
    const float flightHeight = FlightHeight();
    if (flightHeight >= 0.0f && position.y < flightHeight) {
        if (auto* camera = Require<RunCamera>()) {
            camera->SetTimeFollow(timeLerpJump * position.y);
            camera->TiltDown(0.5f * dt);
        }
    }
}

// Runs each frame at the top of a jump and returns early while something still holds the hero up:
// an open flight panel, the bonus leap or a hang time. Just the pass that gets through them all
// starts the fall.
void HeroController::SetFallJumpHero() {
    CatchFlyCam();
    if (handleJumpSkisWall != 0) {
        // the wall ride is over: bounce back to the lane unless a bounce already runs
        handleJumpSkisWall = 0;
        GetCollWhenBack();
        if (mesStartBack) return;
        BackHero(0.3f);
        doneMoveLeftRight = true;
        stopMoveLeftRight = true;
        return;
    }
    RemoveSpeedSlow();
    // a jetpack, hoverbike or jet ball stays up until its timer panel closes
    if (FlightInUse())
        if (const auto* panels = Require<PowerUpPanels>(); panels && panels->FlightPanelRunning()) return;
    if (BonusLeapKind()) {
        if (!RunBonusLeapTop()) return;
    } else {
        // Hang times add up, as the normal one begins after these: 0.5 seconds on the trampoline
        // and 0.2 normally make about 0.7.
        if (Modules::useJumper && HoldFor(countTimeFallJumper, timeFallJumper)) return;
        if (Modules::usePower && HoldFor(countTimeFallPower, timeFallPower)) return;
    }
    if (HoldFor(countTimeFallNormal, timeFallNormal)) return;

    mesStartJump = false;
    checkFalling = true;
    SetRigibodyNormal();
    oldPointBefore = glm::vec3(static_cast<float>(numberLaneOld) * moveLeftRight, transform().position().y, 0.0f);
    AddForceHero(5.0f);
    // The power-up ends after the fall has been set up; its flags were needed until now to choose
    // the waits above.
    if (FlightInUse()) {
        EndFlightPowerUp();
        ResetCameraFollowDelay();
    }
}

// Returns true while the wait lasts. With a limit of 0.05 and frames of 0.02 it holds for three
// calls and lets the fourth through at 0.06. The caller's counter must be zeroed before the next
// jump.
bool HeroController::HoldFor(float& counter, float limit) {
    if (counter >= limit) return false;
    counter += engine().time().deltaTime;
    return true;
}

// Holds the hero at the bonus height and returns true once startBonusRoad is set. Before that it
// waits for the effect to be shown, hides the models and starts the scene.
bool HeroController::RunBonusLeapTop() {
    glm::vec3 position = transform().position();
    position.y = jumpBonusHeight;
    transform().SetPosition(position);
    if (Modules::startBonusRoad) {
        Modules::statusGame = StatusGame::play;
        Modules::startBonusRoad = false;
        hideMeshBonus = false;
        mesStartMove = false;
        // The leap may have interrupted a lane change or a bounce, so those are marked finished;
        // otherwise the hero would resume them above the bonus road.
        doneMoveLeftRight = true;
        mesStartBack = false;
        doneBackHero = true;
        ShowHeroModels(true);
        SetAniFalling();
        ResetCameraFollowDelay();
        return true;
    }
    auto* bonus = Require<BonusLeap>();
    // hideMeshBonus makes this step run once per leap, although the method is called each frame.
    if (!hideMeshBonus && bonus && bonus->BonusEffectShown()) {
        hideMeshBonus = true;
        ShowHeroModels(false);
        // Both lane numbers go to the middle together with the position, so that the lane logic
        // agrees with where the hero now stands.
        numberLaneOld = numberLaneNew = 0;
        position.x = 0.0f;
        position.z = 0.0f;
        transform().SetPosition(position);
        oldPointBefore = position;
        bonus->StartBonusScene();
    }
    return false;
}

void HeroController::ShowHeroModels(bool show) {
    GameObject& self = gameObject();
    for (size_t i = 0; i < self.childCount(); ++i) {
        GameObject* child = self.GetChild(i);
        // The collider and the probe point stay as they are: RayStart still takes its position
        // from that point while the hero is hidden.
        if (child == myCollider.Get() || child == pointCheckRay.Get()) continue;
        child->SetActive(show);
    }
}

// Returns true just when it has started a fall and its animation, so the caller can tell that
// another clip is not needed. A hero in flight, in a leap or still jumping is left to its own
// landing.
bool HeroController::SetFallingAfterAction(bool addForce, bool checkDown) {
    const auto status = Modules::statusGame;
    if (status == StatusGame::flyScene || status == StatusGame::bonusEffect || FlightInUse()) return false;
    if (addForce && !mesStartJump) AddForceHero(5.0f);
    if (!doneJumpHero) return false;
    SetRigibodyNormal();
    if (checkDown && !CheckNearGround(5.5f) && !isDown) {
        checkFalling = true;
        SetAniFalling();
        return true;
    }
    return false;
}

// Closes a jump on landing. Setting doneJumpHero lets MoveUp accept the next one, and the lane
// point is taken again at the height of the new ground.
void HeroController::HandleOnTerrain() {
    oldPointBefore = glm::vec3(static_cast<float>(numberLaneOld) * moveLeftRight, transform().position().y, 0.0f);
    checkFalling = false;
    mesStartJump = false;
    doneJumpHero = true;
    // a jump that landed without touching the fly-cam has missed it
    Modules::flyCamCatch = false;
    Modules::speedSneakerJump = 0.0f;
    ResetCameraFollowDelay();
    statusHero = StatusHero::run;
}
