// The package side of the pool: the version check, the download cache keyed by "AssetVersion", the download with
// its progress, and keeping the cached or shipped templates when the server cannot give a sound package.
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/DownloadCache.h"
#include "engine/platform/HttpClient.h"
#include "game/core/Modules.h"
#include "game/core/SavedKeys.h"
#include "game/online/GameServer.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/TerrainPackage.h"

void CreatePoolTerrains::CheckVersionAsset() {
    GameServer* server = engine().roles().Find<GameServer>();
    if (!server) {
        KeepOffline("no game server to ask for the terrain package");
        return;
    }
    StartRoutine(server->CheckVersionAsset([this](int32_t version) { OnVersion(version); }));
}

void CreatePoolTerrains::OnVersion(int32_t version) {
    engine().log().Info("terrain package version " + std::to_string(version));
    versionServer_ = version;
    // 0 is what an unanswered query reads as, so it never counts as news; only a higher version replaces the cache
    if (version <= 0) {
        KeepOffline("the game server gave no terrain package version");
        return;
    }
    if (version > SavedKeys::LoadPlainInt(SavedKeys::kAssetVersion)) {
        engine().log().Info("terrain package: version " + std::to_string(version) + " is newer than the cached one");
        Modules::myAsset.reset();
    } else if (auto cached = ReadCachedPackage()) {
        Modules::myAsset = std::move(cached);
    }
    StartLoadOnline();
}

void CreatePoolTerrains::StartLoadOnline() {
    LoadBundle([this](float progress) { ReportProgress(progress); });
}

void CreatePoolTerrains::LoadBundle(std::function<void(float)> callProcess) {
    if (Modules::myAsset) {
        callProcess(1.1f);
        return;
    }
    StartRoutine(IELoadBundle(std::move(callProcess)));
}

engine::Routine CreatePoolTerrains::IELoadBundle(std::function<void(float)> callProcess) {
    auto* http = engine().GetSystem<engine::HttpClient>();
    if (!http) {
        KeepOffline("no HTTP client for the terrain package");
        co_return;
    }
    engine::HttpRequestOptions options;
    options.maxReplyBytes = TerrainLoader::kMaxPackageBytes;
    const engine::HttpRequestHandle request = http->Get(TerrainPackage::Address(), options);
    while (!request->done()) {
        callProcess(request->progress());
        co_await engine::WaitSeconds(0.5);
    }
    if (request->failed()) {
        KeepOffline("the terrain package download failed: " + request->error());
        co_return;
    }
    std::string refused;
    std::shared_ptr<const TerrainSet> package =
        TerrainPackage::Accept(request->text(), localNames_, "downloaded terrain package", refused);
    if (!package) {
        KeepOffline("the downloaded terrain package is refused: " + refused);
        co_return;
    }
    // the new package replaces the cache only now that it is known to be sound; the key follows the cache
    if (auto* cache = engine().GetSystem<engine::DownloadCache>()) {
        cache->Clear();
        if (std::string failed = cache->Write(TerrainPackage::kName, request->text()); !failed.empty())
            engine().log().Info("terrain package not cached: " + failed);
        else
            SavedKeys::SavePlainInt(SavedKeys::kAssetVersion, versionServer_);
    }
    engine().log().Info("terrain package version " + std::to_string(versionServer_) + " downloaded");
    Modules::myAsset = std::move(package);
    callProcess(1.1f);
}

std::shared_ptr<const TerrainSet> CreatePoolTerrains::ReadCachedPackage() {
    auto* cache = engine().GetSystem<engine::DownloadCache>();
    if (!cache || !cache->Has(TerrainPackage::kName)) return nullptr;
    std::string bytes, refused;
    std::shared_ptr<const TerrainSet> package;
    if (cache->Read(TerrainPackage::kName, TerrainLoader::kMaxPackageBytes, bytes, refused))
        package = TerrainPackage::Accept(bytes, localNames_, "cached terrain package", refused);
    if (!package) {
        // a copy that cannot be used is dropped, so the next version read from the server fetches a sound one
        engine().log().Info("terrain package: the cached copy is dropped: " + refused);
        cache->Clear();
        SavedKeys::SavePlainInt(SavedKeys::kAssetVersion, 0);
    }
    return package;
}

void CreatePoolTerrains::KeepOffline(const std::string& why) {
    offlineTrack = true;
    if (!Modules::myAsset) Modules::myAsset = ReadCachedPackage();
    engine().log().Info(why + "; playing the " + (Modules::myAsset ? "cached" : "shipped") + " track");
    // the loading screen moves on to building whatever is kept
    ReportProgress(1.1f);
}
