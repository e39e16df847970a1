// The power-up models on the hero: attached to a bone by the model's placement for the hero's body, found by name,
// hidden and removed.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/ItemAddHero.h"
#include "game/core/Modules.h"

// Copies a power-up model onto a hero's bone under a given name, then finds that copy again by the
// name alone to hide, return or destroy it. Callers must therefore keep the name they attached
// with. A model without a placement for the hero's body is not created, and the caller gets null.
engine::GameObject* Modules::SetModelUseItem(engine::GameObject& tran, const std::string& codeBody,
                                             const engine::GameObject& itemAdd, const std::string& nameItem) {
    const ItemAddHero* placements = itemAdd.GetComponent<ItemAddHero>();
    const SetupItemBody* entry = placements ? placements->EntryFor(codeBody) : nullptr;
    if (!entry) return nullptr;
    engine::GameObject* bone = GetChildGameObject(tran, entry->nameBoneAdd);
    // A missing bone is no failure: the model hangs on the hero object itself.
    if (!bone) bone = &tran;
    engine::GameObject* model = tran.engine().Instantiate(itemAdd, bone);
    model->SetName(nameItem);
    model->SetActive(true);
    model->transform().SetLocalPosition(entry->localPoint);
    model->transform().SetLocalEulerAngles(entry->localAngle);
    model->transform().SetLocalScale(entry->localScale);
    return model;
}

// Takes away one match per call; when nothing has the name, nothing happens.
void Modules::RemoveModelUseItem(engine::GameObject& tran, const std::string& nameItem) {
    if (engine::GameObject* model = GetChildGameObject(tran, nameItem)) tran.engine().Destroy(model);
}

engine::GameObject* Modules::HideModelUseItem(engine::GameObject& tran, const std::string& nameItem) {
    engine::GameObject* model = GetChildGameObject(tran, nameItem);
    if (model) model->SetActive(false);
    return model;
}

engine::GameObject* Modules::GetModelUseItem(engine::GameObject& tran, const std::string& nameItem) {
    return GetChildGameObject(tran, nameItem);
}
