// The general text table's keys by name, its built-in texts and the hand-off of its fonts.
#include "game/core/AllLanguages.h"

#include "engine/widgets/FontLibrary.h"

namespace {

// Pairs a field's own name, as a string, with the field's address, so one entry in
// ALL_LANGUAGES_TEXTS gives both the field and its file key and the two cannot drift apart.
#define ALL_LANGUAGES_NAMED_TEXT(key) {#key, &AllLanguages::key},
const AllLanguages::NamedText kTexts[] = {ALL_LANGUAGES_TEXTS(ALL_LANGUAGES_NAMED_TEXT)};
#undef ALL_LANGUAGES_NAMED_TEXT

const AllLanguages::NamedText kBuiltIn[] = {
    {"menuInforDetail", &AllLanguages::menuInforDetail},
    {"menuInforStart", &AllLanguages::menuInforStart},
    {"menuInforEnd", &AllLanguages::menuInforEnd},
    {"notifiTitle", &AllLanguages::notifiTitle},
};

}  // namespace

std::span<const AllLanguages::NamedText> AllLanguages::Texts() {
    return kTexts;
}

std::span<const AllLanguages::NamedText> AllLanguages::BuiltInTexts() {
    return kBuiltIn;
}

const LanguageText* AllLanguages::Find(std::string_view key) {
    // The built-in keys are searched too, which lets the loader tell a built-in key from an
    // unknown one.
    for (std::span<const NamedText> names : {Texts(), BuiltInTexts()})
        for (const NamedText& named : names)
            if (key == named.key) return named.text;
    return nullptr;
}

void AllLanguages::RegisterFonts(engine::FontLibrary& fonts) {
    // Passes on the font lists as the last successful Load left them, so it has to run after Load.
    for (int language = 0; language < LanguageCodes::kCount; ++language) {
        fonts.SetFaces(language, engine::FontRole::Title, listFontLangA[language].faces);
        fonts.SetFaces(language, engine::FontRole::Body, listFontLangB[language].faces);
    }
}
