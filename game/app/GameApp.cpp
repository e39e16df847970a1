// Program assembly and the run loop.
#include "game/app/GameApp.h"

#include <cstdio>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "game/core/Modules.h"

GameApp::GameApp(LaunchOptions options) : options_(std::move(options)) {
    engine::EngineConfig config;
    config.seed = options_.seed;
    auto backend = std::make_unique<engine::HeadlessBackend>(
        1.0 / 60.0, glm::vec2(static_cast<float>(options_.width), static_cast<float>(options_.height)));
    engine_ = std::make_unique<engine::Engine>(std::move(backend), config);
    RegisterScenes();
}

GameApp::~GameApp() = default;

void GameApp::RegisterScenes() {
    engine_->RegisterScene("LoadData", [](engine::Engine& e) { e.LoadScene("MainGame"); });
    engine_->RegisterScene("MainGame", [](engine::Engine& e) { e.CreateObject("MainGame"); });
}

int GameApp::Run() {
    engine_->LoadScene("MainGame");
    const int64_t frameLimit = options_.frames.value_or(options_.seconds ? 0 : (options_.headless ? 600 : -1));
    const double secondsLimit = options_.seconds.value_or(0);
    for (int64_t frame = 0;; ++frame) {
        if (frameLimit > 0 && frame >= frameLimit) break;
        if (secondsLimit > 0 && engine_->time().unscaledTime >= secondsLimit) break;
        if (engine_->quitRequested()) break;
        engine_->StepFrame();
    }
    std::printf("%s\n", SummaryLine().c_str());
    return 0;
}

std::string GameApp::SummaryLine() const {
    char line[256];
    std::snprintf(line, sizeof line, "summary: frames=%llu seconds=%.2f score=%d coins=%d distance=%.1f crashes=%d result=%s",
                  static_cast<unsigned long long>(engine_->time().frameCount), engine_->time().time,
                  static_cast<int>(Modules::scorePlayer), Modules::coinPlayer, 0.0, 0, "menu");
    return line;
}
