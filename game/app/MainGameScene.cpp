// Puts the run together: world, hero with its figure, camera, the roles a run needs, input and, when asked, the bot.
#include "game/app/MainGameScene.h"

#include "engine/anim/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/bot/AutoPlayer.h"
#include "game/core/ContentPaths.h"
#include "game/core/Modules.h"
#include "game/online/OnlineRoles.h"
#include "game/runner/CallFlyCam.h"
#include "game/runner/CameraController.h"
#include "game/runner/FlyCamModels.h"
#include "game/runner/ChaserModel.h"
#include "game/runner/HeroController.h"
#include "game/runner/HeroFigure.h"
#include "game/runner/HeroTemplate.h"
#include "game/ui/MainGameRun.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/RunHudView.h"
#include "game/ui/RunRoles.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/TerrainController.h"
#include "game/world/WorldScene.h"

MainGameScene::Parts MainGameScene::Build(engine::Engine& engine, const ContentPaths& content, bool autoplay,
                                          bool online) {
    // the chunks' colliders join the physics world as they are built, so it comes first
    if (!engine.GetSystem<engine::PhysicsWorld>()) engine.AddSystem<engine::PhysicsWorld>();
    const WorldScene::Parts world = WorldScene::Build(engine, content.Terrain());
    Parts failed;
    failed.refused = world.refused;
    if (!failed.refused.empty()) return failed;
    // the whole pool now, so that the first frame already shows the track
    world.pool->BuildAll();

    engine::ClipLibrary clips;
    HeroTemplate heroTemplate;
    if (!clips.LoadFile(content.Clips().string(), failed.refused) ||
        !heroTemplate.LoadFile(content.Hero().string(), failed.refused)) {
        engine.log().Info("main game: " + failed.refused);
        return failed;
    }
    Parts parts;
    parts.pool = world.pool;
    parts.stream = world.stream;
    parts.hero = heroTemplate.Build(engine, clips);
    parts.controller = parts.hero->GetComponent<HeroController>();
    Modules::mainCharacter = parts.hero;
    HeroFigure::Build(engine, *parts.hero, *parts.controller);

    engine::GameObject* mainGame = engine.CreateObject(kSceneName);
    engine::GameObject* pageCamera = engine.CreateObject("MainCamera", mainGame);
    parts.page = pageCamera->AddComponent<PageMainGame>();
    Modules::containMainGame = mainGame;

    // the stream's camera becomes the run camera
    engine::GameObject& cameraObject = parts.stream->gameObject();
    parts.camera = cameraObject.AddComponent<CameraController>();
    parts.camera->objectFollow = parts.hero;
    if (auto* camera = cameraObject.GetComponent<engine::Camera>()) camera->fieldOfView = 60.0f;

    parts.chaser = ChaserModel::Build(engine, clips, parts.stream);
    // the in-run layer's HUD, with the swipe area the page reads beneath its buttons
    parts.hud = RunHudView::Build(engine, mainGame, parts.page, content.Clips().string()).hud;
    parts.run = &RunRoles::Provide(engine, *mainGame, *parts.controller, *parts.camera, *parts.chaser, *parts.hud,
                                   parts.stream);
    // the fly-cams of the run and the temple their carrier flies the hero to
    CallFlyCam& flyCams = FlyCamModels::Build(engine, *mainGame, parts.stream);
    engine.roles().Provide<FlyCamLink>(flyCams, &flyCams);
    // the rivals, the week's leader and the weekly reward are fetched at each run start
    if (online) OnlineRoles::Provide(engine, *engine.CreateObject("Online"));

    if (autoplay) {
        parts.bot = mainGame->AddComponent<AutoPlayer>();
        parts.bot->hero = parts.controller;
        parts.bot->stream = parts.stream;
    }
    // the tutorial run needs the main page's guide and a fly-cam to catch, which this scene does not have yet
    if (Modules::gameGuide != "NO") {
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
    }
    // the run's start also starts the camera behind the hero
    parts.run->StartRun();
    return parts;
}

std::string MainGameScene::BuildScene(engine::Engine& engine, const ContentPaths& content, bool autoplay,
                                      bool online) {
    return Build(engine, content, autoplay, online).refused;
}

namespace {

const MainGameRun* SceneRun() {
    const engine::GameObject* root = Modules::containMainGame.Get();
    return root ? root->GetComponent<MainGameRun>() : nullptr;
}

}  // namespace

float MainGameScene::DistanceRun() {
    const MainGameRun* run = SceneRun();
    const TerrainController* stream = run ? run->stream.Get() : nullptr;
    return stream ? stream->distanceRun : 0.0f;
}

int MainGameScene::Crashes() {
    const MainGameRun* run = SceneRun();
    return run ? run->crashes : 0;
}
