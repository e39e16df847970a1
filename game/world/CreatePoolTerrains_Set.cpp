// Taking a template set into the pool: validation, prototypes and scene lists.
#include "game/world/CreatePoolTerrains.h"

#include "engine/core/Engine.h"
#include "game/world/TerrainBuilder.h"
#include "game/world/TerrainSet.h"
#include "game/world/TrainLiveries.h"
#include "game/world/TerrainValidator.h"

// Validation runs first, so a refused set leaves the current pool, prototypes and scene lists as
// they were. The reasons go to the log and, when problems is not null, to the caller as well.
bool CreatePoolTerrains::TakeTemplateSet(const TerrainSet& set, std::vector<std::string>* problems) {
    std::vector<std::string> found = TerrainValidator::Validate(set);
    if (!found.empty()) {
        engine().log().Info("terrain set refused: " + TerrainValidator::Refusal(found));
        if (problems) *problems = std::move(found);
        return false;
    }
    ClearPool();
    // the copy walks each document recursively, which is safe only because the validator bounded their depth
    set_ = std::make_shared<const TerrainSet>(set);
    // Must follow the assignment of set_, because the prototypes are built from set_ and not from
    // the argument.
    BuildPrototypes();
    listSceneTerrain.clear();
    for (const TerrainSceneDef& s : set.scenes) listSceneTerrain.emplace_back(s.codes);
    listIndexScenesNormal = set.ScenesOf(SceneFamily::normal);
    listIndexScenesBonus = set.ScenesOf(SceneFamily::bonus);
    listIndexScenesTemple = set.ScenesOf(SceneFamily::temple);
    totalObject = runTime = indexI = indexJ = 0;
    mesStart = false;
    return true;
}

void CreatePoolTerrains::BuildPrototypes() {
    // A rebuild drops the former holder and empties both lists before anything else, so prototypes
    // of two sets never mix. Without a set the lists simply stay empty.
    if (engine::GameObject* old = templateHolder_.Get()) engine().Destroy(old);
    listNameTerrain.clear();
    listTypeTerrain.clear();
    if (!set_) return;
    engine::GameObject* holder = engine().CreateObject("Templates", &gameObject());
    // The holder is inactive, which keeps the prototypes under it inactive in the hierarchy
    // whatever their own flags say.
    holder->SetActive(false);
    templateHolder_.Reset(holder);
    TerrainBuilder builder(engine(), set_->palette);
    TrainLiveries::Register(engine(), set_->palette);
    for (const TerrainTemplateDef& t : set_->templates) {
        engine::GameObject* prototype = builder.Build(t.doc, holder);
        prototype->SetName(t.name);
        // Both lists grow together, so one index gives the name, the prototype and the entry in
        // set_->templates.
        listNameTerrain.push_back(t.name);
        listTypeTerrain.emplace_back(prototype);
    }
}

// Only the built objects go. set_ is kept, so BuildPrototypes can make them again from the same
// set.
void CreatePoolTerrains::ReleasePrototypes() {
    if (!set_) return;
    if (engine::GameObject* holder = templateHolder_.Get()) engine().Destroy(holder);
    templateHolder_.Reset();
}
