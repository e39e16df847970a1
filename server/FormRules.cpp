// Cleaning and strict reading of form values; nothing a client sends reaches a reply or the store unchecked.
#include "server/FormRules.h"

namespace server {

namespace {

// Length of the UTF-8 sequence that starts with `lead`, or 0 for a byte that cannot start one.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // Bytes 0x80 to 0xbf only continue a sequence, 0xc0 and 0xc1 could only start overlong ones,
    // and leads above 0xf4 would pass 0x10ffff.
    if (lead >= 0xc2 && lead <= 0xdf) return 2;
    if (lead >= 0xe0 && lead <= 0xef) return 3;
    if (lead >= 0xf0 && lead <= 0xf4) return 4;
    return 0;
}

// The code point of a well-formed sequence, or -1 for an overlong, surrogate or truncated one.
int32_t Decode(std::string_view text, size_t at, size_t length) {
    // This must come before the first use of byte(), which reads without a bounds check.
    if (at + length > text.size()) return -1;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    if (length == 1) return byte(0);
    // The mask keeps the payload bits of the lead byte. For e2 82 ac the length is 3 and the mask
    // 0x0f, which leaves 2; the two following bytes add six bits each and give 0x20ac.
    int32_t code = byte(0) & (0x7f >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return -1;
        code = (code << 6) | (byte(i) & 0x3f);
    }
    // Indexed by sequence length: a code below its entry would have fitted a shorter sequence and
    // is overlong.
    static constexpr int32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return -1;
    return code;
}

// Field and line separators of the reply format, control characters and the Unicode line breaks.
bool IsRefused(int32_t code) {
    return code == ';' || code < 0x20 || (code >= 0x7f && code <= 0x9f) || code == 0x2028 || code == 0x2029;
}

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Only the text is folded to lower case, so the prefix must be passed in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

std::string FormRules::CleanText(std::string_view text, size_t maxChars, size_t maxBytes) {
    std::string out;
    size_t chars = 0;
    for (size_t at = 0; at < text.size() && chars < maxChars;) {
        const size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
        const int32_t code = length ? Decode(text, at, length) : -1;
        if (code < 0) {
            // Only one byte is skipped, so a broken lead does not take the valid character after
            // it along: e2 followed by "A" still yields "A".
            ++at;
            continue;
        }
        if (!IsRefused(code)) {
            // Stops instead of skipping, so that no shorter character from further on slips in
            // behind the cut.
            if (out.size() + length > maxBytes) break;
            out.append(text.substr(at, length));
            // Dropped characters do not count towards maxChars.
            ++chars;
        }
        at += length;
    }
    return out;
}

std::string FormRules::CleanName(std::string_view text) {
    std::string name = CleanText(text, kNameChars);
    // a name of blanks would show as an empty row
    if (name.find_first_not_of(' ') == std::string::npos) return "Null";
    return name;
}

std::string FormRules::CleanAvatar(std::string_view text) {
    const std::string address = CleanText(text, kAvatarBytes, kAvatarBytes);
    // The scheme is matched in any case, but the address is returned in the spelling it came in.
    if (StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://")) {
        if (address.find(' ') == std::string::npos) return address;
    }
    return "Null";
}

bool FormRules::IsCountry(std::string_view text) {
    // "Null" counts as a country here, so a board request may ask for it as well.
    if (text == "Null") return true;
    if (text.size() != 2) return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

std::string FormRules::CleanCountry(std::string_view text) {
    return IsCountry(text) ? std::string(text) : "Null";
}

std::optional<int64_t> FormRules::ParseScore(std::string_view text) {
    // Leading zeros count towards the length, so "00000000001" is refused although its value is 1.
    // Ten digits can exceed kMaxScore but not 64 bits, so the sum is complete before it is
    // compared.
    if (!AllDigits(text) || text.size() > 10) return std::nullopt;
    int64_t value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    if (value > kMaxScore) return std::nullopt;
    return value;
}

std::optional<int64_t> FormRules::ParseRowId(std::string_view text) {
    // Eighteen digits stay below the 64-bit limit of about 9.2e18, so the loop cannot overflow.
    if (!AllDigits(text) || text.size() > 18) return std::nullopt;
    int64_t value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    if (value < 1) return std::nullopt;
    return value;
}

bool FormRules::IsDeviceId(std::string_view text) {
    if (text.empty() || text.size() > kDeviceIdBytes || text == "Null") return false;
    for (char c : text) {
        // Spelled out as ASCII ranges, so the result does not depend on the locale and bytes of
        // multi-byte characters are refused.
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!alphanumeric && c != '-' && c != '_' && c != '.' && c != ':') return false;
    }
    return true;
}

}  // namespace server
