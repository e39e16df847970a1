// Pool building: one chunk instance per physics step, scene by scene, each scene's instances in code order.
#include "game/world/CreatePoolTerrains.h"

#include "engine/core/Engine.h"
#include "game/core/Modules.h"
#include "game/world/TerrainInformation.h"

void CreatePoolTerrains::StartLoading() {
    if (useLocalAsset) {
        ResetBuild();
        return;
    }
    indexLoad = 0;
    processLoad = 0;
    offlineTrack = false;
    localNames_ = listNameTerrain;
    CheckVersionAsset();
}

void CreatePoolTerrains::CallStart() {
    indexLoad = 1;
    // the package was checked in full when it came in; without one the shipped templates taken before stay
    if (!useLocalAsset && Modules::myAsset && Modules::myAsset != set_) TakeTemplateSet(Modules::myAsset);
    ResetBuild();
}

float CreatePoolTerrains::GetPercent() const {
    if (indexLoad == 0) return processLoad;
    return totalObject > 0 ? static_cast<float>(runTime) / static_cast<float>(totalObject) : 1.0f;
}

void CreatePoolTerrains::ResetBuild() {
    ClearPool();
    if (set_ && !templateHolder_) BuildPrototypes();
    totalObject = 0;
    for (const ListCodeTerrain& scene : listSceneTerrain) totalObject += static_cast<int32_t>(scene.listTerrain.size());
    runTime = indexI = indexJ = 0;
    indexLoad = 1;
    mesStart = true;
    CloseFinishedScenes();
}

void CreatePoolTerrains::ClearPool() {
    for (ListUseTerrain& scene : listUseTerrain)
        for (auto& chunk : scene.listTerrain)
            if (TerrainInformation* info = chunk.Get()) engine().Destroy(&info->gameObject());
    for (auto& chunk : listTerrainNow)
        if (TerrainInformation* info = chunk.Get()) engine().Destroy(&info->gameObject());
    listUseTerrain.clear();
    listTerrainNow.clear();
}

TerrainInformation* CreatePoolTerrains::FindTemplate(const std::string& code) const {
    for (const ObjectRef& ref : listTypeTerrain) {
        engine::GameObject* prototype = ref.Get();
        if (!prototype) continue;
        auto* info = prototype->GetComponent<TerrainInformation>();
        if (info && info->codeTerrain == code) return info;
    }
    return nullptr;
}

// Closes every scene whose codes are all built, so an empty scene still gets its (empty) list.
void CreatePoolTerrains::CloseFinishedScenes() {
    while (indexI < static_cast<int32_t>(listSceneTerrain.size()) &&
           indexJ >= static_cast<int32_t>(listSceneTerrain[static_cast<size_t>(indexI)].listTerrain.size())) {
        listUseTerrain.emplace_back(std::move(listTerrainNow));
        listTerrainNow = {};
        ++indexI;
        indexJ = 0;
    }
}

bool CreatePoolTerrains::BuildOne() {
    if (!mesStart) return false;
    if (runTime >= totalObject || indexI >= static_cast<int32_t>(listSceneTerrain.size())) {
        mesStart = false;
        ReleasePrototypes();
        return false;
    }
    const std::string& code =
        listSceneTerrain[static_cast<size_t>(indexI)].listTerrain[static_cast<size_t>(indexJ)];
    engine::Handle<TerrainInformation> made;
    if (TerrainInformation* prototype = FindTemplate(code)) {
        engine::GameObject* copy = engine().Instantiate(prototype->gameObject(), &gameObject());
        // woken and started once here, while loading: content that a reset hides before its first step would
        // otherwise wait for its start call during every frame of play
        copy->SetActive(true);
        engine().tree().RunPendingStarts();
        copy->SetActive(false);
        auto* info = copy->GetComponent<TerrainInformation>();
        info->GetStart();
        made.Reset(info);
    }
    listTerrainNow.push_back(made);
    ++runTime;
    ++indexJ;
    CloseFinishedScenes();
    if (runTime >= totalObject) {
        mesStart = false;
        ReleasePrototypes();
    }
    return true;
}

void CreatePoolTerrains::BuildAll() {
    while (BuildOne()) {
    }
}

void CreatePoolTerrains::FixedUpdate() {
    BuildOne();
}
