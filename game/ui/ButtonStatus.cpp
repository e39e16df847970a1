// The colours are the look: the button's own state tints are neutral so they do not dim them twice.
#include "game/ui/ButtonStatus.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

void ButtonStatus::Set(bool enabled) {
    if (engine::Button* button = GetComponent<engine::Button>()) {
        button->disabledTint = button->normalTint;
        button->SetInteractable(enabled);
    }
    if (engine::Image* background = myBackground.Get())
        background->color = enabled ? enableColorBackground : disableColorBackground;
    const glm::vec4 front = enabled ? enableColorText : disableColorText;
    if (engine::Text* text = myText.Get()) text->color = front;
    if (engine::Image* icon = myIcon.Get()) icon->color = front;
}
