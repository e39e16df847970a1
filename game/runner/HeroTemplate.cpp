// Reads hero templates and builds hero objects from them.
#include "game/runner/HeroTemplate.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/ContentFile.h"
#include "game/core/GameLayers.h"
#include "game/runner/HeroController.h"

using nlohmann::json;

namespace {

using FloatField = float HeroController::*;
using ClipField = HeroController::ClipList HeroController::*;

// Pairs each tuning key with the HeroController float it sets, through a pointer to member.
// IsTuningField and ApplyTuning both walk this table, so one new row makes a field accepted in a
// template and written to the hero, and a float without a row is refused at load.
const std::pair<const char*, FloatField> kTuning[] = {
    {"moveLeftRight", &HeroController::moveLeftRight},
    {"speedMoveLeftRight", &HeroController::speedMoveLeftRight},
    {"numSpeedAct", &HeroController::numSpeedAct},
    {"numSpeedAni", &HeroController::numSpeedAni},
    {"jumpNormalHeight", &HeroController::jumpNormalHeight},
    {"speedJumpNormal", &HeroController::speedJumpNormal},
    {"jumpPowerHeight", &HeroController::jumpPowerHeight},
    {"speedJumpPower", &HeroController::speedJumpPower},
    {"jumpJumperHeight", &HeroController::jumpJumperHeight},
    {"speedJumpJumper", &HeroController::speedJumpJumper},
    {"jumpRocketHeight", &HeroController::jumpRocketHeight},
    {"speedJumpRocket", &HeroController::speedJumpRocket},
    {"jumpCableHeight", &HeroController::jumpCableHeight},
    {"speedJumpCable", &HeroController::speedJumpCable},
    {"jumpJetBallHeight", &HeroController::jumpJetBallHeight},
    {"speedJumpJetBall", &HeroController::speedJumpJetBall},
    {"jumpBonusHeight", &HeroController::jumpBonusHeight},
    {"speedJumpBonus", &HeroController::speedJumpBonus},
    {"timeFallNormal", &HeroController::timeFallNormal},
    {"timeFallPower", &HeroController::timeFallPower},
    {"timeFallJumper", &HeroController::timeFallJumper},
    {"speedMoveBack", &HeroController::speedMoveBack},
    {"flyHeight", &HeroController::flyHeight},
    {"speedFly", &HeroController::speedFly},
    {"timeFlyCam", &HeroController::timeFlyCam},
};

// Each string serves as the name of a clip set in the library, and FillClips stores that set in
// the member beside it. The compiler checks the member but not the string, so a renamed field
// needs its string and the content's set name changed by hand. Row order has no effect.
const std::pair<const char*, ClipField> kClips[] = {
    {"aniRunNormal", &HeroController::aniRunNormal},
    {"aniRunSneaker", &HeroController::aniRunSneaker},
    {"aniRunMagnet", &HeroController::aniRunMagnet},
    {"aniRunSneakerMagnet", &HeroController::aniRunSneakerMagnet},
    {"aniRunSkis", &HeroController::aniRunSkis},
    {"aniRunSkisMagnet", &HeroController::aniRunSkisMagnet},
    {"aniRunCable", &HeroController::aniRunCable},
    {"aniRunCableMagnet", &HeroController::aniRunCableMagnet},
    {"aniRunBoat", &HeroController::aniRunBoat},
    {"aniRunBoatMagnet", &HeroController::aniRunBoatMagnet},
    {"aniRunRocket", &HeroController::aniRunRocket},
    {"aniRunRocketMagnet", &HeroController::aniRunRocketMagnet},
    {"aniRunBroom", &HeroController::aniRunBroom},
    {"aniRunBroomMagnet", &HeroController::aniRunBroomMagnet},
    {"aniRunJetBall", &HeroController::aniRunJetBall},
    {"aniRunJetBallMagnet", &HeroController::aniRunJetBallMagnet},
    {"aniRunJumper", &HeroController::aniRunJumper},
    {"aniLeftNormal", &HeroController::aniLeftNormal},
    {"aniRightNormal", &HeroController::aniRightNormal},
    {"aniLeftMagnet", &HeroController::aniLeftMagnet},
    {"aniRightMagnet", &HeroController::aniRightMagnet},
    {"aniJumpNormal", &HeroController::aniJumpNormal},
    {"aniJumpPower", &HeroController::aniJumpPower},
    {"aniJumpMagnet", &HeroController::aniJumpMagnet},
    {"aniJumpMagnetPower", &HeroController::aniJumpMagnetPower},
    {"aniDownNormal", &HeroController::aniDownNormal},
    {"aniDownMagnet", &HeroController::aniDownMagnet},
    {"aniFallNormal", &HeroController::aniFallNormal},
    {"aniFallMagnet", &HeroController::aniFallMagnet},
    {"aniIdleMenu", &HeroController::aniIdleMenu},
    {"aniMoveDown", &HeroController::aniMoveDown},
    {"aniFlyCamDrop", &HeroController::aniFlyCamDrop},
    {"aniStumble", &HeroController::aniStumble},
    {"aniSideLeft", &HeroController::aniSideLeft},
    {"aniSideRight", &HeroController::aniSideRight},
    {"aniLeftSkisWall", &HeroController::aniLeftSkisWall},
    {"aniRightSkisWall", &HeroController::aniRightSkisWall},
    {"aniLeftSkisWallMagnet", &HeroController::aniLeftSkisWallMagnet},
    {"aniRightSkisWallMagnet", &HeroController::aniRightSkisWallMagnet},
    {"aniLeftCableWall", &HeroController::aniLeftCableWall},
    {"aniRightCableWall", &HeroController::aniRightCableWall},
    {"aniLeftCableWallMagnet", &HeroController::aniLeftCableWallMagnet},
    {"aniRightCableWallMagnet", &HeroController::aniRightCableWallMagnet},
    {"aniDieFront", &HeroController::aniDieFront},
    {"aniDieBack", &HeroController::aniDieBack},
    {"aniDieBackScene", &HeroController::aniDieBackScene},
    {"aniDieCatch", &HeroController::aniDieCatch},
    {"aniRunBonus", &HeroController::aniRunBonus},
    {"aniCallSkis", &HeroController::aniCallSkis},
    {"aniMoveUp", &HeroController::aniMoveUp},
    {"aniDriver", &HeroController::aniDriver},
    {"aniFlyCamPickUp", &HeroController::aniFlyCamPickUp},
    {"aniFlyCamSway", &HeroController::aniFlyCamSway},
    {"aniLeftSkis", &HeroController::aniLeftSkis},
    {"aniRightSkis", &HeroController::aniRightSkis},
    {"aniLeftSkisMagnet", &HeroController::aniLeftSkisMagnet},
    {"aniRightSkisMagnet", &HeroController::aniRightSkisMagnet},
    {"aniLeftCable", &HeroController::aniLeftCable},
    {"aniRightCable", &HeroController::aniRightCable},
    {"aniLeftCableMagnet", &HeroController::aniLeftCableMagnet},
    {"aniRightCableMagnet", &HeroController::aniRightCableMagnet},
    {"aniLeftRocket", &HeroController::aniLeftRocket},
    {"aniRightRocket", &HeroController::aniRightRocket},
    {"aniLeftRocketMagnet", &HeroController::aniLeftRocketMagnet},
    {"aniRightRocketMagnet", &HeroController::aniRightRocketMagnet},
    {"aniLeftBroom", &HeroController::aniLeftBroom},
    {"aniRightBroom", &HeroController::aniRightBroom},
    {"aniLeftBroomMagnet", &HeroController::aniLeftBroomMagnet},
    {"aniRightBroomMagnet", &HeroController::aniRightBroomMagnet},
    {"aniLeftJetBall", &HeroController::aniLeftJetBall},
    {"aniRightJetBall", &HeroController::aniRightJetBall},
    {"aniLeftJetBallMagnet", &HeroController::aniLeftJetBallMagnet},
    {"aniRightJetBallMagnet", &HeroController::aniRightJetBallMagnet},
    {"aniJumpSkis", &HeroController::aniJumpSkis},
    {"aniJumpSkisPower", &HeroController::aniJumpSkisPower},
    {"aniJumpSkisMagnet", &HeroController::aniJumpSkisMagnet},
    {"aniJumpSkisMagnetPower", &HeroController::aniJumpSkisMagnetPower},
    {"aniJumpCable", &HeroController::aniJumpCable},
    {"aniJumpCablePower", &HeroController::aniJumpCablePower},
    {"aniJumpCableMagnet", &HeroController::aniJumpCableMagnet},
    {"aniJumpCableMagnetPower", &HeroController::aniJumpCableMagnetPower},
    {"aniJumpBoat", &HeroController::aniJumpBoat},
    {"aniJumpBoatPower", &HeroController::aniJumpBoatPower},
    {"aniJumpBoatMagnet", &HeroController::aniJumpBoatMagnet},
    {"aniJumpBoatMagnetPower", &HeroController::aniJumpBoatMagnetPower},
    {"aniDownSkis", &HeroController::aniDownSkis},
    {"aniDownSkisMagnet", &HeroController::aniDownSkisMagnet},
    {"aniDownCable", &HeroController::aniDownCable},
    {"aniDownCableMagnet", &HeroController::aniDownCableMagnet},
    {"aniFallSkis", &HeroController::aniFallSkis},
    {"aniFallSkisMagnet", &HeroController::aniFallSkisMagnet},
    {"aniFallRocket", &HeroController::aniFallRocket},
    {"aniFallCable", &HeroController::aniFallCable},
    {"aniFallJetBall", &HeroController::aniFallJetBall},
    {"aniFallJumper", &HeroController::aniFallJumper},
    {"aniTakeBagFree", &HeroController::aniTakeBagFree},
    {"aniTakeBagHoverboard", &HeroController::aniTakeBagHoverboard},
    {"aniTakeBagHoverbike", &HeroController::aniTakeBagHoverbike},
    {"aniFlyCamCatch", &HeroController::aniFlyCamCatch},
    {"aniFlyCamCatchSkis", &HeroController::aniFlyCamCatchSkis},
    {"aniFlyCamCatchBoat", &HeroController::aniFlyCamCatchBoat},
    {"aniFlyCamMiss", &HeroController::aniFlyCamMiss},
    {"aniFlyCamMissSkis", &HeroController::aniFlyCamMissSkis},
    {"aniFlyCamMissBoat", &HeroController::aniFlyCamMissBoat},
};

// Sizes, places, masses and tunings: finite and far inside a float's range, so that nothing derived overflows.
bool IsHeroNumber(const json& v) {
    // The type test must come first, because get<double> throws on a value that is not a number.
    // The limits are inclusive: 10000 and -10000 pass, 10000.5 does not.
    return v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) <= 1e4;
}

// Reads an optional vector. A missing field counts as success and leaves out as it was, so the
// caller's default stands. On a refusal out is also untouched, because it is written only after
// all three numbers have passed; where is the path prefix of the message, as in "hero
// template.collider.size".
bool ReadVec3(const json& node, const char* field, glm::vec3& out, const std::string& where, std::string& error) {
    // contains answers false on a node that is not an object, so the lookup on the next line only
    // runs on an object that has the key.
    if (!node.contains(field)) return true;
    const json& v = node[field];
    // The array and size tests guard the indexing after them: on a const json, reading past the
    // end of an array is undefined rather than an error. Whole numbers pass as well as fractions,
    // so [0, 1.5, 0] is accepted.
    if (!v.is_array() || v.size() != 3 || !IsHeroNumber(v[0]) || !IsHeroNumber(v[1]) || !IsHeroNumber(v[2])) {
        error = where + "." + field + ": expected three numbers from -10000 to 10000, e.g. [0, 1.5, 0]";
        return false;
    }
    out = glm::vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    return true;
}

}

// The match is exact and case sensitive: "flyHeight" is accepted and "flyheight" is not. It is a
// linear scan of the table, cheap enough for loading.
bool HeroTemplate::IsTuningField(const std::string& field) {
    for (const auto& [fieldName, member] : kTuning)
        if (field == fieldName) return true;
    return false;
}

// The && keeps the order: LoadDocument sees root only after the text has parsed, and error holds
// the message of whichever step refused.
bool HeroTemplate::LoadJson(const std::string& text, std::string& error) {
    json root;
    return engine::ContentFile::ParseJson(text, "hero template", root, error) && LoadDocument(root, error);
}

bool HeroTemplate::LoadFile(const std::string& path, std::string& error) {
    json root;
    return engine::ContentFile::ReadJson(path, root, error) && LoadDocument(root, error);
}

// Checks and stores section by section straight into this object. Absent sections keep what the
// template already held, so an empty object is accepted and gives the defaults. A refusal stops at
// once but does not undo earlier sections: with a valid layer and a mass of 0, the layer has
// already been replaced when false comes back, so use a fresh template after a failure.
bool HeroTemplate::LoadDocument(const json& root, std::string& error) {
    // The layer check below looks a name up among the registered layers, so the game's own layers
    // have to be registered before it.
    GameLayers::Register();
    if (!root.is_object()) {
        error = "hero template: not a JSON object";
        return false;
    }
    if (root.contains("name") && root["name"].is_string()) name = root["name"].get<std::string>();
    if (root.contains("layer")) {
        // The string test runs first because get<std::string> throws on other types. A negative
        // index is how an unknown layer name shows.
        if (!root["layer"].is_string() || engine::Layers::NameToLayer(root["layer"].get<std::string>()) < 0) {
            error = "hero template.layer: expected a layer name such as \"ZRN-Hero\"";
            return false;
        }
        layer = root["layer"].get<std::string>();
    }
    if (root.contains("rigidBody")) {
        const json& body = root["rigidBody"];
        if (body.contains("mass") && IsHeroNumber(body["mass"])) mass = body["mass"].get<float>();
        if (body.contains("freezeRotation") && body["freezeRotation"].is_boolean())
            freezeRotation = body["freezeRotation"].get<bool>();
        // Tested on the stored field, so a document that gives no mass passes with the default of
        // 1. Zero and negative masses are within IsHeroNumber's range, so they are caught here
        // instead.
        if (mass <= 0.0f) {
            error = "hero template.rigidBody.mass: expected a number above 0";
            return false;
        }
    }
    if (root.contains("collider")) {
        const json& c = root["collider"];
        if (c.contains("name") && c["name"].is_string()) colliderName = c["name"].get<std::string>();
        if (!ReadVec3(c, "size", colliderSize, "hero template.collider", error) ||
            !ReadVec3(c, "center", colliderCenter, "hero template.collider", error))
            return false;
        // ReadVec3 lets zero and negative numbers through, so [1, 0, 1] gets as far as this test.
        // Build uses the size as the collider object's scale, where a zero would flatten the box
        // and a negative number would mirror it.
        if (colliderSize.x <= 0.0f || colliderSize.y <= 0.0f || colliderSize.z <= 0.0f) {
            error = "hero template.collider.size: expected three numbers above 0";
            return false;
        }
    }
    if (root.contains("pointCheckRay")) {
        const json& p = root["pointCheckRay"];
        if (p.contains("name") && p["name"].is_string()) pointName = p["name"].get<std::string>();
        if (!ReadVec3(p, "position", pointPosition, "hero template.pointCheckRay", error)) return false;
    }
    if (root.contains("tuning")) {
        if (!root["tuning"].is_object()) {
            error = "hero template.tuning: expected an object of {\"value\": number, \"why\": text}";
            return false;
        }
        // A json object is walked in key order, not in the order of the text, so of two bad
        // entries the one that sorts first is reported. Entries before it are already in the map
        // by then.
        for (const auto& [field, entry] : root["tuning"].items()) {
            if (!IsTuningField(field)) {
                error = "hero template.tuning." + field + ": no such tuning field (e.g. \"speedMoveLeftRight\")";
                return false;
            }
            // Only "value" is required and checked; "why" is for the reader of the content and may
            // be left out. {"value": 12} loads, while a bare 12 is refused.
            if (!entry.is_object() || !entry.contains("value") || !IsHeroNumber(entry["value"])) {
                error = "hero template.tuning." + field + ": expected {\"value\": number from -10000 to 10000, \"why\": text}";
                return false;
            }
            // Assigning by key means that a second load into the same template replaces the fields
            // it names and keeps the other tunings.
            tuning[field] = entry["value"].get<float>();
        }
    }
    return true;
}

// Walks the table rather than the map, so a name put into the public map by hand that has no row
// is ignored. Fields without an entry keep the controller's own values: a map holding only
// flyHeight = 12 changes that one float and nothing else.
void HeroTemplate::ApplyTuning(HeroController& hero) const {
    for (const auto& [field, member] : kTuning) {
        const auto it = tuning.find(field);
        if (it != tuning.end()) hero.*member = it->second;
    }
}

// Unlike ApplyTuning this assigns every listed field, so a clip list set on the controller
// beforehand is replaced.
void HeroTemplate::FillClips(HeroController& hero, const engine::ClipLibrary& clips) {
    for (const auto& [field, member] : kClips) hero.*member = clips.Set(field);
}

// Leaves the template unchanged, so one template can build several heroes. The order matters: the
// root is switched off, then children, body, animation player and controller are added and filled,
// and only then is the root switched on.
engine::GameObject* HeroTemplate::Build(engine::Engine& engine, const engine::ClipLibrary& clips,
                                        engine::GameObject* parent) const {
    // Repeated here because a template can be built from its defaults without a load, and the
    // layer lookup on the next line needs the registered names.
    GameLayers::Register();
    const int heroLayer = engine::Layers::NameToLayer(layer);
    engine::GameObject* root = engine.CreateObject(name, parent);
    root->SetLayer(heroLayer);
    // built inactive, so that the controller wakes with its collider and ray point in place
    root->SetActive(false);

    engine::GameObject* collider = engine.CreateObject(colliderName, root);
    // The root's layer was set before this child existed, so the collider's object is given the
    // hero layer itself.
    collider->SetLayer(heroLayer);
    // the box is a unit box: its object's scale is its size, which is what a roll squashes
    collider->transform().SetLocalScale(colliderSize);
    // The centre offset goes into the object's position, in the root's space. With the defaults, a
    // height of 1 centred at 0.5 spans 0 to 1, so the box stands on the root's origin.
    collider->transform().SetLocalPosition(colliderCenter);
    collider->AddComponent<engine::BoxCollider>();

    engine::GameObject* point = engine.CreateObject(pointName, root);
    // Relative to the root, so the ray point travels with the hero.
    point->transform().SetLocalPosition(pointPosition);

    engine::RigidBodyDef def;
    def.mass = mass;
    def.freezeRotation = freezeRotation;
    // the hero never moves along the track: the world comes to it, and nothing it touches pushes it back
    def.freezePosition = {false, false, true};
    root->AddComponent<engine::RigidBody>(def);
    auto* animation = root->AddComponent<engine::Animation>();
    // The player gets its clips from the same library that fills the controller's lists below, so
    // a clip the controller picks from a list is one the player holds.
    animation->AddClips(clips);

    auto* hero = root->AddComponent<HeroController>();
    hero->myCollider = collider;
    hero->pointCheckRay = point;
    // Runs after the controller is constructed, so that template values override its defaults, and
    // before the root is activated, so that the controller wakes with the tuned numbers.
    ApplyTuning(*hero);
    FillClips(*hero, clips);
    // Has to stay last: anything assigned after this line would come too late for the controller's
    // wake-up.
    root->SetActive(true);
    return root;
}
