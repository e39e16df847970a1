// The chunk pool: every instance of every scene, cloned from the templates one per physics step before play.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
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
    // The package could not be had (no version from the server, a failed or refused download): the cached
    // package, or the shipped templates when there is none, are in use.
    bool offlineTrack = false;

    // Local templates: start building at once. Package path: the version check, then the cached or downloaded
    // package; processLoad reaches 1 once the templates are there to take.
    void StartLoading();
    // The package has arrived: take its templates (when not local) and start building.
    void CallStart();
    // Starts the package download when myAsset is empty, else reports 1.1 at once to callProcess.
    void LoadBundle(std::function<void(float)> callProcess);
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
    bool TakeTemplateSet(std::shared_ptr<const TerrainSet> set, std::vector<std::string>* problems = nullptr);
    // Scene indexes of each family of the set taken last.
    std::vector<int32_t> listIndexScenesNormal;
    std::vector<int32_t> listIndexScenesBonus;
    std::vector<int32_t> listIndexScenesTemple;

    // Drops every instance and forgets the scenes, before another template set is taken.
    void ClearPool();

    void FixedUpdate() override;
    void RemapReferences(const engine::ReferenceMap& map) override { RemapAll(map, listTypeTerrain); }

private:
    // The package path: the version query through the game server, then StartLoadOnline.
    void CheckVersionAsset();
    void OnVersion(int32_t version);
    void StartLoadOnline();
    engine::Routine IELoadBundle(std::function<void(float)> callProcess);
    // The cached package when it reads and passes the check; a broken copy is forgotten.
    std::shared_ptr<const TerrainSet> ReadCachedPackage();
    // Keeps what the device has (the cached package, else the shipped templates) and moves on to building.
    void KeepOffline(const std::string& why);
    void ReportProgress(float progress) { processLoad = progress - 0.1f; }

    bool Refuses(const TerrainSet& set, std::vector<std::string>* problems);
    void Adopt(std::shared_ptr<const TerrainSet> set);
    void ResetBuild();
    void CloseFinishedScenes();
    TerrainInformation* FindTemplate(const std::string& code) const;
    void BuildPrototypes();
    // Once every instance is built the prototypes go: every object in the tree costs the frame loop a look.
    void ReleasePrototypes();

    ObjectRef templateHolder_;
    // The set taken last, kept so that its prototypes can be made again for another build.
    std::shared_ptr<const TerrainSet> set_;
    // The version the server gave at this start; 0 when it gave none.
    int32_t versionServer_ = 0;
    // The template names of the shipped set, which a package must hold.
    std::vector<std::string> localNames_;
};
