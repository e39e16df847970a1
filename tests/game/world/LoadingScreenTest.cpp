// The loading screen: the progress line's forms, the pool built one chunk a physics step under the "Installing ("
// line and the hand-over 1.2 s after the bar fills; the package path against a loopback server: the download's
// progress, a newer version replacing the cache, and packages that are cut short or fail the check.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/HttpClient.h"
#include "engine/widgets/Text.h"
#include "game/core/Modules.h"
#include "game/core/SavedKeys.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/LoadController.h"
#include "game/world/TerrainPackage.h"
#include "game/world/WorldScene.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/game/world/BootTestGame.h"
#include "tests/support/LoopbackServer.h"

namespace {

using boottest::Launch;

const std::shared_ptr<const TerrainSet>& Shipped() {
    static const std::shared_ptr<const TerrainSet> set = WorldScene::ReadTerrain(BuildContent().Terrain()).set;
    return set;
}

// The shipped set under another version, as the package tool writes it.
std::string PackageText(int version, const std::function<void(TerrainSet&)>& edit = {}) {
    TerrainSet set = *Shipped();
    set.version = version;
    if (edit) edit(set);
    return TerrainLoader::WritePackage(set);
}

TEST(LoadController, TheProgressLineNamesTheStepAndShowsWholePercentWithin0To100) {
    struct Case {
        int indexLoad;
        float fill;
        bool offline;
        std::string line;
    };
    const Case cases[] = {
        {0, 0.55f - 0.1f, false, "Downloading (45%)"}, {0, -0.1f, false, "Downloading (0%)"},
        {0, 1.0f, false, "Downloading (100%)"},        {1, 0.0f, false, "Installing (0%)"},
        {1, 0.375f, false, "Installing (38%)"},        {1, 1.7f, false, "Installing (100%)"},
        {1, 0.5f, true, "Installing (50%) \xC2\xB7 offline track"},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadController::ProgressLine(c.indexLoad, c.fill, c.offline, 0), c.line);
}

// The loading scene on a launch, the game scene recorded when it loads.
struct Loading {
    Launch& launch;
    engine::Handle<engine::Text> line;

    Loading(Launch& l, bool online) : launch(l) {
        launch.RecordScene("MainGame");
        EXPECT_EQ(LoadController::BuildScreen(launch.engine(), Shipped(), online), "");
        line.Reset(launch.engine().tree().Find("TypeStateLoad")->GetComponent<engine::Text>());
    }
    CreatePoolTerrains& pool() { return *Modules::poolTerrains->GetComponent<CreatePoolTerrains>(); }
    // The percent of the line, or -1 when it is not of that form.
    int Percent(const std::string& form) const {
        if (!line || line->text.rfind(form, 0) != 0) return -1;
        return std::stoi(line->text.substr(form.size()));
    }
};

TEST(LoadController, LocalTemplatesBuildUnderTheInstallingLineAndTheGameOpens1point2SecondsAfterTheBarFills) {
    engine::SettingsStore store;
    Launch launch(store);
    Modules::useLocalAsset = true;
    Loading loading(launch, false);
    int last = 0, steps = 0;
    double fullAt = -1;
    while (!launch.Loaded("MainGame") && launch.engine().time().time < 20) {
        launch.engine().StepFrame();
        if (!loading.line) break;  // the loading screen has gone with its scene
        const int p = loading.Percent("Installing (");
        ASSERT_GE(p, last) << loading.line->text;
        if (p > last) ++steps;
        last = p;
        if (p == 100 && fullAt < 0) fullAt = launch.engine().time().time;
    }
    ASSERT_TRUE(launch.Loaded("MainGame"));
    EXPECT_EQ(last, 100);
    // the pool grows one chunk a physics step, so the line passes through many values
    EXPECT_GT(steps, 10);
    EXPECT_NEAR(launch.engine().time().time - fullAt, LoadController::kHandOverSeconds, 0.05);
    // the pool is whole and survives the change of scene
    ASSERT_TRUE(Modules::poolTerrains);
    EXPECT_TRUE(loading.pool().IsComplete());
    EXPECT_EQ(loading.pool().runTime, loading.pool().totalObject);
}

// A package server on a loopback port answering the version query and the package address.
struct PackageServer {
    nettest::LoopbackServer http;
    PackageServer() { Modules::SetServerBase(http.Url("")); }
    static std::string Path(const std::string& link) { return link.substr(Modules::serverBase.size()); }
    void Version(const std::string& reply) { http.Reply(Path(Modules::linkVersionData), reply); }
    std::string PackagePath() const { return Path(TerrainPackage::Address()); }
};

struct OnlineLaunch : Launch {
    TempFolder tmp;
    engine::DownloadCache* cache = nullptr;
    explicit OnlineLaunch(engine::SettingsStore& store, const std::filesystem::path& cacheFolder) : Launch(store) {
        cache = &engine().AddSystem<engine::DownloadCache>(cacheFolder);
        Modules::useLocalAsset = false;
    }
};

TEST(TerrainPackageLoad, DownloadProgressShowsUnderDownloadingThenBuildingStartsUnderInstallingAtZero) {
    TempFolder tmp;
    engine::SettingsStore store;
    OnlineLaunch launch(store, tmp / "downloads");
    PackageServer server;
    server.Version("version: 4");
    const std::string package = PackageText(4);
    server.http.ReplyInTwoHalves(server.PackagePath(), package);
    Loading loading(launch, true);
    // half the package in: progress 0.5, shown less the 0.1 offset
    ASSERT_TRUE(nettest::StepUntil(launch.engine(), [&] { return loading.Percent("Downloading (") == 40; }))
        << loading.line->text;
    EXPECT_EQ(loading.pool().GetIndexLoad(), 0);
    server.http.Release();
    // the final report shows the full bar, and the next check starts building from the empty bar
    ASSERT_TRUE(nettest::StepUntil(launch.engine(), [&] { return loading.Percent("Downloading (") == 100; }))
        << loading.line->text;
    ASSERT_TRUE(nettest::StepUntil(launch.engine(), [&] { return loading.Percent("Downloading (") < 0; }));
    EXPECT_GE(loading.Percent("Installing ("), 0) << loading.line->text;
    EXPECT_LE(loading.Percent("Installing ("), 4) << loading.line->text;
    EXPECT_FALSE(loading.pool().offlineTrack);
    ASSERT_TRUE(Modules::myAsset);
    EXPECT_EQ(Modules::myAsset->version, 4);
    EXPECT_EQ(SavedKeys::LoadPlainInt(SavedKeys::kAssetVersion), 4);
    std::string cached, error;
    ASSERT_TRUE(launch.cache->Read(TerrainPackage::kName, TerrainLoader::kMaxPackageBytes, cached, error)) << error;
    EXPECT_EQ(cached, package);
    ASSERT_TRUE(nettest::StepUntil(launch.engine(), [&] { return launch.Loaded("MainGame"); }));
    EXPECT_TRUE(loading.pool().IsComplete());
}

// Each case starts with version 3 in the cache and the server saying 4; the package it serves decides the end.
TEST(TerrainPackageLoad, ANewerSoundPackageReplacesTheCacheAndABrokenOneLeavesTheCacheInUse) {
    struct Case {
        const char* what;
        std::function<std::string()> body;
        int status;
        int versionAfter;
        bool offline;
    };
    const std::vector<Case> cases = {
        {"a sound package", [] { return PackageText(4); }, 200, 4, false},
        {"a truncated package", [] { const std::string p = PackageText(4); return p.substr(0, p.size() / 2); }, 200, 3,
         true},
        {"a package without a shipped template",
         [] { return PackageText(4, [](TerrainSet& s) { s.templates.erase(s.templates.begin()); }); }, 200, 3, true},
        {"a template that is no chunk",
         [] { return PackageText(4, [](TerrainSet& s) { s.templates.front().doc = {{"format", "picture"}}; }); }, 200,
         3, true},
        {"a failed download", [] { return std::string("gone"); }, 404, 3, true},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        engine::SettingsStore store;
        OnlineLaunch launch(store, tmp / "downloads");
        ASSERT_EQ(launch.cache->Write(TerrainPackage::kName, PackageText(3)), "");
        SavedKeys::SavePlainInt(SavedKeys::kAssetVersion, 3);
        PackageServer server;
        server.Version("version: 4");
        server.http.Reply(server.PackagePath(), c.body(), c.status);
        Loading loading(launch, true);
        ASSERT_TRUE(nettest::StepUntil(launch.engine(), [&] { return loading.pool().GetIndexLoad() == 1; })) << c.what;
        EXPECT_EQ(SavedKeys::LoadPlainInt(SavedKeys::kAssetVersion), c.versionAfter) << c.what;
        ASSERT_TRUE(Modules::myAsset) << c.what;
        EXPECT_EQ(Modules::myAsset->version, c.versionAfter) << c.what;
        EXPECT_EQ(loading.pool().offlineTrack, c.offline) << c.what;
        std::string cached, error;
        ASSERT_TRUE(launch.cache->Read(TerrainPackage::kName, TerrainLoader::kMaxPackageBytes, cached, error)) << c.what;
        EXPECT_EQ(cached, PackageText(c.versionAfter)) << c.what;
        launch.engine().StepFrames(3);
        EXPECT_EQ(loading.line->text.find("offline") != std::string::npos, c.offline) << c.what << ": " << loading.line->text;
        Modules::myAsset.reset();
    }
}

TEST(TerrainPackageLoad, WithoutAnAnswerTheCachedPackageOrElseTheShippedTrackIsUsed) {
    for (const bool cachedBefore : {true, false}) {
        TempFolder tmp;
        engine::SettingsStore store;
        OnlineLaunch launch(store, tmp / "downloads");
        if (cachedBefore) {
            ASSERT_EQ(launch.cache->Write(TerrainPackage::kName, PackageText(3)), "");
            SavedKeys::SavePlainInt(SavedKeys::kAssetVersion, 3);
        }
        // a server that is not there: a port that was free a moment ago
        { PackageServer gone; }
        Loading loading(launch, true);
        ASSERT_TRUE(nettest::StepUntil(launch.engine(), [&] { return loading.pool().GetIndexLoad() == 1; }));
        EXPECT_TRUE(loading.pool().offlineTrack);
        EXPECT_EQ(static_cast<bool>(Modules::myAsset), cachedBefore);
        EXPECT_EQ(SavedKeys::LoadPlainInt(SavedKeys::kAssetVersion), cachedBefore ? 3 : 0);
        EXPECT_EQ(launch.cache->Has(TerrainPackage::kName), cachedBefore);
        ASSERT_TRUE(nettest::StepUntil(launch.engine(), [&] { return launch.Loaded("MainGame"); }));
        EXPECT_TRUE(loading.pool().IsComplete());
        EXPECT_GT(loading.pool().totalObject, 0);
        Modules::myAsset.reset();
    }
}

}  // namespace
