// The template format: the fixture set loads and passes, each authoring fault is refused with a message that
// names it, packages round-trip, and the builder wires components to the nodes they name.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "game/world/BarrierController.h"
#include "game/world/BarrierInformation.h"
#include "game/world/ItemInformation.h"
#include "game/world/TerrainBuilder.h"
#include "game/world/TerrainSchema.h"
#include "game/world/TerrainValidator.h"
#include "tests/game/world/WorldTestUtil.h"

using namespace worldtest;

namespace {

// Reads the set from disk on each call, so a test can damage its copy without touching another
// test's. The checks here are EXPECT because ASSERT returns without a value and can't be used in a
// function that returns one. After a failed load the caller therefore goes on with an empty set
// and needs its own size check before it indexes.
TerrainSet Fixture() {
    TerrainLoadResult loaded = TerrainLoader::LoadDirectory(FixtureDir());
    EXPECT_TRUE(loaded.set) << loaded.error;
    return loaded.set ? *loaded.set : TerrainSet{};
}

// Returns a reference into the set, so a write through it edits the template itself. It is valid
// only while the templates vector stays as it is. It takes the first component of the root, so the
// fixture must keep TerrainInformation first there. A wrong template name throws, which gtest
// reports as a failure of the running test.
json& RootInfo(TerrainSet& set, const std::string& name) {
    for (auto& t : set.templates)
        if (t.name == name) return t.doc["root"]["components"][0];
    throw std::runtime_error("no template " + name);
}

json& Node(TerrainSet& set, const std::string& name) {
    for (auto& t : set.templates)
        if (t.name == name) return t.doc["root"];
    throw std::runtime_error("no template " + name);
}

// Joins the problems one per line, so one substring search covers the whole list and a failing
// check can print it.
std::string AllProblems(const std::vector<std::string>& problems) {
    std::string out;
    for (const auto& p : problems) out += p + "\n";
    return out;
}

}  // namespace

TEST(TerrainFormat, FixtureSetLoadsAndPasses) {
    TerrainSet set = Fixture();
    ASSERT_EQ(set.templates.size(), 6u);
    EXPECT_EQ(set.scenes.size(), 4u);
    // ScenesOf gives positions in the scenes list, not names, so reordering the fixture's scenes
    // changes these numbers.
    EXPECT_EQ(set.ScenesOf(SceneFamily::normal), (std::vector<int>{0, 1}));
    EXPECT_EQ(set.ScenesOf(SceneFamily::bonus), (std::vector<int>{2}));
    // The second Validate call runs only when the check fails, since gtest evaluates the streamed
    // message only then.
    EXPECT_TRUE(TerrainValidator::Validate(set).empty()) << AllProblems(TerrainValidator::Validate(set));
}

// Each broken set must be refused, and the message must point at the fault.
TEST(TerrainFormat, ValidatorRefusesEachFault) {
    // One fault: a label for the failure output, the edit that causes it, and a fragment that must
    // appear somewhere in the validator's output.
    struct Case {
        const char* what;
        std::function<void(TerrainSet&)> breakIt;
        const char* message;
    };
    // Several edits reach a node by child position, such as children[1] then children[0].
    // Inserting or reordering nodes in the fixture shifts these paths, and the edit then lands on
    // another node. An index past the end doesn't fail either, because the json array grows to fit
    // it.
    const std::vector<Case> cases = {
        {"unknown component", [](TerrainSet& s) { Node(s, "straight_alt")["components"].push_back({{"type", "Teleporter"}}); },
         "unknown component type \"Teleporter\""},
        {"unknown field", [](TerrainSet& s) { RootInfo(s, "straight_alt")["lenghtTerrain"] = 3; },
         "TerrainInformation has no field \"lenghtTerrain\"; its fields: codeTerrain, lengthTerrain"},
        {"unknown node field", [](TerrainSet& s) { Node(s, "straight_alt")["colour"] = "red"; },
         "unknown node field \"colour\""},
        {"dangling reference", [](TerrainSet& s) { RootInfo(s, "straight")["containDisplays"] = "nowhere"; },
         "TerrainInformation.containDisplays: refers to node \"nowhere\""},
        {"zero length", [](TerrainSet& s) { RootInfo(s, "water")["lengthTerrain"] = 0; },
         "TerrainInformation.lengthTerrain: expected a number above 0"},
        {"negative barrier length",
         [](TerrainSet& s) { Node(s, "train")["children"][1]["children"][0]["components"][0]["lengthBarrier"] = -2; },
         "BarrierController.lengthBarrier: expected a number above 0"},
        {"percent above 100", [](TerrainSet& s) { RootInfo(s, "straight")["percentRan"] = 101; },
         "percentRan: expected a whole number from 0 to 100, got 101"},
        {"negative percent",
         [](TerrainSet& s) { Node(s, "straight")["children"][1]["children"][1]["components"][0]["percentShow"] = -1; },
         "ItemInformation.percentShow: expected a whole number from 0 to 100"},
        {"scene code without template", [](TerrainSet& s) { s.scenes[0].codes.push_back("Z99"); },
         "scene 0 (\"city\"): code \"Z99\" has no template"},
        {"alternative without template", [](TerrainSet& s) { RootInfo(s, "straight")["listTerrainRan"].push_back("Q00"); },
         "alternative \"Q00\" is the code of no template"},
        {"alternative missing from the scene",
         [](TerrainSet& s) { s.scenes[1].codes = {"T00", "S00", "T00", "S00"}; },
         "scene 1 (\"yard\"): chunk \"S00\" names alternative \"S01\", which is missing from this scene's codes"},
        {"duplicate code", [](TerrainSet& s) { RootInfo(s, "straight_alt")["codeTerrain"] = "S00"; },
         "code \"S00\" is already the code of template \"straight\""},
        {"duplicate id", [](TerrainSet& s) { Node(s, "water")["children"][0]["id"] = "root"; },
         "the id is used by another node"},
        {"wrong item kind",
         [](TerrainSet& s) { Node(s, "straight")["children"][1]["children"][1]["components"][0]["typeItem"] = "gem"; },
         "ItemInformation.typeItem: expected one of: coin, key, sneaker"},
        {"unknown material", [](TerrainSet& s) { Node(s, "straight_alt")["children"][0]["material"] = "marble"; },
         "material \"marble\" is not in the palette"},
        {"unknown layer", [](TerrainSet& s) { Node(s, "straight_alt")["layer"] = "Ground"; }, "\"layer\" must be one of"},
        {"root without descriptor", [](TerrainSet& s) { Node(s, "straight_alt")["components"] = json::array(); },
         "the root node needs a TerrainInformation component"},
        {"descriptor below the root",
         [](TerrainSet& s) {
             // The inner braces form one key and value, the next pair makes the object and the
             // outer one the list, giving an array that holds a single component object.
             Node(s, "water")["children"][0]["components"] = json::array({{{"type", "TerrainInformation"}}});
         },
         "TerrainInformation belongs on the root node only"},
        {"no normal scene", [](TerrainSet& s) { s.scenes[0].family = s.scenes[1].family = SceneFamily::bonus; },
         "at least one normal scene"},
        {"empty scene", [](TerrainSet& s) { s.scenes[3].codes.clear(); }, "scene 3 (\"temple\"): has no codes"},
        {"bad repeat", [](TerrainSet& s) { Node(s, "water")["children"][0]["repeat"] = {{"count", 0}}; },
         "\"repeat\" must be {\"count\": 1..500"},
    };
    for (const Case& c : cases) {
        // A fresh set for each case keeps the faults from adding up.
        TerrainSet set = Fixture();
        c.breakIt(set);
        const std::string problems = AllProblems(TerrainValidator::Validate(set));
        // Only the expected fragment is required, because one edit can cause further problems, for
        // example when removing a descriptor also removes a code. EXPECT lets the remaining cases
        // run after a miss.
        EXPECT_NE(problems.find(c.message), std::string::npos) << c.what << ":\n" << problems;
    }
}

TEST(TerrainFormat, LoaderReportsUnreadableInput) {
    // The text is 30 characters long and stops after the comma and space, so the parser meets the
    // end of input at column 31.
    EXPECT_NE(TerrainLoader::ParsePackage("{\"format\": \"terrain-package\", ").error.find(
                  "terrain package: line 1, column 31: syntax error"),
              std::string::npos);
    // Valid JSON of the wrong shape: parsing succeeds, so the refusal has to come from the check
    // of the content.
    EXPECT_NE(TerrainLoader::ParsePackage("[1, 2]").error.find("not a terrain package"), std::string::npos);
    EXPECT_NE(TerrainLoader::LoadDirectory(FixtureDir() + "/chunks").error.find("scenes.json: cannot open"),
              std::string::npos);
    // a template name is a file name: nothing that could leave the chunks folder is taken
    const char* sneaky = R"({"format": "terrain-package", "version": 1, "templates": {},
        "scenes": {"format": "terrain-scenes", "templates": ["../../secret"], "scenes": []}})";
    // The templates object is empty too, so this name would also fail as missing. Matching this
    // message shows that the name itself was refused.
    EXPECT_NE(TerrainLoader::ParsePackage(sneaky).error.find("is not accepted"), std::string::npos);
    const char* missing = R"({"format": "terrain-package", "version": 1, "templates": {},
        "scenes": {"format": "terrain-scenes", "templates": ["a"], "scenes": []}})";
    // Here the name is acceptable, but the package has no document under it.
    EXPECT_NE(TerrainLoader::ParsePackage(missing).error.find("does not hold it"), std::string::npos);
}

TEST(TerrainFormat, PackageRoundTripsTheSet) {
    TerrainSet set = Fixture();
    // A version set by hand shows that the number travels through the package and is not filled in
    // on reading.
    set.version = 12;
    TerrainLoadResult back = TerrainLoader::ParsePackage(TerrainLoader::WritePackage(set));
    ASSERT_TRUE(back.set) << back.error;
    EXPECT_EQ(back.set->version, 12);
    // Must stop the test on a mismatch, since the loop indexes both lists with the same i.
    // Comparing by position also makes the template order part of what a package keeps.
    ASSERT_EQ(back.set->templates.size(), set.templates.size());
    for (size_t i = 0; i < set.templates.size(); ++i) {
        EXPECT_EQ(back.set->templates[i].name, set.templates[i].name);
        EXPECT_EQ(back.set->templates[i].doc, set.templates[i].doc);
    }
    ASSERT_EQ(back.set->scenes.size(), set.scenes.size());
    EXPECT_EQ(back.set->scenes[2].family, SceneFamily::bonus);
    EXPECT_EQ(back.set->scenes[0].codes, set.scenes[0].codes);
    EXPECT_EQ(back.set->palette, set.palette);
}

// The level designers' reference must not fall behind the component table.
TEST(TerrainFormat, FormatReferenceNamesEveryComponentField) {
    std::ifstream in(std::string(RUNNER_SOURCE_DIR) + "/content/terrain/FORMAT.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string doc = text.str();
    // A file that can't be opened leaves the text empty. Stopping here gives one clear failure
    // instead of one for each component and field.
    ASSERT_FALSE(doc.empty());
    for (const ComponentSchema& c : TerrainSchema::Components()) {
        // The search is literal: a type must stand in bold and a field in backticks, spelled
        // exactly as in the schema.
        EXPECT_NE(doc.find("**" + c.type + "**"), std::string::npos) << c.type;
        for (const std::string& name : c.FieldNames())
            EXPECT_NE(doc.find("`" + name + "`"), std::string::npos) << c.type << "." << name;
    }
}

TEST(TerrainFormat, BuilderWiresReferencesAndRepeats) {
    TerrainSet set = Fixture();
    engine::HeadlessBackend* backend = nullptr;
    auto b = std::make_unique<engine::HeadlessBackend>();
    backend = b.get();
    // The engine takes over the backend, so b is null after this line.
    engine::Engine engine(std::move(b));
    TerrainBuilder builder(engine, set.palette);
    // The values checked below belong to the first template, so the test relies on the fixture's
    // order.
    engine::GameObject* root = builder.Build(set.templates[0].doc, nullptr);
    ASSERT_NE(root, nullptr);
    // A built chunk comes back switched off.
    EXPECT_FALSE(root->activeSelf());
    auto* info = root->GetComponent<TerrainInformation>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->codeTerrain, "S00");
    EXPECT_EQ(info->listTerrainRan, std::vector<std::string>{"S01"});
    // The document names a node by its id. The comparison is by pointer, so the reference must
    // lead to the object inside this very tree and not to an equal one elsewhere.
    EXPECT_EQ(info->containDisplays.Get(), root->FindChild("show"));
    engine::GameObject* barrier = root->FindDescendant("Barrier");
    auto* controller = barrier->GetComponent<BarrierController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->percentShow, 80);
    // Guards the index on the next line.
    ASSERT_EQ(controller->objectOther.size(), 1u);
    EXPECT_EQ(controller->objectOther[0].Get(), root->FindChild("instead")->GetChild(0));
    auto* body = root->FindDescendant("barrierBody")->GetComponent<BarrierInformation>();
    EXPECT_EQ(body->parentBarrier.Get(), barrier);
    EXPECT_EQ(body->typeFalling, TypeFalling::back);
    // the row of 8 coins, 2.5 apart
    engine::GameObject* row = root->FindChild("coins")->GetChild(0)->GetChild(0);
    ASSERT_EQ(row->childCount(), 8u);
    // Eight coins have seven gaps between them: 7 x 2.5 = 17.5. Local positions keep the result
    // independent of where the chunk stands.
    EXPECT_FLOAT_EQ(row->GetChild(7)->transform().localPosition().z - row->GetChild(0)->transform().localPosition().z, 17.5f);
    EXPECT_EQ(row->GetChild(3)->GetComponent<ItemInformation>()->typeItem, TypeItems::coin);
    (void)backend;
}

TEST(TerrainFormat, RefusedSetLeavesTheHeldTemplates) {
    TerrainSet good = Fixture();
    World world(good);
    ASSERT_TRUE(world.problems.empty()) << AllProblems(world.problems);
    // Counted before the refused call, to compare with the count after it.
    const size_t held = world.pool->listTypeTerrain.size();
    TerrainSet bad = good;
    // The same fault as in the validator's table: a scene code that no template carries. Only the
    // copy is damaged.
    bad.scenes[0].codes.push_back("Z99");
    std::vector<std::string> problems;
    EXPECT_FALSE(world.pool->TakeTemplateSet(bad, &problems));
    EXPECT_FALSE(problems.empty());
    EXPECT_EQ(world.pool->listTypeTerrain.size(), held);
    EXPECT_TRUE(world.engine->log().Contains("terrain set refused"));
}

// The prototypes go once the pool is complete; a second build makes them again from the set it took.
TEST(TerrainFormat, PoolBuildsAgainAfterReleasingItsPrototypes) {
    World world(Fixture());
    // World has already run the first build to its end, and the checks below depend on that.
    ASSERT_EQ(world.pool->runTime, world.pool->totalObject);
    // Releasing empties the references but keeps the list entries, so front() can still be called.
    EXPECT_FALSE(world.pool->listTypeTerrain.front()) << "prototypes released after the build";
    world.pool->StartLoading();
    // StartLoading alone brings the prototypes back, before BuildAll makes the chunks from them.
    EXPECT_TRUE(world.pool->listTypeTerrain.front());
    world.pool->BuildAll();
    // The counter starts over with the second build; carried on from the first, it would end
    // higher.
    EXPECT_EQ(world.pool->runTime, 25);
    // One entry for each of the fixture's four scenes, and below, no slot in them may be left
    // empty.
    EXPECT_EQ(world.pool->listUseTerrain.size(), 4u);
    for (const auto& scene : world.pool->listUseTerrain)
        for (const auto& chunk : scene.listTerrain) EXPECT_TRUE(chunk);
    // The second build releases its prototypes at the end just as the first did.
    EXPECT_FALSE(world.pool->listTypeTerrain.front());
}
