// The tape's text form: "runner-tape 1", header lines "h NAME VALUE" (the value with %XX escapes), then one line
// per frame "f INDEX SECONDS COUNT" followed by COUNT events "TYPE KEY X Y POINTER". Numbers that must come back
// exactly (seconds, positions) are written as hexadecimal floats.
#include "engine/core/InputTape.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Writes a run's input as text lines and turns such text back into frames. The writer goes through
// Open, one Frame call per frame, then Close, which reports write errors. Read loads a file within
// the size limit and hands it to Parse, which checks every line and gives back either a complete
// tape or one error naming the line. Next then plays the parsed frames in order. The small readers
// return nullopt unless the entire word is a valid number, so Parse can treat any leftover
// character as an error.
constexpr std::string_view kMagic = "runner-tape 1";

// Spaces, control bytes, '%' and non-ASCII bytes become %XX, so a name or value stays one word on
// one line: "a b%" becomes "a%20b%25". The unsigned char keeps bytes from 0x80 up at two hex
// digits.
std::string Escape(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c > 0x20 && c < 0x7f && c != '%') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must be present: "%4" has size 2 and is refused at i = 0, while "%41" has
        // size 3 and passes.
        if (i + 2 >= text.size()) return std::nullopt;
        unsigned value = 0;
        const auto r = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        // from_chars stops at the first non-digit without an error, so the end pointer is what
        // refuses "%4G".
        if (r.ec != std::errc() || r.ptr != text.data() + i + 3) return std::nullopt;
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

// The longest finite result has a sign, "0x1.", 13 hex digits and an exponent such as "p-1022", 24
// characters, which fits both this buffer and the 40 that ReadFloat accepts.
std::string HexFloat(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", v);
    return text;
}

// Space-separated words of one line.
std::vector<std::string_view> Words(std::string_view line) {
    // The views point into line, so the text must outlive them. Repeated spaces give no empty
    // words.
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        const size_t end = line.find(' ', at);
        const size_t stop = end == std::string_view::npos ? line.size() : end;
        if (stop > at) words.push_back(line.substr(at, stop - at));
        at = stop + 1;
    }
    return words;
}

std::optional<double> ReadFloat(std::string_view word) {
    if (word.empty() || word.size() > 40) return std::nullopt;
    // strtod needs a terminating null, which a string_view does not promise.
    const std::string text(word);
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // Refuses trailing characters as in "1.5x", and also "nan", "inf" and values that overflow to
    // infinity.
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

template <class T>
std::optional<T> ReadWhole(std::string_view word) {
    T v{};
    const auto r = std::from_chars(word.data(), word.data() + word.size(), v);
    if (r.ec != std::errc() || r.ptr != word.data() + word.size()) return std::nullopt;
    return v;
}

}  // namespace

bool InputTapeWriter::Open(const std::filesystem::path& path, const TapeHeader& header, std::string& error) {
    path_ = path;
    // Binary mode keeps '\n' a single byte on every platform; a '\r' before it would make the
    // first line differ from kMagic. An existing file at the path is emptied.
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = "cannot write the tape " + path.string();
        return false;
    }
    out_ << kMagic << '\n';
    for (const auto& [name, value] : header) out_ << "h " << Escape(name) << ' ' << Escape(value) << '\n';
    return true;
}

// Does nothing when no file is open. The index must count 0, 1, 2 and so on, because Parse refuses
// a gap or a repeat.
void InputTapeWriter::Frame(uint64_t index, double seconds, const std::vector<InputEvent>& events) {
    if (!out_.is_open()) return;
    out_ << "f " << index << ' ' << HexFloat(seconds) << ' ' << events.size();
    // Type and key are stored as their enum numbers, so reordering either enum changes what
    // existing tapes mean.
    for (const InputEvent& e : events)
        out_ << ' ' << static_cast<int>(e.type) << ' ' << static_cast<int>(e.key) << ' ' << HexFloat(e.position.x)
             << ' ' << HexFloat(e.position.y) << ' ' << e.pointerId;
    out_ << '\n';
}

bool InputTapeWriter::Close(std::string& error) {
    if (!out_.is_open()) return true;
    // Flushed before the test so that a failure on buffered data shows in the stream state, which
    // also keeps any failure of earlier writes.
    out_.flush();
    const bool ok = static_cast<bool>(out_);
    out_.close();
    if (!ok) error = "the tape " + path_.string() + " could not be written whole";
    return ok;
}

std::optional<InputTape> InputTape::Read(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the tape " + path.string();
        return std::nullopt;
    }
    std::string text;
    char buffer[1 << 16];
    // The last, short read sets the fail state but still delivers bytes; gcount keeps them from
    // being dropped.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxBytes) {
            error = "the tape " + path.string() + " is larger than a tape can be";
            return std::nullopt;
        }
    }
    auto tape = Parse(text, error);
    if (!tape) error = "the tape " + path.string() + ": " + error;
    return tape;
}

std::optional<InputTape> InputTape::Parse(std::string_view text, std::string& error) {
    InputTape tape;
    size_t lineNumber = 0;
    bool sawMagic = false;
    uint64_t expected = 0;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        // A last line without '\n' is read like the others.
        const std::string_view line = text.substr(at, (end == std::string_view::npos ? text.size() : end) - at);
        at = end == std::string_view::npos ? text.size() : end + 1;
        ++lineNumber;
        const auto refuse = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        if (!sawMagic) {
            if (line != kMagic) return refuse("not a tape of this program (it starts \"" + std::string(kMagic) + "\")");
            sawMagic = true;
            continue;
        }
        // Blank lines are skipped but already counted, so error messages keep the file's line
        // numbers.
        if (line.empty()) continue;
        const std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;
        if (words[0] == "h") {
            if (!tape.frames_.empty()) return refuse("a header line after the frames");
            if (words.size() != 3) return refuse("a header line is \"h NAME VALUE\"");
            auto name = Unescape(words[1]);
            auto value = Unescape(words[2]);
            if (!name || !value) return refuse("a broken %XX escape");
            tape.header_.emplace_back(std::move(*name), std::move(*value));
            continue;
        }
        if (words[0] != "f" || words.size() < 4) return refuse("a frame line is \"f INDEX SECONDS COUNT EVENTS...\"");
        const auto index = ReadWhole<uint64_t>(words[1]);
        const auto seconds = ReadFloat(words[2]);
        const auto count = ReadWhole<size_t>(words[3]);
        if (!index || *index != expected) return refuse("frame " + std::to_string(expected) + " was expected");
        if (!seconds || *seconds < 0.0 || *seconds > 10.0) return refuse("a frame length of 0 to 10 s was expected");
        // The limit is tested before the multiplication, which therefore cannot overflow. Each
        // event takes five words after the first four, so a count of 2 needs exactly 14 words.
        if (!count || *count > kMaxEventsPerFrame || words.size() != 4 + *count * 5)
            return refuse("the frame's event count does not match its events");
        Frame frame;
        frame.seconds = *seconds;
        for (size_t i = 0; i < *count; ++i) {
            const size_t w = 4 + i * 5;
            const auto type = ReadWhole<int>(words[w]);
            const auto key = ReadWhole<int>(words[w + 1]);
            const auto x = ReadFloat(words[w + 2]);
            const auto y = ReadFloat(words[w + 3]);
            const auto pointer = ReadWhole<int>(words[w + 4]);
            // These bounds make the casts below valid; Input uses the key as an array index. Quit
            // must stay the last Type, or this upper bound has to move with it.
            if (!type || *type < 0 || *type > static_cast<int>(InputEvent::Type::Quit) || !key || *key < 0 ||
                *key >= static_cast<int>(Key::Count) || !x || !y || !pointer || *pointer < 0 || *pointer > 64)
                return refuse("event " + std::to_string(i + 1) + " is not an input event");
            frame.events.push_back(InputEvent{static_cast<InputEvent::Type>(*type), static_cast<Key>(*key),
                                              {static_cast<float>(*x), static_cast<float>(*y)}, *pointer});
        }
        tape.frames_.push_back(std::move(frame));
        ++expected;
    }
    if (!sawMagic) {
        error = "an empty file is no tape";
        return std::nullopt;
    }
    return tape;
}

// The first entry wins when a name occurs twice, since Parse keeps duplicates.
std::optional<std::string> InputTape::Value(std::string_view name) const {
    for (const auto& [n, v] : header_)
        if (n == name) return v;
    return std::nullopt;
}

// Events are appended, so the caller clears the vector between frames if it wants only the new
// ones. At the end of the tape both arguments stay untouched.
bool InputTape::Next(double& seconds, std::vector<InputEvent>& events) {
    if (next_ >= frames_.size()) return false;
    const Frame& frame = frames_[next_++];
    seconds = frame.seconds;
    events.insert(events.end(), frame.events.begin(), frame.events.end());
    return true;
}

}  // namespace engine
