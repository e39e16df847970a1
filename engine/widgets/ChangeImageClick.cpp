// Tab looks: the picture on this object, the layer of the first child's subtree, the third child's model.
#include "engine/widgets/ChangeImageClick.h"

#include "engine/widgets/Image.h"

namespace engine {

namespace {

// Switches a tab between its front and resting looks. ButtonClick, OpenImageFront and
// CloseImageFront all end in Show, which sets the picture and tint, relayers child 0 with all its
// descendants and tells turnModel about child 2.
void SetLayerDeep(GameObject& object, const char* layer) {
    object.SetLayer(layer);
    for (size_t i = 0; i < object.childCount(); ++i) SetLayerDeep(*object.GetChild(i), layer);
}

}  // namespace

// The message goes out first, so a receiver that closes every tab during the call still leaves
// this one in front.
void ChangeImageClick::ButtonClick(const std::string& nameFunction) {
    if (sendMessage) sendMessage(nameFunction, codeObject);
    OpenImageFront();
}

void ChangeImageClick::OpenImageFront() { Show(spriteFrontButton, colorFontButton, "Default", true); }

void ChangeImageClick::CloseImageFront() { Show(spriteOriginButton, colorOriginButton, "ZRN-Night", false); }

void ChangeImageClick::Show(const Handle<Texture>& sprite, const glm::vec4& tint, const char* layer, bool turning) {
    if (Image* image = GetComponent<Image>()) {
        image->sprite = sprite;
        image->color = tint;
    }
    if (GameObject* first = gameObject().GetChild(0)) SetLayerDeep(*first, layer);
    if (GameObject* third = gameObject().GetChild(2); third && turnModel) turnModel(*third, turning);
}

}  // namespace engine
