// Text as stored in the tables: UTF-8 with <color=NAME>...</color> and <color=#RRGGBBAA>...</color> spans.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

struct RichText {
    std::u32string text;            // the characters shown, tags removed, line breaks kept
    std::vector<glm::vec4> colors;  // one per character: its span's colour, or the base colour

    // Tags that are not colour tags, or name an unknown colour, are shown as written.
    static RichText Parse(std::string_view utf8, const glm::vec4& baseColor, bool tags = true);
    // A colour by name (the usual names of rich text: red, green, lime, orange, ...) or as #RRGGBB[AA].
    static bool ParseColor(std::string_view value, glm::vec4& out);
    // Invalid bytes become U+FFFD.
    static std::u32string DecodeUtf8(std::string_view utf8);
};

}  // namespace engine
