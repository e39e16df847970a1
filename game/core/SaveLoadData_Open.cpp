// Where the save store lives: one folder holding the store and the install id, open for the whole program.
#include "game/core/SaveLoadData.h"

#include <memory>

#include "engine/platform/DeviceServices.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Modules.h"
#include "game/core/SavedKeys.h"

namespace {

// Owned here so that the static operations of the save store always have something to work on.
std::unique_ptr<engine::SettingsStore> openStore;
std::unique_ptr<engine::DeviceServices> openDevice;

}

std::filesystem::path SaveLoadData::DefaultDataDirectory(engine::Log* log) {
    return engine::DeviceServices::DefaultDataDirectory(kGameFolder, log);
}

engine::DeviceServices* SaveLoadData::OpenDataDirectory(const std::filesystem::path& dataDir, engine::Log* log) {
    CloseDataDirectory();
    const std::filesystem::path folder = dataDir.empty() ? DefaultDataDirectory(log) : dataDir;
    openStore = std::make_unique<engine::SettingsStore>(folder / kStoreFile, log);
    // The id has its own file, so that a store set aside or reset keeps the check-copy key; the store keeps a
    // second copy, so that a lost or damaged id file does not lose every guarded value.
    const engine::InstallIdCopy copy{openStore.get(), std::string(SavedKeys::kInstallId)};
    openDevice = std::make_unique<engine::DeviceServices>(folder / kInstallIdFile, log, copy);
    SetStore(openStore.get());
    SetLog(log);
    Modules::deviceServices = openDevice.get();
    return openDevice.get();
}

void SaveLoadData::CloseDataDirectory() {
    SetStore(nullptr);
    SetLog(nullptr);
    if (Modules::deviceServices == openDevice.get()) Modules::deviceServices = nullptr;
    openStore.reset();
    openDevice.reset();
}
