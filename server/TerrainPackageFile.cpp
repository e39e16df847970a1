// Reading the built terrain package.
#include "server/TerrainPackageFile.h"

#include <nlohmann/json.hpp>

#include "engine/platform/ContentFile.h"

namespace server {

// Loads a terrain package into memory, keeping the file's bytes as read and taking only the
// version from the parsed JSON. The version is range-checked as a 64-bit number before it is
// narrowed to int. LoadNewest runs Load on the built file and the published one and picks between
// them by version.
std::optional<TerrainPackageFile> TerrainPackageFile::Load(const std::filesystem::path& file, std::string& error) {
    TerrainPackageFile package;
    if (!engine::ContentFile::Read(file, kMaxBytes, package.bytes_, error)) return std::nullopt;
    nlohmann::json root;
    if (!engine::ContentFile::ParseJson(package.bytes_, file.filename().string(), root, error)) return std::nullopt;
    if (!root.is_object() || root.value("format", "") != "terrain-package" || !root.contains("version") ||
        !root["version"].is_number_integer() || root["version"].get<int64_t>() < 0 ||
        root["version"].get<int64_t>() > 999999999) {
        error = file.filename().string() + ": not a terrain package with a \"version\" from 0 to 999999999";
        return std::nullopt;
    }
    package.version_ = root["version"].get<int>();
    return package;
}

std::optional<TerrainPackageFile> TerrainPackageFile::LoadNewest(const std::filesystem::path& built,
                                                                const std::filesystem::path& dataDir,
                                                                std::string& error, std::string& note) {
    // `error` may stay filled although the published package is returned, so callers should go by
    // the result.
    std::optional<TerrainPackageFile> package = Load(built, error);
    const std::filesystem::path publishedFile = dataDir / kPublishedFile;
    std::error_code ec;
    // With the error code passed, a path that can't be checked counts as not published instead of
    // throwing.
    if (!std::filesystem::exists(publishedFile, ec)) return package;
    std::string publishedError;
    std::optional<TerrainPackageFile> published = Load(publishedFile, publishedError);
    if (!published) {
        note = "the published terrain package is not handed out: " + publishedError;
        return package;
    }
    // With both at version 12 the published one wins; a built 13 beats a published 12.
    if (!package || published->version_ >= package->version_) return published;
    return package;
}

bool TerrainPackageFile::IsPackagePath(const std::string& relative) {
    return relative == std::string("Android/") + kPackageName || relative == std::string("StandaloneWindows/") + kPackageName;
}

}  // namespace server
