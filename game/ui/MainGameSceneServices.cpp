// The hero's calls into the main game scene.
#include "game/ui/MainGameSceneServices.h"

#include "game/ui/MainGameSceneCamera.h"

void MainGameSceneServices::SetCameraFollowDelay(float seconds) {
    if (MainGameSceneCamera* c = camera.Get()) c->timeFollow = seconds;
}

void MainGameSceneServices::ResetCameraFollowDelay() {
    if (MainGameSceneCamera* c = camera.Get()) c->timeFollow = c->originTimeFollow;
}
