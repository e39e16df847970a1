// The terrain stream: the window of chunks carried towards the hero, scene changes, speed, distance and score.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "game/core/Colour.h"
#include "game/world/WorldRefs.h"

class CreatePoolTerrains;
class ChangeHeightFog;
class TerrainInformation;
namespace engine {
class Material;
}

class TerrainController : public engine::ComponentOf<TerrainController> {
public:
    using ChunkRef = engine::Handle<TerrainInformation>;

    int32_t indexScenesNow = 0;
    std::vector<int32_t> listIndexScenesNormal;
    std::vector<int32_t> listIndexScenesBonus;
    std::vector<int32_t> listIndexScenesTemple;
    int32_t maxShowTerrainFront = 4;
    int32_t maxShowTerrainBack = 4;
    int32_t originMaxShowFront = 4;
    int32_t originMaxShowBack = 4;
    int32_t runFront = 1;
    // The display window: index 0 is the oldest chunk, the last is the newest.
    std::vector<ChunkRef> listShowTerrain;
    int32_t runCodeTerrain = 0;
    float pointCodeTerrain = 0;
    std::string listCodeTerrain;
    float numEditSpeed = 0.75f;
    float pointBySpeed = 1.0f;
    float timeChangeSpeed = 3.0f;
    float stepSpeedMove = 0.001f;
    float destanShowMore = 15;
    ObjectRef effectAvatar;
    ObjectRef containEffectAvatar;
    engine::Handle<CreatePoolTerrains> poolTerrains;
    ObjectRef fakeFogWater;
    float oldSpeedGame = 1.0f;
    int32_t oldIndexScenesNow = -1;
    float pointFirst = 0;
    float distanEffect = 3.0f;
    float speedEffect = 0.25f;
    int32_t indexMarkPoint = 0;
    bool changeScoreTop = false;
    float oldTimeEffect = 0;
    float oldTimeLoad = -0.2f;
    bool checkFakeWaterBefore = false;
    // The camera's height fog, reset at every scene change.
    engine::Handle<ChangeHeightFog> heightFog;
    // World units the track has come towards the hero since the run's reset, whatever moved it (speed, boosts).
    float distanceRun = 0.0f;

    // The world step moves the chunks before the camera follows the hero, so it takes an early late order.
    TerrainController() { SetLateOrder(-1); }

    void Start() override;
    void LateUpdate() override;

    void ResetTerrain();
    void SetNewScene(int indexScene);
    void SetBonusScene();
    void SetTempleScene();
    // The resume point: x scene, y first chunk index, z its position, w the hero's ground height.
    glm::vec4 GetPointRunTerrain();
    void UpdateSpeedMap();
    void UpdateSpeedBack();

    // Lays the next chunk of the current scene; false when nothing was laid.
    bool AddNewTerrain(bool handleSafe);
    // The effective speed from speedGame and the run's bonuses.
    float ComputeSpeedNow() const;
    // The pooled instances of the current scene; null without a pool or scene.
    const std::vector<ChunkRef>* CurrentScene() const;
    int SceneLength(int scene) const;
    // The length of track a full window laid from the resume chunk covers.
    float WindowLength() const;

private:
    void TakePool();
    void HideWindow();
    void FillWindow(int count, bool handleSafe);
    void ApplySceneLook(bool city, bool temple, engine::Material* sky, const Colour& fog, float fogX, float fogY);
    void RestoreWindowSizes();
    void TurnAround(bool handleSafe);
    int PickAlternative(const TerrainInformation& candidate);
    TerrainInformation* FindAlternative(const std::string& code, int k) const;
    void PlaceChunk(TerrainInformation& chunk);
    void UpdateFogPlane(const TerrainInformation& chunk);
    void GameOverSlide();
    bool CrossroadsTurn(float dt);
    void MoveWindow(float dz);
    void RecycleOne();
    void CheckMilestones();
    void ReportTasks(float gain);
    void PraiseTexts(float gain);
    void ShowTextEffect(const std::vector<ObjectRef>& texts);
    void CollectWindowCodes();
    int RandomEntry(const std::vector<int32_t>& list);

    bool poolTaken_ = false;
};
