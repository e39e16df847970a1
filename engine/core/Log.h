// A plain-text log: one line per message, to a stream and kept in memory for tests.
#pragma once

#include <cstdio>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

class Log {
public:
    // out may be null: lines are then only kept.
    explicit Log(std::FILE* out = stderr) : out_(out) {}
    void SetOutput(std::FILE* out) { out_ = out; }
    void Info(std::string_view line);
    // Whether any kept line contains the text.
    bool Contains(std::string_view text) const;
    const std::deque<std::string>& lines() const { return lines_; }
    void Clear() { lines_.clear(); }

private:
    static constexpr size_t kKept = 2000;
    std::FILE* out_;
    std::deque<std::string> lines_;
};

}  // namespace engine
