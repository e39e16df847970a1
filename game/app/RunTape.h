// What a recorded run starts from, kept in its tape's header: the seed, the window size, the track scene, the
// content it ran on and the saved progress, so that a replay starts from the same place without touching the
// player's own saves.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/InputTape.h"

namespace engine {
class SettingsStore;
struct LocalDateTime;
}
class ContentPaths;
struct LaunchOptions;

class RunTape {
public:
    // A fingerprint of every authored content file: a tape of other content would play a different run.
    static std::string ContentMark(const ContentPaths& content);
    // The header of a tape recorded now, with the store's every saved value and the install id.
    static engine::TapeHeader Header(const LaunchOptions& options, const ContentPaths& content,
                                     const engine::SettingsStore& store, const std::string& installId,
                                     const engine::LocalDateTime& start);
    // The local date and time the recorded run started at; the tape's Apply has checked it.
    static engine::LocalDateTime StartMoment(const engine::InputTape& tape);
    // Sets the options from the tape (seed, size, track scene, offline) and writes its saved progress into the
    // empty folder scratch, which becomes the run's data folder. Returns why the tape cannot be played, or "".
    static std::string Apply(const engine::InputTape& tape, const ContentPaths& content, LaunchOptions& options,
                             const std::filesystem::path& scratch);
};
