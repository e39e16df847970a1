// Puts the run together: world, hero with its figure, camera, services, input and, when asked, the bot.
#include "game/ui/MainGameScene.h"

#include <memory>

#include "engine/anim/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/core/ContentPaths.h"
#include "game/core/Modules.h"
#include "game/runner/HeroController.h"
#include "game/runner/HeroFigure.h"
#include "game/runner/HeroTemplate.h"
#include "game/ui/AutoPlayer.h"
#include "game/ui/MainGameSceneCamera.h"
#include "game/ui/MainGameSceneDirector.h"
#include "game/ui/MainGameSceneServices.h"
#include "game/ui/PageMainGame.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/TerrainController.h"
#include "game/world/WorldScene.h"

// Assembles a playable scene in dependency order: physics, world and chunk pool, hero, page
// object, camera, services, then the optional bot. What it makes is returned in Parts and partly
// published through Modules, which is how DistanceRun finds the scene later. StartRun comes after
// the wiring because it acts on the controller, stream and director; BuildScene runs the same
// build and keeps only the refusal text.
MainGameScene::Parts MainGameScene::Build(engine::Engine& engine, const ContentPaths& content, bool autoplay) {
    // the chunks' colliders join the physics world as they are built, so it comes first
    if (!engine.GetSystem<engine::PhysicsWorld>()) engine.AddSystem<engine::PhysicsWorld>();
    const WorldScene::Parts world = WorldScene::Build(engine, content.Terrain());
    Parts failed;
    // An empty text means success. The world's refusal is passed on here, and the loaders below
    // write theirs into the same string.
    failed.refused = world.refused;
    if (!failed.refused.empty()) return failed;
    // the whole pool now, so that the first frame already shows the track
    world.pool->BuildAll();

    engine::ClipLibrary clips;
    HeroTemplate heroTemplate;
    // The second file is not read if the first fails, so the text names the first problem met.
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
    // DistanceRun looks for the director on this object, so the director has to be added to
    // mainGame and not to the camera.
    Modules::containMainGame = mainGame;

    // the stream's camera becomes the run camera
    engine::GameObject& cameraObject = parts.stream->gameObject();
    auto* follow = cameraObject.AddComponent<MainGameSceneCamera>();
    follow->target = parts.hero;
    if (auto* camera = cameraObject.GetComponent<engine::Camera>()) camera->fieldOfView = 60.0f;

    parts.director = mainGame->AddComponent<MainGameSceneDirector>();
    parts.director->stream = parts.stream;
    parts.director->services = std::make_shared<MainGameSceneServices>();
    parts.director->services->camera = follow;
    // The controller gets a plain pointer while the director holds the owning one; replacing the
    // director's services would mean setting this again.
    parts.controller->services = parts.director->services.get();
    // The callback holds a handle instead of a raw pointer, so a stream that outlives the hero
    // reads 0.
    parts.stream->groundNear = [hero = engine::Handle<HeroController>(parts.controller)] {
        return hero ? hero->GetGroundNear() : 0.0f;
    };

    if (autoplay) {
        parts.bot = mainGame->AddComponent<AutoPlayer>();
        parts.bot->hero = parts.controller;
        parts.bot->stream = parts.stream;
    }
    StartRun(parts);
    // Snapped once the hero stands at its start, so the first frame does not show the camera
    // gliding in from elsewhere.
    follow->Snap();
    return parts;
}

std::string MainGameScene::BuildScene(engine::Engine& engine, const ContentPaths& content, bool autoplay) {
    // The parts are dropped, but the objects stay with the engine.
    return Build(engine, content, autoplay).refused;
}

void MainGameScene::StartRun(const Parts& parts) {
    if (!parts.controller || !parts.stream) return;
    Modules::scorePlayer = 0;
    Modules::coinPlayer = 0;
    Modules::statusGame = StatusGame::play;
    Modules::gameGuide = "NO";
    parts.controller->ReStart(0.0f);
    parts.stream->ResetTerrain();
    // The director only ever adds to the distance, so each run has to begin from zero here.
    if (parts.director) parts.director->distance = 0.0f;
}

float MainGameScene::DistanceRun() {
    // Goes through the shared record, so callers need no Parts; before a scene is built the result
    // is 0.
    const engine::GameObject* root = Modules::containMainGame.Get();
    const auto* director = root ? root->GetComponent<MainGameSceneDirector>() : nullptr;
    return director ? director->distance : 0.0f;
}
