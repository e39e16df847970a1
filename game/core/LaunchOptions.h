// The command line of the game program: flags, their values, and a one-line error for anything else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct LaunchOptions {
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    bool autoplay = false;
    // The first run starts at once, as if the player had tapped to play.
    bool playNow = false;
    uint64_t seed = 1;
    int width = 540;
    int height = 960;
    std::string screenshot;
    std::string dataDir;
    bool stats = false;
    bool demo = false;
    bool gallery = false;
    bool fixture = false;
    bool world = false;  // the terrain stream test scene
    // The run starts in this scene of the track content instead of the saved one; the program refuses a scene
    // the content does not have.
    std::optional<int> trackScene;
    // The content folder to read instead of the one beside the program.
    std::string content;
    // "local" (the same as none given): a game server started in the program; else the address of one.
    std::string server;
    bool offline = false;
    // A tape to write the run's input to, or to play a run back from.
    std::string record;
    std::string replay;
    // The effect level chosen for this and later runs (0 high, 1 medium, 2 low), kept as the settings dialog keeps it.
    std::optional<int> effects;

    // Returns the options, or sets error to one line naming the bad flag and what it takes.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
