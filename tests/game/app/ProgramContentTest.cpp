// The built program and its content: found in the build tree or named with --content; a bad folder or scene
// number is a flag error (exit 2), refused content stops the program (exit 1), each with one line.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The code stays -1 when the program did not exit by itself, for example when a signal killed it,
// so a crash can match none of the expected codes.
struct Outcome {
    int code = -1;
    std::string out, err;
};

// The last line a run wrote (the log may come before it).
std::string LastLine(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    // The trailing newlines are cut first, or this search would find the last of them and return
    // an empty line. "log\nplay: x\n" gives "play: x", and a text without a newline is returned
    // whole.
    const size_t start = text.rfind('\n');
    return start == std::string::npos ? text : text.substr(start + 1);
}

// A file that cannot be opened reads as an empty string, so the failure shows up in the check on
// the text.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the program headless for a few frames with its own data folder.
Outcome RunProgram(const TempFolder& tmp, const std::vector<std::string>& args) {
    // Leak detection is off so that a leak report cannot change the exit code or the last line of
    // the errors. The arguments are put in single quotes, which keeps spaces and passes an empty
    // value as an argument of its own; none may contain a single quote.
    std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + (fs::path(RUNNER_BINARY_DIR) / "bin" / "runner").string() +
                          "' --headless --frames 3 --data-dir '" + (tmp / "data").string() + "'";
    for (const std::string& a : args) command += " '" + a + "'";
    command += " > '" + (tmp / "out").string() + "' 2> '" + (tmp / "err").string() + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status and not the exit code, so it has to be unpacked first.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(tmp / "out"), ReadAll(tmp / "err")};
}

// A copy of the shipped content that a case may break.
fs::path CopyContent(const TempFolder& tmp, const std::string& name) {
    // Each case needs a name of its own within one TempFolder, because copying onto files that are
    // already there is an error.
    const fs::path copy = tmp / name;
    fs::copy(fs::path(RUNNER_SOURCE_DIR) / "content", copy, fs::copy_options::recursive);
    return copy;
}

}  // namespace

TEST(ProgramContent, RunsFromTheBuildTreeAndFromANamedContentFolder) {
    ASSERT_TRUE(fs::exists(fs::path(RUNNER_BINARY_DIR) / "bin" / "runner")) << "build the runner target first";
    TempFolder tmp;
    // The first run gets no flag and must find the content from the build tree; the second is
    // pointed at a copy.
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--content", CopyContent(tmp, "copy").string()}}) {
        const Outcome run = RunProgram(tmp, args);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out.rfind("summary: frames=3 ", 0), 0u) << run.out;
    }
}

TEST(ProgramContent, RefusesBadContentFlagsAndRefusedContentWithOneLine) {
    TempFolder tmp;
    fs::create_directories(tmp / "empty");
    struct Case {
        const char* what;
        // A function and not a ready list, so the content is copied and damaged just when its case
        // runs.
        std::function<std::vector<std::string>()> args;
        int code;
        std::string mustMention;
    };
    const std::vector<Case> cases = {
        {"an empty --content", [] { return std::vector<std::string>{"--content", ""}; }, 2, "play: --content needs a value"},
        {"a missing folder", [&] { return std::vector<std::string>{"--content", (tmp / "missing").string()}; }, 2,
         "play: --content: "},
        {"a folder without content", [&] { return std::vector<std::string>{"--content", (tmp / "empty").string()}; }, 2,
         "is not a content folder: it has no terrain/scenes.json"},
        {"a scene the track lacks", [] { return std::vector<std::string>{"--track-scene", "99"}; }, 2,
         "play: --track-scene 99: the track has 4 scenes"},
        {"a chunk nested 100,000 deep",
         [&] {
             const fs::path copy = CopyContent(tmp, "deep");
             std::ofstream(copy / "terrain/chunks/city_avenue.json", std::ios::trunc)
                 << std::string(100000, '[') + std::string(100000, ']');
             return std::vector<std::string>{"--content", copy.string()};
         },
         1, "city_avenue.json: line 1, column 129: nested deeper than 128 levels"},
        {"a chunk with a length beyond a float",
         [&] {
             const fs::path copy = CopyContent(tmp, "long");
             const fs::path chunk = copy / "terrain/chunks/city_avenue.json";
             std::string text = ReadAll(chunk);
             const size_t at = text.find("\"lengthTerrain\"");
             // Replaces the key and its value up to the next comma or closing brace. 1e300 is
             // valid JSON and fits a double, but it is far above the largest float, about 3.4e38.
             text.replace(at, text.find_first_of(",}", at) - at, "\"lengthTerrain\": 1e300");
             std::ofstream(chunk, std::ios::trunc) << text;
             return std::vector<std::string>{"--content", copy.string()};
         },
         1, "play: template \"city_avenue\""},
        {"a language file that is not JSON",
         [&] {
             const fs::path copy = CopyContent(tmp, "texts");
             const fs::path russian = copy / "texts/ru.json";
             std::string text = ReadAll(russian);
             // The ten characters are the quoted key, its colon and the space; putting back the
             // key without the colon breaks the syntax there.
             text.replace(text.find("\"menuOn\": "), 10, "\"menuOn\" ");
             std::ofstream(russian, std::ios::trunc) << text;
             return std::vector<std::string>{"--content", copy.string()};
         },
         1, "ru.json: line "},
        {"a hero template that is a FIFO",
         [&] {
             const fs::path copy = CopyContent(tmp, "fifo");
             // mkfifo fails on a path that exists, so the real file goes first. Opening a FIFO for
             // reading waits for a writer, so the program has to look at the kind of file before
             // it reads.
             fs::remove(copy / "heroes/hero.json");
             ::mkfifo((copy / "heroes/hero.json").c_str(), 0600);
             return std::vector<std::string>{"--content", copy.string()};
         },
         1, "hero.json: a FIFO, not a regular file"},
        {"a test track that is a folder",
         [&] {
             const fs::path copy = CopyContent(tmp, "folder");
             fs::remove(copy / "track/track.json");
             fs::create_directory(copy / "track/track.json");
             return std::vector<std::string>{"--fixture", "--content", copy.string()};
         },
         1, "track.json: a folder, not a regular file"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunProgram(tmp, c.args());
        // the program's last word is one line that names the fault
        const std::string reason = LastLine(run.err);
        EXPECT_EQ(run.code, c.code) << c.what << ": " << run.err;
        EXPECT_NE(reason.find(c.mustMention), std::string::npos) << c.what << ": " << run.err;
        EXPECT_EQ(reason.rfind("play: ", 0), 0u) << c.what << ": " << run.err;
        // The summary is the sign of a finished run, so a refused start must not print one.
        EXPECT_EQ(run.out.find("summary:"), std::string::npos) << c.what;
    }
}
