// A pickup or marker on a chunk: whether it shows at a reset, its movement, sound and the reveal of coin rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NotCopied.h"
#include "engine/core/FieldTable.h"
#include "game/core/TypeItems.h"
#include "game/world/WorldRefs.h"

class ItemInformation : public engine::ComponentOf<ItemInformation> {
public:
    static const engine::FieldTable<ItemInformation>& Fields();

    // How far behind the hero a missed item's models are hidden: the camera sits about ten units back, and a model
    // nearer than that would fill the lower screen.
    static constexpr float kModelsBehindHero = 1.0f;

    TypeItems typeItem = TypeItems::coin;
    int32_t percentShow = 100;
    float speedMove = 0;
    std::vector<ObjectRef> objectOther;
    std::vector<ObjectRef> objectMore;
    ObjectRef pointFllow;
    ObjectRef meshShow;
    float speedRotate = 50;
    bool heightItem = false;
    std::string audioPlay;
    bool playedAudio = false;
    std::string valueText;
    int32_t indexText = -1;
    bool checkShowItems = false;
    bool startNow = false;

    // Decides whether the item shows in this pass and activates it.
    void CallStart();
    // After a pickup or a revival: the item stops and its shown model turns back.
    void ResetItem();

    void Update() override;
    // The table's references, and the shown model made at run time.
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void Hide();
    bool ShowMissionModel();
    bool ShowChallengeModel();
    void SetChildrenActive(bool active);
    engine::NotCopied<bool> modelsHiddenBehind_;
    // Draws or stops drawing the item's own models (children that are not items themselves).
    void ShowModels(bool show);
    static void SetDrawn(engine::GameObject& object, bool show);
    void TryReveal(const glm::vec3& position);
};
