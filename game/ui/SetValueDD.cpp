// The sign is the caller's choice: the number itself is written as it is given.
#include "game/ui/SetValueDD.h"

#include <string>
#include <utility>

#include "engine/widgets/Text.h"

void SetValueDD::SetValue(int valueSet, bool negative) {
    engine::Text* text = textValue.Get();
    if (!text) return;
    std::string shown = std::to_string(valueSet);
    shown.insert(shown.begin(), negative ? '-' : '+');
    text->text = std::move(shown);
}
