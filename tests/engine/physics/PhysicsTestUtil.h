// A headless engine with a physics world, object makers and a component that records physics events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace physicstest {

// Gives each physics test its own headless engine and world, makers for boxes and bodies, and a
// component that records contact and trigger callbacks. A test places objects with Box, adds a
// body where one is needed, attaches the recorder, advances time with Steps and then checks the
// recorded lists. A callback stores its event before it runs the optional hook, so a hook already
// finds its own event in the list.
class EventLog : public engine::ComponentOf<EventLog> {
public:
    struct Seen {
        engine::Contact contact;
        glm::vec3 localAverage{0.0f};  // the average point in the receiving collider's object space
    };
    std::vector<Seen> begins, ends;
    std::vector<engine::Collider*> enters, exits;
    std::function<void(const engine::Contact&)> onBegin;
    std::function<void(engine::Collider&)> onEnter;

    void OnContactBegin(const engine::Contact& c) override {
        // Converted during the callback, because the collider's transform may have moved by the
        // time a test reads the log. Without a collider the average stays at zero.
        glm::vec3 local = c.thisCollider ? c.thisCollider->gameObject().transform().InverseTransformPoint(c.AveragePoint())
                                         : glm::vec3(0.0f);
        begins.push_back({c, local});
        if (onBegin) onBegin(c);
    }
    void OnContactEnd(const engine::Contact& c) override { ends.push_back({c, glm::vec3(0.0f)}); }
    void OnTriggerEnter(engine::Collider& other) override {
        enters.push_back(&other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(engine::Collider& other) override { exits.push_back(&other); }
};

class PhysicsFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    engine::Engine engine{std::make_unique<engine::HeadlessBackend>()};
    // Must stay declared after the engine: members initialise in declaration order, and this
    // reference comes from a call on it.
    engine::PhysicsWorld& world = engine.AddSystem<engine::PhysicsWorld>();

    engine::GameObject* Box(const std::string& name, const glm::vec3& position, const glm::vec3& scale = glm::vec3(1.0f),
                            bool trigger = false) {
        engine::GameObject* o = engine.CreateObject(name);
        o->transform().SetLocal(position, glm::quat(1, 0, 0, 0), scale);
        o->AddComponent<engine::BoxCollider>()->SetTrigger(trigger);
        return o;
    }
    // A unit box with a body, the way the hero carries one.
    engine::RigidBody* Body(engine::GameObject* o, engine::RigidBodyDef def = {}) {
        return o->AddComponent<engine::RigidBody>(def);
    }
    void Steps(int count) {
        // Steps the world directly rather than running engine frames. At 0.02 a step, 50 steps
        // make one second.
        for (int i = 0; i < count; ++i) world.Step(kStep);
    }
};

}  // namespace physicstest
