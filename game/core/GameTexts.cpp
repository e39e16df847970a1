// Reading the text table and looking texts up by key and language.
#include "game/core/GameTexts.h"

#include <nlohmann/json.hpp>

#include "engine/platform/ContentFile.h"
#include "game/core/Modules.h"

// Keeps one table, from key to a list of texts, that is created on first use and shared by the
// loader and the lookups. A load replaces it whole, and only once each entry has passed its
// checks, so a lookup never sees part of a file. Until a load has succeeded, a lookup finds no key
// and gives back the key itself.
std::map<std::string, std::vector<std::string>>& GameTexts::Table() {
    static std::map<std::string, std::vector<std::string>> table;
    return table;
}

bool GameTexts::LoadFile(const std::filesystem::path& path, std::string& error) {
    nlohmann::json doc;
    if (!engine::ContentFile::ReadJson(path, doc, error)) return false;
    const std::string where = path.filename().string();
    if (!doc.is_object() || !doc.contains("texts") || !doc["texts"].is_object()) {
        error = where + ": expected an object \"texts\" of key: [english, ...]";
        return false;
    }
    std::map<std::string, std::vector<std::string>> read;
    for (const auto& [key, column] : doc["texts"].items()) {
        // An empty list is refused before front() is read, which would be undefined on it. Text()
        // relies on this check when it falls back to front().
        if (!column.is_array() || column.empty() || !column.front().is_string()) {
            error = where + ": text \"" + key + "\" needs a list of texts with English first";
            return false;
        }
        std::vector<std::string> texts;
        for (const auto& t : column) {
            if (!t.is_string()) {
                error = where + ": text \"" + key + "\" holds something other than text";
                return false;
            }
            texts.push_back(t.get<std::string>());
        }
        read[key] = std::move(texts);
    }
    Table() = std::move(read);
    return true;
}

std::string GameTexts::Text(const std::string& key, int language) {
    const auto found = Table().find(key);
    if (found == Table().end()) return key;
    const std::vector<std::string>& column = found->second;
    // An empty text counts as missing. With ["Play", "", "Jouer"], language 2 gives "Jouer", while
    // 1, 7 and -1 all give "Play".
    if (language > 0 && static_cast<size_t>(language) < column.size() && !column[static_cast<size_t>(language)].empty())
        return column[static_cast<size_t>(language)];
    return column.front();
}

std::string GameTexts::Text(const std::string& key) {
    return Text(key, Modules::indexLanguage);
}

bool GameTexts::Has(const std::string& key) {
    return Table().count(key) != 0;
}
