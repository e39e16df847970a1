// Reading content files safely: file type and size checked on the open descriptor, nesting checked before parsing.
#include "engine/platform/ContentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

// Turns a file on disk into text or a JSON document, reporting failure by the return value and a
// message in error. ReadJson chains the steps: the file is opened and confirmed regular, read
// under a byte cap, scanned for bracket nesting, and only then parsed by a builder that records
// where an error occurred. The helpers here word those messages and turn byte offsets into line
// and column. Depth works apart from this path, on a document already in memory.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

// Line and column (from 1) of a byte offset, counted in bytes.
std::string PositionOf(std::string_view text, size_t offset) {
    // An offset past the end is treated as the end, so the loop stays inside the text.
    offset = std::min(offset, text.size());
    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// The offset of the first bracket that nests deeper than maxDepth, or npos. Brackets inside strings do not count.
size_t FindTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, the text [[[ returns offset 2, the third bracket. Both bracket
            // kinds share one count.
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Stray closing brackets do not take the count below zero, which would let later ones
            // nest deeper than allowed. Mismatched kinds are left for the parser to report.
            --depth;
        }
    }
    return std::string_view::npos;
}

// The library's message without its code and position prefix, on one line and of a readable length.
std::string Describe(const std::string& what) {
    std::string message = what;
    if (const size_t column = message.find(", column "); column != std::string::npos) {
        if (const size_t colon = message.find(": ", column); colon != std::string::npos) message.erase(0, colon + 2);
    } else if (const size_t bracket = message.find("] "); bracket != std::string::npos) {
        message.erase(0, bracket + 2);
    }
    for (char& c : message)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    constexpr size_t kLongest = 160;
    if (message.size() > kLongest) message = message.substr(0, kLongest) + "...";
    return message;
}

// The library's own document builder, keeping where the first error happened instead of throwing.
class PositionedBuilder : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    // The false turns off exceptions in the base builder, so errors come back through parse_error.
    explicit PositionedBuilder(json& root) : json_sax_dom_parser(root, false) {}

    // Hides the base class's function rather than overriding it; the parser calls it on the
    // builder's own type, so this works only when a PositionedBuilder is passed. Returning false
    // stops the parse.
    template <class Exception>
    bool parse_error(std::size_t position, const std::string&, const Exception& ex) {
        failed = true;
        // The library counts the characters it has read, so position 5 means the byte at offset 4;
        // zero stays zero.
        offset = position > 0 ? position - 1 : 0;
        message = Describe(ex.what());
        return false;
    }

    bool failed = false;
    size_t offset = 0;
    std::string message;
};

}  // namespace

// Returns a descriptor that the caller must close, or -1 with error filled in.
int ContentFile::OpenRegular(const std::filesystem::path& path, std::string& error) {
    // non-blocking, so that opening a FIFO with no writer returns at once and is then refused
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = path.string() + ": cannot open (" + std::strerror(errno) + ")";
        return -1;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the one read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = path.string() + ": " + KindOf(info.st_mode) + ", not a regular file";
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool ContentFile::Read(const std::filesystem::path& path, size_t maxBytes, std::string& text, std::string& error) {
    const int fd = OpenRegular(path, error);
    if (fd < 0) return false;
    const std::string tooBig = path.string() + ": larger than the " + std::to_string(maxBytes) + " bytes a file may hold";
    struct stat info {};
    // Refuses a large file before reading any of it. If fstat fails here, the check in the loop
    // still holds the cap.
    if (::fstat(fd, &info) == 0 && static_cast<unsigned long long>(info.st_size) > maxBytes) {
        ::close(fd);
        error = tooBig;
        return false;
    }
    // Cleared only now, so a refusal above leaves the caller's text as it was; a failure further
    // down can leave part of the file in it.
    text.clear();
    // one byte past the cap tells a file that grew since fstat from one that fits exactly
    std::vector<char> buffer(64 * 1024);
    while (true) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        // A signal interrupted the call before any data came, so the read is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = path.string() + ": cannot read (" + std::strerror(errno) + ")";
            ::close(fd);
            return false;
        }
        if (got == 0) break;
        text.append(buffer.data(), static_cast<size_t>(got));
        // Checked after each block, so text overshoots the cap by at most one 64 KiB buffer;
        // exactly maxBytes is accepted.
        if (text.size() > maxBytes) {
            ::close(fd);
            error = tooBig;
            return false;
        }
    }
    ::close(fd);
    return true;
}

bool ContentFile::ParseJson(std::string_view text, const std::string& name, json& out, std::string& error,
                            int maxDepth) {
    // Runs before the library builds anything, so text that nests too deep costs one scan and no
    // document tree.
    if (const size_t deep = FindTooDeep(text, maxDepth); deep != std::string_view::npos) {
        error = name + ": " + PositionOf(text, deep) + ": nested deeper than " + std::to_string(maxDepth) + " levels";
        return false;
    }
    // Parsed into a local and moved out only on success, so a failure leaves out untouched.
    json doc;
    PositionedBuilder builder(doc);
    json::sax_parse(text.begin(), text.end(), &builder);
    if (builder.failed) {
        error = name + ": " + PositionOf(text, builder.offset) + ": " + builder.message;
        return false;
    }
    out = std::move(doc);
    return true;
}

bool ContentFile::ReadJson(const std::filesystem::path& path, json& out, std::string& error, size_t maxBytes,
                           int maxDepth) {
    std::string text;
    // The && skips parsing after a failed read, so error keeps the message from Read.
    return Read(path, maxBytes, text, error) && ParseJson(text, path.string(), out, error, maxDepth);
}

int ContentFile::Depth(const json& doc, int limit) {
    int deepest = 0;
    // An explicit stack instead of recursion, so a deep document cannot exhaust the call stack.
    std::vector<std::pair<const json*, int>> pending{{&doc, 0}};
    while (!pending.empty()) {
        // Copied out, because pop_back destroys the element.
        const auto [value, depth] = pending.back();
        pending.pop_back();
        if (!value->is_structured()) continue;
        // A container counts one level even when empty: 5 gives 0, [] gives 1 and {"a":[1]} gives
        // 2.
        if (depth + 1 > deepest) deepest = depth + 1;
        // Stops at the first level past the limit, so for a limit of zero or more the result is at
        // most limit + 1, not the full depth.
        if (deepest > limit) return deepest;
        for (const json& child : *value) pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

}  // namespace engine
