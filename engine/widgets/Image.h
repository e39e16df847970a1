// A picture in a widget's rect: a sprite or plain colour, filled partly along a direction or around a centre.
#pragma once

#include "engine/widgets/Graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };
// Horizontal: Left or Right; vertical: Bottom or Top; radial: where the sweep starts (Top by default).
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public ComponentOf<Image, Graphic> {
public:
    static const FieldTable<Image>& Fields();

    Handle<Texture> sprite;  // none: plain colour
    glm::vec4 uvRect{0, 0, 1, 1};  // u0, v0, u1, v1 of the sprite
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;      // 0 to 1
    bool fillClockwise = true; // radial fills only

    void Draw(UiDrawList& out, const GraphicContext& context) override;

    // The filled part in fractions of the rect (for horizontal and vertical fills): u0, v0, u1, v1.
    glm::vec4 FilledPart() const;
    // Triangles of a radial fill inside a unit square, as fractions; empty at 0, the whole square at 1.
    static void RadialFan(float amount, FillOrigin origin, bool clockwise, std::vector<glm::vec2>& triangles);
};

}  // namespace engine
