// The general text table's keys by name, its built-in texts and the hand-off of its fonts.
#include "game/core/AllLanguages.h"

#include "engine/widgets/FontLibrary.h"

namespace {

#define ALL_LANGUAGES_NAMED_TEXT(key) {#key, &AllLanguages::key},
const AllLanguages::NamedText kTexts[] = {ALL_LANGUAGES_TEXTS(ALL_LANGUAGES_NAMED_TEXT)};
#undef ALL_LANGUAGES_NAMED_TEXT

}  // namespace

std::span<const AllLanguages::NamedText> AllLanguages::Texts() {
    return kTexts;
}

const LanguageText* AllLanguages::Find(std::string_view key) {
    for (const NamedText& named : kTexts)
        if (key == named.key) return named.text;
    if (key == "menuInforDetail") return &menuInforDetail;
    if (key == "menuInforStart") return &menuInforStart;
    if (key == "menuInforEnd") return &menuInforEnd;
    if (key == "notifiTitle") return &notifiTitle;
    return nullptr;
}

void AllLanguages::RegisterFonts(engine::FontLibrary& fonts) {
    for (int language = 0; language < LanguageCodes::kCount; ++language) {
        fonts.SetFaces(language, engine::FontRole::Title, listFontLangA[language].faces);
        fonts.SetFaces(language, engine::FontRole::Body, listFontLangB[language].faces);
    }
}
