// The package tool: a folder builds into a package that reads back as the same set, and a broken folder or
// package is refused with its problems and writes nothing.
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/TerrainSet.h"
#include "game/world/TerrainValidator.h"
#include "tools/package/PackageTool.h"

namespace fs = std::filesystem;

namespace {

// Runs the tool in-process through PackageTool::Run and judges it by its exit status, its two
// output strings and what it leaves on disk. A status of 0 is success, 1 a refused input or a
// failed write, and 2 a wrong command line. The tests start from this fixture folder or from
// deliberate garbage, and those that need files work in a scratch folder of their own. The last
// test skips the tool and feeds mangled text straight to the parser, the validator and the pool.
const fs::path kFixture = fs::path(RUNNER_SOURCE_DIR) / "tests/fixtures/terrain";

// Empties the folder before use, so files from an earlier run cannot make an existence check pass
// or fail. Each test passes a different name, since a shared one would delete the other test's
// files.
fs::path Scratch(const std::string& name) {
    fs::path dir = fs::path(RUNNER_BINARY_DIR) / "scratch-package" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace

TEST(PackageTool, BuildsAVersionedPackageThatReadsBackAsTheFolder) {
    const fs::path out = Scratch("build") / "terrainsdata.json";
    std::string stdOut, stdErr;
    ASSERT_EQ(PackageTool::Run({"build", kFixture.string(), out.string(), "--version", "7"}, stdOut, stdErr), 0) << stdErr;
    EXPECT_NE(stdOut.find("version 7, 6 templates, 4 scenes"), std::string::npos) << stdOut;
    TerrainLoadResult package = TerrainLoader::LoadPackage(out);
    TerrainLoadResult folder = TerrainLoader::LoadDirectory(kFixture);
    // Both sets are dereferenced from here on, so a failed load has to stop the test.
    ASSERT_TRUE(package.set && folder.set);
    EXPECT_EQ(package.set->version, 7);
    EXPECT_EQ(package.set->TemplateNames(), folder.set->TemplateNames());
    // Documents are compared position by position, so the package must keep the order of the
    // templates as well as their content.
    for (size_t i = 0; i < folder.set->templates.size(); ++i)
        EXPECT_EQ(package.set->templates[i].doc, folder.set->templates[i].doc);
    EXPECT_EQ(PackageTool::Run({"check", out.string()}, stdOut, stdErr), 0) << stdErr;
}

TEST(PackageTool, RefusesABrokenFolderAndWritesNothing) {
    const fs::path dir = Scratch("broken");
    fs::copy(kFixture, dir, fs::copy_options::recursive);
    {
        // The inner block closes the stream, so the broken chunk is fully written before the tool
        // reads the folder. It holds two faults, the negative length and the percentage of 150:
        // the first is the one printed, the second is the "1 more".
        std::ofstream bad(dir / "chunks" / "water.json", std::ios::trunc);
        bad << R"({"format": "terrain-chunk", "root": {"components": [{"type": "TerrainInformation",
                 "codeTerrain": "W00", "lengthTerrain": -4, "percentRan": 150}]}})";
    }
    const fs::path out = dir / "out.json";
    std::string stdOut, stdErr;
    EXPECT_EQ(PackageTool::Run({"build", dir.string(), out.string()}, stdOut, stdErr), 1);
    EXPECT_FALSE(fs::exists(out));
    // one line: the first problem, and how many more there are
    EXPECT_EQ(stdErr.find("terrain_package: template \"water\", root: TerrainInformation.lengthTerrain"), 0u) << stdErr;
    EXPECT_NE(stdErr.find("(and 1 more problem)\n"), std::string::npos) << stdErr;
    EXPECT_EQ(stdErr.find('\n'), stdErr.size() - 1) << stdErr;
}

// Looks at the names directly inside dir, not in its subfolders, and matches ".part" anywhere in
// the name.
bool HasPartFile(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".part") != std::string::npos) return true;
    return false;
}

// The package goes in whole or not at all: an output that is a FIFO, a folder or a link is left as it is, a
// write that fails leaves neither the package nor a temporary file, and a regular file is replaced whole.
TEST(PackageTool, BuildReplacesOnlyARegularFileAndLeavesNoPartFile) {
    const fs::path dir = Scratch("outputs");
    // The file behind the link case. Its content is read again after the loop, because a tool that
    // wrote through the link would change this file while the link itself stayed the same.
    std::ofstream(dir / "target") << "kept";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a link", [&](const fs::path& p) { fs::create_symlink(dir / "target", p); }},
    };
    for (const Case& c : cases) {
        // Dropping the first two characters removes the article: "a FIFO" becomes "FIFO.json".
        const fs::path out = dir / (std::string(c.what).substr(2) + ".json");
        c.make(out);
        // symlink_status describes the link itself. Plain status would follow it and report the
        // regular file behind it, so a replaced link would go unnoticed.
        const fs::file_type before = fs::symlink_status(out).type();
        std::string stdOut, stdErr;
        EXPECT_EQ(PackageTool::Run({"build", kFixture.string(), out.string()}, stdOut, stdErr), 1) << c.what;
        EXPECT_NE(stdErr.find("exists and is not a regular file"), std::string::npos) << c.what << ": " << stdErr;
        EXPECT_EQ(fs::symlink_status(out).type(), before) << c.what;
    }
    std::ifstream target(dir / "target");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "kept");

    // a file size limit makes the write fail part way, as a full disk would
    const fs::path out = dir / "terrainsdata.json";
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ kills the process when a write passes the size limit. With the signal
    // ignored, the write returns an error that the tool can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::string stdOut, stdErr;
    const int failed = PackageTool::Run({"build", kFixture.string(), out.string()}, stdOut, stdErr);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit and the handler are put back before any expectation runs, so that neither the
    // test's own output nor later tests are held to 4096 bytes.
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(failed, 1);
    EXPECT_NE(stdErr.find("cannot write"), std::string::npos) << stdErr;
    EXPECT_FALSE(fs::exists(out));
    EXPECT_FALSE(HasPartFile(dir));

    // With an ordinary file in the way the same command must succeed, and loading the result shows
    // that none of the old text is left in it.
    std::ofstream(out) << "an older package";
    EXPECT_EQ(PackageTool::Run({"build", kFixture.string(), out.string()}, stdOut, stdErr), 0) << stdErr;
    EXPECT_TRUE(TerrainLoader::LoadPackage(out).set);
    EXPECT_FALSE(HasPartFile(dir));
}

TEST(PackageTool, RefusesAPackageThatIsNotOne) {
    const fs::path file = Scratch("garbage") / "terrainsdata.json";
    {
        std::ofstream bad(file);
        bad << "\x89PNG not json";
    }
    std::string stdOut, stdErr;
    EXPECT_EQ(PackageTool::Run({"check", file.string()}, stdOut, stdErr), 1);
    EXPECT_NE(stdErr.find("terrainsdata.json: line 1, column 1: syntax error"), std::string::npos) << stdErr;
    // From here the command line itself is wrong, a missing output path and then a version that is
    // not a number, so the status is 2 and not 1.
    EXPECT_EQ(PackageTool::Run({"build", "only-one-arg"}, stdOut, stdErr), 2);
    EXPECT_EQ(PackageTool::Run({"build", "a", "b", "--version", "x1"}, stdOut, stdErr), 2);
}

// Downloaded packages are outside input: mangled ones must be refused or, when they still pass the validator,
// build without fault. Seeded byte flips, cuts and value swaps of the fixture package.
TEST(PackageTool, MangledPackagesAreRefusedOrBuildCleanly) {
    TerrainLoadResult folder = TerrainLoader::LoadDirectory(kFixture);
    ASSERT_TRUE(folder.set);
    const std::string text = TerrainLoader::WritePackage(*folder.set);
    const char* swaps[] = {"0", "-1", "\"x\"", "null", "[]", "{}", "true", "1e999", "\"root\"", "[1, 2]"};
    // The fixed seed gives the same 300 rounds on every run, so a failure can be repeated. It must
    // not be zero: the shifts and xors below would then return zero for ever.
    uint64_t state = 0x9e3779b97f4a7c15u;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    int built = 0;
    for (int round = 0; round < 300; ++round) {
        std::string mangled = text;
        const int edits = 1 + static_cast<int>(next() % 3);
        for (int e = 0; e < edits; ++e) {
            // The remainder needs a text that is not empty, which the check at the end of this
            // loop ensures for the next edit.
            const size_t at = next() % mangled.size();
            switch (next() % 3) {
                case 0: mangled[at] = static_cast<char>(next() % 128); break;
                // Keeps the first at bytes, so a position of 0 leaves nothing.
                case 1: mangled.resize(at); break;
                default: {
                    // replace the value after a ':' with another kind of value
                    const size_t colon = mangled.find(':', at);
                    // Leaves the switch only: with no colon after the chosen position, this edit
                    // changes nothing and the round goes on.
                    if (colon == std::string::npos) break;
                    const size_t end = mangled.find_first_of(",}\n", colon + 1);
                    if (end == std::string::npos) break;
                    // The old value runs to the next comma, closing brace or newline. "version":
                    // 1, can become "version":null, while in "step": [0, 0, 1] only the "[0" is
                    // swapped, which leaves broken JSON for the parser to refuse.
                    mangled.replace(colon + 1, end - colon - 1, swaps[next() % std::size(swaps)]);
                }
            }
            if (mangled.empty()) break;
        }
        TerrainLoadResult r = TerrainLoader::ParsePackage(mangled);
        if (!r.set) {
            // A refusal has to say why; a missing set with no message counts as a failure.
            EXPECT_FALSE(r.error.empty());
            continue;
        }
        if (!TerrainValidator::Validate(*r.set).empty()) continue;
        engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
        engine::GameObject* holder = engine.CreateObject("Pool");
        auto* pool = holder->AddComponent<CreatePoolTerrains>();
        // The validator found no problem, so the pool must accept the set too. The two building
        // steps after this are where a fault the validator let through would show.
        ASSERT_TRUE(pool->TakeTemplateSet(*r.set));
        pool->StartLoading();
        pool->BuildAll();
        ++built;
    }
    // If every mangled package were refused, the building steps would never have run and the test
    // would prove nothing about them.
    EXPECT_GT(built, 0);
}
