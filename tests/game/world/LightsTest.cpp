// The blinking lights of chunk content: a beacon pair trades its colours at each blink, a signal runs red, green,
// yellow and red again, each light lasting a drawn time.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "game/world/ChangeLightCar.h"
#include "game/world/ChangeLightFence.h"
#include "tests/support/GameFixture.h"

namespace {

// The tests read only the material, so the renderer is given null for its first argument.
engine::GameObject* Lamp(engine::Engine& engine, const char* name, engine::Material* material) {
    engine::GameObject* lamp = engine.CreateObject(name);
    lamp->AddComponent<engine::MeshRenderer>(nullptr, material);
    return lamp;
}

// The first call in a test adds the render world and later calls find it again, so the materials
// of one test share one store.
engine::Material* NewMaterial(engine::Engine& engine, const char* name) {
    engine::RenderWorld* world = engine::RenderWorld::Find(engine);
    if (!world) world = &engine.AddSystem<engine::RenderWorld>(engine);
    return world->assets().AddMaterial(name);
}

}  // namespace

TEST(Lights, ABeaconPairTradesItsMaterialsAtEachBlinkAndStopsWhenHidden) {
    gametest::HeadlessGame game;
    engine::Material* red = NewMaterial(*game.engine, "Red");
    engine::Material* blue = NewMaterial(*game.engine, "Blue");
    engine::GameObject* a = Lamp(*game.engine, "A", red);
    engine::GameObject* b = Lamp(*game.engine, "B", blue);
    auto* blink = a->AddComponent<ChangeLightCar>();
    blink->timeBlink = 0.5f;
    blink->meshA = a;
    blink->meshB = b;
    // The counts fit a step of about a sixtieth of a second: 20 frames are some 0.33 s, short of
    // the 0.5 s blink, and 15 more make 0.58 s, past the first blink but before a second at 1 s
    // would trade the materials back.
    game.engine->StepFrames(20);
    EXPECT_EQ(a->GetComponent<engine::MeshRenderer>()->sharedMaterial(), red);
    game.engine->StepFrames(15);
    EXPECT_EQ(a->GetComponent<engine::MeshRenderer>()->sharedMaterial(), blue);
    EXPECT_EQ(b->GetComponent<engine::MeshRenderer>()->sharedMaterial(), red);
    a->SetActive(false);
    game.engine->StepFrames(60);
    a->SetActive(true);
    EXPECT_EQ(b->GetComponent<engine::MeshRenderer>()->sharedMaterial(), red);
}

TEST(Lights, ASignalRunsRedGreenThenYellowOrRed) {
    // With yellow the lights read at the four checks are red, green, yellow, red; without it they
    // are red, green, red, green.
    for (bool yellow : {true, false}) {
        gametest::HeadlessGame game;
        engine::Material* white = NewMaterial(*game.engine, "White");
        engine::GameObject* lamp = Lamp(*game.engine, "Signal", white);
        auto* signal = lamp->AddComponent<ChangeLightFence>();
        signal->lightYellow = yellow;
        // Equal ends leave the draw no room, so each light lasts one second and the frame counts
        // below can be fixed.
        signal->timeChange = {1.0f, 1.0f};
        using L = ChangeLightFence::Light;
        game.engine->StepFrame();
        EXPECT_EQ(signal->light, L::red);
        // Copied by value, so it still holds the red once the lamp's material has turned green.
        const glm::vec4 redColour = lamp->GetComponent<engine::MeshRenderer>()->material()->GetColor("_Color");
        // One frame more than a second's worth of sixtieths, so that rounding in the summed time
        // cannot leave the light just short of its change.
        game.engine->StepFrames(61);
        EXPECT_EQ(signal->light, L::green);
        EXPECT_NE(redColour, lamp->GetComponent<engine::MeshRenderer>()->material()->GetColor("_Color"));
        game.engine->StepFrames(60);
        EXPECT_EQ(signal->light, yellow ? L::yellow : L::red);
        game.engine->StepFrames(60);
        EXPECT_EQ(signal->light, yellow ? L::red : L::green);
        // the shared material is left alone: the colour is this lamp's own
        EXPECT_EQ(white->GetColor("_Color"), glm::vec4(1.0f));
    }
}
