// The roles the program's parts play for one another and the notices they send: a missing role is reported,
// a role leaves with its owner, and notices reach exactly the subscribers alive when they are sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/core/EngineTestUtil.h"

namespace {

// The interface under which a provider is registered and looked up. Its kRoleName is the text the
// missing-role log line quotes, so changing it also changes what the logging test below must
// search for.
struct Greeter {
    static constexpr std::string_view kRoleName = "greeter";
    virtual ~Greeter() = default;
    virtual std::string Greet() = 0;
};

struct PlainGreeter : Greeter {
    std::string Greet() override { return "hello"; }
};

// Both a component and a Greeter, so one object can be handed to Provide twice: as the provider
// and as the owner whose end takes the role away.
class GreeterComponent : public engine::ComponentOf<GreeterComponent>, public Greeter {
public:
    std::string Greet() override { return "from a component"; }
};

struct Ping {
    int value = 0;
};

class Listener : public engine::ComponentOf<Listener> {
public:
    // Borrowed from the test. It must be set before the first Ping is published, because the
    // subscribed handler dereferences it unchecked.
    std::vector<int>* heard = nullptr;
};

// Counts matching lines, not matches: a line holding the text twice still adds one.
int CountLines(const engine::Log& log, const std::string& text) {
    int n = 0;
    for (const std::string& line : log.lines()) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace

TEST(Roles, AProvidedRoleIsFoundAndTheNewestProviderWins) {
    enginetest::HeadlessEngine e;
    PlainGreeter first;
    e->roles().Provide<Greeter>(first);
    ASSERT_NE(e->roles().Require<Greeter>(), nullptr);
    EXPECT_EQ(e->roles().Require<Greeter>()->Greet(), "hello");
    PlainGreeter second;
    e->roles().Provide<Greeter>(second);
    EXPECT_EQ(e->roles().Find<Greeter>(), &second);
    // The first provider has already been replaced, so withdrawing it must compare providers
    // rather than clear the role.
    e->roles().Withdraw<Greeter>(first);
    EXPECT_EQ(e->roles().Find<Greeter>(), &second) << "withdrawing a replaced provider leaves the new one";
    e->roles().Withdraw<Greeter>(second);
    EXPECT_FALSE(e->roles().Has<Greeter>());
}

TEST(Roles, AMissingRoleIsLoggedOnceByName) {
    enginetest::HeadlessEngine e;
    e->log().SetOutput(nullptr);
    // With the assertion left on, a debug build would stop at the first Require instead of
    // returning null.
    e->roles().SetAssertOnMissing(false);
    EXPECT_EQ(e->roles().Require<Greeter>(), nullptr);
    EXPECT_EQ(e->roles().Require<Greeter>(), nullptr);
    EXPECT_EQ(CountLines(e->log(), "wiring: no provider of the role \"greeter\""), 1);
    EXPECT_EQ(e->roles().Find<Greeter>(), nullptr) << "a lookup that may miss says nothing";
    // Searching for the bare prefix shows that Find added no wiring line of any wording.
    EXPECT_EQ(CountLines(e->log(), "wiring:"), 1);
}

#ifndef NDEBUG
TEST(RolesDeathTest, AMissingRoleFailsTheDebugAssertion) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            enginetest::HeadlessEngine e;
            e->roles().Require<Greeter>();
        },
        "role was asked for");
}
#endif

TEST(Roles, ARoleLeavesWithItsOwner) {
    enginetest::HeadlessEngine e;
    e->log().SetOutput(nullptr);
    e->roles().SetAssertOnMissing(false);
    engine::GameObject* holder = e->CreateObject("Holder");
    auto* greeter = holder->AddComponent<GreeterComponent>();
    e->roles().Provide<Greeter>(*greeter, greeter);
    EXPECT_EQ(e->roles().Require<Greeter>()->Greet(), "from a component");
    e->Destroy(holder);
    // Checked before the next frame: the role must go at Destroy, not when the frame ends.
    EXPECT_EQ(e->roles().Require<Greeter>(), nullptr) << "the destroyed component is not handed out";
    e->StepFrame();
    EXPECT_EQ(e->roles().Find<Greeter>(), nullptr);
}

TEST(Notices, SubscribersHearInOrderAndChangesDuringADeliveryCountFromTheNextOne) {
    enginetest::HeadlessEngine e;
    engine::EventChannel& channel = e->events();
    std::vector<std::string> heard;
    // Declared ahead of the first handler, which captures it by reference; the real id arrives
    // only with the second Subscribe, before anything is published.
    engine::EventChannel::SubscriptionId second = 0;
    channel.Subscribe<Ping>([&](const Ping& p) {
        heard.push_back("first " + std::to_string(p.value));
        if (p.value == 1) {
            channel.Unsubscribe(second);
            channel.Subscribe<Ping>([&](const Ping& q) { heard.push_back("late " + std::to_string(q.value)); });
        }
    });
    second = channel.Subscribe<Ping>([&](const Ping& p) { heard.push_back("second " + std::to_string(p.value)); });
    channel.Publish(Ping{0});
    channel.Publish(Ping{1});
    channel.Publish(Ping{2});
    // Ping 1 shows both rules: "second 1" is absent because its subscription ended mid-delivery,
    // and "late 1" is absent because that handler joined mid-delivery.
    EXPECT_EQ(heard, (std::vector<std::string>{"first 0", "second 0", "first 1", "first 2", "late 2"}));
    EXPECT_EQ(channel.SubscriberCount(), 2u);
}

TEST(Notices, AHandlerMayPublishAndUnsubscribeItselfAndAGoneOwnerHearsNothing) {
    enginetest::HeadlessEngine e;
    engine::EventChannel& channel = e->events();
    std::vector<int> heard;
    engine::EventChannel::SubscriptionId self = 0;
    self = channel.Subscribe<Ping>([&](const Ping& p) {
        heard.push_back(p.value);
        // Unsubscribing has to come before the nested Publish. Otherwise the handler would hear
        // 11, then 21, and so on without end; as it stands neither 11 nor the later 2 is recorded.
        channel.Unsubscribe(self);
        channel.Publish(Ping{p.value + 10});
    });
    channel.Publish(Ping{1});
    channel.Publish(Ping{2});
    EXPECT_EQ(heard, (std::vector<int>{1}));

    engine::GameObject* object = e->CreateObject("Listener");
    auto* listener = object->AddComponent<Listener>();
    listener->heard = &heard;
    // The lambda holds a raw pointer, so the owner argument is what ends the subscription with the
    // component. Ping 4 falls between Destroy and the frame, Ping 5 after it, and neither may
    // reach the handler.
    channel.Subscribe<Ping>([listener](const Ping& p) { listener->heard->push_back(p.value); }, listener);
    channel.Publish(Ping{3});
    e->Destroy(object);
    channel.Publish(Ping{4});
    e->StepFrame();
    channel.Publish(Ping{5});
    EXPECT_EQ(heard, (std::vector<int>{1, 3}));
    EXPECT_EQ(channel.SubscriberCount(), 0u);
}
