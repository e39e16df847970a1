// Builds the fly-cam variants and the traps in code from coloured blocks.
#include "game/runner/FlyCamModels.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Modules.h"
#include "game/runner/CallFlyCam.h"
#include "game/runner/FigureKit.h"
#include "game/runner/FlyCamController.h"
#include "game/world/ItemInformation.h"
#include "game/world/TerrainController.h"
#include "game/world/TrapController.h"

namespace {

// The machine's origin is its hook: the point the hero hangs from and the point the catch window measures.
engine::GameObject* BuildDrone(engine::Engine& engine, const FigureKit& kit, engine::GameObject* parent,
                               FlyCamController*& out) {
    engine::GameObject* root = engine.CreateObject("FlyCamDrone", parent);
    auto* body = kit.Colour("DroneBody", 0xE8E8F0);
    auto* accent = kit.Colour("DroneAccent", 0xE0455A);
    auto* dark = kit.Colour("DroneDark", 0x26282E);
    auto* blade = kit.Colour("DroneBlade", 0xB8C4D6);
    kit.Block(root, "Body", body, {0, 0.9f, 0}, {1.6f, 0.5f, 1.6f});
    // At z 0.81 the stripe reaches 0.835, just past the body's front face at 0.8, so the two faces
    // don't share a plane and flicker. The lens stands out from the camera block the same way.
    kit.Block(root, "Stripe", accent, {0, 0.9f, 0.81f}, {1.2f, 0.2f, 0.05f});
    kit.Block(root, "Camera", dark, {0, 0.45f, 0.6f}, {0.45f, 0.4f, 0.45f});
    kit.Block(root, "Lens", kit.Colour("DroneLens", 0x3FA9F5), {0, 0.45f, 0.84f}, {0.25f, 0.25f, 0.05f});
    // Added before the arms and motors because the loop below hands its rotor hubs to this
    // controller.
    auto* controller = root->AddComponent<FlyCamController>();
    // two crossed arms carry the four motors
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* arm = kit.Block(root, i == 0 ? "ArmA" : "ArmB", dark, {0, 1.05f, 0}, {0.2f, 0.15f, 3.6f});
        // Each arm is 3.6 long on z, so a 45 degree turn puts its ends about 1.27 out on x and z
        // (1.8 x 0.707). The motors at 1.25 sit on those ends; change the arm length and the tip
        // offset together.
        arm->transform().SetLocalEulerAngles({0, i == 0 ? 45.0f : -45.0f, 0});
    }
    for (int i = 0; i < 4; ++i) {
        // The index picks the corner: 0 is (-,-), 1 is (+,-), 2 is (-,+) and 3 is (+,+) on x and
        // z.
        const float sx = (i % 2 == 0) ? -1.0f : 1.0f;
        const float sz = (i < 2) ? -1.0f : 1.0f;
        const glm::vec3 tip{sx * 1.25f, 1.05f, sz * 1.25f};
        kit.Cylinder(root, ("Motor" + std::to_string(i)).c_str(), dark, tip, {0.3f, 0.3f, 0.3f});
        // The hub is an empty pivot just above its motor. Both blades are centred on it, so
        // turning the hub spins them in place, while the motor, a child of the root, stays still.
        engine::GameObject* hub = engine.CreateObject("Rotor" + std::to_string(i), root);
        hub->transform().SetLocalPosition(tip + glm::vec3(0, 0.2f, 0));
        kit.Block(hub, "BladeA", blade, {0, 0, 0}, {1.3f, 0.05f, 0.18f});
        kit.Block(hub, "BladeB", blade, {0, 0, 0}, {0.18f, 0.05f, 1.3f});
        controller->rotors.emplace_back(hub);
    }
    // Handed out beside the root so that Build can set the clips without looking the component up
    // again.
    out = controller;
    return root;
}

// The helicopter is modelled well above its origin, which stays at the hook as on the drone.
// Moving the hull means refitting the line, which spans 0.3 to 2.8, from just above the hook to
// just under the skids.
engine::GameObject* BuildCarrier(engine::Engine& engine, const FigureKit& kit, engine::GameObject* parent,
                                 FlyCamController*& out) {
    engine::GameObject* root = engine.CreateObject("FlyCamCarrier", parent);
    auto* hull = kit.Colour("CarrierHull", 0xF2B233);
    auto* trim = kit.Colour("CarrierTrim", 0x2A6FDB);
    auto* dark = kit.Colour("CarrierDark", 0x2B2D33);
    auto* glass = kit.Colour("CarrierGlass", 0x9FDCF5);
    auto* metal = kit.Colour("CarrierMetal", 0xA9AEB8);
    kit.Block(root, "Hull", hull, {0, 3.8f, 0}, {1.8f, 1.4f, 3.2f});
    kit.Block(root, "Cockpit", glass, {0, 3.95f, 1.75f}, {1.5f, 0.9f, 0.5f});
    kit.Block(root, "Stripe", trim, {0, 3.35f, 0}, {1.85f, 0.25f, 3.25f});
    kit.Block(root, "Tail", hull, {0, 4.1f, -2.6f}, {0.5f, 0.5f, 2.4f});
    kit.Block(root, "Fin", trim, {0, 4.6f, -3.6f}, {0.12f, 0.9f, 0.6f});
    kit.Block(root, "SkidLeft", dark, {-0.8f, 2.9f, 0}, {0.12f, 0.12f, 2.6f});
    kit.Block(root, "SkidRight", dark, {0.8f, 2.9f, 0}, {0.12f, 0.12f, 2.6f});
    kit.Cylinder(root, "Mast", dark, {0, 4.7f, 0}, {0.25f, 0.5f, 0.25f});
    // the winch line and the hook at the origin
    kit.Block(root, "Line", dark, {0, 1.55f, 0}, {0.06f, 2.5f, 0.06f});
    kit.Block(root, "Hook", metal, {0, 0.2f, 0}, {0.5f, 0.12f, 0.12f});
    kit.Block(root, "HookTip", metal, {0.2f, 0.05f, 0}, {0.12f, 0.3f, 0.12f});
    auto* controller = root->AddComponent<FlyCamController>();
    engine::GameObject* rotor = engine.CreateObject("Rotor", root);
    rotor->transform().SetLocalPosition({0, 5.0f, 0});
    kit.Block(rotor, "BladeA", metal, {0, 0, 0}, {6.5f, 0.06f, 0.3f});
    kit.Block(rotor, "BladeB", metal, {0, 0, 0}, {0.3f, 0.06f, 6.5f});
    controller->rotors.emplace_back(rotor);
    engine::GameObject* tailRotor = engine.CreateObject("TailRotor", root);
    tailRotor->transform().SetLocalPosition({0.3f, 4.3f, -3.7f});
    // The quarter turn about z stands the blade upright beside the fin; without it the blade would
    // lie flat like the main rotor.
    tailRotor->transform().SetLocalEulerAngles({0, 0, 90});
    kit.Block(tailRotor, "Blade", metal, {0, 0, 0}, {1.1f, 0.05f, 0.15f});
    controller->rotors.emplace_back(tailRotor);
    // the carrier's rotor turns slower: one big blade reads better that way
    controller->rotorSpeed = 900.0f;
    // Set on this variant alone; the drone's builder leaves the flag at its default.
    controller->catchPlayer = true;
    out = controller;
    return root;
}

// Land and sea traps share shape, trigger and item type; besides the name, sea changes just the
// shell's colour.
engine::GameObject* BuildTrap(engine::Engine& engine, const FigureKit& kit, engine::GameObject* parent,
                              const std::string& name, bool sea) {
    engine::GameObject* trap = engine.CreateObject(name, parent);
    auto* shell = kit.Colour(sea ? "SeaTrapShell" : "TrapShell", sea ? 0x2E8B57 : 0x3A3A40);
    auto* jaw = kit.Colour("TrapJaw", 0xC8CDD6);
    auto* light = kit.Colour("TrapLight", 0xE0455A);
    kit.Cylinder(trap, "Base", shell, {0, 0.2f, 0}, {1.6f, 0.4f, 1.6f});
    kit.Block(trap, "JawLeft", jaw, {-0.55f, 0.5f, 0}, {0.15f, 0.4f, 1.4f});
    kit.Block(trap, "JawRight", jaw, {0.55f, 0.5f, 0}, {0.15f, 0.4f, 1.4f});
    kit.Block(trap, "Light", light, {0, 0.5f, 0}, {0.3f, 0.2f, 0.3f});
    // Centred at half its height, the volume runs from 0 to 1 above the trap's origin, so a trap
    // is placed by its ground point. It covers the jaws, which end at 0.7.
    auto* volume = trap->AddComponent<engine::BoxCollider>(glm::vec3(1.6f, 1.0f, 1.6f), glm::vec3(0, 0.5f, 0));
    // As a trigger it doesn't block the hero; the touch is reported as a trigger entry, not as a
    // solid contact.
    volume->SetTrigger(true);
    trap->AddComponent<ItemInformation>()->typeItem = TypeItems::trap;
    trap->AddComponent<TrapController>();
    trap->SetActive(false);
    return trap;
}

}  // namespace

CallFlyCam& FlyCamModels::Build(engine::Engine& engine, engine::GameObject& parent, TerrainController* stream) {
    engine::GameObject* root = engine.CreateObject("FlyCams", &parent);
    engine::GameObject* flyCams = engine.CreateObject("ContainFlyCam", root);
    engine::GameObject* traps = engine.CreateObject("ContainTraps", root);
    engine::GameObject* seaTraps = engine.CreateObject("ContainSeaTraps", root);
    // These are global slots: a second Build would point them at its own containers. They are
    // filled before the spawner wakes at the end.
    Modules::containFlyCam = flyCams;
    Modules::containTraps = traps;
    Modules::containSeaTraps = seaTraps;

    FigureKit kit(engine, "FlyCam");
    auto* audio = engine.GetSystem<engine::AudioSystem>();
    FlyCamController* drone = nullptr;
    FlyCamController* carrier = nullptr;
    engine::GameObject* droneObject = BuildDrone(engine, kit, flyCams, drone);
    engine::GameObject* carrierObject = BuildCarrier(engine, kit, flyCams, carrier);
    for (FlyCamController* c : {drone, carrier}) {
        // Without an audio system the clips stay unset and the models are still built.
        if (!audio) break;
        c->audioComeIn = audio->LoadClip("powerup_start");
        c->audioGoOut = audio->LoadClip("swipe");
        c->audioDropTrap = audio->LoadClip("tick");
    }
    droneObject->SetActive(false);
    carrierObject->SetActive(false);

    // the spawner is created inactive so that its pools are published when it wakes
    engine::GameObject* holder = engine.CreateObject("CallFlyCam", root);
    holder->SetActive(false);
    auto* spawner = holder->AddComponent<CallFlyCam>();
    // The order fixes the indices: drone 0, carrier 1.
    spawner->listFlyCam = {droneObject, carrierObject};
    // three of each: a fly-cam drops at most one per hover, and dropped traps are recycled with their chunk
    for (int i = 0; i < 3; ++i) {
        spawner->listTrap.emplace_back(BuildTrap(engine, kit, traps, "Trap" + std::to_string(i), false));
        spawner->listSeaTrap.emplace_back(BuildTrap(engine, kit, seaTraps, "SeaTrap" + std::to_string(i), true));
    }
    spawner->stream = stream;
    // Must stay last: waking the spawner publishes its pools, so the lists and the stream have to
    // be set by now.
    holder->SetActive(true);
    // The reference is to a component on the holder, so it is valid only while that object lives.
    return *spawner;
}
