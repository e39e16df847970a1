// Shaping: bidi levels per character, runs of one level, font and script, each shaped by HarfBuzz.
#include <fribidi.h>
#include <hb.h>

#include "engine/widgets/TextLayout.h"

namespace engine {

namespace {

// Format characters, such as joiners, count as marks so that they stay in the run of the letter
// they act on.
bool IsMark(hb_unicode_general_category_t c) {
    return c == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || c == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           c == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK || c == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

// Korean syllables lie outside these ranges, so Korean words break at their spaces.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing punctuation that must not start a line.
bool NoBreakBefore(char32_t c) {
    switch (c) {
        case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0x300D:
        case 0x300F: case 0xFF09: case 0x30FC: case 0xFF1A: case 0xFF1B: case '!': case '?': case ',': case '.':
            return true;
        default:
            return false;
    }
}

// Needs at least one face in the list, since face 0 is the last resort; Shape checks this before
// calling.
ShapedParagraph ShapeParagraph(std::u32string text, std::vector<glm::vec4> colors, const FontList& fonts) {
    ShapedParagraph p;
    p.text = std::move(text);
    p.colors = std::move(colors);
    const size_t n = p.text.size();
    p.advances.assign(n, 0.0f);
    p.breakAfter.assign(n, 0);
    // A blank paragraph has no runs; BreakLines still gives it a line.
    if (n == 0) return p;

    // bidi levels, the paragraph's direction taken from its first strong character
    std::vector<FriBidiChar> chars(p.text.begin(), p.text.end());
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n);
    fribidi_get_bidi_types(chars.data(), FriBidiStrIndex(n), types.data());
    fribidi_get_bracket_types(chars.data(), FriBidiStrIndex(n), types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // FriBidi returns 0 on failure; the text is then laid out left to right.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), FriBidiStrIndex(n), &direction,
                                             levels.data()))
        std::fill(levels.begin(), levels.end(), FriBidiLevel(0));

    // font and script per character; marks and neutral characters stay with what comes before them
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<int> face(n, 0);
    std::vector<hb_script_t> script(n, HB_SCRIPT_COMMON);
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = p.text[i];
        const hb_unicode_general_category_t cat = hb_unicode_general_category(unicode, c);
        hb_script_t s = hb_unicode_script(unicode, c);
        const bool neutral = s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || IsMark(cat);
        // In "ab, cd" the comma and space take the script of the b, so the text stays one run
        // instead of being split at each sign.
        if (neutral && i > 0) s = script[i - 1];
        script[i] = s;
        int chosen = -1;
        // A neutral character tries its neighbour's face first, so a space does not switch fonts
        // mid-phrase. Other characters search from the front, which makes the list's order the
        // priority.
        if (i > 0 && neutral && fonts.faces[size_t(face[i - 1])]->HasGlyph(c)) chosen = face[i - 1];
        for (size_t f = 0; chosen < 0 && f < fonts.faces.size(); ++f)
            if (fonts.faces[f]->HasGlyph(c)) chosen = int(f);
        // When no face has the character, it stays with the previous face and comes out as that
        // face's missing glyph.
        face[i] = chosen < 0 ? (i > 0 ? face[i - 1] : 0) : chosen;
    }
    // a leading neutral takes the script of the first real one
    for (size_t i = 0; i < n && (script[i] == HB_SCRIPT_COMMON || script[i] == HB_SCRIPT_INHERITED); ++i)
        for (size_t j = i; j < n; ++j)
            if (script[j] != HB_SCRIPT_COMMON && script[j] != HB_SCRIPT_INHERITED) {
                script[i] = script[j];
                break;
            }

    hb_buffer_t* buffer = hb_buffer_create();
    for (size_t start = 0; start < n;) {
        size_t end = start + 1;
        // HarfBuzz shapes a buffer with one font, direction and script, so a change in any of them
        // ends the run.
        while (end < n && levels[end] == levels[start] && face[end] == face[start] && script[end] == script[start])
            ++end;
        ShapedParagraph::Run run;
        run.start = uint32_t(start);
        run.end = uint32_t(end);
        run.level = levels[start];
        FontFace* f = fonts.faces[size_t(face[start])];
        hb_buffer_clear_contents(buffer);
        // The whole paragraph is passed with the run's range. HarfBuzz then sees the letters
        // around it, which matters for joining scripts, and its clusters are paragraph indices, as
        // the advances, colours and line limits expect.
        hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(p.text.data()), int(n), unsigned(start),
                            int(end - start));
        // Set after clearing the buffer, which resets these properties. Right-to-left glyphs come
        // back in visual order, so PlaceLine can walk every run from left to right.
        hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, script[start]);
        // Fills in only what is still unset, here the language.
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(f->hbFont, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
        const float em = float(f->unitsPerEm);
        run.glyphs.reserve(count);
        for (unsigned g = 0; g < count; ++g) {
            ShapedGlyph sg;
            sg.face = f;
            sg.glyph = info[g].codepoint;
            sg.cluster = info[g].cluster;
            // Fractions of the font size let one shaping serve every size: 512 units of 1024
            // become 0.5.
            sg.advance = float(pos[g].x_advance) / em;
            sg.offset = {float(pos[g].x_offset) / em, float(pos[g].y_offset) / em};
            run.glyphs.push_back(sg);
            // Glyphs sharing a cluster add up on its first character. A ligature's other
            // characters keep 0, so BreakLines still gets the right sum.
            if (sg.cluster < n) p.advances[sg.cluster] += sg.advance;
        }
        p.runs.push_back(std::move(run));
        start = end;
    }
    hb_buffer_destroy(buffer);

    // a line may end after a space, and between CJK characters unless closing punctuation follows
    for (size_t i = 0; i + 1 < n; ++i) {
        // The last character is skipped: the paragraph ends there anyway.
        const char32_t c = p.text[i], next = p.text[i + 1];
        const bool space = c == U' ' || c == 0x3000 || c == U'\t';
        const bool cjk = (IsCjk(c) || IsCjk(next)) && !NoBreakBefore(next) && next != U' ';
        // In a row of spaces only the last allows a break, so the next line doesn't start with
        // one. A CJK character before a space leaves the break to that space.
        p.breakAfter[i] = (space && next != U' ') || cjk;
    }
    return p;
}

}  // namespace

// The result keeps the address of the font list, which must outlive it.
std::shared_ptr<const ShapedText> ShapedText::Shape(const RichText& text, const FontList& fonts) {
    auto out = std::make_shared<ShapedText>();
    out->fonts = &fonts;
    // Without faces there are no paragraphs, so layout yields no lines or glyphs.
    if (fonts.faces.empty()) return out;
    size_t start = 0;
    // Runs one step past the end to close the last paragraph: "a\n" gives "a" and an empty one,
    // and empty text gives a single empty paragraph.
    for (size_t i = 0; i <= text.text.size(); ++i) {
        if (i < text.text.size() && text.text[i] != U'\n') continue;
        // Text and colours are cut at the same indices, so the colours must hold one entry per
        // character.
        out->paragraphs.push_back(ShapeParagraph(text.text.substr(start, i - start),
                                                 std::vector<glm::vec4>(text.colors.begin() + long(start),
                                                                        text.colors.begin() + long(i)),
                                                 fonts));
        start = i + 1;
    }
    return out;
}

}  // namespace engine
