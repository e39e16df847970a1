// The enabled and disabled looks of a button: interactable or not, with its background, text and icon colours.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
}

class ButtonStatus : public engine::ComponentOf<ButtonStatus> {
public:
    engine::Handle<engine::Image> myBackground;
    engine::Handle<engine::Text> myText;
    engine::Handle<engine::Image> myIcon;  // optional
    void RemapReferences(const engine::ReferenceMap& map) override {
        map.Remap(myBackground);
        map.Remap(myText);
        map.Remap(myIcon);
    }
    glm::vec4 enableColorBackground{1.0f};
    glm::vec4 disableColorBackground{0.55f, 0.55f, 0.55f, 1.0f};
    glm::vec4 enableColorText{1.0f};
    glm::vec4 disableColorText{0.8f, 0.8f, 0.8f, 1.0f};

    void Enable() { Set(true); }
    void Disable() { Set(false); }

private:
    void Set(bool enabled);
};
