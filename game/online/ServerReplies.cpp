// One-value replies.
#include "game/online/ServerReplies.h"

#include "game/online/ServerText.h"

// Reduces a reply to one checked value and turns malformed text into 0 or nothing, so callers need
// no parsing of their own. Splitting, trimming and digit checks are left to ServerText.
int32_t ServerReplies::Version(std::string_view reply) {
    if (reply.empty() || reply.find("version") == std::string_view::npos) return 0;
    std::string rest(reply);
    constexpr std::string_view kLabel = "version: ";
    // Each label found is cut out, not just the first: "version: 1version: 2" reads as 12.
    for (size_t at = rest.find(kLabel); at != std::string::npos; at = rest.find(kLabel, at))
        rest.erase(at, kLabel.size());
    return ServerText::Whole(ServerText::Trimmed(rest), 0);
}

std::optional<int32_t> ServerReplies::FriendScore(std::string_view reply) {
    if (ServerText::IsNothing(reply)) return std::nullopt;
    const auto lines = ServerText::Lines(reply);
    if (lines.empty()) return std::nullopt;
    const std::vector<std::string> fields = ServerText::Fields(lines.front());
    // Whole never returns a negative number from text, so -1 marks an unreadable field while a
    // real score of 0 is kept.
    const int32_t value = ServerText::Whole(ServerText::FieldAt(fields, 1), -1);
    if (value < 0) return std::nullopt;
    return value;
}

std::optional<std::string> ServerReplies::StoreLink(std::string_view reply) {
    const std::string_view link = ServerText::Trimmed(reply);
    if (link.empty() || link.size() > kMaxStoreLink) return std::nullopt;
    if (!link.starts_with("http://") && !link.starts_with("https://")) return std::nullopt;
    // Without the cast, bytes from 0x80 up would be negative where char is signed and be refused
    // as control characters.
    for (char c : link)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return std::nullopt;
    return std::string(link);
}
