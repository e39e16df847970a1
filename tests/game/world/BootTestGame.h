// A headless game for the boot and loading tests: a settings store in memory that outlives one launch, the
// permissions stand-in, and the next scenes recorded instead of built.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DownloadCache.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/SaveLoadData.h"
#include "tests/support/GameFixture.h"

namespace boottest {

// One launch of the game on a device whose store is kept between launches.
struct Launch {
    gametest::HeadlessGame game;
    engine::Permissions* permissions = nullptr;
    std::vector<std::string> scenesLoaded;

    explicit Launch(engine::SettingsStore& store, glm::vec2 screen = {480.0f, 800.0f}) : game(screen) {
        SaveLoadData::SetStore(&store);
        permissions = &game.engine->AddSystem<engine::Permissions>(&game.engine->log());
    }
    ~Launch() { SaveLoadData::SetStore(nullptr); }

    engine::Engine& engine() { return *game.engine; }
    // The scene is only noted when it loads.
    void RecordScene(const std::string& name) {
        engine().RegisterScene(name, [this, name](engine::Engine&) { scenesLoaded.push_back(name); });
    }
    bool Loaded(const std::string& name) const {
        for (const std::string& s : scenesLoaded)
            if (s == name) return true;
        return false;
    }
};

}  // namespace boottest
