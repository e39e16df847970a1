// The program from launch to the run: boot screen, loading screen and the game scene on the pool the loading
// screen built, with the terrain package of the game's own server; a package published between two starts is
// taken at the next one, and with the server gone the cached package carries on.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/app/GameApp.h"
#include "game/app/MainGameScene.h"
#include "game/core/Modules.h"
#include "game/core/SavedKeys.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/TerrainSet.h"
#include "tests/engine/platform/TempFolder.h"
#include "tools/package/PackageTool.h"

namespace {

namespace fs = std::filesystem;

// What one start of the program ended with.
struct Start {
    std::string scene;
    int packageVersion = -1;  // -1: the shipped templates
    int savedVersion = 0;
    bool offlineTrack = false;
    bool poolComplete = false;
    double runSeconds = 0;
};

Start RunOnce(const TempFolder& tmp, std::vector<std::string> extra) {
    Modules::ResetAll();
    std::vector<std::string> args = {"--headless", "--play-now", "--frames", "900", "--data-dir", (tmp / "data").string(),
                                     "--content", std::string(RUNNER_SOURCE_DIR) + "/content"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::string error;
    std::optional<LaunchOptions> options = LaunchOptions::Parse(args, error);
    EXPECT_TRUE(options) << error;
    GameApp app(*options);
    EXPECT_EQ(app.Run(), 0);
    Start start;
    start.scene = app.engine().activeScene();
    if (Modules::myAsset) start.packageVersion = Modules::myAsset->version;
    start.savedVersion = SavedKeys::LoadPlainInt(SavedKeys::kAssetVersion);
    if (engine::GameObject* pool = Modules::poolTerrains.Get()) {
        start.offlineTrack = pool->GetComponent<CreatePoolTerrains>()->offlineTrack;
        start.poolComplete = pool->GetComponent<CreatePoolTerrains>()->IsComplete();
    }
    // how long the first run went on over the track (a run that ended is banked and its distance cleared)
    start.runSeconds = MainGameScene::FirstRunSeconds();
    return start;
}

// The publishing command: the shipped folder built as a package of that version into the server's folder.
void Publish(const TempFolder& tmp, int version) {
    std::string out, err;
    ASSERT_EQ(PackageTool::Run({"build", std::string(RUNNER_SOURCE_DIR) + "/content/terrain",
                                (tmp / "data" / "server" / "terrainsdata.json").string(), "--version",
                                std::to_string(version)},
                               out, err),
              0)
        << err;
}

TEST(BootToGame, EachStartRunsOnTheNewestPublishedPackageAndWithoutTheServerOnTheCachedOne) {
    TempFolder tmp;
    Publish(tmp, 5);
    const Start first = RunOnce(tmp, {});
    EXPECT_EQ(first.scene, MainGameScene::kSceneName);
    EXPECT_TRUE(first.poolComplete);
    EXPECT_GT(first.runSeconds, 0.5);
    EXPECT_EQ(first.packageVersion, 5);
    EXPECT_EQ(first.savedVersion, 5);
    EXPECT_FALSE(first.offlineTrack);
    EXPECT_TRUE(fs::exists(tmp / "data" / "downloads" / "terrainsdata"));

    // published while the game ran: taken at the next start
    Publish(tmp, 6);
    const Start second = RunOnce(tmp, {});
    EXPECT_EQ(second.packageVersion, 6);
    EXPECT_EQ(second.savedVersion, 6);
    EXPECT_GT(second.runSeconds, 0.5);

    // nothing listens on port 1: the version cannot be read and the cached package is kept
    const Start down = RunOnce(tmp, {"--server", "http://127.0.0.1:1"});
    EXPECT_EQ(down.scene, MainGameScene::kSceneName);
    EXPECT_EQ(down.packageVersion, 6);
    EXPECT_EQ(down.savedVersion, 6);
    EXPECT_TRUE(down.offlineTrack);
    EXPECT_GT(down.runSeconds, 0.5);

    // offline the shipped templates are used as they are
    const Start offline = RunOnce(tmp, {"--offline"});
    EXPECT_EQ(offline.packageVersion, -1);
    EXPECT_TRUE(offline.poolComplete);
    EXPECT_GT(offline.runSeconds, 0.5);
}

}  // namespace
