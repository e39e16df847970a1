// Power-up models and pickup looks: bright low-poly shapes a player reads at a glance, and their placements.
#include "game/runner/PowerUpModels.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/ContentFile.h"
#include "engine/render/Material.h"
#include "game/core/Modules.h"
#include "game/runner/FigureKit.h"
#include "engine/render/MeshRenderer.h"
#include "game/runner/CheckUsingDouble.h"
#include "game/runner/JetpackController.h"
#include "game/runner/TurnOffJectpackEffect.h"
#include "game/world/ItemInformation.h"

namespace {

using json = nlohmann::json;
using GameObject = engine::GameObject;

// A missing field is no error: out keeps the value it came with, so the defaults of the struct
// stand. A field that is present but malformed fails, with its full path in the error, such as
// "models.Magnet.localPoint" after the file name.
bool ReadVec3(const json& node, const char* field, glm::vec3& out, const std::string& where, std::string& error) {
    // The check must come first, because indexing a const json object with a key it lacks is
    // undefined.
    if (!node.contains(field)) return true;
    const json& v = node[field];
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
        error = where + "." + field + ": expected three numbers";
        return false;
    }
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

// Same contract as ReadVec3, with one more rule: the number must be above zero, so a radius or
// speed of 0 or -1 is refused rather than stored.
bool ReadNumber(const json& node, const char* field, float& out, const std::string& where, std::string& error) {
    if (!node.contains(field)) return true;
    if (!node[field].is_number() || node[field].get<float>() <= 0.0f) {
        error = where + "." + field + ": expected a number above 0";
        return false;
    }
    out = node[field].get<float>();
    return true;
}

// These names serve twice: as keys of the file's models, each of them required, and as the keys
// Build looks its placements up by. A rename has to be made here, in Build and in the data.
constexpr const char* kModelNames[] = {"ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Cable", "JetBall"};
// The position in this list is the index into pulls_, which AddPull reads by the value of
// TypeMagnet, so the order must follow that enum.
constexpr const char* kPullNames[] = {"magnet", "sneaker", "hoverboard"};

// A look built lying along +z (the way the hero runs), about one unit across.
void ShoeLook(const FigureKit& kit, GameObject* p) {
    kit.Block(p, "Upper", kit.Colour("ShoeGreen", 0x39d353), {0.0f, 0.02f, 0.0f}, {0.52f, 0.28f, 0.78f});
    // A little wider and longer than the upper, so that it shows as a rim of 0.02 at each side.
    kit.Block(p, "Sole", kit.Colour("ShoeSole", 0xfff4d6), {0.0f, -0.14f, 0.02f}, {0.56f, 0.1f, 0.84f});
    kit.Block(p, "Wing", kit.Colour("ShoeWing", 0xffd23f), {0.0f, 0.16f, -0.3f}, {0.6f, 0.1f, 0.22f});
}

void MagnetLook(const FigureKit& kit, GameObject* p) {
    engine::Material* red = kit.Colour("MagnetRed", 0xe8283c);
    engine::Material* steel = kit.Colour("MagnetSteel", 0xdfe6ee);
    kit.Block(p, "Bow", red, {0.0f, 0.22f, 0.0f}, {0.7f, 0.18f, 0.22f});
    // The arms reach up to -0.02 + 0.2 = 0.18, into the bow whose underside is at 0.13, so no gap
    // shows at the corners. The poles carry on from the arms' lower ends at -0.22.
    kit.Block(p, "ArmLeft", red, {-0.26f, -0.02f, 0.0f}, {0.18f, 0.4f, 0.22f});
    kit.Block(p, "ArmRight", red, {0.26f, -0.02f, 0.0f}, {0.18f, 0.4f, 0.22f});
    kit.Block(p, "PoleLeft", steel, {-0.26f, -0.29f, 0.0f}, {0.19f, 0.14f, 0.23f});
    kit.Block(p, "PoleRight", steel, {0.26f, -0.29f, 0.0f}, {0.19f, 0.14f, 0.23f});
}

void JetpackLook(const FigureKit& kit, GameObject* p) {
    engine::Material* tank = kit.Colour("JetTank", 0xff8c1a);
    engine::Material* plate = kit.Colour("JetPlate", 0x56606e);
    engine::Material* flame = kit.Colour("JetFlame", 0xffe14a);
    // Unlit, so the flame keeps its full brightness in shadow. The setting is on the material and
    // so holds for everything that uses this colour of the kit.
    flame->SetShader(engine::ShaderKind::Unlit);
    kit.Block(p, "Plate", plate, {0.0f, 0.0f, 0.08f}, {0.7f, 0.8f, 0.12f});
    for (float x : {-0.2f, 0.2f}) {
        kit.Cylinder(p, "Tank", tank, {x, 0.02f, -0.08f}, {0.3f, 0.9f, 0.3f});
        kit.Cylinder(p, "Nozzle", plate, {x, -0.5f, -0.08f}, {0.22f, 0.14f, 0.22f});
        // The name matters: Build collects the rocket's children called "Flame" to switch them off
        // on a gear page.
        kit.Block(p, "Flame", flame, {x, -0.72f, -0.08f}, {0.14f, 0.32f, 0.14f});
    }
}

void CableLook(const FigureKit& kit, GameObject* p) {
    engine::Material* wheel = kit.Colour("CableWheel", 0xffc21a);
    engine::Material* bar = kit.Colour("CableBar", 0x2c2f36);
    GameObject* pulley = kit.Cylinder(p, "Pulley", wheel, {0.0f, 0.3f, 0.0f}, {0.5f, 0.14f, 0.5f});
    // Turns the pulley's axle from upright to sideways, so that the wheel stands in line with the
    // run.
    pulley->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    kit.Block(p, "Hanger", bar, {0.0f, 0.02f, 0.0f}, {0.08f, 0.5f, 0.08f});
    kit.Block(p, "Handlebar", bar, {0.0f, -0.22f, 0.0f}, {1.2f, 0.08f, 0.08f});
    kit.Block(p, "GripLeft", wheel, {-0.55f, -0.22f, 0.0f}, {0.16f, 0.12f, 0.12f});
    kit.Block(p, "GripRight", wheel, {0.55f, -0.22f, 0.0f}, {0.16f, 0.12f, 0.12f});
}

// Size is the diameter of the ball: 3.4 for the one around the hero, 1.1 for the pickup.
void JetBallLook(const FigureKit& kit, GameObject* p, float size) {
    engine::Material* glass = kit.Colour("JetBallGlass", 0x59c8ff);
    glass->SetColor({0.35f, 0.78f, 1.0f, 0.35f});
    // The alpha of 0.35 set above shows only with alpha blending; it lets the player see through
    // the ball.
    glass->SetBlend(engine::BlendMode::Alpha);
    kit.Sphere(p, "Ball", glass, glm::vec3(0.0f), glm::vec3(size));
    // Two percent wider than the ball, so that the ring stands out of the glass instead of
    // vanishing in it.
    GameObject* ring = kit.Cylinder(p, "Ring", kit.Colour("JetBallRing", 0xffffff), glm::vec3(0.0f),
                                    {size * 1.02f, size * 0.06f, size * 1.02f});
    ring->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
}

void CoinLook(const FigureKit& kit, GameObject* p, glm::vec3 centre) {
    GameObject* disc = kit.Cylinder(p, "Disc", kit.Colour("CoinGold", 0xffcc26), centre, {0.9f, 0.12f, 0.9f});
    // Stands the flat disc on edge, its face towards the oncoming hero.
    disc->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
}

void KeyLook(const FigureKit& kit, GameObject* p) {
    engine::Material* gold = kit.Colour("KeyBlue", 0x3aa0ff);
    GameObject* bow = kit.Cylinder(p, "Bow", gold, {0.0f, 0.3f, 0.0f}, {0.4f, 0.1f, 0.4f});
    bow->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    kit.Block(p, "Shaft", gold, {0.0f, -0.12f, 0.0f}, {0.1f, 0.6f, 0.1f});
    kit.Block(p, "Bit", gold, {0.1f, -0.35f, 0.0f}, {0.2f, 0.1f, 0.1f});
}

void BoxLook(const FigureKit& kit, GameObject* p, const char* colour, int hex, int bandHex) {
    kit.Block(p, "Box", kit.Colour(colour, hex), glm::vec3(0.0f), glm::vec3(0.8f));
    // The band is 0.84 against the box's 0.8, so it stands out by 0.02 all round; at equal sizes
    // the faces would coincide and flicker.
    kit.Block(p, "Band", kit.Colour("BoxBand", bandHex), glm::vec3(0.0f), {0.84f, 0.84f, 0.2f});
}

}  // namespace

// Reads the placements of every model, then the tuning of the three pulls, and stops at the first
// error with its place in the text. Values go straight into the members, so what was read before
// the error stays. It has to run before Build, which hands these values to the templates.
bool PowerUpModels::LoadFile(const std::filesystem::path& path, std::string& error) {
    json root;
    if (!engine::ContentFile::ReadJson(path.string(), root, error)) return false;
    const std::string file = path.filename().string();
    if (!root.is_object()) {
        error = file + ": not a JSON object";
        return false;
    }
    // A missing section becomes an empty object, so it is reported by the loop below as the first
    // missing name, ShoeLeft.
    const json& models = root.contains("models") ? root["models"] : json::object();
    for (const char* name : kModelNames) {
        std::vector<SetupItemBody>& list = placements_[name];
        // Loading again replaces the placements instead of adding to them.
        list.clear();
        // The name must be there with a list, but an empty list passes.
        if (!models.contains(name) || !models[name].is_array()) {
            error = file + ".models." + name + ": expected a list of placements, one per hero body";
            return false;
        }
        for (const json& entry : models[name]) {
            const std::string where = file + ".models." + name;
            SetupItemBody body;
            // The body code is the one field an entry cannot do without.
            if (!entry.is_object() || !entry.contains("codeBody") || !entry["codeBody"].is_string()) {
                error = where + ": each placement needs a codeBody text";
                return false;
            }
            body.codeBody = entry["codeBody"].get<std::string>();
            // The bone is optional: when it is missing or not text, the default stays and no error
            // is raised.
            if (entry.contains("nameBoneAdd") && entry["nameBoneAdd"].is_string())
                body.nameBoneAdd = entry["nameBoneAdd"].get<std::string>();
            // The chain stops at the first bad field, so the error text is that field's and is not
            // overwritten by a later one.
            if (!ReadVec3(entry, "localPoint", body.localPoint, where, error) ||
                !ReadVec3(entry, "localAngle", body.localAngle, where, error) ||
                !ReadVec3(entry, "localScale", body.localScale, where, error))
                return false;
            list.push_back(body);
        }
    }
    const json& pulls = root.contains("pulls") ? root["pulls"] : json::object();
    for (int i = 0; i < 3; ++i) {
        // All three pulls must be present as objects, though each number inside may be left out
        // and then keeps its present value.
        if (!pulls.contains(kPullNames[i]) || !pulls[kPullNames[i]].is_object()) {
            error = file + ".pulls." + kPullNames[i] + ": expected radiusMagnet, speedMove and radiusEnd";
            return false;
        }
        const json& p = pulls[kPullNames[i]];
        const std::string where = file + ".pulls." + kPullNames[i];
        if (!ReadNumber(p, "radiusMagnet", pulls_[i].radiusMagnet, where, error) ||
            !ReadNumber(p, "speedMove", pulls_[i].speedMove, where, error) ||
            !ReadNumber(p, "radiusEnd", pulls_[i].radiusEnd, where, error))
            return false;
    }
    return true;
}

// Gives the model a pull of its own with the loaded tuning. The numbers are copied, so a later
// LoadFile does not change pulls already added.
void PowerUpModels::AddPull(GameObject& model, TypeMagnet kind) const {
    const Pull& tuning = pulls_[static_cast<int>(kind)];
    auto* pull = model.AddComponent<MagnetController>();
    pull->typeMagnet = kind;
    pull->radiusMagnet = tuning.radiusMagnet;
    pull->speedMove = tuning.speedMove;
    pull->radiusEnd = tuning.radiusEnd;
}

// Makes one template per name, dresses it, adds the behaviour it needs and publishes all six
// through Modules. The rocket is also the return value.
GameObject* PowerUpModels::Build(engine::Engine& engine) {
    const FigureKit kit(engine, "PowerUps");
    // templates are never shown themselves: only their copies on the hero are
    GameObject* holder = engine.CreateObject("PowerUpModels");
    // The holder goes inactive before any template is made under it, so none of them is active in
    // the scene even for a moment.
    holder->SetActive(false);
    auto make = [&](const char* name) {
        GameObject* model = engine.CreateObject(name, holder);
        // Every template carries the placements for all hero bodies.
        model->AddComponent<ItemAddHero>()->setupItem = placements_[name];
        return model;
    };
    GameObject* left = make("ShoeLeft");
    ShoeLook(kit, left);
    // one pull for the pair of shoes
    AddPull(*left, TypeMagnet::sneaker);
    GameObject* right = make("ShoeRight");
    ShoeLook(kit, right);
    GameObject* magnet = make("Magnet");
    MagnetLook(kit, magnet);
    AddPull(*magnet, TypeMagnet::magnet);
    GameObject* rocket = make("Rocket");
    JetpackLook(kit, rocket);
    rocket->AddComponent<JetpackController>();
    // on a gear page the jetpack stands without its flames
    auto* effects = rocket->AddComponent<TurnOffJectpackEffect>();
    // Has to come after JetpackLook, which creates the parts. It finds two flames, one under each
    // tank.
    for (size_t i = 0; i < rocket->childCount(); ++i)
        if (GameObject* part = rocket->GetChild(i); part->name() == "Flame") effects->listEffect.emplace_back(part);
    GameObject* cable = make("Cable");
    CableLook(kit, cable);
    GameObject* ball = make("JetBall");
    JetBallLook(kit, ball, 3.4f);
    Modules::itemShoeLeft = left;
    Modules::itemShoeRight = right;
    Modules::itemMagnet = magnet;
    Modules::itemRocket = rocket;
    Modules::itemCable = cable;
    Modules::itemJetBall = ball;
    return rocket;
}

// Adds the parts under the given parent and leaves its transform alone, so the caller sets place
// and scale. Parts are added to whatever the parent already holds, so it should be given an empty
// object.
void PowerUpModels::BuildLook(engine::Engine& engine, GameObject& parent, TypeItems kind) {
    const FigureKit kit(engine, "PowerUps");
    GameObject* p = &parent;
    switch (kind) {
        case TypeItems::coin: CoinLook(kit, p, glm::vec3(0.0f)); break;
        case TypeItems::doubleCoin:
            CoinLook(kit, p, {-0.25f, 0.0f, 0.0f});
            // Set off by 0.15 in depth as well as sideways, so that the overlapping discs do not
            // lie in one plane.
            CoinLook(kit, p, {0.25f, 0.1f, -0.15f});
            break;
        case TypeItems::key: KeyLook(kit, p); break;
        case TypeItems::sneaker: ShoeLook(kit, p); break;
        case TypeItems::magnet: MagnetLook(kit, p); break;
        case TypeItems::jetpack: JetpackLook(kit, p); break;
        case TypeItems::hoverbike: CableLook(kit, p); break;
        case TypeItems::jetball: JetBallLook(kit, p, 1.1f); break;
        case TypeItems::mysteryBox: BoxLook(kit, p, "MysteryBox", 0x8e44ff, 0xffd23f); break;
        case TypeItems::xpoint: {
            engine::Material* green = kit.Colour("XPoint", 0x2ee89a);
            // Two equal bars tilted 40 degrees either way cross at the centre into an X.
            kit.Block(p, "StrokeA", green, glm::vec3(0.0f), {0.2f, 0.95f, 0.2f})->transform().SetLocalEulerAngles({0, 0, 40});
            kit.Block(p, "StrokeB", green, glm::vec3(0.0f), {0.2f, 0.95f, 0.2f})->transform().SetLocalEulerAngles({0, 0, -40});
            break;
        }
        case TypeItems::hoverboard:
            kit.Block(p, "Deck", kit.Colour("Board", 0xff4fa3), glm::vec3(0.0f), {0.55f, 0.1f, 1.3f});
            break;
        case TypeItems::boomTNT: BoxLook(kit, p, "TNT", 0xd62828, 0x2b2b2b); break;
        case TypeItems::secretBox: BoxLook(kit, p, "SecretBox", 0x2b2b45, 0x2ee89a); break;
        case TypeItems::scoreBooster: {
            engine::Material* purple = kit.Colour("Booster", 0xb05cff);
            kit.Cylinder(p, "Can", purple, glm::vec3(0.0f), {0.6f, 0.8f, 0.6f});
            // The can has a radius of 0.3, so a bolt centred at 0.31 sits on its front and half
            // shows.
            kit.Block(p, "Bolt", kit.Colour("BoosterBolt", 0xffe14a), {0.0f, 0.0f, 0.31f}, {0.16f, 0.55f, 0.05f})
                ->transform().SetLocalEulerAngles({0.0f, 0.0f, 20.0f});
            break;
        }
        case TypeItems::headStart:
            JetpackLook(kit, p);
            // The plate's front is at 0.08 + 0.06 = 0.14 and the stripe runs from 0.14 to 0.18, so
            // it lies on the plate. It is all that tells this look from the jetpack's.
            kit.Block(p, "Stripe", kit.Colour("HeadStart", 0x3aa0ff), {0.0f, 0.25f, 0.16f}, {0.72f, 0.14f, 0.04f});
            break;
        case TypeItems::spinWheel: {
            engine::Material* green = kit.Colour("Wheel", 0x2ee89a);
            GameObject* disc = kit.Cylinder(p, "Wheel", green, glm::vec3(0.0f), {0.95f, 0.1f, 0.95f});
            disc->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
            // Each bar runs through the centre, so three bars 60 degrees apart give six spokes.
            for (float a : {0.0f, 60.0f, 120.0f})
                kit.Block(p, "Spoke", kit.Colour("WheelSpoke", 0xffffff), {0.0f, 0.0f, 0.06f}, {0.9f, 0.07f, 0.03f})
                    ->transform().SetLocalEulerAngles({0.0f, 0.0f, a});
            break;
        }
        case TypeItems::blueArrow: {
            engine::Material* blue = kit.Colour("Arrow", 0x3aa0ff);
            kit.Block(p, "Left", blue, {-0.22f, 0.0f, 0.0f}, {0.18f, 0.1f, 0.8f})->transform().SetLocalEulerAngles({0, -35, 0});
            kit.Block(p, "Right", blue, {0.22f, 0.0f, 0.0f}, {0.18f, 0.1f, 0.8f})->transform().SetLocalEulerAngles({0, 35, 0});
            break;
        }
        case TypeItems::balloon:
            kit.Sphere(p, "Envelope", kit.Colour("Balloon", 0xe8283c), {0.0f, 0.3f, 0.0f}, {0.9f, 1.05f, 0.9f});
            kit.Block(p, "Basket", kit.Colour("Basket", 0x9b6a3c), {0.0f, -0.45f, 0.0f}, {0.32f, 0.24f, 0.32f});
            break;
        // A kind without a look of its own still gets a box, so a pickup built here is never
        // invisible.
        default: BoxLook(kit, p, "Pickup", 0xff8c1a, 0xffffff); break;
    }
}

// Prepares a coin to switch between its normal and its double look. Unlike the other pickups it
// keeps its authored model.
void PowerUpModels::DressCoin(const FigureKit& kit, ItemInformation& coin) {
    GameObject& object = coin.gameObject();
    // a row is a coin item too, whose children are the coins
    const GameObject* model = object.FindChild("Model");
    const auto* look = model ? model->GetComponent<engine::MeshRenderer>() : nullptr;
    // Leaves rows alone, as they have no "Model" child with a renderer; their coins come up as
    // items of their own.
    if (!look) return;
    // The first coin with a look supplies the shared meshes and materials for all, so the coins
    // are taken to look alike.
    if (!Modules::mesCoinNormal) {
        Modules::mesCoinNormal = look->mesh();
        Modules::matCoinNormal = look->sharedMaterial();
        // the double look: the same disc in a hot red gold
        Modules::mesCoinDouble = look->mesh();
        Modules::matCoinDouble = kit.Colour("CoinDouble", 0xff5a2a);
    }
    object.AddComponent<CheckUsingDouble>();
}

// Swaps the authored models under root for the looks built here and prepares the coins.
void PowerUpModels::DressPickups(engine::Engine& engine, GameObject& root) {
    std::vector<ItemInformation*> items;
    // The items are gathered before anything is created or destroyed, so the changes below do not
    // disturb the walk through the tree.
    root.GetComponentsInChildren<ItemInformation>(items, true);
    const FigureKit kit(engine, "PowerUps");
    for (ItemInformation* item : items) {
        const TypeItems kind = item->typeItem;
        if (kind == TypeItems::coin) {
            DressCoin(kit, *item);
            continue;
        }
        // Zero means the kind keeps its authored model. A new kind therefore needs a size here as
        // well as a case in BuildLook.
        float size = 0.0f;
        switch (kind) {
            case TypeItems::key: case TypeItems::sneaker: case TypeItems::magnet: case TypeItems::jetpack:
            case TypeItems::xpoint: case TypeItems::hoverboard: case TypeItems::scoreBooster: case TypeItems::headStart:
            case TypeItems::mysteryBox: case TypeItems::hoverbike: case TypeItems::jetball: case TypeItems::doubleCoin:
            case TypeItems::spinWheel: case TypeItems::secretBox: case TypeItems::blueArrow:
                // Looks are about one unit across, so this is nearly the size in the world: the
                // shoe's sole of 0.84 becomes 0.84 * 1.6 = 1.34 long.
                size = 1.6f;
                break;
            case TypeItems::boomTNT: size = 1.8f; break;
            case TypeItems::balloon: size = 2.6f; break;
            default: break;
        }
        GameObject& object = item->gameObject();
        // Looked up before the new look is made, because both bear the name "Model" and the search
        // could otherwise find the wrong one.
        GameObject* authored = object.FindChild("Model");
        if (size == 0.0f || !authored) continue;
        GameObject* look = engine.CreateObject("Model", &object);
        // Only the position is taken over; the authored rotation and scale are dropped, since they
        // suited the old mesh.
        look->transform().SetLocalPosition(authored->transform().localPosition());
        look->transform().SetLocalScale(glm::vec3(size));
        BuildLook(engine, *look, kind);
        // Destroyed last, once its position has been read.
        engine.Destroy(authored);
        // the item spins its shown model and turns it back at each pickup
        item->meshShow = look;
    }
}
