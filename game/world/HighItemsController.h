// Sky coins and items laid in lines ahead of a flying hero, and the pooled pickup effects.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/world/WorldRefs.h"

class TerrainController;

class HighItemsController : public engine::ComponentOf<HighItemsController> {
public:
    float heighItems = 27;
    float farMaxItems = 50;
    glm::vec2 rangeChange{15, 30};
    int32_t percentItems = 5;
    std::vector<ObjectRef> listCoins;
    std::vector<ObjectRef> listItems;
    std::vector<ObjectRef> listParCoins;
    std::vector<ObjectRef> listParEatCoins;
    std::vector<ObjectRef> listParEatItems;
    std::vector<ObjectRef> listParBoom;
    bool lockAllItem = true;
    int32_t oldIndexCoins = 0;
    int32_t runCoinLane = 0;
    int32_t totalCoinLane = 15;
    int32_t indexLane = 0;
    int32_t oldLane = 0;
    float distance = 5;
    // The stream whose newest chunk carries the sky items.
    engine::Handle<TerrainController> terrain;

    void ResetAllItems();
    void PlayEffectCoin(engine::GameObject* parent);
    void PlayEffectEatCoins(const glm::vec3& position);
    void PlayEffectEatItems(const glm::vec3& position, bool playAudio = true);
    void PlayEffectBoom(const glm::vec3& position);

    void FixedUpdate() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

    // The one instance, on the global poolOthers object; null when there is none.
    static HighItemsController* Find();

private:
    void PlaceCoin();
    void JoinItems();
    void NextLine();
    void Place(engine::GameObject& object, float x);
    engine::GameObject* NewestChunk() const;

    std::vector<engine::GameObject*> candidates_;  // kept between steps so that a flight does not allocate
};
