// Every component type a chunk template may carry: each table field written in a template passes the validator,
// comes through the builder and through a clone with its references following the copy; handles outside the tables
// follow too, and a field the table lacks is refused with the type's fields listed.
#include <algorithm>
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "game/world/BarrierController.h"
#include "game/world/BarrierInformation.h"
#include "game/world/BonusRoadDown.h"
#include "game/world/Crossroads.h"
#include "game/world/DestroyTrap.h"
#include "game/world/ItemInformation.h"
#include "game/world/ChangeLightCar.h"
#include "game/world/ChangeLightFence.h"
#include "game/world/OpenChestTemple.h"
#include "game/world/PlaneController.h"
#include "game/world/PlaneFly.h"
#include "game/world/RotateQuads.h"
#include "game/world/TerrainBuilder.h"
#include "game/world/TerrainInformation.h"
#include "game/world/TerrainSchema.h"
#include "game/world/TerrainValidator.h"
#include "game/world/TrapController.h"

using engine::FieldInfo;
using engine::FieldKind;
using engine::FieldValue;
using engine::GameObject;
using nlohmann::json;

namespace {

// A chunk whose root carries its descriptor and two nodes, "a" and "b", for references to name; the component
// under test sits on the root when it is the descriptor, else on the node "holder".
json ChunkWith(const json& component) {
    // The descriptor under test takes the place of the bare one, so the root carries a single
    // TerrainInformation. No "holder" node is made in that case, which is what Holder() goes by.
    const bool onRoot = component["type"] == "TerrainInformation";
    json info = onRoot ? component : json{{"type", "TerrainInformation"}};
    json children = json::array({{{"id", "a"}}, {{"id", "b"}}});
    if (!onRoot) children.push_back({{"id", "holder"}, {"components", json::array({component})}});
    return {{"format", "terrain-chunk"},
            {"root", {{"id", "root"}, {"components", json::array({info})}, {"children", children}}}};
}

// Finds the object ChunkWith() put the component on, in the prototype and in a copy alike: without
// a "holder" child it is the root.
GameObject* Holder(GameObject& root) {
    GameObject* holder = root.FindChild("holder");
    return holder ? holder : &root;
}

// A whole number one step from the current value within the range: exact in a float, so it reads back the same.
double Step(const engine::FieldRange& range, double current) {
    // Up is tried before down. From 0.5 the first candidate is 1; from 1 in a range that ends at
    // 1, the 2 is refused and 0 is taken.
    for (double candidate : {std::floor(current) + 1, std::floor(current) - 1})
        if (candidate != current && range.Contains(candidate)) return candidate;
    // Neither neighbour lies in the range, so the caller gets the current value back unchanged.
    return current;
}

// A template value for the field that differs from `current`, and what the field reads once it is built.
struct Written {
    json value;
    // A function of the chunk, not a stored value, because a reference must read as a different
    // object in the prototype and in its copy.
    std::function<FieldValue(GameObject& root)> expected;
};

template <class Vec>
Written StepVector(const FieldInfo& f, Vec v) {
    // Each component is stepped on its own against the field's one range, so (0, 0, 1) becomes (1,
    // 1, 2) where the range allows it. The JSON array and the captured vector are filled from the
    // same floats, so the two agree exactly.
    json out = json::array();
    for (int i = 0; i < Vec::length(); ++i) {
        v[i] = float(Step(f.range, v[i]));
        out.push_back(v[i]);
    }
    return {out, [v](GameObject&) { return FieldValue(v); }};
}

Written Different(const FieldInfo& f, const FieldValue& current) {
    // Plain values read the same in whichever chunk they are looked up, so the root is ignored.
    auto same = [](FieldValue v) { return [v](GameObject&) { return v; }; };
    switch (f.kind) {
        case FieldKind::Bool: return {!std::get<bool>(current), same(!std::get<bool>(current))};
        case FieldKind::Int: {
            // The step is worked out in double and brought back to int64_t, the type the field
            // value holds for whole numbers.
            const auto n = int64_t(Step(f.range, double(std::get<int64_t>(current))));
            return {n, same(n)};
        }
        case FieldKind::Float: {
            const double n = Step(f.range, std::get<double>(current));
            return {n, same(n)};
        }
        case FieldKind::Text: {
            const std::string text = std::get<std::string>(current) + "!";
            return {text, same(text)};
        }
        case FieldKind::Texts: {
            auto list = std::get<std::vector<std::string>>(current);
            list.push_back("more");
            return {list, same(list)};
        }
        case FieldKind::Vec2: return StepVector(f, std::get<glm::vec2>(current));
        case FieldKind::Vec3: return StepVector(f, std::get<glm::vec3>(current));
        case FieldKind::Choice: {
            const std::string& now = std::get<std::string>(current);
            std::string next = f.choices.front();
            // Takes the choice after the current one and wraps at the end: of three choices, index
            // 2 leads to (2 + 1) % 3 = 0. A current value that is not in the list leaves the first
            // choice.
            for (size_t i = 0; i < f.choices.size(); ++i)
                if (f.choices[i] == now) next = f.choices[(i + 1) % f.choices.size()];
            return {next, same(next)};
        }
        case FieldKind::Reference:
            // The template names the node by id, and the expected object is looked up below the
            // root that is passed in. The in-place type picks the Tracked pointer alternative
            // outright, so the GameObject pointer is stored as its base.
            return {"a", [](GameObject& root) { return FieldValue(std::in_place_type<engine::Tracked*>, root.FindChild("a")); }};
        case FieldKind::References:
            // Written in the opposite order to the nodes in the chunk, so the list has to keep the
            // template's order and not the tree's.
            return {json::array({"b", "a"}), [](GameObject& root) {
                        return FieldValue(std::vector<engine::Tracked*>{root.FindChild("b"), root.FindChild("a")});
                    }};
        default: break;
    }
    // Reached by a field kind without a case above. The failure is recorded without stopping, so
    // the return below still has to hand back a value.
    ADD_FAILURE() << f.name << ": a kind no template field has";
    return {nullptr, same(current)};
}

// The builder holds on to the engine it is constructed with, so the engine is declared first:
// members are built in order of declaration and destroyed in reverse.
struct Built {
    engine::Engine engine{std::make_unique<engine::HeadlessBackend>()};
    TerrainBuilder builder{engine, json::object()};
};

// Hides the component type behind a plain function, so that types with different field tables fit
// in one list and can be looked up by name.
struct TypeCase {
    const char* type;
    std::function<void()> run;
};

// Makes the round trip for one component type: read the defaults, write a template that steps away
// from them in the table's fields, validate it, build it, clone it, then read the fields back from
// both chunks. The field table drives it all, so a field added to a table is covered without a
// change here.
template <class T>
TypeCase Case(const char* type) {
    return {type, [] {
                const engine::FieldTable<T>& table = T::Fields();
                Built world;
                GameObject* spare = world.engine.CreateObject("Defaults");
                // Switched off before the component is added, so the component whose defaults are
                // read never sits on an active object.
                spare->SetActive(false);
                const T* defaults = spare->AddComponent<T>();
                // The type name in the template comes from the table itself; the name passed in
                // serves only to find the case.
                json component = {{"type", table.owner()}};
                std::vector<std::function<FieldValue(GameObject&)>> expected;
                for (const FieldInfo& f : table.fields()) {
                    Written w = Different(f, *table.Get(*defaults, f.name));
                    component[f.name] = w.value;
                    // Filled in the order of table.fields(), as the check below pairs the two by
                    // index.
                    expected.push_back(w.expected);
                }
                const json doc = ChunkWith(component);
                const std::vector<std::string> problems = TerrainValidator::ValidateTemplate("every", doc, json::object());
                // The streamed part is evaluated only when the expectation fails, so front() is
                // not called on an empty list.
                EXPECT_TRUE(problems.empty()) << problems.front();

                GameObject* root = world.builder.Build(doc, nullptr);
                GameObject* copy = world.engine.Instantiate(*root);
                // The copy is checked against its own nodes: a reference to "a" that still pointed
                // into the prototype would pass for root and fail for copy.
                for (GameObject* chunk : {root, copy}) {
                    const T* built = Holder(*chunk)->GetComponent<T>();
                    // A fatal assertion returns from this lambda only, so the calling test goes on
                    // with the next component type.
                    ASSERT_NE(built, nullptr);
                    for (size_t i = 0; i < table.fields().size(); ++i) {
                        const std::string& name = table.fields()[i].name;
                        EXPECT_EQ(*table.Get(*built, name), expected[i](*chunk))
                            << name << (chunk == copy ? " in the copy: " : ": ") << FieldInfo::Show(*table.Get(*built, name));
                    }
                }
                // The values alone would not show a complaint made on the way, so the log is
                // searched too. As above, back() runs only on failure, when the log holds at least
                // the line that matched.
                EXPECT_FALSE(world.engine.log().Contains("not set")) << world.engine.log().lines().back();
            }};
}

// Needs one entry for each type TerrainSchema::Components() lists; the test below fails on a
// schema type that has none.
std::vector<TypeCase> TypeCases() {
    return {Case<TerrainInformation>("TerrainInformation"), Case<ItemInformation>("ItemInformation"),
            Case<BarrierController>("BarrierController"),   Case<BarrierInformation>("BarrierInformation"),
            Case<Crossroads>("Crossroads"),                 Case<BonusRoadDown>("BonusRoadDown"),
            Case<OpenChestTemple>("OpenChestTemple"),       Case<TrapController>("TrapController"),
            Case<DestroyTrap>("DestroyTrap"),               Case<PlaneController>("PlaneController"),
            Case<PlaneFly>("PlaneFly"),                     Case<RotateQuads>("RotateQuads"),
            Case<ChangeLightCar>("ChangeLightCar"),         Case<ChangeLightFence>("ChangeLightFence")};
}

}  // namespace

TEST(TemplateComponents, EveryTableFieldWrittenInATemplateComesThroughTheBuildAndAClone) {
    const std::vector<TypeCase> cases = TypeCases();
    // Driven by the schema and not by the case list, so a newly registered component type cannot
    // go untested unnoticed.
    for (const ComponentSchema& schema : TerrainSchema::Components()) {
        SCOPED_TRACE(schema.type);
        auto it = std::find_if(cases.begin(), cases.end(), [&](const TypeCase& c) { return c.type == schema.type; });
        // Fatal, because the iterator is dereferenced next and must not be the end.
        ASSERT_NE(it, cases.end()) << "a template type this test does not build";
        it->run();
    }
}

// Handles a component fills at run time and a template-only field are outside the tables, and still follow a clone.
TEST(TemplateComponents, WhatLiesOutsideTheTablesFollowsAClone) {
    // Both functions get the holder and node "a" of the chunk they work on: fill sees the
    // prototype's before cloning, expect sees the copy's. Comparing with the copy's "a" is what
    // shows that a handle moved with the clone.
    struct Case {
        const char* what;
        json component;
        std::function<void(GameObject& holder, GameObject& a)> fill;  // on the built prototype
        std::function<void(GameObject& holder, GameObject& a)> expect;  // on its copy
    };
    const std::vector<Case> cases = {
        {"the display and instead lists", {{"type", "TerrainInformation"}, {"containDisplays", "a"}},
         [](GameObject& holder, GameObject&) { holder.GetComponent<TerrainInformation>()->GetStart(); },
         [](GameObject& holder, GameObject& a) {
             auto* info = holder.GetComponent<TerrainInformation>();
             ASSERT_EQ(info->listDisplays.size(), 1u);
             // The entry is the "shown" child the loop below hangs under "a", here the one in the
             // copy, so the list filled on the prototype has to be redirected item by item.
             EXPECT_EQ(info->listDisplays[0].Get(), a.GetChild(0));
         }},
        {"an item's shown model", {{"type", "ItemInformation"}},
         [](GameObject& holder, GameObject& a) { holder.GetComponent<ItemInformation>()->meshShow.Reset(&a); },
         [](GameObject& holder, GameObject& a) { EXPECT_EQ(holder.GetComponent<ItemInformation>()->meshShow.Get(), &a); }},
        {"a chest's reward model", {{"type", "OpenChestTemple"}},
         [](GameObject& holder, GameObject& a) { holder.GetComponent<OpenChestTemple>()->modelBonus.Reset(&a); },
         [](GameObject& holder, GameObject& a) { EXPECT_EQ(holder.GetComponent<OpenChestTemple>()->modelBonus.Get(), &a); }},
        {"a plane's paths",
         {{"type", "PlaneFly"}, {"listPath", {{{"pointStart", {1, 2, 3}}, {"pointEnd", {4, 5, 6}}, {"speedFollow", true}}}}},
         [](GameObject&, GameObject&) {},
         [](GameObject& holder, GameObject&) {
             // Nothing is filled in for this case: the paths come from the template through the
             // builder, and the copy must carry the same values.
             const auto& paths = holder.GetComponent<PlaneFly>()->listPath;
             ASSERT_EQ(paths.size(), 1u);
             EXPECT_EQ(paths[0].pointStart, glm::vec3(1, 2, 3));
             EXPECT_EQ(paths[0].pointEnd, glm::vec3(4, 5, 6));
             EXPECT_TRUE(paths[0].speedFollow);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Built world;
        json doc = ChunkWith(c.component);
        // Child 0 is "a" in ChunkWith()'s order. It gets one child so that the display list has
        // exactly one entry to hold.
        doc["root"]["children"][0]["children"] = json::array({{{"name", "shown"}}});
        ASSERT_TRUE(TerrainValidator::ValidateTemplate("outside", doc, json::object()).empty());
        GameObject* root = world.builder.Build(doc, nullptr);
        c.fill(*Holder(*root), *root->FindChild("a"));
        GameObject* copy = world.engine.Instantiate(*root);
        c.expect(*Holder(*copy), *copy->FindChild("a"));
    }
}

// Uses a name one letter away from the real field speedMove, and expects the refusal for every
// type in the schema.
TEST(TemplateComponents, AFieldTheTypeLacksIsRefusedWithItsFieldsListed) {
    for (const ComponentSchema& schema : TerrainSchema::Components()) {
        const json doc = ChunkWith({{"type", schema.type}, {"speedMoves", 1}});
        const std::vector<std::string> problems = TerrainValidator::ValidateTemplate("typo", doc, json::object());
        // Exactly one problem means that the rest of the chunk is accepted and the refusal is not
        // reported twice; it also has to hold before problems[0] is read.
        ASSERT_EQ(problems.size(), 1u) << schema.type;
        std::string fields;
        // Joins the names with a comma and a space, with nothing before the first: two fields x
        // and y give "x, y". The message must list them in the order FieldNames() returns.
        for (const std::string& name : schema.FieldNames()) fields += (fields.empty() ? "" : ", ") + name;
        // Searched for as a part of the message, so the validator may put other text, such as
        // where the problem lies, around it.
        EXPECT_NE(problems[0].find(schema.type + " has no field \"speedMoves\"; its fields: " + fields),
                  std::string::npos)
            << problems[0];
    }
}
