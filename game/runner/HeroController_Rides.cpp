// The hero's side of being carried: the body held by a ride, and the moves it cuts short.
#include "game/runner/HeroController.h"

void HeroController::SetRigibodyFly() {
    StopBody(false);
    SetBodyKinematic(true);
    SetBodyGravity(false);
    SetBodyInterpolate(false);
}

void HeroController::StopAllMoves() {
    doneBackHero = doneMoveLeftRight = doneJumpHero = true;
    mesStartMove = mesStartJump = mesStartBack = false;
}
