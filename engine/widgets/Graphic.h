// Base of everything a canvas draws in a widget's rect: a colour, a tint and whether it catches the pointer.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/widgets/UiDrawList.h"

namespace engine {

class Canvas;
class RectTransform;

// How a graphic is drawn this frame: its rect in pixels, its clip and its final opacity.
struct GraphicContext {
    UiRect pixels;            // the widget's rect on the screen
    float unitToPixel = 1;    // screen pixels per canvas unit, tween scale included
    const UiRect* clip = nullptr;
    float alpha = 1;
    Canvas* canvas = nullptr;
};

class Graphic : public Component {
public:
    // Included by every graphic's own table.
    static const FieldTable<Graphic>& Fields();

    glm::vec4 color{1.0f};
    // Multiplies the colour; buttons write it for their pressed and disabled looks.
    glm::vec4 tint{1.0f};
    // Whether the pointer stops at this graphic (false lets it through to what lies beneath).
    bool raycastTarget = true;

    glm::vec4 FinalColor(float alpha) const {
        glm::vec4 c = color * tint;
        c.a *= alpha;
        return c;
    }
    virtual void Draw(UiDrawList& out, const GraphicContext& context) = 0;
    // What a layout group gives this graphic when its rect says nothing (text measures itself).
    virtual glm::vec2 PreferredSize(float /*width*/) { return {-1, -1}; }
};

}  // namespace engine
