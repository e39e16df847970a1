// Lookups of the text tables' values.
#include "game/core/LanguageText.h"

#include "engine/widgets/Text.h"

// Answers an item outside the catalogue with one static empty text, since the result is a
// reference, and sets a widget's language and role.
const LanguageText& LanguageTextTable::operator[](int item) const {
    static const LanguageText kNone;
    return item >= 0 && item < size() ? items_[static_cast<size_t>(item)] : kNone;
}

void LanguageFont::ApplyTo(engine::Text& text) const {
    text.language = language;
    text.role = role;
}
