// The built-in bot on the hero's test track: an obstacle coming down the hero's lane is got past by the move
// its shape asks for.
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "game/bot/AutoPlayer.h"
#include "tests/support/HeroTrack.h"

TEST(MainGameAutoPlayer, GetsPastWhatComesDownItsLane) {
    enum class Move { laneChange, jump, roll };
    struct Case {
        const char* name;
        glm::vec3 centre, size;
        Move expected;
    };
    const Case cases[] = {
        {"wall", {0, 2.0f, 0}, {4.2f, 4.0f, 2.0f}, Move::laneChange},
        {"low barrier", {0, 0.65f, 0}, {4.2f, 1.3f, 0.4f}, Move::jump},
        {"high bar", {0, 3.8f, 0}, {4.4f, 3.4f, 0.4f}, Move::roll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroTrack track;
        track.StartRun();
        Modules::speedGameNow = 0.75f;
        auto* bot = track.fixture.hero->AddComponent<AutoPlayer>();
        bot->hero = &track.hero();

        engine::GameObject* obstacle = track.engine->CreateObject("Obstacle");
        obstacle->SetLayer("ZRN-Barrier");
        obstacle->transform().SetLocalScale(c.size);
        obstacle->AddComponent<engine::BoxCollider>();
        // comes at the bot's assumed pace, 15 units a second, from 40 units ahead
        glm::vec3 at = c.centre + glm::vec3(0, 0, 40.0f);
        bool passed = false;
        for (int frame = 0; frame < 240 && !passed; ++frame) {
            obstacle->transform().SetPosition(at);
            track.Step();
            at.z -= 15.0f / 60.0f;
            passed = at.z <= 0.0f;
        }
        ASSERT_TRUE(passed);
        const glm::vec3 hero = track.position();
        switch (c.expected) {
            case Move::laneChange: EXPECT_GT(std::abs(hero.x), 4.0f); break;
            case Move::jump: EXPECT_GT(hero.y, c.centre.y + c.size.y * 0.5f); break;
            case Move::roll: EXPECT_TRUE(track.hero().isDown); break;
        }
    }
}
