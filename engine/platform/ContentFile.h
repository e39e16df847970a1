// The one reader of content files: regular files only, a size cap, JSON under a nesting cap, one-line errors.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class ContentFile {
public:
    ContentFile() = delete;

    // The largest JSON content file: the biggest shipped table is well under 100 KB, so 4 MB leaves ample room
    // and a parsed document stays a few tens of megabytes at most.
    static constexpr size_t kMaxJsonBytes = 4u << 20;
    // The deepest JSON nesting taken: a chunk template's 32 node levels inside a package come to about 75
    // containers; 128 keeps every recursive walk of a document (copy, compare, print) to a few kilobytes of stack.
    static constexpr int kMaxJsonDepth = 128;

    // Opens a file for reading: a regular file, or a symlink that ends at one; FIFOs, devices, sockets and
    // folders are refused without blocking. Returns the descriptor (the caller closes it), or -1 with error set.
    static int OpenRegular(const std::filesystem::path& path, std::string& error);
    // Reads the whole of a regular file of at most maxBytes into text; false with a one-line error otherwise.
    static bool Read(const std::filesystem::path& path, size_t maxBytes, std::string& text, std::string& error);
    // Parses JSON text; `name` heads the error. Nesting deeper than maxDepth is refused before anything is
    // parsed, so a hostile document never reaches a recursive walk. Errors name the line and column.
    static bool ParseJson(std::string_view text, const std::string& name, nlohmann::json& out, std::string& error,
                          int maxDepth = kMaxJsonDepth);
    // Read, then ParseJson under the name of the path.
    static bool ReadJson(const std::filesystem::path& path, nlohmann::json& out, std::string& error,
                         size_t maxBytes = kMaxJsonBytes, int maxDepth = kMaxJsonDepth);
    // The nesting depth of a document already in memory (0 for a plain value), walked without recursion and
    // given up once it passes `limit`, so a document built in code can be checked before a recursive copy.
    static int Depth(const nlohmann::json& doc, int limit = kMaxJsonDepth);
};

}  // namespace engine
