// Terrain sets built to hurt (a download is outside input): the validator, `terrain_package check` and the game's
// world build each refuse them with the same one line, and nothing overflows, runs out of memory or crashes.
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "game/core/Modules.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/TerrainSet.h"
#include "game/world/TerrainValidator.h"
#include "game/world/WorldScene.h"
#include "tests/engine/platform/TempFolder.h"
#include "tools/package/PackageTool.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A table of broken sets drives two tests. Each case spoils a fresh copy of the fixture set,
// either in memory through breakSet or as package text through breakText, and names words the
// refusal has to contain. The first test gives the set to the validator and then to a pool in a
// headless engine, and skips cases that exist only as text. The second puts every case in a file,
// writing out the broken set where there is no text, and compares the tool's error output with the
// refusal of the world build.
TerrainSet Fixture() {
    TerrainLoadResult loaded = TerrainLoader::LoadDirectory(fs::path(RUNNER_SOURCE_DIR) / "tests/fixtures/terrain");
    EXPECT_TRUE(loaded.set) << loaded.error;
    return loaded.set ? std::move(*loaded.set) : TerrainSet{};
}

json& Doc(TerrainSet& set, const std::string& name) {
    for (auto& t : set.templates)
        if (t.name == name) return t.doc;
    // A template renamed in the fixture ends the test here, instead of letting a case run on a set
    // that was never broken.
    throw std::runtime_error("no template " + name);
}

// Built in place, link by link: copying a document this deep would itself overflow the stack.
void NestNote(json& doc, int depth) {
    // Each array holds a single null, and the next pass overwrites that null with another array. A
    // depth of 3 gives [[[null]]].
    json* at = &doc["note"];
    for (int i = 0; i < depth; ++i) {
        *at = json::array({nullptr});
        at = &(*at)[0];
    }
}

// A depth of 3 gives "[[[]]]": all the opening brackets, then as many closing ones, with no
// recursion.
std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

json Repeated(const char* name, json children = json::array()) {
    return {{"name", name}, {"repeat", {{"count", 500}, {"step", {0, 0, 1}}}}, {"children", std::move(children)}};
}

// Changes one occurrence only, the first or, with last set, the final one. A failed ASSERT_NE
// leaves just this function, so the caller goes on with the text unchanged.
void Replace(std::string& text, const std::string& from, const std::string& to, bool last = false) {
    const size_t at = last ? text.rfind(from) : text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

struct Case {
    const char* what;
    // the set as a program might hand it over; none when only a file can carry the fault
    std::function<void(TerrainSet&)> breakSet;
    // the package text; none when it is the broken set written out
    std::function<void(std::string&)> breakText;
    // A fragment, not the whole line: the same words are looked for in the validator's refusal and
    // in the tool's error output, which has a prefix.
    std::string mustMention;
};

const std::vector<Case>& Cases() {
    // Built on the first call and shared by both tests. The deep note brings its own text, so the
    // second test never has to write out the nested document. The version case is text only:
    // 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32 bits.
    static const std::vector<Case> cases = {
        {"a note nested 100,000 deep", [](TerrainSet& s) { NestNote(Doc(s, "water"), 100000); },
         [](std::string& t) { Replace(t, "\"format\": \"terrain-chunk\"", "\"format\": \"terrain-chunk\", \"note\": " + Nested(100000)); },
         "nested deeper than 128 levels"},
        {"repeats 500 x 500 x 500",
         [](TerrainSet& s) {
             // Three small nodes ask for 500 x 500 x 500 = 125,000,000 copies of C alone, so the
             // size of the document says nothing about the size of what it builds.
             Doc(s, "straight_alt")["root"]["children"].push_back(Repeated("A", {Repeated("B", {Repeated("C")})}));
         },
         {}, "template \"straight_alt\", root: builds more than 20000 nodes counting every repeated copy"},
        {"100,000 codes in a scene", [](TerrainSet& s) { s.scenes[0].codes.assign(100000, "S00"); }, {},
         "scene 0 (\"city\"): lists 100000 codes, more than the 1000 a scene may hold"},
        {"200 textures of 4096 x 4096",
         [](TerrainSet& s) {
             // One such texture takes 4096 x 4096 x 4 = 67,108,864 bytes, exactly the limit. It is
             // the sum over the palette that goes beyond it, here 200 times as much.
             for (int i = 0; i < 200; ++i)
                 s.palette["textures"]["huge" + std::to_string(i)] = {{"kind", "noise"}, {"size", 4096}};
         },
         {}, "bytes, more than the 67108864 allowed (4 bytes a pixel)"},
        {"a length of 1e300",
         [](TerrainSet& s) { Doc(s, "water")["root"]["components"][0]["lengthTerrain"] = 1e300; }, {},
         "template \"water\", node \"root\": TerrainInformation.lengthTerrain: expected a number above 0 and at most 10000, got 1e+300"},
        {"a position of 1e300",
         [](TerrainSet& s) { Doc(s, "water")["root"]["children"][0]["position"] = {0, 1e300, 0}; }, {},
         "template \"water\", node \"surface\": \"position\": expected [x, y, z], each from -10000 to 10000, got [0, 1e+300, 0]"},
        {"a scale of 1e300",
         [](TerrainSet& s) { Doc(s, "water")["root"]["children"][0]["scale"] = {1e300, 1, 1}; }, {},
         "template \"water\", node \"surface\": \"scale\": expected [x, y, z], each from -10000 to 10000, got [1e+300, 1, 1]"},
        {"a version beyond an int", {},
         [](std::string& t) { Replace(t, "\"version\": 1", "\"version\": 4294967297", true); },
         "the package needs a \"version\" from 0 to 2147483647"},
    };
    return cases;
}

}  // namespace

TEST(HostileSet, TheValidatorAndThePoolRefuseEachWithOneLine) {
    for (const Case& c : Cases()) {
        if (!c.breakSet) continue;
        TerrainSet set = Fixture();
        c.breakSet(set);
        // The pool's log is compared with this very string further down, so the two refusals
        // cannot drift apart in wording.
        const std::string refusal = TerrainValidator::Refusal(TerrainValidator::Validate(set));
        EXPECT_NE(refusal.find(c.mustMention), std::string::npos) << c.what << ": " << refusal;
        EXPECT_EQ(refusal.find('\n'), std::string::npos) << c.what;

        // A new engine for each case, so a refusal logged for an earlier case cannot satisfy the
        // log check of this one.
        engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
        auto* pool = engine.CreateObject("Pool")->AddComponent<CreatePoolTerrains>();
        EXPECT_FALSE(pool->TakeTemplateSet(set)) << c.what;
        EXPECT_TRUE(engine.log().Contains("terrain set refused: " + refusal)) << c.what;
    }
}

TEST(HostileSet, ThePackageToolAndTheWorldBuildRefuseEachPackageWithTheSameLine) {
    TempFolder dir;
    for (const Case& c : Cases()) {
        std::string text;
        // Text wins when a case has both forms. It starts from a valid package, so the one
        // replacement is the only thing wrong with it.
        if (c.breakText) {
            text = TerrainLoader::WritePackage(Fixture());
            c.breakText(text);
        } else {
            TerrainSet set = Fixture();
            c.breakSet(set);
            text = TerrainLoader::WritePackage(set);
        }
        const fs::path file = dir / "terrainsdata.json";
        // The unnamed stream closes at the end of this statement, so the whole text is in the file
        // before the tool opens it. Truncating drops what the previous case left under the same
        // name.
        std::ofstream(file, std::ios::trunc) << text;

        std::string out, err;
        EXPECT_EQ(PackageTool::Run({"check", file.string()}, out, err), 1) << c.what;
        EXPECT_NE(err.find(c.mustMention), std::string::npos) << c.what << ": " << err;
        // The first newline has to be the last character, which means exactly one line. An empty
        // err would also pass this comparison, but the check above already fails on it.
        EXPECT_EQ(err.find('\n'), err.size() - 1) << c.what << ": " << err;

        engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
        const WorldScene::Parts world = WorldScene::Build(engine, file);
        EXPECT_EQ("terrain_package: " + world.refused + "\n", err) << c.what;
        EXPECT_TRUE(world.pool->listTypeTerrain.empty()) << c.what;
        // This reference is static and outlives the engine of this pass, so it is cleared before
        // the engine is destroyed and the next case begins.
        Modules::poolTerrains.Reset();
    }
}
