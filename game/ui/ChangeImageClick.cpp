// Tab looks: the picture on this object, the layer of the first child's subtree, the third child's model.
#include "game/ui/ChangeImageClick.h"

#include "engine/core/Layers.h"
#include "engine/widgets/Image.h"
#include "game/core/GameLayers.h"

// Switches a tab between its front and resting looks, both applied by one shared method. A tap
// sends the page its message first and shows the front look last, so this tab ends in front even
// if the page resets its tabs while handling the message.
void ChangeImageClick::ButtonClick(const std::string& nameFunction) {
    if (sendMessage) sendMessage(nameFunction, codeObject);
    OpenImageFront();
}

void ChangeImageClick::OpenImageFront() { Show(spriteFrontButton, colorFontButton, engine::Layers::kDefault, true); }

void ChangeImageClick::CloseImageFront() { Show(spriteOriginButton, colorOriginButton, GameLayers::kNight, false); }

void ChangeImageClick::Show(const engine::Handle<engine::Texture>& sprite, const glm::vec4& tint, int layer,
                            bool turning) {
    if (engine::Image* image = GetComponent<engine::Image>()) {
        image->sprite = sprite;
        image->color = tint;
    }
    if (engine::GameObject* first = gameObject().GetChild(0)) engine::Layers::SetInSubtree(*first, layer);
    // Calling an empty std::function throws, so a tab without a callback skips the turning.
    if (engine::GameObject* third = gameObject().GetChild(2); third && turnModel) turnModel(*third, turning);
}
