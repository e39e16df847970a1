// The world's scene set-up: pool, stream, camera, light, sky and fog.
#include "game/world/WorldScene.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextureBuilder.h"
#include "game/core/ContentPaths.h"
#include "game/core/CoreRoles.h"
#include "game/core/GameLayers.h"
#include "game/core/Modules.h"
#include "game/world/ChangeHeightFog.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/CurvedController.h"
#include "game/world/RotateSkyBox.h"
#include "game/world/TerrainController.h"
#include "game/world/TerrainSet.h"
#include "game/world/TerrainValidator.h"

namespace fs = std::filesystem;

namespace {

// Assembles the world scene: it reads and checks the terrain content, sets up the chunk pool, then
// creates the look and the camera with its stream. Build ties the steps together and reuses a pool
// that is already kept in Modules, reading the terrain only when there is none for this engine. A
// refusal travels as text in the returned parts, so a caller has to look at it before using the
// pool. BuildScene does so, then builds the whole pool and starts the stream.
engine::Material* MakeSky(engine::RenderWorld& world, const char* name, glm::vec4 top, glm::vec4 horizon) {
    engine::Assets& a = world.assets();
    // Returning the existing material lets the look be set up again without making duplicates; the
    // colours passed in have no effect then.
    if (engine::Material* found = a.FindMaterial(name)) return found;
    // The skies share one noise texture, which the first call makes and later calls find by name.
    engine::Texture* noise = a.FindTexture("World/CloudNoise");
    if (!noise) noise = a.AddTexture(engine::TextureBuilder::Noise("World/CloudNoise", 128, 8, 11));
    engine::Material* sky = a.AddMaterial(name, engine::ShaderKind::Sky);
    sky->SetColor("_Color", top);
    sky->SetColor("_HorizonColor", horizon);
    sky->SetColor("_GroundColor", {0.66f, 0.74f, 0.62f, 1.0f});
    sky->SetColor("_CloudColor", {1.0f, 1.0f, 1.0f, 0.85f});
    sky->SetTexture("_MainTex", engine::Handle<engine::Texture>(noise));
    sky->SetFloat("_Rotation", 0.0f);
    return sky;
}

// Fills the shared sky and fog values for the three looks, then applies the normal one to the
// render settings.
void SetUpLook(engine::Engine& engine) {
    engine::RenderWorld* world = engine::RenderWorld::Find(engine);
    if (!world) world = &engine.AddSystem<engine::RenderWorld>(engine);
    Modules::skyNormal.Reset(MakeSky(*world, "World/SkyNormal", {0.25f, 0.56f, 0.88f, 1}, {0.81f, 0.91f, 0.97f, 1}));
    Modules::skyBonus.Reset(MakeSky(*world, "World/SkyBonus", {0.98f, 0.62f, 0.25f, 1}, {1.0f, 0.88f, 0.62f, 1}));
    Modules::skyTemple.Reset(MakeSky(*world, "World/SkyTemple", {0.16f, 0.42f, 0.36f, 1}, {0.7f, 0.86f, 0.72f, 1}));
    // the fog takes the horizon's colour, so the far track melts into the sky
    Modules::colorFogNormal = {0.81f, 0.91f, 0.97f, 1};
    Modules::colorFogTemple = {0.7f, 0.86f, 0.72f, 1};
    engine::RenderSettings& s = world->settings();
    s.sky.Reset(Modules::skyNormal.Get());
    s.ambientSky = {0.62f, 0.68f, 0.78f};
    s.ambientGround = {0.42f, 0.40f, 0.36f};
    s.fog.enabled = true;
    s.fog.color = {0.81f, 0.91f, 0.97f, 1};
    s.curve.enabled = true;

    engine::GameObject* sun = engine.CreateObject("Sun");
    sun->transform().SetEulerAngles({48.0f, -35.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->color = {1.0f, 0.95f, 0.86f};
    light->intensity = 0.85f;
    light->cullingMask = GameLayers::LitMask();
}

}  // namespace

WorldScene::Terrain WorldScene::ReadTerrain(const fs::path& terrain) {
    Terrain result;
    // With an error code is_directory returns false instead of throwing, so a path that does not
    // exist goes to LoadPackage.
    std::error_code ec;
    TerrainLoadResult loaded = fs::is_directory(terrain, ec) ? TerrainLoader::LoadDirectory(terrain)
                                                             : TerrainLoader::LoadPackage(terrain);
    if (!loaded.set) {
        result.refused = loaded.error;
        return result;
    }
    // Validation needs a loaded set, and only one without problems gets past this point.
    if (std::vector<std::string> problems = TerrainValidator::Validate(*loaded.set); !problems.empty()) {
        result.refused = TerrainValidator::Refusal(problems);
        return result;
    }
    // Shared as const, so those who hold the set can read it but not change it through this
    // pointer.
    result.set = std::make_shared<const TerrainSet>(std::move(*loaded.set));
    return result;
}

WorldScene::Parts WorldScene::BuildPool(engine::Engine& engine, std::shared_ptr<const TerrainSet> set) {
    GameLayers::Register();
    // the chunks' looks live in the render world's assets
    if (!engine::RenderWorld::Find(engine)) engine.AddSystem<engine::RenderWorld>(engine);
    Parts parts;
    engine::GameObject* poolObject = engine.CreateObject("PoolTerrains");
    // Keeps the pool across scene changes; the handle set in the next line is how Build finds it
    // again.
    engine.DontDestroyOnLoad(poolObject);
    Modules::poolTerrains.Reset(poolObject);
    parts.pool = poolObject->AddComponent<CreatePoolTerrains>();
    std::vector<std::string> problems;
    // The null test comes before the set is moved into the pool. If the pool refuses the set, the
    // problems it filled in become the reason.
    if (!set) parts.refused = "no terrain template set";
    else if (!parts.pool->TakeTemplateSet(std::move(set), &problems)) parts.refused = TerrainValidator::Refusal(problems);
    return parts;
}

// The camera and the stream are made even when the content is refused; the reason is then in the
// returned parts.
WorldScene::Parts WorldScene::Build(engine::Engine& engine, const fs::path& terrain) {
    engine::GameObject* kept = Modules::poolTerrains.Get();
    Parts parts;
    CreatePoolTerrains* pool = kept ? kept->GetComponent<CreatePoolTerrains>() : nullptr;
    // The handle is global, so a pool that belongs to another engine is not reused.
    if (pool && &pool->engine() == &engine) {
        parts.pool = pool;
    } else {
        Terrain read = ReadTerrain(terrain);
        if (!read.set) engine.log().Info("terrain content refused: " + read.refused);
        parts = BuildPool(engine, std::move(read.set));
        // A failed read hands BuildPool a null set, which gives a general reason; the more exact
        // one from reading replaces it.
        if (!read.refused.empty()) parts.refused = read.refused;
        // Loading starts only for a set that was accepted.
        if (parts.refused.empty()) parts.pool->StartLoading();
    }
    // Runs for a reused pool as well as a new one, so each build creates its own sun.
    SetUpLook(engine);

    engine::GameObject* cameraObject = engine.CreateObject("MainCamera");
    cameraObject->transform().SetPosition({0.0f, 5.0f, -8.0f});
    cameraObject->transform().SetEulerAngles({15.0f, 0.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 62.0f;
    camera->farClip = 260.0f;
    auto* fog = cameraObject->AddComponent<ChangeHeightFog>();
    cameraObject->AddComponent<CurvedController>();
    cameraObject->AddComponent<RotateSkyBox>();
    parts.stream = cameraObject->AddComponent<TerrainController>();
    // Connects the stream to the fog on the same camera and to the pool, which may be older than
    // this scene.
    parts.stream->heightFog.Reset(fog);
    parts.stream->poolTerrains.Reset(parts.pool);
    // 20 world units per unit of game speed: the run starts near 15 units a second (speedGame 0.75) and tops
    // out near 32 (1.58), the pace of a modern phone runner; score still counts one point per unit
    parts.stream->numEditSpeed = 20;
    // The pool's scene lists are handed to the stream here, so a pool must be in place by now.
    parts.stream->listIndexScenesNormal = parts.pool->listIndexScenesNormal;
    parts.stream->listIndexScenesBonus = parts.pool->listIndexScenesBonus;
    parts.stream->listIndexScenesTemple = parts.pool->listIndexScenesTemple;
    return parts;
}

std::string WorldScene::BuildScene(engine::Engine& engine, const ContentPaths& content) {
    Parts parts = Build(engine, content.Terrain());
    // Leaves before any chunk is built; the camera and light made by Build stay in the scene.
    if (!parts.refused.empty()) return parts.refused;
    // the whole pool now, so that the first frame already shows the track
    parts.pool->BuildAll();
    // the stream's content plays sounds and reports tasks; no hero runs here
    CoreRoles::Provide(engine, *engine.CreateObject("CoreRoles"));
    Modules::gameGuide = "NO";
    Modules::statusGame = StatusGame::play;
    // Comes last, when the pool is built, the roles are provided and the run state is set to play.
    parts.stream->ResetTerrain();
    return {};
}
