// Jumps of every kind: the request, the choice of kind, the rise, the hang at the top and the fall.
#include "game/runner/HeroController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/PhysicsQuery.h"

// A request that comes too early is kept in addMoreMove when checkMoreMove is true and dropped
// otherwise; one that passes the tests starts the rise through JumpHero.
void HeroController::MoveUp(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play || Modules::lockControll) return;
    // during a flight power-up a jump request does nothing at all, not even wait in the buffer
    if (FlightInUse()) return;
    // In the air a new jump has to wait until doneJumpHero is set again, except during a bounce or
    // a wall ride, which a jump may break off.
    const bool free = doneJumpHero || mesStartBack || handleJumpSkisWall != 0;
    if (!free || !CheckAniAllowJump()) {
        if (checkMoreMove) addMoreMove = MoreMove::up;
        return;
    }
    AdvanceGuide(2);
    if (Modules::useSkis) {
        PlaySwipeSound(HeroServices::Swipe::up, Modules::audioSkisJumpStart);
    } else if (Modules::usePower) {
        Services().PlaySound(Modules::audioSneakerJump);
    } else if (Modules::useBoat) {
        Services().PlaySound(Modules::audioBoatJump);
    } else {
        Services().PlaySound(Modules::audioSwipeUp);
    }
    if (Modules::useBoat) Services().StopBoatSpray();
    JumpHero(false);

    // The ordinary jump clip plays only when no fly-cam is involved. A catch is remembered in
    // flyCamCatch, which a later sideways move or roll clears again.
    switch (Services().CheckFlyCamAtJump()) {
        case HeroServices::FlyCamAtJump::caught: Modules::flyCamCatch = true; break;
        case HeroServices::FlyCamAtJump::missed: break;
        case HeroServices::FlyCamAtJump::none: PlayJumpClip(); break;
    }
    statusHero = StatusHero::jump;
}

// Tested both when the leap starts and at its top, so the two agree on the kind until
// RunBonusLeapTop sets the status back to play.
bool HeroController::BonusLeapKind() const {
    return Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad && !Modules::useTemple;
}

// Sets up the rise that RunJumpHero then carries out frame by frame. The roll is ended first,
// because ResetDown can reset the body through SetFallingAfterAction and would otherwise undo the
// jump's own body settings made further down.
void HeroController::JumpHero(bool useWaterRamp) {
    Services().EndHoverboardInLastStretch();
    StopBody(true);
    ResetDown(false, false);
    checkFalling = false;
    const float y = transform().position().y;
    // Only a hero at rest in a lane records its lane point here; during a lane change MoveHero has
    // already stored the starting point.
    if (doneMoveLeftRight && doneJumpHero && doneBackHero)
        oldPointBefore = glm::vec3(static_cast<float>(numberLaneOld) * moveLeftRight, y, 0.0f);

    SetBodyKinematic(false);
    countTimeFallNormal = 0.0f;
    timeLerpJump = 1.0f;
    maxHeightJump = y + jumpNormalHeight;
    // The height and lerp set just above are the defaults of a normal jump; the chosen kind
    // overwrites what differs, so this call must come after them.
    const bool flight = ChooseJumpKind(useWaterRamp, y);

    // These flags follow the choice of kind because a flight starting on an outer lane calls
    // MoveLeft or MoveRight, and MoveHero clears mesSwipeJump. Set here, it stays true and keeps
    // the end of that lane change from adding a push.
    doneJumpHero = false;
    mesSwipeJump = true;
    SetBodyGravity(false);
    SetBodyInterpolate(false);
    mesStartJump = true;
    addMoreMove = MoreMove::none;
    timeBeginJump = 1.0f;
    // For a flight the delay grows with height: a lerp of 0.02 at y = 5 gives 0.1. If a lane
    // change is running, the delay set by MoveHero stays.
    if (doneMoveLeftRight) Services().SetCameraFollowDelay(flight ? timeLerpJump * y : timeLerpJump);
}

// Returns true only for the four flights. The order of the tests is the priority when several
// flags are set, with the bonus leap before all of them.
bool HeroController::ChooseJumpKind(bool useWaterRamp, float y) {
    if (BonusLeapKind()) {
        speedJump = speedJumpBonus * numSpeedAct;
        maxHeightJump = jumpBonusHeight;
        timeLerpJump = 0.02f;
        SetBodyKinematic(true);
        // Cleared at the start so that RunBonusLeapTop waits at the top until the flag is set
        // anew.
        Modules::startBonusRoad = false;
        Services().ShowBonusEffect();
        Modules::underBridge = false;
        return false;
    }
    if (Modules::useJumper) {
        StartFlight(speedJumpJumper, jumpJumperHeight, 0.015f);
        countTimeFallJumper = 0.0f;
        Services().PlaySound(Modules::audioTrapoline);
        Services().PlaySound(audioJumpJumper);
    } else if (Modules::useRocket) {
        StartFlight(speedJumpRocket, jumpRocketHeight, 0.02f);
        Services().PlaySound(Services().JetpackIsWingOrBroom() ? Modules::audioRocket : Modules::audioJetpackStart);
    } else if (Modules::useCable) {
        StartFlight(speedJumpCable, jumpCableHeight, 0.02f);
        Services().PlaySound(Modules::audioCable);
    } else if (Modules::useJetBall) {
        StartFlight(speedJumpJetBall, jumpJetBallHeight, 0.02f);
        Services().PlaySound(Modules::audioJetBall);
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

// The height is an absolute y, while normal and power jumps add theirs to the hero's current y.
// The body is kinematic because RunJumpHero sets the position itself.
void HeroController::StartFlight(float speed, float height, float lerp) {
    speedJump = speed * numSpeedAct;
    maxHeightJump = height;
    timeLerpJump = lerp;
    SetBodyKinematic(true);
}

// A refused power jump takes the normal speed and keeps the height and lerp that JumpHero had
// already set.
void HeroController::ChoosePowerJump(bool useWaterRamp, float y) {
    bool refused = useWaterRamp;
    if (!refused && Modules::underBridge && y > Services().CameraBaseHeight() + 4.0f) refused = true;
    if (!refused) {
        // a roof lower than the power height plus the hero's reach turns it into a normal jump
        engine::RayHit hit;
        // With a power height of 10 and the hero at y = 2, the limit is 15.6: a roof at 15 refuses
        // the power jump, one at 16 allows it.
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
    // Reset even after a refusal, since SetFallJumpHero applies the power hold whenever usePower
    // is set.
    countTimeFallPower = 0.0f;
}

// Flights and the bonus leap do not count towards these tasks; ChooseJumpKind calls this for
// normal and power jumps only.
void HeroController::ReportJumpTasks() {
    Services().ResetCountScoreNoJump();
    Services().HandleTask(3, 1, 20);
    Services().HandleTask(19, 1, 30);
    Services().HandleTask(91, 1, 2000);
    Services().HandleTask(99, 1, 300);
    Services().HandleTask(151, 1, 70);
    if (Modules::useBoat) Services().HandleTask(141, 1, 10);
}

// Keeps the same priority as ChooseJumpKind, so the height belongs to the flight that was started;
// -1 means no flight.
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
    // The divisor reaches its cap of 1.5 after about 50 frames, so a speedJump of 30 eases off to
    // 20 units per second. MoveTowards does not overshoot the target height.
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
        Services().SetCameraFollowDelay(timeLerpJump * position.y);
        Services().TiltCameraDown(0.5f * dt);
    }
}

// Runs once per frame while the hero hangs at the top. Each early return means "keep hanging";
// only the last part starts the fall.
void HeroController::SetFallJumpHero() {
    Services().RunFlyCamCatch();
    if (handleJumpSkisWall != 0) {
        // the wall ride is over: bounce back to the lane unless a bounce already runs
        handleJumpSkisWall = 0;
        Services().CollectBounceColliders(*this);
        if (mesStartBack) return;
        Services().BackHero(*this, 0.3f);
        doneMoveLeftRight = true;
        stopMoveLeftRight = true;
        return;
    }
    RemoveSpeedSlow();
    // a jetpack, hoverbike or jet ball stays up until its timer panel closes
    if (Services().FlightPanelRunning()) return;
    // The waits run one after another, not together: with a power hold of 0.3 s and a normal hold
    // of 0.1 s the hero hangs for about 0.4 s.
    if (BonusLeapKind()) {
        if (!RunBonusLeapTop()) return;
    } else {
        if (Modules::useJumper && HoldFor(countTimeFallJumper, timeFallJumper)) return;
        if (Modules::usePower && HoldFor(countTimeFallPower, timeFallPower)) return;
    }
    if (HoldFor(countTimeFallNormal, timeFallNormal)) return;

    // From here the fall is left to physics. checkFalling lets the next ground contact from below
    // finish the landing, and doneJumpHero stays false until then.
    mesStartJump = false;
    checkFalling = true;
    SetRigibodyNormal();
    oldPointBefore = glm::vec3(static_cast<float>(numberLaneOld) * moveLeftRight, transform().position().y, 0.0f);
    AddForceHero(5.0f);
    // The power-up ends last, as the waits above still depend on its flags.
    if (FlightInUse()) {
        Services().EndFlightPowerUp();
        Services().ResetCameraFollowDelay();
    }
}

// Returns true while the wait lasts. With a limit of 0.05 and frames of 0.02 s it holds for three
// calls and lets go on the fourth. The counter must be zeroed when a jump starts, or the hold is
// skipped.
bool HeroController::HoldFor(float& counter, float limit) {
    if (counter >= limit) return false;
    counter += engine().time().deltaTime;
    return true;
}

// Holds the hero at the leap's height in two stages: first it is hidden and centred once, then it
// waits for startBonusRoad. Returns true only in the frame that hands control back to play.
bool HeroController::RunBonusLeapTop() {
    glm::vec3 position = transform().position();
    position.y = jumpBonusHeight;
    transform().SetPosition(position);
    if (Modules::startBonusRoad) {
        Modules::statusGame = StatusGame::play;
        Modules::startBonusRoad = false;
        hideMeshBonus = false;
        // Any lane change or bounce cut off by the leap is closed here, so that it does not resume
        // once play goes on.
        mesStartMove = false;
        doneMoveLeftRight = true;
        mesStartBack = false;
        doneBackHero = true;
        ShowHeroModels(true);
        SetAniFalling();
        Services().ResetCameraFollowDelay();
        return true;
    }
    // hideMeshBonus makes this run once per leap. Both lane numbers go to 0 along with the
    // position, so the next lane change starts from the middle.
    if (!hideMeshBonus && Services().BonusEffectShown()) {
        hideMeshBonus = true;
        ShowHeroModels(false);
        numberLaneOld = numberLaneNew = 0;
        position.x = 0.0f;
        position.z = 0.0f;
        transform().SetPosition(position);
        oldPointBefore = position;
        Services().StartBonusScene();
    }
    return false;
}

// The collider and the ray origin stay active, because contact tests and ray probes still use them
// while the models are hidden.
void HeroController::ShowHeroModels(bool show) {
    GameObject& self = gameObject();
    for (size_t i = 0; i < self.childCount(); ++i) {
        GameObject* child = self.GetChild(i);
        if (child == myCollider.Get() || child == pointCheckRay.Get()) continue;
        child->SetActive(show);
    }
}

// Called when a lane change or roll ends, to decide whether the hero now has ground below. Returns
// true only if a new fall was started.
bool HeroController::SetFallingAfterAction(bool addForce, bool checkDown) {
    const auto status = Modules::statusGame;
    if (status == StatusGame::flyScene || status == StatusGame::bonusEffect || FlightInUse()) return false;
    // The push is applied even when a jump is already falling; only a jump still rising or hanging
    // is spared it.
    if (addForce && !mesStartJump) AddForceHero(5.0f);
    if (!doneJumpHero) return false;
    SetRigibodyNormal();
    // Without checkFalling, OnContactBegin would not treat the next ground contact as a landing.
    if (checkDown && !CheckNearGround(5.5f) && !isDown) {
        checkFalling = true;
        SetAniFalling();
        return true;
    }
    return false;
}

// OnContactBegin calls this before AutoControlLast, so a buffered jump finds doneJumpHero set and
// is not refused as still in the air.
void HeroController::HandleOnTerrain() {
    oldPointBefore = glm::vec3(static_cast<float>(numberLaneOld) * moveLeftRight, transform().position().y, 0.0f);
    checkFalling = false;
    mesStartJump = false;
    doneJumpHero = true;
    Modules::speedSneakerJump = 0.0f;
    Services().ResetCameraFollowDelay();
    statusHero = StatusHero::run;
}
