// A tab button of a collection page: shows its front or its resting picture, lights its model and turns it.
#pragma once

#include <functional>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Texture;
}

class ChangeImageClick : public engine::ComponentOf<ChangeImageClick> {
public:
    std::string codeObject;
    engine::Handle<engine::Texture> spriteFrontButton;
    glm::vec4 colorFontButton{1.0f};
    engine::Handle<engine::Texture> spriteOriginButton;
    glm::vec4 colorOriginButton{1.0f};
    // Delivers ButtonClick's message (operation name, argument) to the page that owns the tabs.
    std::function<void(const std::string&, const std::string&)> sendMessage;
    // Starts (true) or stops and resets (false) the turning of the model under child 2.
    std::function<void(engine::GameObject&, bool)> turnModel;

    void ButtonClick(const std::string& nameFunction);
    // Front picture and tint; child 0's subtree on the lit "Default" layer; the model turns.
    void OpenImageFront();
    // Resting picture and tint; child 0's subtree on the unlit night layer; the model stops.
    void CloseImageFront();

private:
    void Show(const engine::Handle<engine::Texture>& sprite, const glm::vec4& tint, int layer, bool turning);
};
