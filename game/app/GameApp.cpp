// Program assembly and the run loop.
#include "game/app/GameApp.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/anim/ClipLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/DownloadCache.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/FrameStats.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "game/app/MainGameScene.h"
#include "game/app/RunTape.h"
#include "game/core/AllLanguages.h"
#include "game/core/GameLayers.h"
#include "game/core/Modules.h"
#include "game/core/SaveLoadData.h"
#include "game/runner/HeroTemplate.h"
#include "game/runner/PowerUpModels.h"
#include "game/showcase/Gallery.h"
#include "game/showcase/HeroFixture.h"
#include "game/showcase/RenderDemo.h"
#include "game/world/LoadController.h"
#include "game/world/PageBoot.h"
#include "game/world/TerrainSet.h"
#include "game/world/WorldScene.h"
#include "server/GameServer.h"

// The test scenes, each chosen by its flag; a new test scene adds its row here.
const std::vector<GameApp::TestScene>& GameApp::TestScenes() {
    static const std::vector<TestScene> scenes = {
        {RenderDemo::kSceneName, &LaunchOptions::demo,
         [](engine::Engine& e, const ContentPaths&) {
             RenderDemo::Build(e);
             return std::string();
         }},
        {HeroFixture::kSceneName, &LaunchOptions::fixture, &HeroFixture::BuildScene},
        {Gallery::kSceneName, &LaunchOptions::gallery, &Gallery::Build},
        {WorldScene::kSceneName, &LaunchOptions::world, &WorldScene::BuildScene},
    };
    return scenes;
}

GameApp::GameApp(LaunchOptions options) : options_(std::move(options)) {
    GameLayers::Register();
    ResolveContent();
    if (!options_.replay.empty() && contentError_.empty()) PrepareReplay();
    // a server answers whenever the network has it, so a recorded run plays offline, as its replay will
    if (!options_.record.empty()) {
        options_.offline = true;
        options_.server.clear();
    }
    engine::EngineConfig config;
    config.seed = options_.seed;
    std::unique_ptr<engine::Backend> backend;
    if (!options_.headless) {
        engine::SdlBackendConfig window;
        window.width = options_.width;
        window.height = options_.height;
        // a measured run draws as fast as it can, so the figure shows the renderer, not the display
        window.vsync = !options_.stats;
        window.targetFps = options_.stats ? 0.0 : 60.0;
        backend = engine::SdlBackend::Create(window, startError_);
    }
    if (!backend)
        backend = std::make_unique<engine::HeadlessBackend>(
            1.0 / 60.0, glm::vec2(static_cast<float>(options_.width), static_cast<float>(options_.height)));
    engine_ = std::make_unique<engine::Engine>(std::move(backend), config);
    AddRenderSystems();
    // sources keep their state in every run; only a window run opens the sound device
    engine::AudioConfig audio;
    audio.openDevice = !engine_->backend().IsHeadless();
    if (contentError_.empty()) audio.clipFolder = content_.Sounds().string();
    engine_->AddSystem<engine::AudioSystem>(*engine_, audio);
    // the phone's vibration kit as its desktop stand-in, reached by the game through the engine's systems
    engine_->AddSystem<engine::Haptics>(&engine_->log());
    // the phone's permissions (granted on a desktop) and the download cache the terrain package is kept in
    engine_->AddSystem<engine::Permissions>(&engine_->log());
    engine_->AddSystem<engine::DownloadCache>(DataDirectory() / "downloads");
    RegisterScenes();
    // Every saved value is read from the data folder before the first scene runs.
    SaveLoadData::OpenDataDirectory(DataDirectory(), &engine_->log());
    // a recording starts from the saved values as they are before anything reads them
    if (!options_.record.empty() && contentError_.empty()) StartRecording();
    if (replayTape_) {
        engine_->ReplayInput(&*replayTape_);
        FollowTapeClock(RunTape::StartMoment(*replayTape_));
    }
    Modules::LoadDataSave();
    // the main page taps to play by itself on its first frame
    if (options_.playNow) Modules::autoTapPlay = true;
    if (options_.effects) {
        Modules::reducedEffect = *options_.effects;
        Modules::SaveSettingValue();
    }
    ConnectServer();
    if (options_.trackScene) {
        // a scene the content lacks falls back to the first one when the track is laid
        Modules::indexTypeTerrain = *options_.trackScene;
        Modules::indexRunTerrain = 0;
    }
}

void GameApp::ResolveContent() {
    std::string error;
    const auto root = engine::ContentRoot::Resolve(engine::ContentRoot::ProgramFolder(), options_.content,
                                                   ContentPaths::kMarker, error);
    if (!root) {
        // a folder named on the command line is a bad flag value; a program without content is a broken install
        contentExitCode_ = options_.content.empty() ? 1 : 2;
        contentError_ = options_.content.empty() ? error + "; name one with --content DIR" : "--content: " + error;
        return;
    }
    content_ = ContentPaths(*root);
    if (FirstScene() == PageBoot::kSceneName) ReadGameContent();
    if (!contentError_.empty() || !options_.trackScene) return;
    const TerrainLoadResult scenes = TerrainLoader::LoadScenes(content_.Terrain());
    if (!scenes.set) {
        contentExitCode_ = 1;
        contentError_ = scenes.error;
    } else if (static_cast<size_t>(*options_.trackScene) >= scenes.set->scenes.size()) {
        contentExitCode_ = 2;
        contentError_ = "--track-scene " + std::to_string(*options_.trackScene) + ": the track has " +
                        std::to_string(scenes.set->scenes.size()) + " scenes, numbered from 0";
    }
}

void GameApp::ReadGameContent() {
    WorldScene::Terrain terrain = WorldScene::ReadTerrain(content_.Terrain());
    engine::ClipLibrary clips;
    HeroTemplate hero;
    PowerUpModels powerUps;
    std::string error = terrain.refused;
    // every file the game scene reads, so that refused content stops the program before its first frame
    if (error.empty() && clips.LoadFile(content_.Clips().string(), error) &&
        hero.LoadFile(content_.Hero().string(), error) && powerUps.LoadFile(content_.PowerUps(), error) &&
        AllLanguages::Load(content_.Texts(), Modules::coinBonusInvite, error)) {
        shippedTerrain_ = std::move(terrain.set);
        return;
    }
    contentExitCode_ = 1;
    contentError_ = error;
}

void GameApp::AddRenderSystems() {
    // the render world keeps render components' state in every run; drawing needs the window
    auto& world = engine_->AddSystem<engine::RenderWorld>(*engine_);
    if (engine_->backend().IsHeadless()) return;
    renderer_ = &engine_->AddSystem<engine::Renderer>(world);
    std::string error;
    if (!renderer_->Init(error)) startError_ = "cannot build the shaders: " + error;
}

GameApp::~GameApp() {
    // The store logs through the engine, so it closes first.
    SaveLoadData::CloseDataDirectory();
    if (!replayFolder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(replayFolder_, ec);
    }
}

void GameApp::PrepareReplay() {
    std::string error;
    replayTape_ = engine::InputTape::Read(options_.replay, error);
    if (replayTape_) {
        replayFolder_ = std::filesystem::temp_directory_path() / ("runner-replay-" + std::to_string(::getpid()));
        std::error_code ec;
        std::filesystem::remove_all(replayFolder_, ec);
        error = RunTape::Apply(*replayTape_, content_, options_, replayFolder_);
        if (error.empty()) return;
        replayTape_.reset();
    }
    contentExitCode_ = 2;
    contentError_ = "--replay: " + error;
}

void GameApp::StartRecording() {
    const engine::SettingsStore* store = SaveLoadData::Store();
    const std::string installId =
        Modules::deviceServices ? Modules::deviceServices->DeviceUniqueIdentifier() : std::string();
    std::string error;
    const engine::LocalDateTime start = engine::DeviceServices::SystemNow();
    if (!store || !recordTape_.Open(options_.record, RunTape::Header(options_, content_, *store, installId, start),
                                    error)) {
        contentExitCode_ = 2;
        contentError_ = "--record: " + (error.empty() ? std::string("no save store to record from") : error);
        return;
    }
    engine_->RecordInput(&recordTape_);
    FollowTapeClock(start);
}

void GameApp::FollowTapeClock(const engine::LocalDateTime& start) {
    // the date and time move with the run's own clock, so that a replay sees the moments the recording saw
    if (!Modules::deviceServices) return;
    engine::Engine* engine = engine_.get();
    const int64_t origin = start.ToSeconds();
    Modules::deviceServices->SetClock([engine, origin] {
        return engine::LocalDateTime::FromSeconds(origin + static_cast<int64_t>(engine->time().unscaledTime));
    });
}

void GameApp::RegisterScenes() {
    // boot screen, then the loading screen that builds the chunk pool, then the game
    const bool nobodyReads = options_.headless || options_.autoplay;
    engine_->RegisterScene(PageBoot::kSceneName, [nobodyReads](engine::Engine& e) { PageBoot::BuildScreen(e, nobodyReads); });
    engine_->RegisterScene(LoadController::kSceneName, [this](engine::Engine& e) {
        sceneError_ = LoadController::BuildScreen(e, shippedTerrain_, !options_.offline);
    });
    engine_->RegisterScene(MainGameScene::kSceneName, [this](engine::Engine& e) {
        sceneError_ = MainGameScene::BuildScene(e, content_, options_.autoplay, !options_.offline);
    });
    for (const TestScene& t : TestScenes())
        engine_->RegisterScene(t.name, [this, build = t.build](engine::Engine& e) { sceneError_ = build(e, content_); });
}

std::string GameApp::FirstScene() const {
    for (const TestScene& t : TestScenes())
        if (options_.*t.flag) return t.name;
    return PageBoot::kSceneName;
}

std::filesystem::path GameApp::DataDirectory() const {
    return options_.dataDir.empty() ? SaveLoadData::DefaultDataDirectory() : std::filesystem::path(options_.dataDir);
}

void GameApp::ConnectServer() {
    if (options_.offline) return;
    if (!options_.server.empty() && options_.server != "local") {
        Modules::SetServerBase(options_.server);
        // with a game server the terrain comes from its package
        Modules::useLocalAsset = false;
        return;
    }
    if (!contentError_.empty()) return;
    server::ServerSettings settings = server::ServerSettings::ForContent(content_.root(), DataDirectory() / "server");
    // one player's requests: a few at once, each connection kept by one thread
    settings.threads = 8;
    localServer_ = std::make_unique<server::GameServer>(std::move(settings));
    std::string error, note;
    if (!localServer_->Start("127.0.0.1", 0, error, &note)) {
        engine_->log().Info("server: cannot start the local game server (" + error + "); playing without one");
        localServer_.reset();
        return;
    }
    if (!note.empty()) engine_->log().Info("server: " + note);
    Modules::SetServerBase("http://127.0.0.1:" + std::to_string(localServer_->port()));
    Modules::useLocalAsset = false;
}

bool GameApp::WriteScreenshot(const std::string& path) {
    if (!renderer_) {
        std::fprintf(stderr, "play: no picture in a run without a window; %s not written\n", path.c_str());
        return false;
    }
    // the last frame drawn again into the back buffer, which a swap leaves undefined
    renderer_->OnRender(*engine_);
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    std::string error = "cannot read the frame back";
    if (!renderer_->ReadPixels(pixels, width, height) ||
        !engine::Screenshot::WritePng(path, width, height, pixels, error)) {
        std::fprintf(stderr, "play: screenshot: %s\n", error.c_str());
        return false;
    }
    return true;
}

int GameApp::Run() {
    if (!contentError_.empty()) {
        std::fprintf(stderr, "play: %s\n", contentError_.c_str());
        return contentExitCode_;
    }
    if (!startError_.empty()) {
        std::fprintf(stderr, "play: %s (try --headless)\n", startError_.c_str());
        return 1;
    }
    engine_->LoadScene(FirstScene());
    engine::FrameStats stats;
    stats.Mark(engine_->backend().WallSeconds(), engine::FrameStats::ProcessCpuSeconds());
    // a replay lasts as long as its tape unless a limit is given
    const int64_t frameLimit =
        options_.frames.value_or(options_.seconds || replayTape_ ? 0 : (options_.headless ? 600 : -1));
    const double secondsLimit = options_.seconds.value_or(0);
    for (int64_t frame = 0;; ++frame) {
        if (frameLimit > 0 && frame >= frameLimit) break;
        if (secondsLimit > 0 && engine_->time().unscaledTime >= secondsLimit) break;
        if (engine_->quitRequested()) break;
        engine_->StepFrame();
        // shipped content that is refused ends the run with its reason instead of an empty track
        if (!sceneError_.empty()) {
            std::fprintf(stderr, "play: %s\n", sceneError_.c_str());
            return 1;
        }
        stats.Mark(engine_->backend().WallSeconds(), engine::FrameStats::ProcessCpuSeconds());
        if (renderer_ && engine_->input().GetKeyDown(engine::Key::F12)) {
            std::error_code ec;
            std::filesystem::create_directories(DataDirectory(), ec);
            const std::string file = engine::Screenshot::NextFileName(DataDirectory().string());
            if (WriteScreenshot(file)) engine_->log().Info("screenshot " + file);
        }
    }
    int code = 0;
    std::string tapeError;
    if (!recordTape_.Close(tapeError)) {
        std::fprintf(stderr, "play: --record: %s\n", tapeError.c_str());
        code = 1;
    }
    if (!options_.screenshot.empty() && !WriteScreenshot(options_.screenshot)) code = 1;
    if (options_.stats) std::printf("%s\n", stats.Line().c_str());
    std::printf("%s\n", SummaryLine().c_str());
    return code;
}

namespace {

// How the run stands when the program stops: still running, ended, or never started (a test scene, the menu).
const char* RunResult() {
    switch (Modules::statusGame) {
        case StatusGame::play:
        case StatusGame::pause:
        case StatusGame::flyScene:
        case StatusGame::bonusEffect: return "running";
        case StatusGame::over: return "over";
        default: return "menu";
    }
}

}  // namespace

std::string GameApp::SummaryLine() const {
    char line[256];
    std::snprintf(line, sizeof line,
                  "summary: frames=%llu seconds=%.2f score=%d coins=%d distance=%.1f crashes=%d runs=%d "
                  "first_run_s=%.2f result=%s",
                  static_cast<unsigned long long>(engine_->time().frameCount), engine_->time().time,
                  static_cast<int>(Modules::scorePlayer), Modules::coinPlayer,
                  static_cast<double>(MainGameScene::DistanceRun()), MainGameScene::Crashes(), MainGameScene::Runs(),
                  MainGameScene::FirstRunSeconds(), RunResult());
    return line;
}
