// Reading the game server's plain-text replies: lines at line feeds, fields at a separator, checked whole numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ServerText {
public:
    ServerText() = delete;

    // "null" and the empty text are how the server says there is nothing.
    static bool IsNothing(std::string_view text);
    // The reply's lines: trailing line feeds removed, split at line feeds, empty lines skipped.
    static std::vector<std::string> Lines(std::string_view text);
    // Split at every separator, empty fields kept: "a;;b" has three fields.
    static std::vector<std::string> Fields(std::string_view line, char separator = ';');
    // Field index, or "" when the row is shorter.
    static const std::string& FieldAt(const std::vector<std::string>& fields, size_t index);
    // A whole number of decimal digits only within 0..2147483647; any other text (a sign, a space, a letter, a
    // number too large) gives fallback.
    static int32_t Whole(std::string_view text, int32_t fallback);
    static std::string Join(const std::vector<std::string>& items, char separator);
    // The text without spaces, tabs and line ends at either side.
    static std::string_view Trimmed(std::string_view text);
};
