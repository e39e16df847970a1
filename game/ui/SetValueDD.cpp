// The sign is the caller's choice: the number itself is written as it is given.
#include "game/ui/SetValueDD.h"

#include <string>

#include "engine/widgets/Text.h"

void SetValueDD::SetValue(int valueSet, bool negative) {
    if (engine::Text* text = textValue.Get()) text->text = (negative ? "-" : "+") + std::to_string(valueSet);
}
