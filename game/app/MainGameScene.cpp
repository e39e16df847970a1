// Puts the game scene together: world, hero with its figure, camera, the roles a run needs, the main page with its
// menu and dialogs, input and, when asked, the bot.
#include "game/app/MainGameScene.h"

#include "engine/anim/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UiOverlay.h"
#include "engine/widgets/UiSystem.h"
#include "game/app/EffectRenderScale.h"
#include "game/app/RunTally.h"
#include "game/bot/AutoPlayer.h"
#include "game/core/AdvertService.h"
#include "game/core/AllLanguages.h"
#include "game/core/ContentPaths.h"
#include "game/core/Modules.h"
#include "game/online/AdvertStandIn.h"
#include "game/online/OnlineRoles.h"
#include "game/runner/BonusSceneExit.h"
#include "game/runner/CallFlyCam.h"
#include "game/runner/CameraController.h"
#include "game/runner/FlyCamModels.h"
#include "game/runner/ChaserModel.h"
#include "game/runner/EnemyController.h"
#include "game/runner/HeroController.h"
#include "game/runner/HeroFigure.h"
#include "game/runner/HeroRides.h"
#include "game/runner/HeroTemplate.h"
#include "game/runner/PickupPools.h"
#include "game/runner/PowerUpModels.h"
#include "game/ui/BonusEffectPanel.h"
#include "game/ui/MainGameRun.h"
#include "game/ui/MainPageBuilder.h"
#include "game/ui/MessageSaveMe.h"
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
    // the loading screen builds the pool one chunk a physics step; a scene built without it (tests, a pool
    // still fetching) builds the rest now, so that the first frame already shows the track
    if (!world.pool->IsComplete()) {
        if (world.pool->GetIndexLoad() == 0) world.pool->CallStart();
        world.pool->BuildAll();
    }

    engine::ClipLibrary clips;
    HeroTemplate heroTemplate;
    PowerUpModels powerUps;
    if (!clips.LoadFile(content.Clips().string(), failed.refused) ||
        !heroTemplate.LoadFile(content.Hero().string(), failed.refused) ||
        !powerUps.LoadFile(content.PowerUps(), failed.refused) ||
        !AllLanguages::Load(content.Texts(), Modules::coinBonusInvite, failed.refused)) {
        engine.log().Info("main game: " + failed.refused);
        return failed;
    }
    // every text of the pages is set in the fonts the language files name
    AllLanguages::RegisterFonts(engine::UiOverlay::Install(engine).fonts());
    Parts parts;
    parts.pool = world.pool;
    parts.stream = world.stream;
    parts.hero = heroTemplate.Build(engine, clips);
    parts.controller = parts.hero->GetComponent<HeroController>();
    Modules::mainCharacter = parts.hero;
    HeroFigure::Build(engine, *parts.hero, *parts.controller);
    HeroRides::Build(engine, *parts.controller, parts.stream);
    // the power-ups the hero wears, the sky items of its flights and the pickup effects
    parts.controller->myJetpack = powerUps.Build(engine);
    PowerUpModels::DressPickups(engine, parts.pool->gameObject());
    parts.controller->boneTrap = parts.hero->FindDescendant("Figure");
    PickupPools::Build(engine, parts.stream);
    PickupPools::BuildSpeedLines(engine, *parts.hero);

    engine::GameObject* mainGame = engine.CreateObject(kSceneName);
    engine::GameObject* pageCamera = engine.CreateObject("MainCamera", mainGame);
    parts.page = pageCamera->AddComponent<PageMainGame>();
    Modules::containMainGame = mainGame;
    // before the first run starts, so that it is counted
    mainGame->AddComponent<RunTally>();

    // the stream's camera becomes the run camera
    engine::GameObject& cameraObject = parts.stream->gameObject();
    parts.camera = cameraObject.AddComponent<CameraController>();
    parts.camera->objectFollow = parts.hero;
    if (auto* camera = cameraObject.GetComponent<engine::Camera>()) camera->fieldOfView = 60.0f;
    cameraObject.AddComponent<EffectRenderScale>();

    parts.chaser = ChaserModel::Build(engine, clips, parts.stream);
    // the in-run layer's HUD, with the swipe area the page reads beneath its buttons
    const RunHudView::Parts hud = RunHudView::Build(engine, mainGame, parts.page, content.Clips().string());
    parts.hud = hud.hud;
    parts.run = &RunRoles::Provide(engine, *mainGame, *parts.controller, *parts.camera, *parts.chaser, *parts.hud,
                                   parts.stream);
    BonusSceneExit::Provide(engine, *mainGame, *parts.controller, parts.stream);
    failed.refused = BonusEffectPanel::Build(engine, content.Clips().string());
    if (!failed.refused.empty()) return failed;
    // the fly-cams of the run and the temple their carrier flies the hero to
    CallFlyCam& flyCams = FlyCamModels::Build(engine, *mainGame, parts.stream);
    engine.roles().Provide<FlyCamLink>(flyCams, &flyCams);
    // the rivals, the week's leader and the weekly reward are fetched at each run start
    if (online) OnlineRoles::Provide(engine, *engine.CreateObject("Online"));
    auto* adverts = mainGame->AddComponent<AdvertStandIn>();
    engine.roles().Provide<AdvertService>(*adverts, adverts);

    // the main page: menu, the run's dialogs and the return to the menu after each run
    if (!Modules::poolTerrains) Modules::poolTerrains = &parts.pool->gameObject();
    parts.page->chaser = parts.chaser;
    parts.page->camera = parts.camera;
    for (auto [list, set] : {std::pair{&parts.page->aniOhNoMenu, "aniOhNoMenu"}, {&parts.page->aniJumpSkis, "aniJumpSkis"},
                             {&parts.page->aniJumpCable, "aniJumpCable"}, {&parts.page->aniRunSkis, "aniRunSkis"},
                             {&parts.page->aniRunCable, "aniRunCable"}})
        *list = clips.Set(set);
    MainPageBuilder::Parts page;
    failed.refused = MainPageBuilder::Build(engine, content, *mainGame, *hud.root, *parts.page, *parts.run, page);
    if (!failed.refused.empty()) {
        engine.log().Info("main game: " + failed.refused);
        return failed;
    }
    parts.saveMe = page.saveMe;
    parts.buyKeys = page.buyKeys;

    if (autoplay) {
        parts.bot = mainGame->AddComponent<AutoPlayer>();
        parts.bot->hero = parts.controller;
        parts.bot->stream = parts.stream;
        parts.bot->page = parts.page;
        parts.bot->saveMe = parts.saveMe;
    }
    // the tutorial run needs the main page's guide and a fly-cam to catch, which this scene does not have yet
    if (Modules::gameGuide != "NO") {
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
    }
    // the page's first frame goes to the menu (or straight into a run with --play-now)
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

int MainGameScene::Runs() {
    const engine::GameObject* root = Modules::containMainGame.Get();
    const RunTally* tally = root ? root->GetComponent<RunTally>() : nullptr;
    return tally ? tally->runs : 0;
}

double MainGameScene::FirstRunSeconds() {
    const engine::GameObject* root = Modules::containMainGame.Get();
    const RunTally* tally = root ? root->GetComponent<RunTally>() : nullptr;
    return tally ? tally->FirstRunSeconds() : 0.0;
}
