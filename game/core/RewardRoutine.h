// Role: the shared reward routine that pays coins, keys, hoverboards and the other reward kinds.
#pragma once

#include <string_view>

class RewardRoutine {
public:
    static constexpr std::string_view kRoleName = "rewards";
    virtual ~RewardRoutine() = default;

    // Pays valueBonus of reward kind indexBonus (0 coins, 1 keys, 2 hoverboards, 3 head starts, 4 score boosters,
    // 5 wheel spins, 6 scratch cards).
    virtual void BonusMissionsChallenge(int indexBonus, int valueBonus) = 0;
};
