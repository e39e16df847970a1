// Text to positioned glyphs: paragraphs ordered with FriBidi, shaped with HarfBuzz run by run (script,
// direction and font fallback), broken into lines at spaces or between CJK characters, aligned in a box.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/widgets/FontLibrary.h"
#include "engine/widgets/RichText.h"

namespace engine {

enum class TextAlign { Start, Center, End };

struct ShapedGlyph {
    FontFace* face = nullptr;
    uint32_t glyph = 0;
    uint32_t cluster = 0;  // index of its first character in the paragraph
    float advance = 0;     // in fractions of the font size
    glm::vec2 offset{0.0f};
};

// One paragraph shaped once, whatever the size and box it is later laid out in.
struct ShapedParagraph {
    std::u32string text;
    std::vector<glm::vec4> colors;
    struct Run {
        uint32_t start = 0, end = 0;  // characters
        int level = 0;                // bidi embedding level: odd is right to left
        std::vector<ShapedGlyph> glyphs;  // in visual order within the run
    };
    std::vector<Run> runs;  // in logical order
    std::vector<float> advances;    // per character
    std::vector<uint8_t> breakAfter;  // a line may end after this character
};

struct ShapedText {
    std::vector<ShapedParagraph> paragraphs;
    const FontList* fonts = nullptr;

    // Splits at line breaks ("\n"), orders and shapes each paragraph.
    static std::shared_ptr<const ShapedText> Shape(const RichText& text, const FontList& fonts);
};

struct TextBox {
    glm::vec2 size{100, 30};   // canvas units
    float fontSize = 24;       // canvas units
    TextAlign horizontal = TextAlign::Start;
    TextAlign vertical = TextAlign::Start;  // Start is the top
    float lineSpacing = 1;
    bool wrap = true;
    // Shrink the size until the text fits the box, not below minSize.
    bool shrinkToFit = false;
    float minSize = 10;
};

struct PlacedGlyph {
    FontFace* face = nullptr;
    uint32_t glyph = 0;
    glm::vec2 origin{0.0f};  // pen position on the baseline, canvas units from the box's top-left (y up)
    glm::vec4 color{1.0f};
    uint32_t paragraph = 0, cluster = 0;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;  // in visual order, line by line
    float fontSize = 0;               // after any shrinking
    int lineCount = 0;
    glm::vec2 extent{0.0f};           // widest line and total height
    bool fits = true;
};

class TextLayout {
public:
    static TextLayoutResult Arrange(const ShapedText& shaped, const TextBox& box);
    // Width of the widest line and the height when laid out unbroken (or broken at maxWidth when >= 0).
    static glm::vec2 Measure(const ShapedText& shaped, float fontSize, float lineSpacing, float maxWidth);
};

}  // namespace engine
