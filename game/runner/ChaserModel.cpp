// The chaser's officer and police car, block by block, and the controller with its clips.
#include "game/runner/ChaserModel.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "game/runner/ChaserFigure.h"
#include "game/runner/EnemyController.h"
#include "game/runner/FigureKit.h"
#include "game/runner/PoliceCar.h"
#include "game/world/TerrainController.h"

namespace {

// Assembles the chaser's object tree: a root with the animation player and the controller, and
// below it an officer and a car made of coloured blocks. Build creates the root, looks up the clip
// names and registers the clips, then has the two model functions add their parts and hands back
// the controller. The officer's joints go into a ChaserFigure and the car's lamps and wheels into
// a PoliceCar, which take over the moving parts afterwards. The models have to exist before the
// final hiding, since that works on the root's children.
constexpr float kHipHeight = 1.3f;

// The first clip of a chaser set, or empty when the library has none.
std::string FirstOf(const engine::ClipLibrary& clips, const char* set) {
    // An empty name is a valid result: the controller's PlayClip ignores it, so a set without
    // clips costs the chaser that one move and nothing else.
    const auto& list = clips.Set(set);
    return list.empty() ? std::string() : list.front();
}

// Seen from behind on a small screen: a dark uniform with a bright band across the back and a peaked cap.
void BuildOfficer(engine::Engine& engine, const FigureKit& kit, engine::GameObject& root, EnemyController& chaser) {
    engine::Material* uniform = kit.Colour("Uniform", 0x1d2f6b);
    engine::Material* trousers = kit.Colour("Trousers", 0x16204a);
    engine::Material* band = kit.Colour("Band", 0xd9f23a);
    engine::Material* skin = kit.Colour("Skin", 0xc98e62);
    engine::Material* cap = kit.Colour("Cap", 0x101830);
    engine::Material* badge = kit.Colour("Badge", 0xf2c230);
    engine::Material* boot = kit.Colour("Boot", 0x141414);

    engine::GameObject* officer = engine.CreateObject("Officer", &root);
    auto* figure = officer->AddComponent<ChaserFigure>();
    figure->chaser = &chaser;
    engine::GameObject* b = engine.CreateObject("Body", officer);
    // The body's origin is the hip line. The legs are kHipHeight long and hang from it, so they
    // end at the root's own height; the boots are placed from the same constant, so a change to it
    // moves all of these together.
    b->transform().SetLocalPosition({0.0f, kHipHeight, 0.0f});
    figure->body = b;
    kit.Block(b, "Torso", uniform, {0.0f, 0.6f, 0.0f}, {1.05f, 1.2f, 0.62f});
    // The torso is 0.62 deep, so its back lies at -0.31. The band reaches from -0.30 to -0.34 and
    // is a little wider than the torso, so it stands out and doesn't share a surface with it.
    kit.Block(b, "BackBand", band, {0.0f, 0.72f, -0.32f}, {1.07f, 0.22f, 0.04f});
    kit.Block(b, "Belt", cap, {0.0f, 0.04f, 0.0f}, {1.08f, 0.14f, 0.66f});
    kit.Block(b, "Head", skin, {0.0f, 1.48f, 0.0f}, {0.6f, 0.6f, 0.6f});
    kit.Block(b, "Cap", cap, {0.0f, 1.84f, 0.0f}, {0.72f, 0.2f, 0.72f});
    kit.Block(b, "CapPeak", cap, {0.0f, 1.76f, 0.42f}, {0.6f, 0.06f, 0.32f});
    kit.Block(b, "CapBadge", badge, {0.0f, 1.86f, 0.37f}, {0.16f, 0.12f, 0.02f});

    figure->leftHip = kit.Limb(b, "LeftHip", trousers, {-0.28f, 0.0f, 0.0f}, {0.42f, kHipHeight, 0.46f});
    figure->rightHip = kit.Limb(b, "RightHip", trousers, {0.28f, 0.0f, 0.0f}, {0.42f, kHipHeight, 0.46f});
    // The boots are children of the hips and not of the body, so they swing with the legs when the
    // pose turns the joints.
    for (engine::GameObject* hip : {figure->leftHip.Get(), figure->rightHip.Get()})
        kit.Block(hip, "Boot", boot, {0.0f, -kHipHeight + 0.1f, 0.1f}, {0.46f, 0.24f, 0.68f});
    figure->leftShoulder = kit.Limb(b, "LeftShoulder", uniform, {-0.68f, 1.12f, 0.0f}, {0.3f, 1.02f, 0.3f});
    figure->rightShoulder = kit.Limb(b, "RightShoulder", uniform, {0.68f, 1.12f, 0.0f}, {0.3f, 1.02f, 0.3f});
    // The sleeve is 1.02 long and the hand reaches from -0.97 to -1.19 below the shoulder, so the
    // two overlap by 0.05 and no gap opens at the wrist.
    for (engine::GameObject* shoulder : {figure->leftShoulder.Get(), figure->rightShoulder.Get()})
        kit.Block(shoulder, "Hand", skin, {0.0f, -1.08f, 0.0f}, {0.27f, 0.22f, 0.27f});
}

// White with a dark blue band, dark windows, a red and blue light bar on the roof and four turning wheels.
void BuildCar(engine::Engine& engine, const FigureKit& kit, engine::GameObject& root, TerrainController* stream) {
    engine::Material* paint = kit.Colour("CarPaint", 0xf4f6fa);
    engine::Material* stripe = kit.Colour("CarStripe", 0x1e3a9a);
    engine::Material* glass = kit.Colour("CarGlass", 0x2a3440);
    engine::Material* tyre = kit.Colour("Tyre", 0x1a1a1a);
    engine::Material* hub = kit.Colour("Hub", 0xb8bcc4);
    engine::Material* lamp = kit.Colour("CarLamp", 0xfff4c8);

    engine::GameObject* car = engine.CreateObject("PoliceCar", &root);
    // beside and behind the officer, so that the camera sees the bonnet, the roof and the light bar
    car->transform().SetLocalPosition({-2.0f, 0.0f, -1.3f});
    auto* drive = car->AddComponent<PoliceCar>();
    drive->stream = stream;
    kit.Block(car, "Body", paint, {0.0f, 0.75f, 0.0f}, {2.1f, 0.8f, 4.4f});
    // It is 0.04 wider than the body, which lets it show on both sides, and 0.2 shorter, which
    // keeps it inside the body at the nose and tail.
    kit.Block(car, "Stripe", stripe, {0.0f, 0.8f, 0.0f}, {2.14f, 0.26f, 4.2f});
    kit.Block(car, "Bonnet", paint, {0.0f, 1.17f, 1.35f}, {2.0f, 0.06f, 1.5f});
    kit.Block(car, "Cabin", glass, {0.0f, 1.5f, -0.25f}, {1.86f, 0.7f, 2.2f});
    kit.Block(car, "Roof", paint, {0.0f, 1.88f, -0.35f}, {1.9f, 0.08f, 1.8f});
    // The body's front is at 2.2. The lamps reach from 2.19 to 2.23, so they are sunk in slightly
    // and still show in front of the paint.
    kit.Block(car, "HeadlightLeft", lamp, {-0.7f, 0.85f, 2.21f}, {0.45f, 0.2f, 0.04f});
    kit.Block(car, "HeadlightRight", lamp, {0.7f, 0.85f, 2.21f}, {0.45f, 0.2f, 0.04f});
    kit.Block(car, "LightBase", kit.Colour("LightBase", 0x2c2c30), {0.0f, 1.97f, -0.2f}, {1.3f, 0.1f, 0.4f});

    drive->redOn = kit.Colour("RedOn", 0xff2a2a);
    drive->redOff = kit.Colour("RedOff", 0x5a1414);
    drive->blueOn = kit.Colour("BlueOn", 0x3a7bff);
    drive->blueOff = kit.Colour("BlueOff", 0x142456);
    // The bar starts with red lit and blue dark. The drive component gets both renderers and all
    // four materials, so it can change the lamps without looking anything up.
    engine::GameObject* red = kit.Block(car, "LightRed", drive->redOn.Get(), {-0.34f, 2.1f, -0.2f}, {0.6f, 0.2f, 0.36f});
    engine::GameObject* blue = kit.Block(car, "LightBlue", drive->blueOff.Get(), {0.34f, 2.1f, -0.2f}, {0.6f, 0.2f, 0.36f});
    drive->redLight = red->GetComponent<engine::MeshRenderer>();
    drive->blueLight = blue->GetComponent<engine::MeshRenderer>();

    for (const glm::vec3 at : {glm::vec3(-1.0f, 0.45f, 1.35f), glm::vec3(1.0f, 0.45f, 1.35f),
                               glm::vec3(-1.0f, 0.45f, -1.35f), glm::vec3(1.0f, 0.45f, -1.35f)}) {
        // a wheel turns about its axle along x; its hub shows the turn
        engine::GameObject* wheel = engine.CreateObject("Wheel", car);
        // The wheel's centre is 0.45 up, half the tyre's 0.9 across, so the tyre just touches the
        // root's ground level.
        wheel->transform().SetLocalPosition(at);
        // The cylinder's axis is its y; a quarter turn about z lays it along x, the direction of
        // the axle.
        wheel->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        kit.Cylinder(wheel, "Tyre", tyre, glm::vec3(0.0f), {0.9f, 0.34f, 0.9f});
        // At 0.36 along the axle against the tyre's 0.34, the hub shows by 0.01 on each side. Its
        // 0.5 by 0.16 face is oblong because the turning of a plain round one couldn't be seen.
        kit.Block(wheel, "Hub", hub, {0.0f, 0.0f, 0.0f}, {0.5f, 0.36f, 0.16f});
        drive->wheels.emplace_back(wheel);
    }
}

}  // namespace

EnemyController* ChaserModel::Build(engine::Engine& engine, const engine::ClipLibrary& clips,
                                    TerrainController* stream, engine::GameObject* parent) {
    const FigureKit kit(engine, "Chaser");
    engine::GameObject* root = engine.CreateObject("Chaser", parent);
    auto* animation = root->AddComponent<engine::Animation>();
    auto* chaser = root->AddComponent<EnemyController>();
    // Set directly, so the controller doesn't depend on the search in its Awake, which only fills
    // an empty handle.
    chaser->aniEnemy = animation;
    chaser->aniRun = FirstOf(clips, "enemyRun");
    chaser->aniJump = FirstOf(clips, "enemyJump");
    chaser->aniFall = FirstOf(clips, "enemyFall");
    chaser->aniStan = FirstOf(clips, "enemyStan");
    chaser->aniAttack = FirstOf(clips, "enemyAttack");
    chaser->aniIdleStart = FirstOf(clips, "enemyIdleStart");
    chaser->aniRunStart = FirstOf(clips, "enemyRunStart");
    // A name the library can't resolve is skipped here, and PlayClip later finds no such clip on
    // the player and leaves the current one running. A new clip field of the controller has to be
    // added to this list as well, or its clip is never registered.
    for (const std::string* clip : {&chaser->aniRun, &chaser->aniJump, &chaser->aniFall, &chaser->aniStan,
                                    &chaser->aniAttack, &chaser->aniIdleStart, &chaser->aniRunStart})
        if (const engine::AnimationClip* found = clips.Find(*clip)) animation->AddClip(*found);
    BuildOfficer(engine, kit, *root, *chaser);
    BuildCar(engine, kit, *root, stream);
    // Has to come after both models are built: it switches off the children present at this
    // moment, and a model added later would stay visible. The root itself stays active.
    chaser->HideMesh();
    return chaser;
}
