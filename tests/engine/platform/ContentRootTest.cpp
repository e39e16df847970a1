// The content folder of a run: a folder named at launch, the build tree or the install folder, and a one-line
// refusal when none fits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/ContentRoot.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::ContentRoot;

const fs::path kMarker = fs::path("terrain") / "scenes.json";

// A content folder: what tells it from any other folder is the marker file.
fs::path MakeContent(const fs::path& dir) {
    fs::create_directories(dir / kMarker.parent_path());
    std::ofstream(dir / kMarker) << "{}";
    return dir;
}

}  // namespace

TEST(ContentRoot, FindsTheFolderNamedAtLaunchTheBuildTreeOrTheInstallFolder) {
    TempFolder tmp;
    // a build tree: <build>/bin/runner, the link to the sources' content, and the generated content
    const fs::path sources = MakeContent(tmp / "src/content");
    fs::create_directories(tmp / "build/bin");
    fs::create_directories(tmp / "build/content/sounds");
    fs::create_directory_symlink(sources, tmp / "build/content-source");
    // install folders: content beside the program, or beside the program's folder
    const fs::path beside = MakeContent(tmp / "flat/content");
    fs::create_directories(tmp / "tree/bin");
    const fs::path above = MakeContent(tmp / "tree/content");
    const fs::path chosen = MakeContent(tmp / "mine");
    fs::create_directories(tmp / "nowhere/bin");

    struct Case {
        const char* what;
        fs::path program, flag;
        fs::path source, generated;
    };
    const Case cases[] = {
        {"build tree", tmp / "build/bin", {}, tmp / "build/content-source", tmp / "build/content"},
        {"install folder beside the program", tmp / "flat", {}, beside, beside},
        {"install folder above the program", tmp / "tree/bin", {}, above, above},
        {"--content in a build tree keeps the build's sounds", tmp / "build/bin", chosen, chosen, tmp / "build/content"},
        {"--content in an install keeps its sounds", tmp / "tree/bin", chosen, chosen, above},
        {"--content alone holds both", tmp / "nowhere/bin", chosen, chosen, chosen},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<ContentRoot> root = ContentRoot::Resolve(c.program, c.flag, kMarker, error);
        ASSERT_TRUE(root) << c.what << ": " << error;
        EXPECT_EQ(root->source, c.source) << c.what;
        EXPECT_EQ(root->generated, c.generated) << c.what;
    }
}

TEST(ContentRoot, RefusesAFolderThatIsNotContentAndSaysWhenThereIsNone) {
    TempFolder tmp;
    fs::create_directories(tmp / "build/bin");
    fs::create_directories(tmp / "empty");
    std::ofstream(tmp / "file") << "x";
    // a link to a folder without content is no build tree
    fs::create_directory_symlink(tmp / "empty", tmp / "build/content-source");
    struct Case {
        const char* what;
        fs::path flag;
        std::string mustMention;
    };
    const Case cases[] = {
        {"a missing folder", tmp / "missing", "missing\" is not a folder"},
        {"a file", tmp / "file", "file\" is not a folder"},
        {"an empty folder", tmp / "empty", "empty\" is not a content folder: it has no terrain/scenes.json"},
        {"no flag and no content", {}, "no content folder beside the program or above it"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ContentRoot::Resolve(tmp / "build/bin", c.flag, kMarker, error)) << c.what;
        EXPECT_NE(error.find(c.mustMention), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
    }
}
