// Checking and building terrain packages.
#include "tools/package/PackageTool.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "game/core/Modules.h"
#include "game/world/TerrainSet.h"
#include "game/world/TerrainValidator.h"

namespace {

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

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// Puts text at output whole or not at all: written to a fresh file beside it, flushed, then renamed over it.
// Whatever fails, the temporary file goes; an output that is not a regular file (a device, a folder, a link)
// is never replaced. Returns what went wrong, or nothing.
std::string WriteWhole(const std::filesystem::path& output, const std::string& text) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status existing = fs::symlink_status(output, ec);
    if (fs::exists(existing) && !fs::is_regular_file(existing))
        return output.string() + " exists and is not a regular file; it is left as it is";
    const fs::path folder = output.has_parent_path() ? output.parent_path() : fs::path(".");
    fs::create_directories(folder, ec);
    if (ec) return "cannot make the folder " + folder.string() + ": " + ec.message();
    constexpr const char* kEnding = ".part";
    std::string temp = (folder / (output.filename().string() + ".XXXXXX" + kEnding)).string();
    const int fd = ::mkstemps(temp.data(), static_cast<int>(std::strlen(kEnding)));
    if (fd < 0) return "cannot write beside " + output.string() + ": " + std::strerror(errno);
    // readable by the server that hands the package out, like any file the tool writes
    ::fchmod(fd, 0644);
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temp.c_str());
        return "cannot write " + output.string() + ": " + std::strerror(written ? errno : writeErrno);
    }
    if (::rename(temp.c_str(), output.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(temp.c_str());
        return "cannot put " + output.string() + " in place: " + std::strerror(renameErrno);
    }
    return {};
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
    if (std::string failed = WriteWhole(output, TerrainLoader::WritePackage(*loaded.set)); !failed.empty()) {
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
