// An ambient plane flying one of its paths across the sky, with a sound as it comes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "game/world/PointStartEnd.h"

class PlaneFly : public engine::ComponentOf<PlaneFly> {
public:
    static const engine::FieldTable<PlaneFly>& Fields();

    std::vector<PointStartEnd> listPath;
    std::string audioComming;
    float rangeAudioComming = 10;
    float speedStandar = 20;
    int32_t indexPath = 0;
    bool startFly = false;
    bool checkPlayAudio = false;
    bool playedAudio = false;

    void CallStart();
    void Update() override;
};
