// The waiting word's dots, one step a second.
#include "game/world/TextLoading.h"

#include "engine/widgets/Text.h"
#include "game/core/Modules.h"
#include "game/world/BootTexts.h"

// Animates the waiting word with a step that schedules its own successor, so a restart first
// cancels the pending one.
void TextLoading::CallStart() {
    originText = BootTexts::Get("topLoading", Modules::indexLanguage);
    CancelInvoke("UpdateText");
    numDots = 0;
    Invoke("UpdateText", 0.25f, [this] { UpdateText(); });
}

void TextLoading::UpdateText() {
    // Runs 0, 1, 2, 3 and back: at 3 the sum is 4, which gives 0.
    numDots = numDots + 1 >= 4 ? 0 : numDots + 1;
    if (engine::Text* text = textLoading.Get()) text->text = originText + std::string(static_cast<size_t>(numDots), '.');
    Invoke("UpdateText", 1.0f, [this] { UpdateText(); });
}
