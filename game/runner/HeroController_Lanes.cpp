// Lane changes: requests, bounds, refusals, the sideways step and its finish.
#include "game/runner/HeroController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/TaskData.h"

void HeroController::MoveLeft(bool) {
    MoveSideways(true);
}

void HeroController::MoveRight(bool) {
    MoveSideways(false);
}

void HeroController::MoveSideways(bool left) {
    if (Modules::statusGame != StatusGame::play || Modules::runCrossroads || Modules::lockControll) return;
    if (CheckCrossroads(left)) return;
    // flying or on the bonus road the outer lanes cannot be left sideways
    const bool outward = left ? numberLaneNew < 0 : numberLaneNew > 0;
    if (outward && (Modules::useBonus || FlightInUse())) return;

    AdvanceGuide(left ? 0 : 1);
    const auto swipe = left ? HeroGear::Swipe::left : HeroGear::Swipe::right;
    if (Modules::useBoat)
        PlaySound(Modules::audioBoatSwipeMove);
    else
        PlaySwipeSound(swipe, Modules::audioSwipeMove);

    MoveHero(left);

    // the sound and the lean play even when the lane bound refused the move
    const bool jumpWithoutFlight = !doneJumpHero && !FlightInUse();
    if (!jumpWithoutFlight && !checkFalling) PlayLaneClip(left);
    Modules::flyCamCatch = false;
}

void HeroController::PlaySwipeSound(HeroGear::Swipe swipe, const Modules::ClipRef& fallback) {
    if (Modules::useSkis)
        if (const HeroGear* gear = Require<HeroGear>())
            if (const Modules::ClipRef own = gear->SkisSwipeSound(swipe)) {
                PlaySound(own);
                return;
            }
    PlaySound(fallback);
}

bool HeroController::LaneBoundAllows(int totalLanes, int targetLane, bool moveLeft) {
    // the hero may head one lane beyond the outer lane, where the side wall bounces it back; from there only a
    // move back towards the track is taken
    const int leftmost = totalLanes == 5 ? -2 : -1;
    const int rightmost = totalLanes >= 4 ? 2 : 1;
    if (targetLane < leftmost) return !moveLeft;
    if (targetLane > rightmost) return moveLeft;
    return true;
}

bool HeroController::MoveHero(bool moveLeft) {
    if (!LaneBoundAllows(GetTotalLaneNow(), numberLaneNew, moveLeft)) return false;
    // changing its mind mid-change, the hero starts from the lane it was heading for
    if (!doneMoveLeftRight) numberLaneOld = numberLaneNew;

    if ((handleJumpSkisWall == 1 && moveLeft) || (handleJumpSkisWall == 2 && !moveLeft)) {
        numberLaneNew = numberLaneOld;
        return false;
    }
    if (handleJumpSkisWall != 0) {
        handleJumpSkisWall = 0;
        stopMoveLeftRight = false;
    }
    if (!doneBackHero) {
        mesStartBack = false;
        doneBackHero = true;
        numberLaneOld = numberLaneNew;
        listCollCheck.clear();
    }
    ResetDown(false, false);

    speedMove = numSpeedAct * speedMoveLeftRight;
    if (RidesHoverbike() || Modules::useBoat) speedMove *= 1.5f;
    SetCameraFollowDelay(0.1f);
    const glm::vec3 position = transform().position();
    oldPointBefore = glm::vec3(static_cast<float>(numberLaneOld) * moveLeftRight, position.y, position.z);

    doneMoveLeftRight = false;
    StopBody(true);
    if (!FlightInUse()) SetBodyInterpolate(true);
    addMoreMove = MoreMove::none;
    mesStartMove = true;
    stopMoveLeftRight = false;
    mesSwipeJump = false;
    numberLaneNew = numberLaneOld + (moveLeft ? -1 : 1);
    sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;
    TaskData::countTimeStay = 0.0f;
    checkInAir = CheckOnTheAir();
    moveFrames_ = 0;
    return true;
}

void HeroController::RunMoveHero() {
    if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect)
        mesStartMove = false;
    if (!mesStartMove || stopMoveLeftRight) return;

    const float dt = engine().time().deltaTime;
    const glm::vec3 position = transform().position();
    CheckStuckAgainstWall(position.x);
    if (!mesStartMove) return;
    float y = position.y;
    // a change begun in the air sinks with the fall until the hero lands
    if (checkFalling && checkInAir) y -= 15.0f * dt;
    const float x = position.x + speedMove * dt * static_cast<float>(sightCheckMove);
    transform().SetPosition(glm::vec3(x, y, 0.0f));

    const float targetX = static_cast<float>(numberLaneNew) * moveLeftRight;
    if ((targetX - x) * static_cast<float>(sightCheckMove) <= 0.0f) SetDoneMoveLeftRight();
}

void HeroController::SetDoneMoveLeftRight() {
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    mesStartMove = false;
    doneMoveLeftRight = true;
    glm::vec3 position = transform().position();
    position.x = static_cast<float>(numberLaneNew) * moveLeftRight;
    transform().SetPosition(position);
    numberLaneOld = numberLaneNew;
    oldPointBefore = position;
    // a jump that began during this change keeps its own fall, without the extra push
    SetFallingAfterAction(!mesSwipeJump, true);
    AutoControlLast();
    if (stumbleSide) {
        RemoveSpeedSlow();
        stumbleSide = false;
    }
}
