// Every engine component with a field table: each field set through the table survives a clone, references into
// the cloned subtree follow it to the copy, and what the original was doing stays behind.
#include <functional>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ModelView.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScratchSurface.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/SwipeArea.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiSystem.h"
#include "tests/engine/core/EngineTestUtil.h"

using namespace engine;
using enginetest::HeadlessEngine;

namespace {

// An object to clone with a part inside it that references may point at, and assets outside it.
struct CloneScene {
    // Members are built in the order they are declared, so the engine has to come first: the lines
    // below call it. They are destroyed in reverse, so the engine outlives the assets.
    HeadlessEngine e;
    UiSystem& ui = e->AddSystem<UiSystem>(*e.engine);
    GameObject* root = e->CreateObject("Root");
    // A child of the root, so that cloning the root clones it too.
    GameObject* part = e->CreateObject("Part", root);
    RectTransform* partRect = part->AddComponent<RectTransform>();
    Image* partImage = part->AddComponent<Image>();
    Camera* partCamera = part->AddComponent<Camera>();
    Texture texture{"Stripes", 2, 2};
    Material material{"Paint"};
    Mesh mesh{"Box"};
    AudioClip clip{"Beep", 100, 1, std::vector<int16_t>(50)};

    CloneScene() {
        // The assets are plain members, not made by the engine, so they are registered by hand.
        // The list type is spelled out because pointers of four different types give no common
        // type to deduce.
        for (Tracked* asset : std::initializer_list<Tracked*>{&texture, &material, &mesh, &clip})
            e->tree().registry().Add(*asset);
    }
    // The order matters: Different takes the first target a field accepts, so the objects inside
    // the cloned subtree are offered before the assets outside it.
    std::vector<Tracked*> Targets() { return {part, partRect, partImage, partCamera, &texture, &material, &mesh, &clip}; }

    // What a reference of the original should read in the copy: the copy's own part, or the same asset.
    FieldValue InCopy(FieldValue value, GameObject& copy) {
        // The value came in as a copy, so rewriting its pointers leaves the original's field
        // alone.
        GameObject* copyPart = copy.FindChild("Part");
        // Takes the pointer by reference to replace it in place. Null and the assets match no
        // branch and stay as they are, which is what the copy should hold.
        auto follow = [&](Tracked*& t) {
            if (t == part) t = copyPart;
            else if (t == partRect) t = copyPart->GetComponent<RectTransform>();
            else if (t == partImage) t = copyPart->GetComponent<Image>();
            else if (t == partCamera) t = copyPart->GetComponent<Camera>();
        };
        if (auto* one = std::get_if<Tracked*>(&value)) follow(*one);
        if (auto* list = std::get_if<std::vector<Tracked*>>(&value))
            for (Tracked*& t : *list) follow(t);
        return value;
    }
};

// A step away from the current value, or for a range too narrow for it, halfway to one of its ends.
double Inside(const FieldRange& r, double current, double step) {
    // With a range of 0 to 1, a current value of 0.5 and a step of 1, both 1.5 and -0.5 fall
    // outside, so the result is (0.5 + 1) / 2 = 0.75. Comparing with current matters when it sits
    // at an end, where halfway to that end is no move at all.
    for (double candidate : {current + step, current - step, (current + r.max) / 2, (current + r.min) / 2})
        if (candidate != current && r.Contains(candidate)) return candidate;
    // No other value fits, and the caller's check that the field changed will report it.
    return current;
}

template <class Vec>
FieldValue Nudged(const FieldInfo& f, Vec v) {
    // Each component moves on its own, so one at the edge of the range does not hold the others
    // back.
    for (int i = 0; i < Vec::length(); ++i) v[i] = float(Inside(f.range, v[i], 0.25));
    return v;
}

// A value the field accepts that differs from the one it holds.
FieldValue Different(const FieldInfo& f, const FieldValue& current, const std::vector<Tracked*>& targets) {
    // Stays null when the field accepts none of the targets.
    Tracked* target = nullptr;
    // Null unless the field holds a single reference; then the target it already has is passed
    // over.
    Tracked* const* now = std::get_if<Tracked*>(&current);
    for (Tracked* t : targets)
        if (f.accepts && f.accepts(*t) && !(now && *now == t)) {
            target = t;
            break;
        }
    switch (f.kind) {
        case FieldKind::Bool: return !std::get<bool>(current);
        // Ranges are worked out in double, so the integer is converted there and back.
        case FieldKind::Int: return int64_t(Inside(f.range, double(std::get<int64_t>(current)), 1));
        case FieldKind::Float: return Inside(f.range, std::get<double>(current), 1);
        case FieldKind::Text: return std::get<std::string>(current) + "!";
        case FieldKind::Texts: {
            auto list = std::get<std::vector<std::string>>(current);
            list.push_back("more");
            return list;
        }
        case FieldKind::Vec2: return Nudged(f, std::get<glm::vec2>(current));
        case FieldKind::Vec3: return Nudged(f, std::get<glm::vec3>(current));
        case FieldKind::Vec4:
        case FieldKind::Colour: return Nudged(f, std::get<glm::vec4>(current));
        case FieldKind::Choice: {
            const std::string& now = std::get<std::string>(current);
            // The next choice, wrapping at the end: of three choices, the last gives (2 + 1) % 3 =
            // 0, the first.
            for (size_t i = 0; i < f.choices.size(); ++i)
                if (f.choices[i] == now) return f.choices[(i + 1) % f.choices.size()];
            return f.choices.front();
        }
        case FieldKind::Reference: return target;
        // The same target twice, so the clone has to redirect each entry of the list and not just
        // the first.
        case FieldKind::References: return std::vector<Tracked*>{target, target};
    }
    // Every case above returns, so only a kind missing from the switch gets here, and it shows up
    // as a field that kept its value.
    return current;
}

struct ComponentCase {
    const char* name;
    std::function<void(CloneScene&)> run;
};

// The component type lives only inside the lambda, so cases for different types fit in one vector.
template <class T>
ComponentCase Case(const char* name) {
    return {name, [](CloneScene& scene) {
                T* original = scene.root->AddComponent<T>();
                const FieldTable<T>& table = T::Fields();
                for (const FieldInfo& f : table.fields()) {
                    // Copied out before Set, to compare with afterwards.
                    const FieldValue before = *table.Get(*original, f.name);
                    const FieldValue wanted = Different(f, before, scene.Targets());
                    // Set answers with an error text, empty on success. A failure here leaves only
                    // this lambda, so the remaining components still run.
                    ASSERT_EQ(table.Set(*original, f.name, wanted), "") << f.name;
                    EXPECT_NE(*table.Get(*original, f.name), before) << f.name << " kept its value";
                }
                // Cloned only after all the fields are set, so one clone covers the whole table.
                GameObject* copy = scene.e->Instantiate(*scene.root);
                T* cloned = copy->GetComponent<T>();
                ASSERT_NE(cloned, nullptr);
                // The expected value is the original's, translated by InCopy. Comparing the two
                // directly would demand that the copy still point into the original's subtree.
                table.Visit(*original, [&](const FieldInfo& f, const FieldValue& value) {
                    EXPECT_EQ(*table.Get(*cloned, f.name), scene.InCopy(value, *copy))
                        << f.name << ": " << FieldInfo::Show(*table.Get(*cloned, f.name)) << " in the copy, "
                        << FieldInfo::Show(value) << " in the original";
                });
            }};
}

TEST(FieldTables, EveryFieldSetThroughTheTableSurvivesACloneWithReferencesFollowingTheCopy) {
    const std::vector<ComponentCase> cases = {
        Case<AudioSource>("AudioSource"),   Case<MeshRenderer>("MeshRenderer"), Case<Animator>("Animator"),
        Case<Animation>("Animation"),       Case<ParticleSystem>("ParticleSystem"), Case<Camera>("Camera"),
        Case<Light>("Light"),               Case<RigidBody>("RigidBody"),       Case<BoxCollider>("BoxCollider"),
        Case<SphereCollider>("SphereCollider"), Case<CapsuleCollider>("CapsuleCollider"),
        Case<Canvas>("Canvas"),             Case<RectTransform>("RectTransform"), Case<Text>("Text"),
        Case<Image>("Image"),               Case<ScratchSurface>("ScratchSurface"), Case<Button>("Button"),
        Case<Slider>("Slider"),             Case<ScrollView>("ScrollView"),     Case<SwipeArea>("SwipeArea"),
        Case<LayoutGroup>("LayoutGroup"),   Case<Mask>("Mask"),                 Case<ModelView>("ModelView"),
    };
    for (const ComponentCase& c : cases) {
        // The checks in Case are shared by all component types, so a failure needs the name to
        // tell which one it was.
        SCOPED_TRACE(c.name);
        CloneScene scene;
        c.run(scene);
    }
}

struct RunStateCase {
    const char* what;
    std::function<void(CloneScene&)> start;  // puts the original on the root to work
    std::function<void(GameObject& copy)> expectFresh;
};

// Each start asserts or sets a state that differs from a fresh component's, since a copy of an
// idle original would look fresh without proving anything.
TEST(FieldTables, WhatTheOriginalWasDoingStaysWithTheOriginal) {
    const std::vector<RunStateCase> cases = {
        {"a held button",
         [](CloneScene& s) {
             auto* b = s.root->AddComponent<Button>();
             b->onClick = [] {};
             b->OnPointerDown(PointerEvent{});
             // The hold time grows with frames, so one has to pass before it can exceed zero.
             s.e->StepFrame();
             ASSERT_GT(b->heldSeconds(), 0);
         },
         [](GameObject& copy) {
             auto* b = copy.GetComponent<Button>();
             EXPECT_FALSE(b->isPressed());
             EXPECT_EQ(b->heldSeconds(), 0);
             EXPECT_FALSE(b->onClick) << "a callback capturing the original's neighbours";
         }},
        {"a dragged scroll view",
         [](CloneScene& s) {
             auto* v = s.root->AddComponent<ScrollView>();
             v->content = Handle<RectTransform>(s.partRect);
             v->OnBeginDrag(PointerEvent{});
             ASSERT_TRUE(v->dragging());
         },
         [](GameObject& copy) { EXPECT_FALSE(copy.GetComponent<ScrollView>()->dragging()); }},
        {"a playing sound",
         [](CloneScene& s) {
             auto* a = s.root->AddComponent<AudioSource>();
             a->clip = Handle<AudioClip>(&s.clip);
             a->Play();
             // One-shot sounds are counted apart from the main clip, so both are started and both
             // are checked on the copy.
             a->PlayOneShot(Handle<AudioClip>(&s.clip));
             ASSERT_TRUE(a->isPlaying());
         },
         [](GameObject& copy) {
             EXPECT_FALSE(copy.GetComponent<AudioSource>()->isPlaying());
             EXPECT_EQ(copy.GetComponent<AudioSource>()->oneShotCount(), 0u);
         }},
        {"particles in flight",
         [](CloneScene& s) {
             auto* p = s.root->AddComponent<ParticleSystem>();
             p->Play();
             p->Emit(5);
             ASSERT_EQ(p->particleCount(), 5u);
         },
         [](GameObject& copy) {
             EXPECT_EQ(copy.GetComponent<ParticleSystem>()->particleCount(), 0u);
             EXPECT_FALSE(copy.GetComponent<ParticleSystem>()->IsPlaying());
         }},
        {"a moving body",
         [](CloneScene& s) { s.root->AddComponent<RigidBody>()->SetVelocity({1, 2, 3}); },
         [](GameObject& copy) { EXPECT_EQ(copy.GetComponent<RigidBody>()->velocity(), glm::vec3(0.0f)); }},
        {"a slider's listener",
         [](CloneScene& s) { s.root->AddComponent<Slider>()->onValueChanged = [](float) {}; },
         [](GameObject& copy) { EXPECT_FALSE(copy.GetComponent<Slider>()->onValueChanged); }},
    };
    for (const RunStateCase& c : cases) {
        SCOPED_TRACE(c.what);
        CloneScene scene;
        c.start(scene);
        // The copy is checked right after cloning, with no frame between, so it has no time to
        // lose a state it wrongly took over.
        c.expectFresh(*scene.e->Instantiate(*scene.root));
    }
}

}  // namespace
