// Finding the content folder from the launch flag, the build tree or the install folder.
#include "engine/platform/ContentRoot.h"

#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& path) {
    std::string quoted = "\"";
    quoted += path.string();
    quoted += '"';
    return quoted;
}

// Follows symlinks, so a marker reached through the build tree's link counts. An error such as a
// missing folder reads as false, not as a failure of its own.
bool Holds(const fs::path& dir, const fs::path& marker) {
    std::error_code ec;
    return fs::is_regular_file(dir / marker, ec);
}

// What the program's own place provides: the build tree, else an install folder; nothing when neither.
std::optional<ContentRoot> FromProgram(const fs::path& programFolder, const fs::path& marker) {
    // An empty folder means the program's place is unknown; going on would test names relative to
    // the working folder.
    if (programFolder.empty()) return std::nullopt;
    const fs::path above = programFolder.parent_path();
    const fs::path sourceLink = above / ContentRoot::kSourceLink;
    // Tested before the plain content folders, because in a build tree the folder above bin/ has
    // one too, and that one holds generated files. For a program in /b/bin the result is
    // /b/content-source and /b/content; the second is not checked for existence.
    if (Holds(sourceLink, marker)) return ContentRoot{sourceLink, above / ContentRoot::kFolderName};
    for (const fs::path& dir : {programFolder / ContentRoot::kFolderName, above / ContentRoot::kFolderName})
        if (Holds(dir, marker)) return ContentRoot{dir, dir};
    return std::nullopt;
}

}  // namespace

fs::path ContentRoot::ProgramFolder() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : program.parent_path();
}

std::optional<ContentRoot> ContentRoot::Resolve(const fs::path& programFolder, const fs::path& chosen,
                                                const fs::path& marker, std::string& error) {
    // Worked out even when a folder was chosen, since the generated files may still come from the
    // program's own place.
    const std::optional<ContentRoot> own = FromProgram(programFolder, marker);
    if (chosen.empty()) {
        if (!own)
            error = "no content folder beside the program or above it (in " + Quoted(programFolder) + ")";
        return own;
    }
    std::error_code ec;
    if (!fs::is_directory(chosen, ec)) {
        error = Quoted(chosen) + " is not a folder";
        return std::nullopt;
    }
    if (!Holds(chosen, marker)) {
        error = Quoted(chosen) + " is not a content folder: it has no " + marker.string();
        return std::nullopt;
    }
    // With /mine chosen and the program in /b/bin of a build tree, this gives /mine and
    // /b/content; without a tree or install folder both are /mine.
    return ContentRoot{chosen, own ? own->generated : chosen};
}

}  // namespace engine
