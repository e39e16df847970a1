// The terrain package tool: checks a template folder or package, and builds the one-file versioned package.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct PackageReport {
    bool ok = false;
    int version = 0;
    size_t templates = 0;
    size_t scenes = 0;
    // Why the input was refused: a read error, or every validator problem.
    std::vector<std::string> problems;
};

class PackageTool {
public:
    PackageTool() = delete;

    // A content folder (with scenes.json) or a package file.
    static PackageReport Check(const std::filesystem::path& input);
    // Reads and checks the folder, then writes the package whole or not at all: nothing is written when the folder
    // is refused, no temporary file is left when writing fails, and an output that exists but is not a regular
    // file is refused. A version given here replaces the one in scenes.json.
    static PackageReport Build(const std::filesystem::path& folder, const std::filesystem::path& output,
                               std::optional<int> version = std::nullopt);
    // The command line: "check <folder|package>" or "build <folder> <out> [--version N]"; returns the exit code.
    // A refusal is one line on err, the same the game gives for that set.
    static int Run(const std::vector<std::string>& args, std::string& out, std::string& err);
};
