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

    // Reads the package; it must be a terrain package with a whole-number version.
    static std::optional<TerrainPackageFile> Load(const std::filesystem::path& file, std::string& error);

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
