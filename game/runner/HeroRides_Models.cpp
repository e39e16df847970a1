// The rides' models built in code (the default board and boat, with their effect scripts), the rides' place on
// the hero and its roles.
#include "game/runner/HeroRides.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/ItemAddHero.h"
#include "game/runner/BoatController.h"
#include "game/runner/FigureKit.h"
#include "game/runner/HeroController.h"
#include "game/world/TerrainController.h"
#include "game/runner/PlayFlameSkis.h"
#include "game/runner/PlaySparksBoat.h"
#include "game/runner/PlaySparksSkis.h"
#include "game/runner/SkisController.h"

namespace {

// Every hero body rides the board and the boat at its feet, the hero's own origin.
void PlaceOnEveryBody(engine::GameObject& model) {
    auto* placements = model.AddComponent<ItemAddHero>();
    for (const char* code : {"001", "002", "003", "004", "005", "006", "007"}) {
        SetupItemBody entry;
        entry.codeBody = code;
        placements->setupItem.push_back(entry);
    }
}

engine::ParticleSystem* Jet(engine::GameObject* parent, const char* name, glm::vec3 at, glm::vec3 angles,
                            engine::Material* material, glm::vec4 colour, bool looping) {
    engine::GameObject* holder = parent->engine().CreateObject(name, parent);
    holder->transform().SetLocalPosition(at);
    holder->transform().SetLocalEulerAngles(angles);
    auto* jet = holder->AddComponent<engine::ParticleSystem>();
    jet->SetMaterial(material);
    jet->settings.looping = looping;
    jet->settings.duration = 0.3f;
    jet->settings.emissionRate = looping ? 40.0f : 60.0f;
    jet->settings.lifetime = 0.35f;
    jet->settings.startSpeed = 1.0f;
    jet->settings.startSize = 0.35f;
    jet->settings.endSize = 0.05f;
    jet->settings.startColor = colour;
    jet->settings.endColor = {colour.r, colour.g, colour.b, 0.0f};
    jet->settings.gravity = {0.0f, 0.0f, -8.0f};
    return jet;
}

// A deck with a stripe, two flames at the tail and spark points at both edges.
engine::GameObject* BuildBoard(engine::Engine& engine, engine::GameObject* holder) {
    const FigureKit kit(engine, "Rides");
    engine::GameObject* board = engine.CreateObject("SkisTemplate", holder);
    // wider than the hero's stance and longer than its shadow, so the camera behind sees the deck around the feet
    kit.Block(board, "Deck", kit.Colour("Deck", 0x2f80ed), {0.0f, 0.08f, 0.0f}, {1.7f, 0.16f, 3.2f});
    kit.Block(board, "Stripe", kit.Colour("Stripe", 0xffc93c), {0.0f, 0.17f, 0.0f}, {0.35f, 0.02f, 3.0f});
    kit.Block(board, "Tail", kit.Colour("Stripe", 0xffc93c), {0.0f, 0.22f, -1.55f}, {1.5f, 0.14f, 0.3f});
    PlaceOnEveryBody(*board);
    auto* data = board->AddComponent<SkisController>();
    // the plain board's own small edge; the ride itself adds 0.18 of the run speed while it runs
    data->speedPercent = 0.05f;
    engine::Material* fire = kit.Colour("Flame", 0xff8a3d);
    auto* flame = board->AddComponent<PlayFlameSkis>();
    for (float x : {-0.35f, 0.35f}) {
        engine::ParticleSystem* jet = Jet(board, "Flame", {x, 0.1f, -1.65f}, {-90.0f, 0.0f, 0.0f}, fire,
                                          {1.0f, 0.6f, 0.2f, 0.9f}, true);
        jet->Play();
        flame->listFrames.push_back({&jet->gameObject(), 1.0f, 5.0f});
    }
    engine::Material* spark = kit.Colour("Spark", 0xfff3a0);
    auto* sparks = board->AddComponent<PlaySparksSkis>();
    sparks->parLeft = Jet(board, "SparksLeft", {-0.7f, 0.1f, 0.0f}, {0.0f, 0.0f, 60.0f}, spark,
                          {1.0f, 0.95f, 0.5f, 1.0f}, false);
    sparks->parRight = Jet(board, "SparksRight", {0.7f, 0.1f, 0.0f}, {0.0f, 0.0f, -60.0f}, spark,
                           {1.0f, 0.95f, 0.5f, 1.0f}, false);
    return board;
}

// A small motor boat: hull, bow, seat and engine, with a spray behind each side.
engine::GameObject* BuildBoat(engine::Engine& engine, engine::GameObject* holder) {
    const FigureKit kit(engine, "Rides");
    engine::GameObject* boat = engine.CreateObject("BoatTemplate", holder);
    engine::Material* hull = kit.Colour("Hull", 0xf7f4ee);
    kit.Block(boat, "Hull", hull, {0.0f, 0.15f, 0.0f}, {2.2f, 0.7f, 3.6f});
    kit.Block(boat, "Bow", hull, {0.0f, 0.3f, 2.1f}, {1.4f, 0.5f, 0.9f});
    kit.Block(boat, "Trim", kit.Colour("Trim", 0xff5a4e), {0.0f, 0.52f, 0.0f}, {2.25f, 0.08f, 3.65f});
    kit.Block(boat, "Engine", kit.Colour("Engine", 0x3a3f4a), {0.0f, 0.55f, -1.95f}, {0.6f, 0.7f, 0.4f});
    PlaceOnEveryBody(*boat);
    boat->AddComponent<BoatController>();
    engine::GameObject* spray = engine.CreateObject("Spray", boat);
    engine::Material* foam = kit.Colour("Foam", 0xe8f6ff);
    for (float x : {-1.0f, 1.0f})
        Jet(spray, "Spray", {x, 0.0f, -1.6f}, {-70.0f, 0.0f, x * 20.0f}, foam, {0.9f, 0.97f, 1.0f, 0.9f}, true)
            ->settings.startSpeed = 3.0f;
    boat->AddComponent<PlaySparksBoat>()->containSparks = spray;
    return boat;
}

}  // namespace

HeroRides* HeroRides::Build(engine::Engine& engine, HeroController& controller, TerrainController* world) {
    engine::GameObject& heroObject = controller.gameObject();
    auto* rides = heroObject.AddComponent<HeroRides>();
    rides->hero = &controller;
    rides->stream = world;
    // at 1 the balloon would climb its 100 units at 2 a second, a 50 s wait; 25 a second reaches the sky in 4 s
    rides->speedBalloonFly = 12.5f;
    // the templates wait hidden beside the hero; the ride attaches copies
    engine::GameObject* holder = engine.CreateObject("RideModels");
    rides->mySkis = BuildBoard(engine, holder);
    rides->myBoat = BuildBoat(engine, holder);
    holder->SetActive(false);
    engine.roles().Provide<HoverboardRide>(*rides, rides);
    engine.roles().Provide<RideEffects>(*rides, rides);
    engine.roles().Provide<BalloonRide>(*rides, rides);
    return rides;
}
