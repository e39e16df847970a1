// The temple chest: opens with a reward model, pays hoverboards or score boosters, resets when laid again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/world/WorldRefs.h"

class OpenChestTemple : public engine::ComponentOf<OpenChestTemple> {
public:
    std::vector<ObjectRef> listItemBonus;
    ObjectRef effectOpen;
    ObjectRef containModelBonus;
    ObjectRef myAnimator;
    std::string audioOpen;
    float timeBonus = 2;
    int32_t indexBonus = 0;
    ObjectRef modelBonus;

    // Pays a reward of the missions system: code 2 hoverboards, 4 score boosters. Set by the missions system;
    // until then the amounts go straight to the totals.
    static inline std::function<void(int code, int amount)> payReward;

    void StartOpen();
    void ResetChest();

    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void GiveReward();
};
