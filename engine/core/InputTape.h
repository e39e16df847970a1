// A recording of a run's input: named header values (what the run started from), then every frame's length and
// input events, so that the same program replays the same run. Written a frame at a time, read back whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Input.h"

namespace engine {

using TapeHeader = std::vector<std::pair<std::string, std::string>>;

class InputTapeWriter {
public:
    // Creates the file and writes the header; false with a one-line error when the file cannot be written.
    bool Open(const std::filesystem::path& path, const TapeHeader& header, std::string& error);
    void Frame(uint64_t index, double seconds, const std::vector<InputEvent>& events);
    // Writes what is buffered; false with a one-line error when the disk refused it.
    bool Close(std::string& error);
    bool isOpen() const { return out_.is_open(); }

private:
    std::ofstream out_;
    std::filesystem::path path_;
};

class InputTape {
public:
    // The tape in the file; refuses, with one line naming what is wrong, a file that is not a whole tape.
    static std::optional<InputTape> Read(const std::filesystem::path& path, std::string& error);
    static std::optional<InputTape> Parse(std::string_view text, std::string& error);

    const TapeHeader& header() const { return header_; }
    // The header value of that name, or nothing.
    std::optional<std::string> Value(std::string_view name) const;
    // The next frame's length and events; false once every frame has been played.
    bool Next(double& seconds, std::vector<InputEvent>& events);
    size_t frameCount() const { return frames_.size(); }

    // Limits for a tape read from a file: about a day of frames at 60 a second.
    static constexpr size_t kMaxBytes = 256u << 20;
    static constexpr size_t kMaxEventsPerFrame = 256;

private:
    struct Frame {
        double seconds = 0;
        std::vector<InputEvent> events;
    };
    TapeHeader header_;
    std::vector<Frame> frames_;
    size_t next_ = 0;
};

}  // namespace engine
