// Builds and poses the hero's figure: a stride on the ground, a tuck in the air, a crouch in a roll, a lean sideways.
#include "game/runner/HeroFigure.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "game/core/GameLayers.h"
#include "game/runner/HeroController.h"

namespace {

// The hips stand this high above the feet; the legs are as long, so the feet touch the hero's origin.
constexpr float kHipHeight = 1.3f;

struct Kit {
    engine::Engine& engine;
    engine::Assets& assets;
    engine::Mesh* box;

    engine::Material* Colour(const char* name, int hex) const {
        const std::string full = std::string("HeroFigure/") + name;
        if (engine::Material* m = assets.FindMaterial(full)) return m;
        engine::Material* m = assets.AddMaterial(full);
        m->SetColor({static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
                     static_cast<float>(hex & 0xff) / 255.0f, 1.0f});
        return m;
    }
    void Block(engine::GameObject* parent, const char* name, engine::Material* material, glm::vec3 centre,
               glm::vec3 size) const {
        engine::GameObject* mesh = engine.CreateObject(name, parent);
        mesh->transform().SetLocalPosition(centre);
        mesh->transform().SetLocalScale(size);
        mesh->AddComponent<engine::MeshRenderer>(box, material);
    }
    // A joint with its limb hanging below it, so that a swing turns the limb about the joint.
    engine::GameObject* Limb(engine::GameObject* parent, const char* name, engine::Material* material,
                             glm::vec3 joint, glm::vec3 size) const {
        engine::GameObject* j = engine.CreateObject(name, parent);
        j->transform().SetLocalPosition(joint);
        Block(j, (std::string(name) + "Mesh").c_str(), material, {0.0f, -size.y * 0.5f, 0.0f}, size);
        return j;
    }
};

void Swing(const engine::Handle<engine::GameObject>& joint, float degrees, float spread = 0.0f) {
    if (engine::GameObject* j = joint.Get()) j->transform().SetLocalEulerAngles({degrees, 0.0f, spread});
}

}  // namespace

HeroFigure* HeroFigure::Build(engine::Engine& engine, engine::GameObject& heroObject, HeroController& controller) {
    engine::RenderWorld* world = engine::RenderWorld::Find(engine);
    if (!world) world = &engine.AddSystem<engine::RenderWorld>(engine);
    engine::Mesh* box = world->assets().FindMesh("HeroFigure/Box");
    if (!box) box = world->assets().AddMesh("HeroFigure/Box", engine::MeshBuilder::Box());
    const Kit kit{engine, world->assets(), box};
    engine::Material* skin = kit.Colour("Skin", 0xf2c29b);
    engine::Material* hoodie = kit.Colour("Hoodie", 0xff5a4e);
    engine::Material* jeans = kit.Colour("Jeans", 0x34468f);
    engine::Material* hair = kit.Colour("Hair", 0x3b2a20);
    engine::Material* cap = kit.Colour("Cap", 0x2fb5a3);
    engine::Material* shoe = kit.Colour("Shoe", 0xf7f4ee);
    engine::Material* pack = kit.Colour("Backpack", 0xffc93c);

    auto* figure = heroObject.AddComponent<HeroFigure>();
    figure->hero = &controller;
    engine::GameObject* b = engine.CreateObject("Figure", &heroObject);
    b->transform().SetLocalPosition({0.0f, kHipHeight, 0.0f});
    figure->body = b;
    kit.Block(b, "Torso", hoodie, {0.0f, 0.58f, 0.0f}, {1.0f, 1.15f, 0.6f});
    // the camera sees the runner from behind: a backpack, the hair and the cap's peak turned back read best
    kit.Block(b, "Backpack", pack, {0.0f, 0.65f, -0.42f}, {0.75f, 0.8f, 0.3f});
    kit.Block(b, "Head", skin, {0.0f, 1.45f, 0.0f}, {0.6f, 0.6f, 0.6f});
    kit.Block(b, "Hair", hair, {0.0f, 1.5f, -0.12f}, {0.66f, 0.45f, 0.42f});
    kit.Block(b, "Cap", cap, {0.0f, 1.8f, 0.0f}, {0.68f, 0.16f, 0.68f});
    kit.Block(b, "CapPeak", cap, {0.0f, 1.76f, -0.45f}, {0.5f, 0.06f, 0.3f});

    figure->leftHip = kit.Limb(b, "LeftHip", jeans, {-0.27f, 0.0f, 0.0f}, {0.4f, kHipHeight, 0.45f});
    figure->rightHip = kit.Limb(b, "RightHip", jeans, {0.27f, 0.0f, 0.0f}, {0.4f, kHipHeight, 0.45f});
    for (engine::GameObject* hip : {figure->leftHip.Get(), figure->rightHip.Get()})
        kit.Block(hip, "Shoe", shoe, {0.0f, -kHipHeight + 0.1f, 0.12f}, {0.46f, 0.22f, 0.7f});
    figure->leftShoulder = kit.Limb(b, "LeftShoulder", hoodie, {-0.65f, 1.1f, 0.0f}, {0.28f, 1.0f, 0.28f});
    figure->rightShoulder = kit.Limb(b, "RightShoulder", hoodie, {0.65f, 1.1f, 0.0f}, {0.28f, 1.0f, 0.28f});
    for (engine::GameObject* shoulder : {figure->leftShoulder.Get(), figure->rightShoulder.Get()})
        kit.Block(shoulder, "Hand", skin, {0.0f, -1.05f, 0.0f}, {0.26f, 0.22f, 0.26f});

    // a dark patch on the ground below the hero shows how high a jump goes
    engine::GameObject* s = engine.CreateObject("HeroShadow", &heroObject);
    s->transform().SetLocalScale({1.3f, 0.02f, 1.3f});
    s->AddComponent<engine::MeshRenderer>(box, kit.Colour("Shadow", 0x4a4a52));
    figure->shadow = s;
    return figure;
}

void HeroFigure::Update() {
    const HeroController* h = hero.Get();
    engine::GameObject* b = body.Get();
    if (!h || !b) return;
    const float dt = engine().time().deltaTime;
    // the pose follows what the player sees: feet clear of whatever is below, or a jump under way
    const bool inAir = h->mesStartJump || PlaceShadow() > 0.35f;
    crouch_ = engine::Lerp(crouch_, h->isDown ? 1.0f : 0.0f, engine::Clamp01(18.0f * dt));
    phase_ += dt * stridesPerSecond * 6.2831853f * (inAir ? 0.3f : 1.0f);
    const float stride = std::sin(phase_);
    if (h->isDown) {
        // knees to the chest and arms round them: a ball that rolls under the high barriers
        Swing(leftHip, -75.0f);
        Swing(rightHip, -75.0f);
        Swing(leftShoulder, -70.0f, 10.0f);
        Swing(rightShoulder, -70.0f, -10.0f);
    } else if (inAir) {
        // knees up, arms out: a tuck that reads at a glance
        Swing(leftHip, -55.0f + 10.0f * stride);
        Swing(rightHip, -35.0f - 10.0f * stride);
        Swing(leftShoulder, -120.0f, -25.0f);
        Swing(rightShoulder, -120.0f, 25.0f);
    } else {
        Swing(leftHip, 42.0f * stride);
        Swing(rightHip, -42.0f * stride);
        Swing(leftShoulder, -48.0f * stride);
        Swing(rightShoulder, 48.0f * stride);
    }
    // the lean points into the move: sightCheckMove is -1 to the left, 1 to the right
    const float lean = h->mesStartMove ? -leanDegrees * static_cast<float>(h->sightCheckMove) : 0.0f;
    const float pitch = engine::Lerp(8.0f, 40.0f, crouch_);
    const float squash = engine::Lerp(1.0f, 0.55f, crouch_);
    // a bob on the stride on the ground; the crouch lowers the hips so the feet stay down
    const float bob = inAir || h->isDown ? 0.0f : 0.08f * std::abs(std::cos(phase_));
    b->transform().SetLocalPosition({0.0f, kHipHeight * squash + bob - crouch_ * 0.25f, 0.0f});
    b->transform().SetLocalEulerAngles({pitch, 0.0f, lean});
    b->transform().SetLocalScale({1.0f, squash, 1.0f});
}

float HeroFigure::PlaceShadow() {
    engine::GameObject* s = shadow.Get();
    auto* physics = engine().GetSystem<engine::PhysicsWorld>();
    if (!physics) return 0.0f;
    const glm::vec3 p = transform().position();
    // straight down from the hips onto ground or a roof; the hero's own layer is not in the mask
    const unsigned mask = engine::Layers::Mask(GameLayers::kTerrain) | engine::Layers::Mask(GameLayers::kBarrier);
    const auto hit = physics->RayCast(p + glm::vec3(0.0f, 0.5f, 0.0f), {0.0f, -1.0f, 0.0f}, 40.0f, mask,
                                      engine::QueryTriggers::Ignore);
    if (s) {
        s->SetActive(hit.has_value());
        if (hit) s->transform().SetPosition({p.x, hit->point.y + 0.03f, p.z});
    }
    return hit ? p.y - hit->point.y : 40.0f;
}

void HeroFigure::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(hero);
    for (auto* joint : {&body, &leftHip, &rightHip, &leftShoulder, &rightShoulder, &shadow}) map.Remap(*joint);
}
