// The fixture of the saved-record tests: a device with a known id and a clock the test sets, a store in memory.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Modules.h"
#include "game/core/SaveLoadData.h"

class ModulesSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LC_ALL", "C", 1);
        Modules::ResetAll();
        device.SetClock([this] { return now; });
        Modules::deviceServices = &device;
        SaveLoadData::SetStore(&store);
        SaveLoadData::SetLog(&log);
        // Values written before a start are written as a running game writes them: under the device's key.
        SaveLoadData::UseDeviceKey(device.DeviceUniqueIdentifier());
    }
    void TearDown() override {
        SaveLoadData::SetStore(nullptr);
        SaveLoadData::SetLog(nullptr);
        Modules::deviceServices = nullptr;
    }

    bool Guarded(const std::string& key) {
        return !store.GetString(key).empty() && SaveLoadData::LoadData(key, true) == store.GetString(key);
    }
    // How many lines of the log name the text.
    size_t LinesAbout(std::string_view text) const {
        size_t count = 0;
        for (const std::string& line : log.lines()) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    engine::LocalDateTime now{2026, 12, 17, 9, 30, 5};
    engine::DeviceServices device{{}, nullptr};
    engine::SettingsStore store;
    engine::Log log{nullptr};
};
