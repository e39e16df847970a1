// The content folder of a run, found once at start: the authored files and the files the build makes from them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct ContentRoot {
    // Authored files (tables, templates, recipes).
    std::filesystem::path source;
    // Files made from them at build time (synthesized sounds, the terrain package).
    std::filesystem::path generated;

    // In a build tree this link beside bin/ names the source tree's content folder; the build's own
    // <build>/content holds what it generated.
    static constexpr const char* kSourceLink = "content-source";
    static constexpr const char* kFolderName = "content";

    // The folder of the running program; empty when it cannot be told.
    static std::filesystem::path ProgramFolder();

    // The content of a run, tried in this order:
    //   - `chosen` (a folder named at launch) as the authored files, when not empty; it must hold `marker`;
    //   - the build tree: the program in <build>/bin, <build>/content-source and <build>/content;
    //   - the install folder: a content folder beside the program or beside its folder, holding both kinds.
    // Generated files come from the build tree or the install folder when the program has one, else from the
    // chosen folder. `marker` is a file every content folder has. Empty with a one-line error when none fits.
    static std::optional<ContentRoot> Resolve(const std::filesystem::path& programFolder,
                                              const std::filesystem::path& chosen,
                                              const std::filesystem::path& marker, std::string& error);
};

}  // namespace engine
