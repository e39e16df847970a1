// The temple chest: opens with a reward model, pays hoverboards or score boosters, resets when laid again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "game/world/WorldRefs.h"

class OpenChestTemple : public engine::ComponentOf<OpenChestTemple> {
public:
    static const engine::FieldTable<OpenChestTemple>& Fields();

    std::vector<ObjectRef> listItemBonus;
    ObjectRef effectOpen;
    ObjectRef containModelBonus;
    ObjectRef myAnimator;
    std::string audioOpen;
    float timeBonus = 2;
    int32_t indexBonus = 0;
    ObjectRef modelBonus;

    void StartOpen();
    void ResetChest();

    // The table's references, and the reward model made at run time.
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void GiveReward();
};
