// Builds the hero's figure and poses it from its clip's keyframes, with its shadow on whatever is below.
#include "game/runner/HeroFigure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextureBuilder.h"
#include "game/core/GameLayers.h"
#include "game/runner/FigureKit.h"
#include "game/runner/HeroClipEvents.h"
#include "game/runner/HeroController.h"
#include "game/runner/StunnedStars.h"

namespace {

// The hips stand this high above the feet; the legs are as long, so the feet touch the hero's origin.
constexpr float kHipHeight = 1.3f;
constexpr float kPi = 3.14159265f;

void BuildStars(const FigureKit& kit, engine::Engine& engine, engine::GameObject& heroObject,
                HeroController& controller) {
    // a ring of stars over the head of a stunned hero, hidden until a knock shows it
    engine::GameObject* stars = engine.CreateObject("StunnedStars", &heroObject);
    stars->transform().SetLocalPosition({0.0f, 3.55f, 0.0f});
    engine::Material* yellow = kit.Colour("Star", 0xffe14a);
    for (int i = 0; i < 3; ++i) {
        const float a = static_cast<float>(i) * 2.0f * kPi / 3.0f;
        engine::GameObject* star = kit.Block(stars, "Star", yellow, {0.55f * std::cos(a), 0.0f, 0.55f * std::sin(a)},
                                             {0.26f, 0.26f, 0.26f});
        star->transform().SetLocalEulerAngles({45.0f, 45.0f, 0.0f});
    }
    stars->AddComponent<StunnedStars>();
    stars->SetActive(false);
    controller.effectStunned = stars;
}

}  // namespace

HeroFigure* HeroFigure::Build(engine::Engine& engine, engine::GameObject& heroObject, HeroController& controller) {
    const FigureKit kit(engine, "HeroFigure");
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

    // a soft dark patch on the ground below the hero shows how high a jump goes
    engine::GameObject* s = kit.Block(&heroObject, "HeroShadow", ShadowMaterial(engine, kit), glm::vec3(0.0f),
                                      {1.5f, 0.01f, 1.2f});
    figure->shadow = s;
    BuildStars(kit, engine, heroObject, controller);
    // the sneaker steps placed in the clips sound on the hero
    heroObject.AddComponent<HeroClipEvents>()->hero = &controller;
    return figure;
}

void HeroFigure::Update() {
    const HeroController* h = hero.Get();
    if (!h || !body) return;
    FigurePose target;
    FigurePose::FromClip(h->aniHero.Get(), target);
    PlaceShadow();
    pose_.MoveTowards(target, poseFollowRate * engine().time().deltaTime);
    pose_.Apply({body, leftHip, rightHip, leftShoulder, rightShoulder});
}

engine::Material* HeroFigure::ShadowMaterial(engine::Engine& engine, const FigureKit& kit) {
    engine::Material* shadow = kit.Colour("Shadow", 0x000000);
    // unlit and blended, faded at its rim: it darkens the road instead of standing on it
    shadow->SetShader(engine::ShaderKind::Unlit);
    shadow->SetBlend(engine::BlendMode::Alpha);
    shadow->SetColor({0.0f, 0.0f, 0.0f, 0.55f});
    if (engine::RenderWorld* render = engine::RenderWorld::Find(engine)) {
        engine::Assets& assets = render->assets();
        engine::Texture* dot = assets.FindTexture("HeroShadowDot");
        if (!dot) dot = assets.AddTexture(engine::TextureBuilder::SoftDot("HeroShadowDot", 64));
        shadow->SetTexture("_MainTex", dot);
    }
    return shadow;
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
        if (hit) {
            s->transform().SetPosition({p.x, hit->point.y + 0.03f, p.z});
            // smaller the higher the hero is, as a shadow under the sun would look
            const float size = std::max(0.45f, 1.0f - (p.y - hit->point.y) * 0.06f);
            s->transform().SetLocalScale({1.5f * size, 0.01f, 1.2f * size});
        }
    }
    return hit ? p.y - hit->point.y : 40.0f;
}

void HeroFigure::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(hero);
    for (auto* joint : {&body, &leftHip, &rightHip, &leftShoulder, &rightShoulder, &shadow}) map.Remap(*joint);
}
