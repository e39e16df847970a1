// A text widget: rich text in the font list of a language, sized, aligned, wrapped and shrunk to fit its rect.
#pragma once

#include <memory>
#include <string>

#include "engine/widgets/Graphic.h"
#include "engine/widgets/TextLayout.h"

namespace engine {

class Text : public ComponentOf<Text, Graphic> {
public:
    static const FieldTable<Text>& Fields();

    std::string text;
    float fontSize = 24;  // reference units
    // List A (titles, buttons, values) or list B (body text) of the language.
    FontRole role = FontRole::Body;
    // A language index; below 0 follows the UiSystem's current language.
    int language = -1;
    TextAlign horizontal = TextAlign::Start;
    TextAlign vertical = TextAlign::Center;
    float lineSpacing = 1;
    bool wrap = true;
    bool shrinkToFit = false;
    float minSize = 10;
    bool richText = true;

    void Draw(UiDrawList& out, const GraphicContext& context) override;
    glm::vec2 PreferredSize(float width) override;

    // The layout for a box of this size (cached while nothing changes); null without fonts.
    const TextLayoutResult* Layout(glm::vec2 size);
    const ShapedText* Shaped();
    const FontList* Fonts();

private:
    std::shared_ptr<const ShapedText> shaped_;
    std::string shapedText_;
    glm::vec4 shapedColor_{-1.0f};
    const FontList* shapedFonts_ = nullptr;
    bool shapedRich_ = true;
    TextLayoutResult layout_;
    TextBox layoutBox_;
    const ShapedText* layoutOf_ = nullptr;
    bool hasLayout_ = false;
};

}  // namespace engine
