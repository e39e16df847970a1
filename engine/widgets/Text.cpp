// Text caches its shaping (per string, colour and fonts) and its layout (per box), so a still label costs
// only its quads each frame.
#include "engine/widgets/Text.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/widgets/GlyphAtlas.h"
#include "engine/widgets/UiSystem.h"

namespace engine {

// Turns a string into glyph quads in three stages, each fed by the one before. Shaped parses and
// shapes the string, Layout arranges the result in a box, and Draw looks up each placed glyph in
// the atlas and emits a quad. The first two keep their result with the inputs it came from and
// redo the work when one differs, so fields can be changed directly without telling the widget.
// PreferredSize uses the shaped text but leaves the cached layout alone.
const FieldTable<Text>& Text::Fields() {
    static const FieldTable<Text> table = FieldTable<Text>("Text")
        .Inherit(Graphic::Fields())
        .Add("text", &Text::text)
        .Add("fontSize", &Text::fontSize, FieldRange::Above(0))
        .Choice("role", &Text::role, {"Title", "Body"})
        .Add("language", &Text::language, FieldRange::AtLeast(-1))
        .Choice("horizontal", &Text::horizontal, {"Start", "Center", "End"})
        .Choice("vertical", &Text::vertical, {"Start", "Center", "End"})
        .Add("lineSpacing", &Text::lineSpacing)
        .Add("wrap", &Text::wrap)
        .Add("shrinkToFit", &Text::shrinkToFit)
        .Add("minSize", &Text::minSize)
        .Add("richText", &Text::richText);
    return table;
}

const FontList* Text::Fonts() {
    UiSystem* ui = UiSystem::Find(engine());
    if (!ui) return nullptr;
    // A language of 0 or more overrides the one set for the whole interface; -1 follows it.
    return ui->fonts().List(language >= 0 ? language : ui->language, role);
}

const ShapedText* Text::Shaped() {
    const FontList* fonts = Fonts();
    if (!fonts) return nullptr;
    // The colour belongs here because parsing writes it into each character. The tint is applied
    // in Draw, so changing it costs no new shaping.
    if (!shaped_ || shapedText_ != text || shapedColor_ != color || shapedFonts_ != fonts || shapedRich_ != richText) {
        shaped_ = ShapedText::Shape(RichText::Parse(text, color, richText), *fonts);
        shapedText_ = text;
        shapedColor_ = color;
        shapedFonts_ = fonts;
        shapedRich_ = richText;
        // New shaped text may land at the address of the old one, so the pointer comparison in
        // Layout can't be relied on to notice the change.
        hasLayout_ = false;
    }
    return shaped_.get();
}

const TextLayoutResult* Text::Layout(glm::vec2 size) {
    const ShapedText* shaped = Shaped();
    if (!shaped) return nullptr;
    TextBox box;
    box.size = size;
    box.fontSize = fontSize;
    box.horizontal = horizontal;
    box.vertical = vertical;
    box.lineSpacing = lineSpacing;
    box.wrap = wrap;
    box.shrinkToFit = shrinkToFit;
    box.minSize = minSize;
    const bool same = hasLayout_ && layoutOf_ == shaped && layoutBox_.size == box.size &&
                      layoutBox_.fontSize == box.fontSize && layoutBox_.horizontal == box.horizontal &&
                      layoutBox_.vertical == box.vertical && layoutBox_.lineSpacing == box.lineSpacing &&
                      layoutBox_.wrap == box.wrap && layoutBox_.shrinkToFit == box.shrinkToFit &&
                      layoutBox_.minSize == box.minSize;
    if (!same) {
        layout_ = TextLayout::Arrange(*shaped, box);
        layoutBox_ = box;
        layoutOf_ = shaped;
        hasLayout_ = true;
    }
    return &layout_;
}

glm::vec2 Text::PreferredSize(float width) {
    const ShapedText* shaped = Shaped();
    if (!shaped) return {-1, -1};
    return TextLayout::Measure(*shaped, fontSize, lineSpacing, wrap ? width : -1.0f);
}

void Text::Draw(UiDrawList& out, const GraphicContext& context) {
    if (text.empty() || context.unitToPixel <= 0) return;
    UiSystem* ui = UiSystem::Find(engine());
    if (!ui) return;
    const float unit = context.unitToPixel;
    // Layout works in reference units: a box 300 pixels wide at 1.5 pixels per unit is laid out as
    // 200.
    const TextLayoutResult* layout = Layout(context.pixels.size() / unit);
    if (!layout) return;
    GlyphAtlas& atlas = ui->atlas();
    // The layout's own font size is used, not the field, so the glyphs match the size they were
    // arranged at. Size 20 at 1.5 pixels per unit asks the atlas for 30 pixel glyphs.
    const int pixelSize = int(std::lround(layout->fontSize * unit));
    const glm::vec2 topLeft(context.pixels.x, context.pixels.y + context.pixels.height);
    const float alpha = context.alpha * tint.a;
    out.Begin(UiBatchKind::Glyphs, {}, context.clip);
    for (const PlacedGlyph& g : layout->glyphs) {
        const AtlasGlyph* a = atlas.Get(*g.face, g.glyph, pixelSize);
        if (!a || a->width <= 0) continue;
        const glm::vec2 pen = topLeft + g.origin * unit;
        // Rounding to whole pixels lines the glyph image up with the screen, so it isn't blurred
        // by sampling between pixels.
        const float x = std::round(pen.x + a->left), top = std::round(pen.y + a->top);
        // The tint's alpha is left out here because it is already part of alpha; using it twice
        // would fade the text too much.
        glm::vec4 c = g.color * glm::vec4(glm::vec3(tint), 1.0f);
        c.a *= alpha;
        if (c.a <= 0) continue;
        out.Rect({x, top - a->height, a->width, a->height}, {a->uv.x, a->uv.w, a->uv.z, a->uv.y}, PackColor(c));
    }
}

}  // namespace engine
