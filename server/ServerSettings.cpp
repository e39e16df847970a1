// Where the server finds its content.
#include "server/ServerSettings.h"

namespace server {

// Joins fixed file names onto the content folder's two roots, `source` for authored files and
// `generated` for the built package; nothing is opened here, and other settings keep their
// defaults.
ServerSettings ServerSettings::ForContent(const engine::ContentRoot& content, std::filesystem::path dataDir) {
    ServerSettings settings;
    settings.dataDir = std::move(dataDir);
    settings.missionsFile = content.source / "server" / "missions.json";
    settings.heroesFile = content.source / "heroes" / "hero.json";
    settings.packageFile = content.generated / "terrain" / "terrainsdata.json";
    return settings;
}

}  // namespace server
