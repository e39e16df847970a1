// Taking a template set into the pool: validation, prototypes and scene lists.
#include "game/world/CreatePoolTerrains.h"

#include "engine/core/Engine.h"
#include "game/world/TerrainBuilder.h"
#include "game/world/TerrainSet.h"
#include "game/world/TerrainValidator.h"

bool CreatePoolTerrains::TakeTemplateSet(const TerrainSet& set, std::vector<std::string>* problems) {
    std::vector<std::string> found = TerrainValidator::Validate(set);
    if (!found.empty()) {
        engine().log().Info("terrain set refused (" + std::to_string(found.size()) + " problems), first: " + found.front());
        if (problems) *problems = std::move(found);
        return false;
    }
    ClearPool();
    if (engine::GameObject* old = templateHolder_.Get()) engine().Destroy(old);
    engine::GameObject* holder = engine().CreateObject("Templates", &gameObject());
    holder->SetActive(false);
    templateHolder_.Reset(holder);

    TerrainBuilder builder(engine(), set.palette);
    listNameTerrain.clear();
    listTypeTerrain.clear();
    for (const TerrainTemplateDef& t : set.templates) {
        engine::GameObject* prototype = builder.Build(t.doc, holder);
        prototype->SetName(t.name);
        listNameTerrain.push_back(t.name);
        listTypeTerrain.emplace_back(prototype);
    }
    listSceneTerrain.clear();
    for (const TerrainSceneDef& s : set.scenes) listSceneTerrain.emplace_back(s.codes);
    listIndexScenesNormal = set.ScenesOf(SceneFamily::normal);
    listIndexScenesBonus = set.ScenesOf(SceneFamily::bonus);
    listIndexScenesTemple = set.ScenesOf(SceneFamily::temple);
    totalObject = runTime = indexI = indexJ = 0;
    mesStart = false;
    return true;
}
