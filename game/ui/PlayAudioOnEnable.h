// Plays the bonus-text sound each time its object is shown.
#pragma once

#include "engine/core/Component.h"

class PlayAudioOnEnable : public engine::ComponentOf<PlayAudioOnEnable> {
public:
    void OnEnable() override;
};
