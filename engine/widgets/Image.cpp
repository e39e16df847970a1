// Image geometry: one quad, a cut quad for linear fills, a fan clipped to the square for radial fills.
#include "engine/widgets/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/widgets/GlyphAtlas.h"

namespace engine {

// Turns a widget's rect, fill settings and sprite into coloured triangles or a single quad. Draw
// picks the batch and then the shape: radial fills go through RadialFan, the others through
// FilledPart. Both give fractions of the rect, with y growing upwards, and Draw maps the same
// fractions to screen positions and to texture coordinates, so a partial fill crops the picture
// instead of squeezing it.
const FieldTable<Image>& Image::Fields() {
    static const FieldTable<Image> table = FieldTable<Image>("Image")
        .Inherit(Graphic::Fields())
        .Add("sprite", &Image::sprite)
        .Add("uvRect", &Image::uvRect)
        .Choice("fillMethod", &Image::fillMethod, {"None", "Horizontal", "Vertical", "Radial"})
        .Choice("fillOrigin", &Image::fillOrigin, {"Left", "Right", "Bottom", "Top"})
        .Add("fillAmount", &Image::fillAmount, FieldRange::Between(0, 1))
        .Add("fillClockwise", &Image::fillClockwise);
    return table;
}

// Works in fractions from the lower left: an amount of 0.25 from the Right gives x from 0.75 to 1.
// An origin that does not suit the method counts as Left or Bottom, and other methods give the
// whole rect.
glm::vec4 Image::FilledPart() const {
    const float f = std::clamp(fillAmount, 0.0f, 1.0f);
    switch (fillMethod) {
        case FillMethod::Horizontal:
            return fillOrigin == FillOrigin::Right ? glm::vec4(1 - f, 0, 1, 1) : glm::vec4(0, 0, f, 1);
        case FillMethod::Vertical:
            return fillOrigin == FillOrigin::Top ? glm::vec4(0, 1 - f, 1, 1) : glm::vec4(0, 0, 1, f);
        default:
            return {0, 0, 1, 1};
    }
}

namespace {

// The point where a ray from the square's centre at this angle (radians, 0 = up, growing clockwise)
// meets the square's edge, in fractions.
glm::vec2 EdgePoint(float angle) {
    const glm::vec2 d(std::sin(angle), std::cos(angle));
    // Stretches the ray until its longer component is 0.5. At 45 degrees both are about 0.707, so
    // t is about 0.707 and the point is the corner (1, 1). The longer component never falls below
    // that, so the division cannot meet zero.
    const float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return glm::vec2(0.5f) + d * t;
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 1.5707963f;
        case FillOrigin::Bottom: return 3.1415927f;
        case FillOrigin::Left: return 4.712389f;
        default: return 0;
    }
}

}  // namespace

// Cuts the sweep into wedges of at most 45 degrees, each lying against a single side of the
// square. A quarter from Top, clockwise, has cuts at 0, 45 and 90 degrees, whose edge points are
// (0.5, 1), (1, 1) and (1, 0.5).
void Image::RadialFan(float amount, FillOrigin origin, bool clockwise, std::vector<glm::vec2>& triangles) {
    triangles.clear();
    const float f = std::clamp(amount, 0.0f, 1.0f);
    if (f <= 0) return;
    const float start = StartAngle(origin);
    const float sweep = f * 6.2831853f * (clockwise ? 1.0f : -1.0f);
    // the corners the sweep passes must be vertices, so it is cut at every 45 degrees from straight up
    std::vector<float> cuts{start};
    const float step = 0.78539816f;
    // Sixteen steps each way reach 720 degrees, enough for the furthest sweep: from Left at 270
    // degrees a full clockwise turn ends at 630.
    for (int k = -16; k <= 16; ++k) {
        const float a = k * step;
        const bool inside = clockwise ? (a > start && a < start + sweep) : (a < start && a > start + sweep);
        if (inside) cuts.push_back(a);
    }
    cuts.push_back(start + sweep);
    // Cuts must follow the direction of the sweep, since each neighbouring pair becomes one
    // triangle.
    if (clockwise) std::sort(cuts.begin(), cuts.end());
    else std::sort(cuts.begin(), cuts.end(), std::greater<float>());
    const glm::vec2 centre(0.5f);
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        triangles.push_back(centre);
        triangles.push_back(EdgePoint(cuts[i]));
        triangles.push_back(EdgePoint(cuts[i + 1]));
    }
}

void Image::Draw(UiDrawList& out, const GraphicContext& context) {
    const glm::vec4 c = FinalColor(context.alpha);
    if (c.a <= 0 || context.pixels.empty()) return;
    const uint32_t packed = PackColor(c);
    const bool hasSprite = sprite.RawIndex() != 0;
    // plain colour samples the glyph atlas's solid corner, so it shares a batch with the text around it
    const bool solidInAtlas = !hasSprite && out.atlas;
    out.Begin(hasSprite ? UiBatchKind::Sprite : solidInAtlas ? UiBatchKind::Glyphs : UiBatchKind::Solid, sprite,
              context.clip);
    const UiRect& r = context.pixels;
    const glm::vec2 solid = solidInAtlas ? out.atlas->solidUv() : glm::vec2(0.0f);
    // Every corner of a plain colour gets the same atlas point. Without an atlas or a sprite the
    // batch is Solid and the coordinates just follow uvRect.
    auto uvAt = [&](glm::vec2 f) {
        if (solidInAtlas) return solid;
        return glm::vec2(uvRect.x + (uvRect.z - uvRect.x) * f.x, uvRect.y + (uvRect.w - uvRect.y) * f.y);
    };
    auto posAt = [&](glm::vec2 f) { return glm::vec2(r.x + r.width * f.x, r.y + r.height * f.y); };
    // The fan is made in the unit square and stretched with the rect, so in a wide widget a 45
    // degree cut still lands on the corner.
    if (fillMethod == FillMethod::Radial) {
        std::vector<glm::vec2> fan;
        RadialFan(fillAmount, fillOrigin, fillClockwise, fan);
        for (size_t i = 0; i + 2 < fan.size(); i += 3) {
            const glm::vec2 p[3] = {posAt(fan[i]), posAt(fan[i + 1]), posAt(fan[i + 2])};
            const glm::vec2 uv[3] = {uvAt(fan[i]), uvAt(fan[i + 1]), uvAt(fan[i + 2])};
            out.Triangle(p, uv, packed);
        }
        return;
    }
    const glm::vec4 part = FilledPart();
    // An amount of 0 leaves a part with no width or height, so no quad is added.
    if (part.z <= part.x || part.w <= part.y) return;
    const glm::vec2 lo = posAt({part.x, part.y}), hi = posAt({part.z, part.w});
    const glm::vec2 uvLo = uvAt({part.x, part.y}), uvHi = uvAt({part.z, part.w});
    out.Rect(UiRect::FromMinMax(lo, hi), {uvLo.x, uvLo.y, uvHi.x, uvHi.y}, packed);
}

}  // namespace engine
