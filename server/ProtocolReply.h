// What the server answers to one request: a text, a kept file's bytes, or nothing at that address.
#pragma once

#include <string>

namespace server {

struct ProtocolReply {
    int status = 200;
    std::string text;
    // A file the server holds for its whole life, sent without a copy; null for a text reply.
    const std::string* bytes = nullptr;
    const char* type = "text/plain; charset=utf-8";

    static ProtocolReply Text(std::string text) { return {200, std::move(text), nullptr}; }
    // The protocol's empty reply: the game reads it as a refusal.
    static ProtocolReply Empty() { return {}; }
    static ProtocolReply NotFound() { return {404, {}, nullptr}; }
    static ProtocolReply File(const std::string& bytes, const char* type) { return {200, {}, &bytes, type}; }
};

}  // namespace server
