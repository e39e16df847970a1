// Paying a reward: the totals first, so that nothing is lost, then what the run's screen shows of it.
#include "game/ui/RewardPayer.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/core/Modules.h"
#include "game/core/RunHud.h"

void RewardPayer::BonusMissionsChallenge(int indexBonus, int valueBonus) {
    const int granted = Modules::GrantReward(indexBonus, valueBonus);
    // head starts and score boosters change the run's item buttons
    if ((indexBonus == 3 || indexBonus == 4) && Modules::statusGame == StatusGame::play)
        if (auto* hud = engine().roles().Require<RunHud>()) hud->ReCreateButtonItemBuys();
    // the reward's own panel comes with the missions and the task list
    engine().log().Info("reward: x" + std::to_string(granted) + " of kind " + std::to_string(indexBonus));
}
