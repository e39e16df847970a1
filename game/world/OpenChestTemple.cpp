// The temple chest: a reward model pops out, the reward follows after timeBonus seconds.
#include "game/world/OpenChestTemple.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "game/core/Modules.h"
#include "game/core/RewardRoutine.h"
#include "game/world/ContentRules.h"
#include "game/world/TerrainSchema.h"

namespace {

// An opened chest draws one of two rewards, shows its model at the anchor and pays it out after a
// delay. indexBonus ties the steps together: StartOpen draws it, and GiveReward reads it later to
// choose the reward code and amount, so the model and the payment match. ResetChest returns the
// animator, the effect and the model to the closed state for the next use. The helper here ignores
// a holder that is empty or has no animator.
void Trigger(const ObjectRef& holder, const char* trigger) {
    if (engine::GameObject* object = holder.Get())
        if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

const engine::FieldTable<OpenChestTemple>& OpenChestTemple::Fields() {
    using O = OpenChestTemple;
    // indexBonus and modelBonus are run-time state and stay out of the table.
    static const engine::FieldTable<O> table = engine::FieldTable<O>("OpenChestTemple")
        .Add("listItemBonus", &O::listItemBonus)
        .Add("effectOpen", &O::effectOpen)
        .Add("containModelBonus", &O::containModelBonus)
        .Add("myAnimator", &O::myAnimator)
        .Add("audioOpen", &O::audioOpen)
        .Add("timeBonus", &O::timeBonus, TerrainSchema::Number());
    return table;
}

void OpenChestTemple::StartOpen() {
    // The upper bound is not drawn, so the result is 0 for hoverboards or 1 for score boosters.
    indexBonus = engine().random().Range(0, 2);
    const auto index = static_cast<size_t>(indexBonus);
    engine::GameObject* anchor = containModelBonus.Get();
    // A short list, an empty entry or a missing anchor costs only the model: the chest still opens
    // and GiveReward is still scheduled.
    if (index < listItemBonus.size() && listItemBonus[index] && anchor) {
        // Opening again without a reset would otherwise leave two models on the anchor.
        if (engine::GameObject* old = modelBonus.Get()) engine().Destroy(old);
        engine::GameObject* made = engine().Instantiate(*listItemBonus[index], anchor);
        made->transform().SetLocal(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), glm::vec3(1.0f));
        made->SetActive(true);
        modelBonus.Reset(made);
    }
    Trigger(myAnimator, "TriOpen");
    if (engine::GameObject* effect = effectOpen.Get()) effect->SetActive(true);
    ContentRules::PlaySound(engine(), audioOpen);
    Invoke("GiveReward", timeBonus, [this] { GiveReward(); });
}

void OpenChestTemple::GiveReward() {
    // reward codes of the missions system: 2 hoverboards, 4 score boosters
    const bool boards = indexBonus == 0;
    // With the upper bounds left out, this pays 8 to 18 hoverboards or 3 to 6 score boosters.
    const int amount = boards ? engine().random().Range(8, 19) : engine().random().Range(3, 7);
    const int code = boards ? 2 : 4;
    if (auto* rewards = engine().roles().Require<RewardRoutine>()) rewards->BonusMissionsChallenge(code, amount);
}

void OpenChestTemple::ResetChest() {
    Trigger(myAnimator, "TriIdle");
    if (engine::GameObject* effect = effectOpen.Get()) effect->SetActive(false);
    if (engine::GameObject* model = modelBonus.Get()) engine().Destroy(model);
    modelBonus.Reset();
}

void OpenChestTemple::RemapReferences(const engine::ReferenceMap& map) {
    ComponentOf::RemapReferences(map);
    // The base call handles the references listed in the table; modelBonus is not among them and
    // needs its own remap.
    map.Remap(modelBonus);
}
