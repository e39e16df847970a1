// The game's text table: each key's texts in the language order, English the fallback for a missing column.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class GameTexts {
public:
    GameTexts() = delete;

    // Reads {"texts": {key: [english, ...]}}; on a refused file returns false with a one-line error and keeps
    // the table it had.
    static bool LoadFile(const std::filesystem::path& path, std::string& error);
    // The key's text in the language at `language` (English when that column is missing); the key itself when
    // the table has no such key, so a missing text shows where it belongs.
    static std::string Text(const std::string& key, int language);
    // In the current language (Modules::indexLanguage).
    static std::string Text(const std::string& key);
    static bool Has(const std::string& key);

private:
    static std::map<std::string, std::vector<std::string>>& Table();
};
