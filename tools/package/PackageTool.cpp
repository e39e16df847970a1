// Checking and building terrain packages.
#include "tools/package/PackageTool.h"

#include "engine/platform/WholeFile.h"
#include "game/core/Modules.h"
#include "game/world/TerrainSet.h"
#include "game/world/TerrainValidator.h"

namespace {

// Turns a folder or package into a report, and for a build also into a package file. Load picks
// the reader, Report validates what was read, and Check and Build return that report to Run, which
// turns it into text and an exit code. A set that failed to load carries its error as the only
// problem, while a loaded set gets its version and counts filled in even when validation finds
// problems. Build writes only after a report without problems.
PackageReport Report(const TerrainLoadResult& loaded) {
    PackageReport report;
    if (!loaded.set) {
        report.problems.push_back(loaded.error);
        return report;
    }
    report.version = loaded.set->version;
    report.templates = loaded.set->templates.size();
    report.scenes = loaded.set->scenes.size();
    report.problems = TerrainValidator::Validate(*loaded.set);
    report.ok = report.problems.empty();
    return report;
}

TerrainLoadResult Load(const std::filesystem::path& input) {
    std::error_code ec;
    if (std::filesystem::is_directory(input, ec)) return TerrainLoader::LoadDirectory(input);
    return TerrainLoader::LoadPackage(input);
}

std::string Summary(const PackageReport& r) {
    return "version " + std::to_string(r.version) + ", " + std::to_string(r.templates) + " templates, " +
           std::to_string(r.scenes) + " scenes";
}

}  // namespace

PackageReport PackageTool::Check(const std::filesystem::path& input) {
    return Report(Load(input));
}

PackageReport PackageTool::Build(const std::filesystem::path& folder, const std::filesystem::path& output,
                                 std::optional<int> version) {
    TerrainLoadResult loaded = TerrainLoader::LoadDirectory(folder);
    if (loaded.set && version) loaded.set->version = *version;
    PackageReport report = Report(loaded);
    if (!report.ok) return report;
    if (std::string failed = engine::WholeFile::Write(output, TerrainLoader::WritePackage(*loaded.set)); !failed.empty()) {
        report.ok = false;
        report.problems.push_back(std::move(failed));
    }
    return report;
}

int PackageTool::Run(const std::vector<std::string>& args, std::string& out, std::string& err) {
    const std::string usage =
        "usage: terrain_package check <folder|package>\n"
        "       terrain_package build <folder> <package> [--version N]\n";
    // one line, the same the game prints for a set it refuses
    auto fail = [&](const PackageReport& r) {
        err += "terrain_package: " + TerrainValidator::Refusal(r.problems) + "\n";
        return 1;
    };
    if (args.size() == 2 && args[0] == "check") {
        PackageReport r = Check(args[1]);
        if (!r.ok) return fail(r);
        out += "ok: " + Summary(r) + "\n";
        return 0;
    }
    if ((args.size() == 3 || args.size() == 5) && args[0] == "build") {
        std::optional<int> version;
        if (args.size() == 5) {
            if (args[3] != "--version" || args[4].empty() || args[4].size() > 9 ||
                args[4].find_first_not_of("0123456789") != std::string::npos) {
                err += usage;
                return 2;
            }
            version = Modules::IntParseFast(args[4]);
        }
        PackageReport r = Build(args[1], args[2], version);
        if (!r.ok) return fail(r);
        out += "built " + args[2] + ": " + Summary(r) + "\n";
        return 0;
    }
    err += usage;
    return 2;
}
