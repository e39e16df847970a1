// The content reader against hostile files: each is refused at once with one line naming the file and the fault.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/ContentFile.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::ContentFile;

// Binary mode keeps the bytes on disk equal to the text, which the sizes and columns expected
// below rely on. The temporary stream closes at the end of the statement, so the file is complete
// before it is read.
void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Builds the text in loops, so 100,000 levels cost no stack here: Nested(2, "[", "", "]") gives
// "[[]]".
std::string Nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

}  // namespace

TEST(ContentFile, RefusesHostileFilesWithOneLineNamingTheFileAndTheFault) {
    TempFolder dir;
    struct Case {
        const char* what;
        // Runs only when the loop reaches the case, so each file is made just before it is read.
        std::function<fs::path()> make;
        std::string mustMention;
    };
    const std::vector<Case> cases = {
        {"too big", [&] {
             // Valid JSON of two bytes more than the cap, so size is the one ground for refusing
             // it.
             Write(dir / "big.json", "[" + std::string(ContentFile::kMaxJsonBytes, ' ') + "]");
             return dir / "big.json";
         },
         "big.json: larger than the 4194304 bytes"},
        {"arrays 100,000 deep", [&] {
             // One bracket a column: the 129th is the first past 128 levels.
             Write(dir / "arrays.json", Nested(100000, "[", "", "]"));
             return dir / "arrays.json";
         },
         "arrays.json: line 1, column 129: nested deeper than 128 levels"},
        {"objects 100,000 deep", [&] {
             Write(dir / "objects.json", "{\n" + Nested(100000, "{\"a\": ", "1", "}") + "\n}");
             return dir / "objects.json";
         },
         "objects.json: line 2, column 763: nested deeper than 128 levels"},
        {"a FIFO with no writer", [&] {
             ::mkfifo((dir / "fifo.json").c_str(), 0600);
             // A plain blocking open of a FIFO waits for a writer, so a reader that did not guard
             // against it would hang here.
             return dir / "fifo.json";
         },
         "fifo.json: a FIFO, not a regular file"},
        {"a link to /dev/zero", [&] {
             // Reading this to its end would never finish. The type is judged on the link's
             // target, while the message names the link.
             fs::create_symlink("/dev/zero", dir / "zero.json");
             return dir / "zero.json";
         },
         "zero.json: a device, not a regular file"},
        {"a folder", [&] {
             fs::create_directory(dir / "folder.json");
             return dir / "folder.json";
         },
         "folder.json: a folder, not a regular file"},
        {"a missing file", [&] { return dir / "missing.json"; }, "missing.json: cannot open"},
        {"bad JSON", [&] {
             // The literal "tru" fills columns 8 to 10, so the fault shows at column 11, where the
             // "e" should be.
             Write(dir / "bad.json", "{\n  \"a\": 1,\n  \"b\": tru\n}");
             return dir / "bad.json";
         },
         "bad.json: line 3, column 11: syntax error while parsing value - invalid literal"},
        {"a number beyond a double", [&] {
             // A double ends near 1.8e308; column 9 is the last digit of 1e999.
             Write(dir / "huge.json", "[1, 1e999]");
             return dir / "huge.json";
         },
         "huge.json: line 1, column 9: number overflow"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc;
        std::string error;
        EXPECT_FALSE(ContentFile::ReadJson(c.make(), doc, error)) << c.what;
        EXPECT_NE(error.find(c.mustMention), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": " << error;
    }
}

TEST(ContentFile, ReadsRegularFilesAndLinksToThemAndCountsNoBracketsInsideStrings) {
    TempFolder dir;
    const std::string brackets(1000, '[');
    // The 1000 brackets, the escaped quote and the brace are all inside a string and must not
    // count. The outer object and 127 arrays make 128 levels, exactly the limit, which is still
    // accepted.
    Write(dir / "plain.json", "{\"text\": \"" + brackets + "\\\"{\", \"deep\": " + Nested(127, "[", "", "]") + "}");
    fs::create_symlink(dir / "plain.json", dir / "link.json");
    for (const char* name : {"plain.json", "link.json"}) {
        nlohmann::json doc;
        std::string error;
        ASSERT_TRUE(ContentFile::ReadJson(dir / name, doc, error)) << name << ": " << error;
        EXPECT_EQ(doc["text"], brackets + "\"{");
        EXPECT_EQ(ContentFile::Depth(doc), ContentFile::kMaxJsonDepth);
    }
}

TEST(ContentFile, DepthOfADocumentBuiltInCodeIsCountedWithoutRecursion) {
    nlohmann::json doc = nlohmann::json::object();
    nlohmann::json* at = &doc["note"];
    // Each pass replaces the null inside the last array with a new array, then steps into it.
    for (int i = 0; i < 100000; ++i) {
        *at = nlohmann::json::array({nullptr});
        at = &(*at)[0];
    }
    EXPECT_GT(ContentFile::Depth(doc), ContentFile::kMaxJsonDepth);
    // The outer object, the array and the inner object make 3; scalars add no level, so a bare
    // number has depth 0.
    EXPECT_EQ(ContentFile::Depth(nlohmann::json::parse(R"({"a": [1, {"b": 2}], "c": 3})")), 3);
    EXPECT_EQ(ContentFile::Depth(nlohmann::json(7)), 0);
}
