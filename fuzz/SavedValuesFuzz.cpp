// Fuzz target: a save store whose every key holds a hostile value (with a valid check copy, so that the value is
// believed), loaded into the game's record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/SettingsStore.h"
#include "game/core/Modules.h"
#include "game/core/SaveLoadData.h"
#include "game/core/SavedKeys.h"
#include "game/core/TaskData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    engine::SettingsStore store;
    SaveLoadData::SetStore(&store);
    Modules::ResetAll();
    TaskData::ResetAll();
    // the input's lines, in turn, are the values of the keys
    size_t at = 0;
    for (const SavedKeys::Row& row : SavedKeys::Rows()) {
        const size_t end = input.find('\n', at);
        const std::string value(input.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end == std::string_view::npos || end + 1 >= input.size() ? 0 : end + 1;
        const std::string key(row.key);
        if (row.format == SavedKeys::Format::plainInteger) store.SetInt(key, static_cast<int32_t>(std::hash<std::string>{}(value)));
        else if (row.format == SavedKeys::Format::plainText) store.SetString(key, value);
        else SaveLoadData::SaveData(key, value, true);
    }
    Modules::LoadDataSave();
    SaveLoadData::SetStore(nullptr);
    return 0;
}
