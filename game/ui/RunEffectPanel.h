// A short-lived effect panel: opens itself when created and is gone after its time.
#pragma once

#include "engine/core/Component.h"

class RunEffectPanel : public engine::ComponentOf<RunEffectPanel> {
public:
    bool startOpen = true;
    float timeRun = 1.1f;  // seconds of game time

    void Start() override;
    // Plays the panel's closing ("TriClose").
    void CallClose();
};
