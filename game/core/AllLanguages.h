// The general text table: every text the player sees outside the task list, in the eleven languages, with the
// language lists and each language's two font lists. Built once at start from content/texts; read directly.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/AllLanguagesKeys.h"
#include "game/core/LanguageText.h"

namespace engine {
class FontLibrary;
}

#define ALL_LANGUAGES_DECLARE_TEXT(key) static inline LanguageText key;

class AllLanguages {
public:
    AllLanguages() = delete;

    // The game's title, built into the share and notification texts.
    static constexpr std::string_view gameName = "Lantern Dash";

    // The language lists, in the index order of every text list.
    static inline const LanguageCodes::Column& listLanguage = LanguageCodes::listLanguage;
    static inline const LanguageCodes::Column& listLangShort = LanguageCodes::listLangShort;
    static inline const std::array<bool, LanguageCodes::kCount>& listSupport = LanguageCodes::listSupport;
    // Font A sets titles, buttons and values; font B longer body texts.
    static inline ByLanguage<LanguageFont> listFontLangA;
    static inline ByLanguage<LanguageFont> listFontLangB;

    ALL_LANGUAGES_TEXTS(ALL_LANGUAGES_DECLARE_TEXT)

    // Built in when the table is built, not read from the files.
    static inline LanguageText menuInforDetail;
    static inline LanguageText menuInforStart;
    static inline LanguageText menuInforEnd;
    static inline LanguageText notifiTitle;

    // A text per item: heroes, hoverboards, jetpacks, boats (in catalogue order) and the six reward items.
    static inline LanguageTextTable heroInfoHero;
    static inline LanguageTextTable heroInfoHoverboard;
    static inline LanguageTextTable heroInfoJetpack;
    static inline LanguageTextTable heroInfoBoat;
    static inline LanguageTextTable otherNameItemBonus;
    static inline LanguageTextTable otherInfoItemBonus;

    // Reads every language file of `folder` into this table and LanguageTask, building `coinBonusInvite` and
    // the game's name into the texts that carry them. A key a language lacks takes the English text. A file
    // that cannot be read, is not JSON or holds a value of the wrong shape refuses the lot: false, with one
    // line naming the file and the line. On refusal the tables keep what they held before.
    static bool Load(const std::filesystem::path& folder, int coinBonusInvite, std::string& error);
    // The file of a language in the texts folder: its code in lower case, "ru.json".
    static std::string FileName(int language);
    // "RU: menuOn" for every text of the last Load that fell back to English.
    static const std::vector<std::string>& MissingTexts() { return missing_; }
    // Hands each language's two font lists to the widgets' font library.
    static void RegisterFonts(engine::FontLibrary& fonts);

    // A text of the general table by its key, or null: for tools and tests, pages use the fields.
    static const LanguageText* Find(std::string_view key);

    // Every key of the general table's files with its text, in file order (the built-in texts are not here).
    struct NamedText {
        const char* key;
        LanguageText* text;
    };
    static std::span<const NamedText> Texts();
    // The texts built into the game when the table is built.
    static std::span<const NamedText> BuiltInTexts();

private:
    static inline std::vector<std::string> missing_;
};

#undef ALL_LANGUAGES_DECLARE_TEXT
