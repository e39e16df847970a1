// The layer table: names registered once keep their index, lookups both ways, and a full table says so.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/LayerTable.h"
#include "engine/core/Layers.h"
#include "tests/engine/core/EngineTestUtil.h"

using engine::LayerTable;

// Registers names in a layer table and looks them up by name and by index, first in tables of its
// own and then through Layers on game objects. A new table already holds "Default" at index 0, so
// added names count from 1. Register returns the index, or -1 with a reason in error; successful
// calls leave an empty error empty, which lets one string serve a run of calls and be checked once
// at the end.
TEST(LayerTable, NamesTakeTheNextIndexOnceAndLookUpBothWays) {
    LayerTable table;
    std::string error;
    EXPECT_EQ(table.Find("Default"), 0);
    EXPECT_EQ(table.Register("Default", error), 0);
    EXPECT_EQ(table.Register("Walls", error), 1);
    EXPECT_EQ(table.Register("Water", error), 2);
    EXPECT_EQ(table.Register("Walls", error), 1) << "a second registration keeps the first index";
    EXPECT_EQ(table.count(), 3);
    EXPECT_EQ(table.Find("Water"), 2);
    EXPECT_EQ(table.Find("water"), -1) << "names are exact";
    EXPECT_EQ(table.Name(1), "Walls");
    EXPECT_EQ(table.Name(3), "") << "an index past the registered ones has no name";
    EXPECT_EQ(table.Name(-1), "");
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(table.Register("", error), -1);
    EXPECT_FALSE(error.empty());
}

TEST(LayerTable, AFullTableRefusesNewNamesButStillAnswersForItsOwn) {
    LayerTable table;
    std::string error;
    // Starts at 1 because Default holds index 0; the last name added is L31, which fills the table
    // at 32 layers.
    for (int i = 1; i < LayerTable::kMaxLayers; ++i) ASSERT_EQ(table.Register("L" + std::to_string(i), error), i);
    EXPECT_EQ(table.Register("OneTooMany", error), -1);
    EXPECT_NE(error.find("OneTooMany"), std::string::npos) << error;
    EXPECT_NE(error.find("32"), std::string::npos) << error;
    EXPECT_EQ(table.Find("OneTooMany"), -1);
    // Text left by the refusal above would otherwise look like a complaint from the next call.
    error.clear();
    EXPECT_EQ(table.Register("L31", error), 31) << "registering a present name is no new layer";
    EXPECT_TRUE(error.empty()) << error;
    // A mask has one bit per layer, and layer 31 is the top bit of 32. Shifting a 32-bit value by
    // 32 is undefined in C++, so an index past the end needs its own answer, 0.
    EXPECT_EQ(engine::Layers::Mask(31), 0x80000000u);
    EXPECT_EQ(engine::Layers::Mask(32), 0u);
}

TEST(Layers, ObjectsTakeRegisteredNamesAndSubtreesChangeLayerTogether) {
    enginetest::HeadlessEngine e;
    std::string error;
    const int glass = engine::Layers::Register("Glass", error);
    // Relies only on the index lying above Default's 0, not on an exact number.
    ASSERT_GT(glass, 0) << error;
    EXPECT_EQ(engine::Layers::LayerToName(glass), "Glass");
    engine::GameObject* root = e->CreateObject("Root");
    engine::GameObject* child = e->CreateObject("Child", root);
    engine::GameObject* grandchild = e->CreateObject("Grandchild", child);
    EXPECT_TRUE(root->SetLayer("Glass"));
    EXPECT_EQ(root->layer(), glass);
    EXPECT_FALSE(root->SetLayer("NoSuchLayer"));
    EXPECT_EQ(root->layer(), glass) << "an unknown name leaves the layer alone";
    engine::Layers::SetInSubtree(*child, glass);
    EXPECT_EQ(grandchild->layer(), glass);
    engine::Layers::SetInSubtree(*root, engine::Layers::kDefault);
    for (engine::GameObject* o : {root, child, grandchild}) EXPECT_EQ(o->layer(), engine::Layers::kDefault);
}
