// The terrain package the server hands out: the file the package tool built, read once, and its version.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace server {

class TerrainPackageFile {
public:
    // The game refuses packages above 16 MB, so the server never holds a bigger one.
    static constexpr size_t kMaxBytes = 16u << 20;
    // Platform folders a package is asked for under, each followed by this name.
    static constexpr const char* kPackageName = "terrainsdata";

    // A package published into the server's data folder (terrain_package build ... DIR/terrainsdata.json).
    static constexpr const char* kPublishedFile = "terrainsdata.json";

    // Reads the package; it must be a terrain package with a whole-number version.
    static std::optional<TerrainPackageFile> Load(const std::filesystem::path& file, std::string& error);
    // The package of the higher version of the built one and the one published in the data folder (the
    // published one on a tie); the built one's error when neither reads. A published file that does not read is
    // said in `note`.
    static std::optional<TerrainPackageFile> LoadNewest(const std::filesystem::path& built,
                                                        const std::filesystem::path& dataDir, std::string& error,
                                                        std::string& note);

    int version() const { return version_; }
    const std::string& bytes() const { return bytes_; }
    // Whether a path under the package folder names the package: "Android/terrainsdata" or
    // "StandaloneWindows/terrainsdata", nothing else.
    static bool IsPackagePath(const std::string& relative);

private:
    int version_ = 0;
    std::string bytes_;
};

}  // namespace server
