// What the server takes from a form: cleaned names and addresses, strict numbers, bounded identifiers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class FormRules {
public:
    FormRules() = delete;

    // A name longer than a board row shows is cut; 32 characters hold every localised "no name" text.
    static constexpr size_t kNameChars = 32;
    // Picture addresses are short links; 512 bytes holds any real one.
    static constexpr size_t kAvatarBytes = 512;
    // Install ids are 32 hex digits; platforms' own ids stay well under 128 bytes.
    static constexpr size_t kDeviceIdBytes = 128;
    // Scores are read back by the game as 32-bit whole numbers.
    static constexpr int64_t kMaxScore = 2147483647;

    // UTF-8 text without ";", line breaks, control characters or broken sequences, cut to maxChars characters and
    // to maxBytes bytes, always between two characters.
    static std::string CleanText(std::string_view text, size_t maxChars, size_t maxBytes = SIZE_MAX);
    // A cleaned name; "Null" when nothing is left of it.
    static std::string CleanName(std::string_view text);
    // A cleaned http:// or https:// address within kAvatarBytes; "Null" for anything else.
    static std::string CleanAvatar(std::string_view text);
    // Two Latin letters, or "Null".
    static bool IsCountry(std::string_view text);
    // A post's country as stored: the code when it is one, else "Null".
    static std::string CleanCountry(std::string_view text);
    // Digits only, from 0 to kMaxScore.
    static std::optional<int64_t> ParseScore(std::string_view text);
    // A row id: digits only, at least 1, within a 64-bit row number.
    static std::optional<int64_t> ParseRowId(std::string_view text);
    // Letters, digits and "-", "_", ".", ":" (what install and platform ids are made of), within kDeviceIdBytes,
    // and not "Null" (a device without an id).
    static bool IsDeviceId(std::string_view text);
};

}  // namespace server
