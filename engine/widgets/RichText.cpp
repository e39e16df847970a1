// Tags nest: each </color> goes back to the colour around it.
#include "engine/widgets/RichText.h"

#include <cctype>
#include <utility>

namespace engine {

namespace {

// Turns tagged UTF-8 into two parallel arrays, characters and their colours. Parse walks the bytes
// once: a colour tag it understands changes a stack of colours, and anything else goes through
// NextCodepoint and takes the colour on top. ParseColor reads tag values, using Hex for the digit
// pairs; Hex does no bounds check, so its caller must check the length first.
bool Hex(std::string_view s, size_t at, float& out) {
    int v = 0;
    for (size_t k = 0; k < 2; ++k) {
        const char c = s[at + k];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return false;
        v = v * 16 + d;
    }
    out = float(v) / 255.0f;
    return true;
}

// Reads one UTF-8 sequence at i, moving i past it.
char32_t NextCodepoint(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // The lead byte keeps fewer bits the longer the sequence. For E2 82 AC the lead gives 2, and
    // the two following bytes make it 0x82, then 0x20AC.
    char32_t cp = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // A byte that does not continue the sequence is left unread, so a cut-off character costs
        // one U+FFFD and the next character survives.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    // The smallest value each length may encode: E0 80 80 would give 0, below 0x800, so it is
    // refused as overlong. Surrogates and values past 0x10FFFF are refused too.
    const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

}  // namespace

bool RichText::ParseColor(std::string_view v, glm::vec4& out) {
    if (!v.empty() && v.front() == '#') {
        if (v.size() != 7 && v.size() != 9) return false;
        glm::vec4 c{0, 0, 0, 1};
        // Seven characters give three pairs and leave alpha at 1; nine give a fourth pair for
        // alpha. The caller's colour stays untouched if a pair fails.
        for (int k = 0; k < int(v.size() - 1) / 2; ++k)
            if (!Hex(v, 1 + size_t(k) * 2, c[k])) return false;
        out = c;
        return true;
    }
    static const std::pair<const char*, uint32_t> kNames[] = {
        {"aqua", 0x00ffff},     {"black", 0x000000},  {"blue", 0x0000ff},   {"brown", 0xa52a2a},
        {"cyan", 0x00ffff},     {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
        {"grey", 0x808080},     {"gray", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
        {"magenta", 0xff00ff},  {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},
        {"orange", 0xffa500},   {"purple", 0x800080}, {"red", 0xff0000},    {"silver", 0xc0c0c0},
        {"teal", 0x008080},     {"white", 0xffffff},  {"yellow", 0xffff00},
    };
    for (const auto& [name, rgb] : kNames)
        if (v == name) {
            out = {float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f, 1};
            return true;
        }
    return false;
}

std::u32string RichText::DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) out.push_back(NextCodepoint(s, i));
    return out;
}

RichText RichText::Parse(std::string_view s, const glm::vec4& base, bool tags) {
    RichText out;
    out.text.reserve(s.size());
    out.colors.reserve(s.size());
    // The base colour stays at the bottom and is not popped, so there is a colour for every
    // character.
    std::vector<glm::vec4> stack{base};
    for (size_t i = 0; i < s.size();) {
        if (tags && s[i] == '<') {
            const size_t close = s.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = s.substr(i + 1, close - i - 1);
                glm::vec4 c;
                if (tag.substr(0, 6) == "color=") {
                    std::string_view value = tag.substr(6);
                    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                        value = value.substr(1, value.size() - 2);
                    if (ParseColor(value, c)) {
                        stack.push_back(c);
                        i = close + 1;
                        continue;
                    }
                } else if (tag == "/color") {
                    // A closing tag with no open span is still removed from the text.
                    if (stack.size() > 1) stack.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unrecognised tag arrives here with just its '<' consumed; the rest follows as
        // ordinary characters. Pushing to both arrays together keeps their lengths equal.
        out.text.push_back(NextCodepoint(s, i));
        out.colors.push_back(stack.back());
    }
    return out;
}

}  // namespace engine
