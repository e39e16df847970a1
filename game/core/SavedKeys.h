// The table of every key the global record keeps in the save store: its field, format, default and load step.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "game/core/Modules.h"
#include "game/core/TaskData.h"

// Static only. Modules::LoadDataSave, every Modules::Save... operation and the task state's saves go through this
// table, so that each key is written once in the code.
class SavedKeys {
public:
    SavedKeys() = delete;

    // How a row's field is kept as text. Whole numbers are read back with Modules::IntParseFast, so they are saved
    // within 0..SaveLoadData::kLargestWhole.
    enum class Format {
        whole,         // a whole number
        rounded,       // a float rounded to a whole number
        text,          // the text as it is
        list,          // items joined with ";"; an empty text is an empty list
        position,      // thousandths with a leading "-" when negative
        languageCode,  // the short code of a language index
        counters,      // three whole numbers joined with ";"
        date,          // "d;m;yyyy"
        plainInteger,  // an integer entry of the store, without check copy
        plainText,     // a text entry of the store, without check copy
        signedWhole,   // a whole number that may be negative (-1 for none)
        slots,         // the ten task slots, 0 or 1 each, joined with ";"
        progress,      // a float as its shortest text ("3", "12.5"); finite and not negative
    };
    // The step of Modules::LoadDataSave that reads a row; never for a row the record writes but does not read back.
    enum class Step { totals, language, settings, progress, day, missions, bonuses, tasks, last, never };
    // Rows written together by Modules::SaveSettingValue, and rows forgotten when the data version changes.
    enum Flags : uint8_t { kNoFlags = 0, kSettingsGroup = 1, kForgottenOnNewData = 2 };

    // The three after-run counters kept under one key, in their saved order.
    struct Counters {
        int32_t* first;
        int32_t* second;
        int32_t* third;
    };
    using Field =
        std::variant<std::monostate, int32_t*, float*, std::string*, Modules::TextList*, Counters, TaskData::Slots*>;

    struct Row {
        std::string_view key;
        Field field;
        Format format;
        // What a missing value, or one that its format cannot read, reads as; null leaves the field as it is.
        const char* fallback;
        Step step;
        uint8_t flags = kNoFlags;
        // The fallback instead while Modules::allowHoverbike is true.
        const char* fallbackWithHoverbike = nullptr;
    };

    // Keys without a field of the record.
    static constexpr std::string_view kOldDay = "SaveOldDay";
    static constexpr std::string_view kVersionCode = "SaveVersionCode";
    // Boot and loading: the first-launch notice passed, the cached terrain package's version, the launch count.
    static constexpr std::string_view kBootGame = "SaveBootGame";
    static constexpr std::string_view kAssetVersion = "AssetVersion";
    static constexpr std::string_view kTotalUseGame = "SaveTotalUseGame";
    // A second copy of the device's install id, kept by the device services (engine::DeviceServices).
    static constexpr std::string_view kInstallId = "InstallId";

    // Every row, in the order LoadDataSave reads them.
    static std::span<const Row> Rows();
    // The row of a field of the record, or of a key; null when there is none.
    static const Row* Find(const void* field);
    static const Row* Find(std::string_view key);

    // Writes the row of a field of the record; false when nothing was written.
    static bool Save(const void* field);
    // Writes the rows of several fields in one write: all of them land, or none.
    static bool SaveGroup(std::span<const void* const> fields);
    // Writes a guarded row that has no field (the day).
    static bool SaveText(std::string_view key, const std::string& text);
    // The settings group in one write, in table order.
    static bool SaveSettings();
    static bool SavePlainInt(std::string_view key, int32_t value);

    // Reads the row of a field into it, or its fallback when the stored value is missing or unreadable.
    static void Load(const void* field);
    // Reads every row of a load step, in table order.
    static void LoadStep(Step step);
    // The stored text of a guarded row without a field, or its fallback.
    static std::string LoadText(std::string_view key);
    static int32_t LoadPlainInt(std::string_view key);
    // Deletes the rows forgotten when the data version changes.
    static void ForgetOldData();

private:
    static void Load(const Row& row);
    static const char* FallbackOf(const Row& row);
    static std::string TextOf(const Row& row);
    // Sets the row's field from text in its format; false when the text is not of that format.
    static bool Apply(const Row& row, const std::string& text);
};
