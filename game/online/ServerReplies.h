// Reading the one-value replies of the game server: post acceptance, the package version, a friend's score and the
// store link.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ServerReplies {
public:
    ServerReplies() = delete;

    // The longest store link taken from the server.
    static constexpr size_t kMaxStoreLink = 2048;

    // A post is accepted only when the reply is exactly "Done".
    static bool IsDone(std::string_view reply) { return reply == "Done"; }
    // "version: 7" gives 7; a reply without "version", or whose rest after "version: " is no whole number, gives 0.
    static int32_t Version(std::string_view reply);
    // Field 1 of the first line, when it is a whole number.
    static std::optional<int32_t> FriendScore(std::string_view reply);
    // The trimmed reply when it is one line starting with http:// or https:// within kMaxStoreLink characters,
    // with no control characters or spaces in it; nothing otherwise.
    static std::optional<std::string> StoreLink(std::string_view reply);
};
