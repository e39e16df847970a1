// The hero's side of being carried: the body held by a ride, the lane of a flight's item, moves cut short.
#include "game/runner/HeroController.h"

#include <cmath>

void HeroController::SetRigibodyFly() {
    StopBody(false);
    SetBodyKinematic(true);
    SetBodyGravity(false);
    SetBodyInterpolate(false);
}

void HeroController::SetLaneFollowItem(float pointItems) {
    // halves go to the even neighbour, so an item exactly between lanes picks one the same way every time
    const int rounded = static_cast<int>(std::nearbyint(pointItems));
    // the item's x is a world x: anything left of -1 is a left lane, right of 1 a right lane
    const int lane = rounded < -1 ? -1 : (rounded > 1 ? 1 : 0);
    numberLaneOld = numberLaneNew = lane;
    const glm::vec3 at(static_cast<float>(lane) * moveLeftRight, transform().position().y, 0.0f);
    transform().SetPosition(at);
    oldPointBefore = at;
}

void HeroController::StopAllMoves() {
    doneBackHero = doneMoveLeftRight = doneJumpHero = true;
    mesStartMove = mesStartJump = mesStartBack = false;
}
