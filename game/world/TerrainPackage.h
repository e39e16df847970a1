// The downloadable terrain package: its name and address on the game server, and the check a downloaded or
// cached package passes before the pool takes it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/TerrainSet.h"

class TerrainPackage {
public:
    TerrainPackage() = delete;

    // The package's name on the server and in the download cache.
    static constexpr const char* kName = "terrainsdata";
    // The platform folder the package is asked for under.
    static constexpr const char* kPlatformFolder = "Android/";

    // linkLoadData + platform folder + name.
    static std::string Address();

    // A package that reads and passes the terrain validator in full, and holds a template under every name the
    // pool expects (listNameTerrain); otherwise null with the one-line reason in `refused`.
    static std::shared_ptr<const TerrainSet> Accept(std::string_view bytes, const std::vector<std::string>& names,
                                                    const std::string& origin, std::string& refused);
};
