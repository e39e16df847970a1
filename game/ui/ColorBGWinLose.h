// Colours the background and glow materials of a result box for a win or a loss.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Material;
}

class ColorBGWinLose : public engine::ComponentOf<ColorBGWinLose> {
public:
    engine::Handle<engine::Material> matBackground;
    engine::Handle<engine::Material> matGlow;
    glm::vec4 winBackground{0.18f, 0.55f, 0.95f, 1.0f};
    glm::vec4 loseBackground{0.85f, 0.22f, 0.2f, 1.0f};
    glm::vec4 winGlow{0.55f, 0.9f, 1.0f, 1.0f};
    glm::vec4 loseGlow{1.0f, 0.6f, 0.35f, 1.0f};

    // "_Color" of both materials: the win colours when winStatus, else the lose colours.
    void SetColor(bool winStatus);
};
