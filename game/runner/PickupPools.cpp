// Pooled sky items and effects, built once with the game scene: nothing here is created during a run.
#include "game/runner/PickupPools.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "game/core/Modules.h"
#include "game/runner/CheckUsingDouble.h"
#include "game/runner/PowerUpModels.h"
#include "game/world/HighItemsController.h"
#include "game/world/DestroyParticle.h"
#include "game/world/ItemInformation.h"
#include "game/world/PlayParticle.h"
#include "game/world/TerrainController.h"

namespace {

using GameObject = engine::GameObject;

// Finds the material by name before making one, so a colour counts only on the first request for
// that name: a later call with the same name and another colour gets the existing material
// unchanged. The render world is added here if the engine has none yet, so the pools can be built
// before anything else has asked for it.
engine::Material* EffectMaterial(engine::Engine& engine, const char* name, glm::vec4 colour) {
    engine::RenderWorld* world = engine::RenderWorld::Find(engine);
    if (!world) world = &engine.AddSystem<engine::RenderWorld>(engine);
    engine::Assets& assets = world->assets();
    if (engine::Material* found = assets.FindMaterial(name)) return found;
    engine::Material* m = assets.AddMaterial(name, engine::ShaderKind::Unlit);
    m->SetColor(colour);
    m->SetBlend(engine::BlendMode::Additive);
    return m;
}

// A sky pickup: a trigger the hero flies through, high so that only a flight shows it, its look as its child.
GameObject* SkyPickup(engine::Engine& engine, GameObject* holder, TypeItems kind, float radius) {
    GameObject* object = engine.CreateObject(kind == TypeItems::coin ? "SkyCoin" : "SkyItem", holder);
    auto* collider = object->AddComponent<engine::SphereCollider>(radius);
    // A trigger reports the hero passing through instead of blocking the flight.
    collider->SetTrigger(true);
    auto* item = object->AddComponent<ItemInformation>();
    item->typeItem = kind;
    // Marks the item as one of the sky, apart from the pickups that lie on the track; the ground
    // pickups dressed by PowerUpModels do not get this mark there.
    item->heightItem = true;
    GameObject* look = engine.CreateObject("Model", object);
    // The look hangs on its own child and keeps the size it is built at. The collider radius is
    // separate from it, so changing the one does not change the other.
    PowerUpModels::BuildLook(engine, *look, kind);
    if (kind == TypeItems::coin) object->AddComponent<CheckUsingDouble>();
    // Switched off only once it is fully assembled; a pool entry waits inactive until it is laid
    // out.
    object->SetActive(false);
    return object;
}

// A one-shot burst of particles; busy while its particles fly.
GameObject* Burst(engine::Engine& engine, GameObject* holder, const char* name, engine::Material* material, int count,
                  float speed, float size, float lifetime, const char* sound) {
    // Speed times lifetime gives the rough reach of a burst before gravity bends it: the boom
    // flies about 9 * 0.7 = 6.3 units, the coin sparkle only 1.5 * 0.35 = 0.5.
    GameObject* object = engine.CreateObject(name, holder);
    object->AddComponent<PlayParticle>()->audioPlay = sound;
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->SetMaterial(material);
    engine::ParticleSettings& s = particles->settings;
    s.duration = 0.05f;
    // With no steady emission the particles come from the burst alone, all of them at once.
    s.emissionRate = 0.0f;
    s.burst = count;
    s.startSpeed = speed;
    s.startSize = size;
    s.endSize = 0.02f;
    s.lifetime = lifetime;
    s.spreadAngle = 90.0f;
    s.gravity = {0.0f, -6.0f, 0.0f};
    // Exactly room for one burst: a smaller cap would cut it short.
    s.maxParticles = count;
    object->SetActive(false);
    return object;
}

}  // namespace

// Builds the whole pool under one object, with the controller's lists filled in the order coins,
// items, effects. Nothing guards against a second call: it would build another set and point
// Modules at that one.
HighItemsController& PickupPools::Build(engine::Engine& engine, TerrainController* stream) {
    GameObject* pool = engine.CreateObject("PoolOthers");
    Modules::poolOthers = pool;
    auto* sky = pool->AddComponent<HighItemsController>();
    sky->terrain = stream;
    GameObject* coins = engine.CreateObject("SkyCoins", pool);
    // The list takes handles, while the objects themselves hang under the holder, which belongs to
    // the pool object.
    for (int i = 0; i < kSkyCoins; ++i) sky->listCoins.emplace_back(SkyPickup(engine, coins, TypeItems::coin, 0.8f));
    // the flights join the line only when a trampoline rises (the rule lets them through half the time)
    GameObject* items = engine.CreateObject("SkyItems", pool);
    // One object of each kind, eight in all, so the same kind cannot be in the sky twice at a
    // time. A kind added here needs a case in PowerUpModels::BuildLook, or it shows as the plain
    // default box.
    for (TypeItems kind : {TypeItems::magnet, TypeItems::sneaker, TypeItems::doubleCoin, TypeItems::key,
                           TypeItems::mysteryBox, TypeItems::jetpack, TypeItems::hoverbike, TypeItems::jetball})
        sky->listItems.emplace_back(SkyPickup(engine, items, kind, 1.2f));

    GameObject* effects = engine.CreateObject("Effects", pool);
    // Materials are shared by all bursts of a kind, and white serves both the coin sparkle and the
    // eat-item burst: recolouring it changes both.
    engine::Material* gold = EffectMaterial(engine, "Effects/Gold", {1.0f, 0.85f, 0.25f, 1.0f});
    engine::Material* white = EffectMaterial(engine, "Effects/Spark", {1.0f, 1.0f, 0.9f, 1.0f});
    engine::Material* fire = EffectMaterial(engine, "Effects/Fire", {1.0f, 0.45f, 0.1f, 1.0f});
    for (int i = 0; i < kCoinSparkles; ++i)
        sky->listParCoins.emplace_back(Burst(engine, effects, "CoinSparkle", white, 6, 1.5f, 0.25f, 0.35f, ""));
    for (int i = 0; i < kEatCoins; ++i)
        sky->listParEatCoins.emplace_back(Burst(engine, effects, "EatCoin", gold, 10, 4.0f, 0.3f, 0.4f, "coin"));
    for (int i = 0; i < kEatItems; ++i)
        sky->listParEatItems.emplace_back(Burst(engine, effects, "EatItem", white, 24, 6.0f, 0.4f, 0.6f, "powerup_start"));
    for (int i = 0; i < kBooms; ++i)
        sky->listParBoom.emplace_back(Burst(engine, effects, "Boom", fire, 40, 9.0f, 0.7f, 0.7f, "crash"));
    // the splash of a fall into the temple's water: a copy per splash that lives its spray out
    GameObject* splash = Burst(engine, effects, "WaterSplash", EffectMaterial(engine, "Effects/Foam", {0.8f, 0.95f, 1.0f, 1.0f}),
                               30, 7.0f, 0.5f, 0.8f, "");
    // Only the splash gets this component. The bursts in the lists above are used again and must
    // outlive their particles.
    splash->AddComponent<DestroyParticle>();
    // A copy has to start spraying by itself once it is switched on. The template stays quiet
    // because Burst left it inactive.
    splash->GetComponent<engine::ParticleSystem>()->settings.playOnAwake = true;
    Modules::parWaterDown = splash;
    return *sky;
}

// Unlike the bursts, the lines loop and are handed back without being switched off, so showing and
// hiding them is up to the users of the returned object or of Modules::parSpeedFly.
GameObject& PickupPools::BuildSpeedLines(engine::Engine& engine, GameObject& hero) {
    GameObject* lines = engine.CreateObject("SpeedLines", &hero);
    // Three units ahead of the hero and at 1.5 height. A streak covers 25 * 0.35 = 8.75 units in
    // its life, so it passes the hero and fades about 5.75 units behind.
    lines->transform().SetLocalPosition({0.0f, 1.5f, 3.0f});
    // streaks rushing back past the hero, emitted in front of it
    lines->transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* particles = lines->AddComponent<engine::ParticleSystem>();
    particles->SetMaterial(EffectMaterial(engine, "Effects/SpeedLines", {0.8f, 0.95f, 1.0f, 0.6f}));
    engine::ParticleSettings& s = particles->settings;
    s.looping = true;
    // At 40 a second and 0.35 seconds of life about 14 streaks are in the air at a time.
    s.emissionRate = 40.0f;
    s.startSpeed = 25.0f;
    s.startSize = 0.12f;
    s.endSize = 0.05f;
    s.lifetime = 0.35f;
    s.shapeRadius = 2.5f;
    s.spreadAngle = 8.0f;
    s.gravity = glm::vec3(0.0f);
    // Simulated in the hero's space, so the streaks keep pace with the flight. In world space the
    // hero's own speed would add to theirs and the trail would be left behind.
    s.worldSpace = false;
    Modules::parSpeedFly = lines;
    return *lines;
}
