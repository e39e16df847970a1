// One value per language (a text, a font), and a text per item of a catalogue, as the text tables hold them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/widgets/FontLibrary.h"
#include "game/core/LanguageCodes.h"

namespace engine {
class Text;
}

// A value in each of the eleven languages; an index outside the list reads English.
template <class T>
struct ByLanguage {
    std::array<T, LanguageCodes::kCount> values{};

    const T& operator[](int language) const {
        return values[language >= 0 && language < LanguageCodes::kCount ? static_cast<size_t>(language) : 0];
    }
    T& operator[](int language) {
        return values[language >= 0 && language < LanguageCodes::kCount ? static_cast<size_t>(language) : 0];
    }
};

// One text in every language.
using LanguageText = ByLanguage<std::string>;

// A text per item (a hero, a board, a reward kind); an item outside the catalogue reads an empty text.
class LanguageTextTable {
public:
    const LanguageText& operator[](int item) const;
    int size() const { return static_cast<int>(items_.size()); }

    std::vector<LanguageText>& items() { return items_; }

private:
    std::vector<LanguageText> items_;
};

// A language's font list: A (titles, buttons, values) or B (body text), with the faces it falls back through.
struct LanguageFont {
    int language = 0;
    engine::FontRole role = engine::FontRole::Title;
    std::vector<engine::FontFile> faces;

    // The text is set in this language's list from now on.
    void ApplyTo(engine::Text& text) const;
};
