// The reward routine of the run's scene: grants the reward into the totals at once and rebuilds the in-run item
// buttons when head starts or score boosters were paid.
#pragma once

#include "engine/core/Component.h"
#include "game/core/RewardRoutine.h"

class RewardPayer : public engine::ComponentOf<RewardPayer>, public RewardRoutine {
public:
    void BonusMissionsChallenge(int indexBonus, int valueBonus) override;
};
