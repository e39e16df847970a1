// Reading and checking a terrain package before the pool may take it.
#include "game/world/TerrainPackage.h"

#include <algorithm>

#include "game/core/Modules.h"
#include "game/world/TerrainValidator.h"

std::string TerrainPackage::Address() {
    return Modules::linkLoadData + kPlatformFolder + kName;
}

std::shared_ptr<const TerrainSet> TerrainPackage::Accept(std::string_view bytes, const std::vector<std::string>& names,
                                                         const std::string& origin, std::string& refused) {
    TerrainLoadResult loaded = TerrainLoader::ParsePackage(bytes, origin);
    if (!loaded.set) {
        refused = loaded.error;
        return nullptr;
    }
    std::vector<std::string> problems = TerrainValidator::Validate(*loaded.set);
    // a name the package does not hold would leave the pool short of every chunk of that template
    const std::vector<std::string> held = loaded.set->TemplateNames();
    for (const std::string& name : names)
        if (std::find(held.begin(), held.end(), name) == held.end())
            problems.push_back(origin + ": template \"" + name + "\" is missing; the package must hold every template "
                               "of the shipped set");
    if (!problems.empty()) {
        refused = TerrainValidator::Refusal(problems);
        return nullptr;
    }
    return std::make_shared<const TerrainSet>(std::move(*loaded.set));
}
