// The colours are the look: the button's own state tints are neutral so they do not dim them twice.
#include "engine/widgets/ButtonStatus.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace engine {

void ButtonStatus::Set(bool enabled) {
    if (Button* button = GetComponent<Button>()) {
        button->disabledTint = button->normalTint;
        button->SetInteractable(enabled);
    }
    if (Image* background = myBackground.Get()) background->color = enabled ? enableColorBackground : disableColorBackground;
    const glm::vec4 front = enabled ? enableColorText : disableColorText;
    if (Text* text = myText.Get()) text->color = front;
    if (Image* icon = myIcon.Get()) icon->color = front;
}

}  // namespace engine
