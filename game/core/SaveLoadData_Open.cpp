// Where the save store lives: one folder holding the store and the install id, open for the whole program.
#include "game/core/SaveLoadData.h"

#include <memory>

#include "engine/platform/DeviceServices.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Modules.h"

namespace {

// Owned here so that the static operations of the save store always have something to work on.
std::unique_ptr<engine::SettingsStore> openStore;
std::unique_ptr<engine::DeviceServices> openDevice;

}

std::filesystem::path SaveLoadData::DefaultDataDirectory() {
    return engine::DeviceServices::DefaultDataDirectory(kGameFolder);
}

engine::DeviceServices* SaveLoadData::OpenDataDirectory(const std::filesystem::path& dataDir, engine::Log* log) {
    CloseDataDirectory();
    const std::filesystem::path folder = dataDir.empty() ? DefaultDataDirectory() : dataDir;
    openStore = std::make_unique<engine::SettingsStore>(folder / kStoreFile, log);
    // The id has its own file, so that a store set aside or reset keeps the check-copy key.
    openDevice = std::make_unique<engine::DeviceServices>(folder / kInstallIdFile, log);
    SetStore(openStore.get());
    Modules::deviceServices = openDevice.get();
    return openDevice.get();
}

void SaveLoadData::CloseDataDirectory() {
    SetStore(nullptr);
    if (Modules::deviceServices == openDevice.get()) Modules::deviceServices = nullptr;
    openStore.reset();
    openDevice.reset();
}
