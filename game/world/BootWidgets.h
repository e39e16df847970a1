// Small widget makers shared by the boot and loading screens: a full-screen canvas with its backdrop, a text line,
// a colour block.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/widgets/FontLibrary.h"

namespace engine {
class Canvas;
class Engine;
class GameObject;
class Image;
class Text;
}

class BootWidgets {
public:
    BootWidgets() = delete;

    // A canvas on the reference screen under a new root object, with a full-screen backdrop of this colour.
    static engine::Canvas& Screen(engine::Engine& engine, const std::string& name, glm::vec4 backdrop);
    // A text centred at position (from the canvas centre) in a box of size.
    static engine::Text& Line(engine::Canvas& canvas, engine::GameObject* parent, const std::string& name,
                              glm::vec2 position, glm::vec2 size, float fontSize, engine::FontRole role);
    // A plain colour rectangle centred at position; a size of 0 stretches over the parent.
    static engine::Image& Block(engine::Canvas& canvas, engine::GameObject* parent, const std::string& name,
                                glm::vec2 position, glm::vec2 size, glm::vec4 colour);
};
