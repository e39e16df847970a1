// The chunk pool: every instance of every scene, cloned from the templates one per physics step before play.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/world/ListCodeTerrain.h"
#include "game/world/ListUseTerrain.h"
#include "game/world/WorldRefs.h"

struct TerrainSet;

class CreatePoolTerrains : public engine::ComponentOf<CreatePoolTerrains> {
public:
    std::vector<std::string> listNameTerrain;
    // Chunk templates (inactive prototypes); an empty handle is a missing template.
    std::vector<ObjectRef> listTypeTerrain;
    std::vector<ListCodeTerrain> listSceneTerrain;
    std::vector<ListUseTerrain> listUseTerrain;
    int32_t totalObject = 0;
    int32_t runTime = 0;
    bool mesStart = false;
    int32_t indexI = 0;
    int32_t indexJ = 0;
    std::vector<engine::Handle<TerrainInformation>> listTerrainNow;
    int32_t indexLoad = 0;
    float processLoad = 0;
    bool useLocalAsset = true;

    // Local templates: start building at once.
    void StartLoading();
    // The package has arrived: take its templates (when not local) and start building.
    void CallStart();
    int32_t GetIndexLoad() const { return indexLoad; }
    float GetPercent() const;
    bool IsComplete() const { return indexLoad == 1 && runTime >= totalObject && !mesStart; }

    // Builds the next instance; false when nothing is left to build.
    bool BuildOne();
    // Builds everything that is left in one go (tools, tests and benchmarks).
    void BuildAll();

    // Takes a template set: validated first; a set with problems is refused (they are logged and, when asked,
    // returned) and the templates already held stay. Builds the prototypes and the scene lists; building the
    // instances starts with StartLoading or CallStart.
    bool TakeTemplateSet(const TerrainSet& set, std::vector<std::string>* problems = nullptr);
    // Scene indexes of each family of the set taken last.
    std::vector<int32_t> listIndexScenesNormal;
    std::vector<int32_t> listIndexScenesBonus;
    std::vector<int32_t> listIndexScenesTemple;

    // Drops every instance and forgets the scenes, before another template set is taken.
    void ClearPool();

    void FixedUpdate() override;
    void RemapReferences(const engine::ReferenceMap& map) override { RemapAll(map, listTypeTerrain); }

private:
    void ResetBuild();
    void CloseFinishedScenes();
    TerrainInformation* FindTemplate(const std::string& code) const;
    void BuildPrototypes();
    // Once every instance is built the prototypes go: every object in the tree costs the frame loop a look.
    void ReleasePrototypes();

    ObjectRef templateHolder_;
    // The set taken last, kept so that its prototypes can be made again for another build.
    std::shared_ptr<const TerrainSet> set_;
};
