// What the run's hero asks of the main game scene: for now the camera's follow delay.
#pragma once

#include "engine/core/Handle.h"
#include "game/runner/HeroServices.h"

class MainGameSceneCamera;

class MainGameSceneServices : public HeroServices {
public:
    engine::Handle<MainGameSceneCamera> camera;

    void SetCameraFollowDelay(float seconds) override;
    void ResetCameraFollowDelay() override;
};
