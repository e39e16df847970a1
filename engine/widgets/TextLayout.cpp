// Lines and placement: greedy breaking on shaped advances, runs of a line put in visual order by level.
#include "engine/widgets/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Line {
    uint32_t paragraph = 0, start = 0, end = 0;  // characters; trailing spaces left out
    float width = 0;                             // fractions of the font size
};

// Must agree with the space test in ShapeParagraph, or lines would break after characters that are
// not trimmed here. A no-break space is left out on purpose.
bool IsSpace(char32_t c) { return c == U' ' || c == 0x3000 || c == U'\t'; }

void BreakLines(const ShapedParagraph& p, uint32_t index, float maxEm, bool wrap, std::vector<Line>& out) {
    const uint32_t n = uint32_t(p.text.size());
    // An empty paragraph still makes a line, so blank lines keep their height.
    if (n == 0) {
        out.push_back({index, 0, 0, 0});
        return;
    }
    uint32_t start = 0;
    while (start < n) {
        float width = 0;
        int lastBreak = -1;
        uint32_t i = start;
        for (; i < n; ++i) {
            // The first character is accepted whatever its width, so the loop advances even in a
            // box narrower than one glyph. Spaces may hang past the edge without forcing a break.
            if (wrap && i > start && width + p.advances[i] > maxEm && !IsSpace(p.text[i])) break;
            width += p.advances[i];
            if (p.breakAfter[i]) lastBreak = int(i);
        }
        uint32_t end = i;
        // Breaks after the last allowed character, or inside the word if there is none. With
        // advances of 0.5 and a limit of 2, "ab cd" overflows at the d, goes back to the space and
        // gives "ab" and "cd".
        if (i < n && lastBreak >= int(start)) end = uint32_t(lastBreak) + 1;
        uint32_t visible = end;
        while (visible > start && IsSpace(p.text[visible - 1])) --visible;
        float w = 0;
        // The width is summed again without the trailing spaces, which would shift centred or
        // right-aligned lines.
        for (uint32_t k = start; k < visible; ++k) w += p.advances[k];
        out.push_back({index, start, visible, w});
        start = end;
        while (start < n && IsSpace(p.text[start])) ++start;
    }
}

std::vector<Line> BreakAll(const ShapedText& shaped, float maxEm, bool wrap) {
    std::vector<Line> lines;
    for (uint32_t i = 0; i < shaped.paragraphs.size(); ++i) BreakLines(shaped.paragraphs[i], i, maxEm, wrap, lines);
    return lines;
}

struct Metrics {
    float ascender = 0.9f, descender = -0.25f, lineHeight = 1.2f;
};

Metrics MetricsOf(const ShapedText& shaped, float lineSpacing) {
    Metrics m;
    if (shaped.fonts && !shaped.fonts->faces.empty()) {
        // The first face sets the metrics for the whole text, so a line with fallback glyphs
        // doesn't change the spacing.
        const FontFace* f = shaped.fonts->faces.front();
        m.ascender = f->ascender;
        m.descender = f->descender;
        // The descender is negative, so subtracting it adds its depth.
        m.lineHeight = (f->ascender - f->descender + f->lineGap) * lineSpacing;
    }
    return m;
}

float HeightOf(size_t lines, const Metrics& m) {
    // The first line counts its own height and each further line one step. Three lines with the
    // default metrics take 1.15 + 2 * 1.2 = 3.55 font sizes.
    return lines == 0 ? 0 : m.ascender - m.descender + float(lines - 1) * m.lineHeight;
}

struct Segment {
    int level = 0;
    const ShapedParagraph::Run* run = nullptr;
};

// The glyphs of one line, left to right.
void PlaceLine(const ShapedParagraph& p, const Line& line, float size, float x0, float baseline,
               std::vector<PlacedGlyph>& out) {
    std::vector<Segment> segments;
    // A run may cross several lines, so each run that overlaps this one is taken, and its glyphs
    // are filtered by cluster further down.
    for (const auto& run : p.runs)
        if (run.end > line.start && run.start < line.end) segments.push_back({run.level, &run});
    if (segments.empty()) return;
    // the reordering rule of bidi text: from the highest level down to the lowest odd one, reverse
    // every stretch of runs at that level or above
    int highest = 0, lowestOdd = 127;
    for (const Segment& s : segments) {
        highest = std::max(highest, s.level);
        if (s.level % 2) lowestOdd = std::min(lowestOdd, s.level);
    }
    // Runs A to E at levels 0 1 2 1 0 become A D C B E: level 2 reverses C alone, then level 1
    // reverses B to D. With even levels only, lowestOdd stays at 127 and nothing moves.
    for (int level = highest; level >= lowestOdd; --level)
        for (size_t i = 0; i < segments.size();) {
            if (segments[i].level < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < segments.size() && segments[j].level >= level) ++j;
            std::reverse(segments.begin() + long(i), segments.begin() + long(j));
            i = j;
        }
    float pen = x0;
    for (const Segment& s : segments)
        for (const ShapedGlyph& g : s.run->glyphs) {
            // Drops the glyphs of neighbouring lines and the trimmed spaces, which lie outside
            // start and end.
            if (g.cluster < line.start || g.cluster >= line.end) continue;
            PlacedGlyph pg;
            pg.face = g.face;
            pg.glyph = g.glyph;
            // The offset shifts this glyph only; the pen moves on by the advance alone.
            pg.origin = {pen + g.offset.x * size, baseline + g.offset.y * size};
            pg.color = g.cluster < p.colors.size() ? p.colors[g.cluster] : glm::vec4(1.0f);
            pg.paragraph = line.paragraph;
            pg.cluster = g.cluster;
            out.push_back(pg);
            pen += g.advance * size;
        }
}

}  // namespace

glm::vec2 TextLayout::Measure(const ShapedText& shaped, float fontSize, float lineSpacing, float maxWidth) {
    const bool wrap = maxWidth >= 0;
    // Advances are in fractions of the font size, so the limit is converted too; the floor avoids
    // dividing by zero.
    const std::vector<Line> lines = BreakAll(shaped, wrap ? maxWidth / std::max(fontSize, 1e-3f) : 0, wrap);
    float widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    return {widest * fontSize, HeightOf(lines.size(), MetricsOf(shaped, lineSpacing)) * fontSize};
}

TextLayoutResult TextLayout::Arrange(const ShapedText& shaped, const TextBox& box) {
    TextLayoutResult result;
    const Metrics m = MetricsOf(shaped, box.lineSpacing);
    float size = std::max(box.fontSize, 1.0f);
    std::vector<Line> lines;
    for (;;) {
        // A smaller size fits more characters on a line, so each attempt breaks the text again.
        // From 24 down to a minimum of 10 that is at most 15 passes.
        lines = BreakAll(shaped, box.size.x / size, box.wrap);
        float widest = 0;
        for (const Line& l : lines) widest = std::max(widest, l.width);
        result.extent = {widest * size, HeightOf(lines.size(), m) * size};
        // The small tolerance keeps float rounding from shrinking text that fits exactly.
        result.fits = result.extent.y <= box.size.y + 0.01f && result.extent.x <= box.size.x + 0.01f;
        if (!box.shrinkToFit || result.fits || size <= box.minSize) break;
        size = std::max(box.minSize, size - 1);
    }
    result.fontSize = size;
    result.lineCount = int(lines.size());
    float top = 0;
    // Negative when the text is too tall; centred text then spills equally over top and bottom. A
    // box of 100 with 60 of text leaves 40, so centred text starts at -20.
    const float free = box.size.y - result.extent.y;
    if (box.vertical == TextAlign::Center) top = -free * 0.5f;
    else if (box.vertical == TextAlign::End) top = -free;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const float baseline = top - (m.ascender + float(i) * m.lineHeight) * size;
        const float spare = box.size.x - line.width * size;
        // Start means the left edge here, whatever the paragraph's direction.
        const float x0 = box.horizontal == TextAlign::Center ? spare * 0.5f : box.horizontal == TextAlign::End ? spare : 0;
        PlaceLine(shaped.paragraphs[line.paragraph], line, size, x0, baseline, result.glyphs);
    }
    return result;
}

}  // namespace engine
