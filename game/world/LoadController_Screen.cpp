// The loading scene's objects: set-up, resources, the persistent pools, the server client and the screen itself.
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/core/ListResourcesGame.h"
#include "game/core/Modules.h"
#include "game/online/OnlineRoles.h"
#include "game/world/BootTexts.h"
#include "game/world/BootWidgets.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/LoadController.h"
#include "game/world/LoadDataGame.h"
#include "game/world/WorldScene.h"

// Puts the loading scene together in dependency order and starts it. The set-up and resource
// objects come first, then the optional online client, the physics world and the chunk pool, whose
// refusal ends the method before any widget is made. The widgets are then built and handed to a
// LoadController on the canvas object, which drives them from there on. An empty string returned
// means the screen is up and its first step is scheduled.
std::string LoadController::BuildScreen(engine::Engine& engine, std::shared_ptr<const TerrainSet> shipped, bool online) {
    engine::GameObject* setUp = engine.CreateObject("LoadDataGame");
    setUp->AddComponent<LoadDataGame>();
    engine::GameObject* resources = engine.CreateObject("ListResourcesGame");
    resources->AddComponent<ListResourcesGame>();
    Modules::listResources.Reset(resources);
    if (online) OnlineRoles::ProvideClient(engine, *engine.CreateObject("Online"));

    // the chunks' colliders join the physics world as they are built, so it comes first
    if (!engine.GetSystem<engine::PhysicsWorld>()) engine.AddSystem<engine::PhysicsWorld>();
    WorldScene::Parts world = WorldScene::BuildPool(engine, std::move(shipped));
    // The refusal text goes straight back to the caller; at this point no canvas or controller
    // exists, so nothing is scheduled.
    if (!world.refused.empty()) return world.refused;
    // The same flag picks the first progress line below, so pool and text agree on whether a
    // download comes first.
    world.pool->useLocalAsset = Modules::useLocalAsset;
    engine::GameObject* others = engine.CreateObject("PoolOthers");
    // Modules::poolOthers refers to this object, and it has to outlive the scene change made by
    // NextScene.
    engine.DontDestroyOnLoad(others);

    engine::Canvas& canvas = BootWidgets::Screen(engine, kSceneName, {0.10f, 0.16f, 0.30f, 1});
    engine::Text& title = BootWidgets::Line(canvas, nullptr, "Title", {0, 120}, {440, 70}, 48, engine::FontRole::Title);
    title.text = "RUNNER";
    title.color = {1.0f, 0.85f, 0.3f, 1};
    engine::Text& wait = BootWidgets::Line(canvas, nullptr, "TextWait", {0, 40}, {440, 30}, 18, engine::FontRole::Body);
    wait.text = BootTexts::Get("menuWaitMoment", Modules::indexLanguage);
    wait.color = {0.8f, 0.85f, 0.95f, 1};
    // Two units larger than the bar on each side (364 by 26 against 360 by 22), which leaves a
    // dark rim around it.
    BootWidgets::Block(canvas, nullptr, "BarBack", {0, -200}, {364, 26}, {0, 0, 0, 0.45f});
    engine::Image& bar = BootWidgets::Block(canvas, nullptr, "ImgProgress", {0, -200}, {360, 22}, {1, 1, 1, 1});
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillAmount = 0;
    engine::Text& line =
        BootWidgets::Line(canvas, nullptr, "TypeStateLoad", {0, -236}, {440, 30}, 18, engine::FontRole::Body);
    // Starts fully transparent and inactive; CheckProgress activates it when the build is done and
    // Update then raises its alpha.
    engine::Image& panel = BootWidgets::Block(canvas, nullptr, "EffectPanel", {0, 0}, {0, 0}, {1, 1, 1, 0});
    panel.gameObject().SetActive(false);

    auto* controller = canvas.gameObject().AddComponent<LoadController>();
    // The references must be set before CallStart below, which copies both pools into Modules for
    // the rest of the game.
    controller->poolTerrains.Reset(&world.pool->gameObject());
    controller->poolOthers.Reset(others);
    controller->imgProgress.Reset(&bar);
    controller->typeStateLoad.Reset(&line);
    controller->effectPanel.Reset(&panel.gameObject());
    bar.color = controller->colorStart;
    // Shows a line before the first check runs: index 1 gives "Installing (0%)", index 0 gives
    // "Downloading (0%)".
    line.text = ProgressLine(Modules::useLocalAsset ? 1 : 0, 0, false, Modules::indexLanguage);
    // the screen's opening starts it
    controller->CallStart();
    return {};
}
