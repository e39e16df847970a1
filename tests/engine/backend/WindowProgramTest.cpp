// The built program in a virtual display: 120 frames of the window, then its last frame as a PNG; a picture it
// cannot write fails the run.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace fs = std::filesystem;

TEST(WindowProgram, ScreenshotOfTheLastFrameIsAPictureOfTheWindow) {
    const fs::path program = fs::path(RUNNER_BINARY_DIR) / "bin" / "runner";
    ASSERT_TRUE(fs::exists(program)) << "build the runner target first: " << program;
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";

    const fs::path shot = fs::temp_directory_path() / ("runner-window-test-" + std::to_string(::getpid()) + ".png");
    fs::remove(shot);
    // the run keeps its save store in a folder of its own, never in the user's data folder
    const fs::path dataDir = fs::temp_directory_path() / ("runner-window-test-data-" + std::to_string(::getpid()));
    // the boot and loading screens come first (about five seconds); the picture is of the run after them.
    // Leak reports of the GL and display libraries are not ours to fix
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s \"-screen 0 1280x1024x24\" \"" +
                                program.string() + "\" --seconds 9 --data-dir \"" + dataDir.string() + "\" --screenshot \"" +
                                shot.string() + "\" > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    ASSERT_TRUE(fs::exists(shot));

    int width = 0, height = 0, channels = 0;
    ASSERT_TRUE(stbi_info(shot.string().c_str(), &width, &height, &channels)) << "not a picture";
    FILE* f = std::fopen(shot.string().c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char signature[8] = {};
    ASSERT_EQ(std::fread(signature, 1, 8, f), 8u);
    std::fclose(f);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(signature + 1), 3), "PNG");
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);

    unsigned char* pixels = stbi_load(shot.string().c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    std::set<uint32_t> colours;
    for (int i = 0; i < width * height && colours.size() < 64; i += 97)
        colours.insert(pixels[i * 3] << 16 | pixels[i * 3 + 1] << 8 | pixels[i * 3 + 2]);
    stbi_image_free(pixels);
    EXPECT_GE(colours.size(), 64u) << "the picture is nearly one colour";
    fs::remove(shot);
    fs::remove_all(dataDir);
}

namespace {

struct UnwrittenShotCase {
    std::string name;
    bool window;
    std::string shot;  // empty: a file in a fresh temporary folder
};

// The program's own lines; a window run also carries what the sound and display libraries print.
std::vector<std::string> ProgramLinesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("play:")) lines.push_back(line);
    return lines;
}

class UnwrittenScreenshotTest : public ::testing::TestWithParam<UnwrittenShotCase> {};

// the user asked for a picture; a run that could not write it says so in one line and does not report success
TEST_P(UnwrittenScreenshotTest, ExitsWithOneAndOneLineNamingTheFile) {
    const UnwrittenShotCase& c = GetParam();
    const fs::path program = fs::path(RUNNER_BINARY_DIR) / "bin" / "runner";
    ASSERT_TRUE(fs::exists(program)) << "build the runner target first: " << program;
    if (c.window && std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    if (c.shot == "/dev/full" && !fs::exists(c.shot)) GTEST_SKIP() << "no /dev/full here";

    const fs::path folder = fs::temp_directory_path() / ("runner-unwritten-shot-" + c.name + "-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string shot = c.shot.empty() ? (folder / "shot.png").string() : c.shot;
    const fs::path errors = folder / "stderr.txt";
    const std::string run = "\"" + program.string() + "\" --frames 10 --data-dir \"" + (folder / "data").string() +
                            "\" --screenshot \"" + shot + "\"" + (c.window ? "" : " --headless");
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 " +
                                (c.window ? "xvfb-run -a -s \"-screen 0 1280x1024x24\" " + run : run) +
                                " > /dev/null 2> \"" + errors.string() + "\"";
    const int status = std::system(command.c_str());
    const std::vector<std::string> lines = ProgramLinesOf(errors);
    fs::remove_all(folder);

    ASSERT_TRUE(WIFEXITED(status)) << command;
    EXPECT_EQ(WEXITSTATUS(status), 1) << command;
    ASSERT_EQ(lines.size(), 1u) << command;
    EXPECT_NE(lines[0].find(shot), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Runs, UnwrittenScreenshotTest,
    ::testing::Values(UnwrittenShotCase{"FullDevice", true, "/dev/full"},
                      // a run without a window draws nothing, so there is no picture to write
                      UnwrittenShotCase{"NoWindow", false, ""}),
    [](const ::testing::TestParamInfo<UnwrittenShotCase>& info) { return info.param.name; });

}  // namespace
