// Builds the hero's test track from its fixture file.
#include "game/showcase/HeroFixture.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/ContentFile.h"
#include "game/core/ContentPaths.h"
#include "game/core/GameLayers.h"
#include "game/core/Modules.h"
#include "game/runner/CameraController.h"
#include "game/runner/ChaserModel.h"
#include "game/runner/HeroController.h"
#include "game/runner/HeroTemplate.h"
#include "game/ui/MainGameRun.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/RunHudView.h"
#include "game/ui/RunRoles.h"
#include "game/world/BarrierInformation.h"
#include "game/world/Crossroads.h"
#include "game/world/ItemInformation.h"
#include "game/world/TerrainSchema.h"

using nlohmann::json;

namespace {

// Reads an optional three-number field. An absent field returns true and leaves out as the caller
// set it, so the caller's initial value is the default; false means the field is there but
// malformed. The value is written only after all three numbers pass, so a refusal never leaves a
// half-read vector. Each component may be at most 10000 in size, with 10000 itself accepted; the
// isfinite test is separate because a NaN would pass the size comparison.
bool ReadVec3(const json& node, const char* field, glm::vec3& out) {
    if (!node.contains(field)) return true;
    const json& v = node[field];
    if (!v.is_array() || v.size() != 3) return false;
    // places and sizes far inside a float's range
    for (const json& n : v)
        if (!n.is_number() || !std::isfinite(n.get<double>()) || std::fabs(n.get<double>()) > 1e4) return false;
    out = glm::vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    return true;
}

// A name of one of the kinds, as its index; -1 when the name is none of them.
int IndexOfName(const std::vector<std::string>& names, const std::string& name) {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// A missing field takes the fallback's index, while a present but unknown name gives -1 for the
// caller to refuse. A field that is not a string makes value() throw, which BuildTrack turns into
// an error text.
int KindIndex(const json& node, const char* field, const std::vector<std::string>& names, const char* fallback) {
    return IndexOfName(names, node.value(field, std::string(fallback)));
}

// Barrier data on a piece: {"typeBarrier": "normal", "typeFalling": "back", "isWallLeft": false, ...}.
bool AddBarrier(engine::GameObject& piece, const json& data, const std::string& where, std::string& error) {
    // The is_object test comes first because value() throws on anything but an object; here a
    // barrier written as a number or null ends in the specific message below. An empty object is
    // accepted and means "normal" with "back".
    const int kind = data.is_object() ? KindIndex(data, "typeBarrier", TerrainSchema::BarrierKindNames(), "normal") : -1;
    const int falling = data.is_object() ? KindIndex(data, "typeFalling", TerrainSchema::FallingKindNames(), "back") : -1;
    if (kind < 0 || falling < 0) {
        error = where + ": barrier takes typeBarrier \"normal\", \"alwaysFall\", \"neverFall\" or \"slowSpeed\" and "
                        "typeFalling \"front\", \"back\", \"backScene\" or \"policeCatch\"";
        return false;
    }
    auto* barrier = piece.AddComponent<BarrierInformation>();
    // The casts use the position in the name list as the enum value, so the order of the names and
    // the order of the enumerators must stay in step.
    barrier->typeBarrier = static_cast<TypeBarrier>(kind);
    barrier->typeFalling = static_cast<TypeFalling>(falling);
    barrier->isWallLeft = data.value("isWallLeft", false);
    barrier->isWallRight = data.value("isWallRight", false);
    barrier->supportSkis = data.value("supportSkis", false);
    barrier->neverDestroy = data.value("neverDestroy", false);
    return true;
}

// A pickup or marker on a trigger piece, by its kind's name.
bool AddItem(engine::GameObject& piece, const json& kind, const std::string& where, std::string& error) {
    // Unlike a barrier's kinds, an item has no default: anything but a known name, including null,
    // becomes -1 and is refused.
    const int index = kind.is_string() ? IndexOfName(TerrainSchema::ItemKindNames(), kind.get<std::string>()) : -1;
    if (index < 0) {
        error = where + ": item takes the name of a pickup kind, e.g. \"coin\" or \"endBag\"";
        return false;
    }
    piece.AddComponent<ItemInformation>()->typeItem = static_cast<TypeItems>(index);
    return true;
}

}

bool HeroFixture::BuildTrack(engine::Engine& engine, const std::string& trackFile, std::string& error) {
    json root;
    if (!engine::ContentFile::ReadJson(trackFile, root, error)) return false;
    // The order of the tests matters: operator[] on this non-const json would insert a null for a
    // missing key and throw on a non-object, and this line stands outside the try below.
    if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array()) {
        error = trackFile + ": expected {\"objects\": [...]}";
        return false;
    }
    try {
        return BuildPieces(engine, root["objects"], error);
    } catch (const json::exception& e) {
        // a value of the wrong type where a piece reads one: refused, never thrown at the caller
        error = trackFile + ": a value has the wrong type (" + e.what() + ")";
        return false;
    }
}

// Works in two passes. The first creates each piece under one parent and records it by name; the
// second links crossroads markers to their chunks. It returns false at the first refused entry
// with error set, and lets json type errors pass up to BuildTrack.
bool HeroFixture::BuildPieces(engine::Engine& engine, const json& objects, std::string& error) {
    engine::GameObject* track = engine.CreateObject("FixtureTrack");
    // Markers wait here until every piece exists, because a marker may name a chunk that comes
    // later in the file.
    std::map<engine::GameObject*, std::string> crossroadsChunks;
    for (const json& node : objects) {
        const std::string name = node.value("name", std::string());
        const std::string where = "fixture track object \"" + name + "\"";
        engine::GameObject* piece = engine.CreateObject(name, track);
        // These are the defaults ReadVec3 leaves in place: a piece with neither field sits at its
        // parent's origin at scale 1.
        glm::vec3 position(0.0f), scale(1.0f);
        if (!ReadVec3(node, "position", position) || !ReadVec3(node, "scale", scale)) {
            error = where + ": position and scale take three numbers";
            return false;
        }
        if (!piece->SetLayer(node.value("layer", std::string("Default")))) {
            error = where + ": layer must be one of \"Default\", \"ZRN-Terrain\", \"ZRN-Barrier\", ...";
            return false;
        }
        if (node.contains("tag")) piece->SetTag(node["tag"].get<std::string>());
        piece->transform().SetLocalPosition(position);
        piece->transform().SetLocalScale(scale);
        auto* box = piece->AddComponent<engine::BoxCollider>();
        box->SetTrigger(node.value("trigger", false));
        if (node.contains("crossroads")) crossroadsChunks[piece] = node["crossroads"].get<std::string>();
        // The helper has already filled error with this piece's name, so the failure only needs
        // passing on.
        if (node.contains("barrier") && !AddBarrier(*piece, node["barrier"], where, error)) return false;
        if (node.contains("item") && !AddItem(*piece, node["item"], where, error)) return false;
        piece->SetActive(node.value("active", true));
        // With a repeated name the later piece replaces the earlier one in the map: both stand in
        // the scene, but Find and the crossroads links reach only the last.
        pieces_[name] = piece;
    }
    for (const auto& [marker, chunkName] : crossroadsChunks) {
        engine::GameObject* chunk = Find(chunkName);
        if (!chunk) {
            error = "fixture track: crossroads marker \"" + marker->name() + "\" names no object \"" + chunkName + "\"";
            return false;
        }
        // The component is added only once the chunk is found, so a Crossroads made here always
        // has its terrainCrossroads set.
        marker->AddComponent<Crossroads>()->terrainCrossroads = chunk;
    }
    return true;
}

// The order follows what each step needs: layers and physics before the pieces, clips before the
// hero and the chaser, and the run roles last, because they take the controller, camera, chaser
// and HUD by reference. The hero, page and run are made only after the track, clips and hero files
// have been accepted.
bool HeroFixture::Build(engine::Engine& engine, const std::string& trackFile, const std::string& heroFile,
                        const std::string& clipsFile, std::string& error) {
    // Pieces choose their layer by name in BuildPieces, so registration has to come before the
    // track is read.
    GameLayers::Register();
    if (!engine.GetSystem<engine::PhysicsWorld>()) engine.AddSystem<engine::PhysicsWorld>();
    if (!BuildTrack(engine, trackFile, error)) return false;

    engine::ClipLibrary clips;
    if (!clips.LoadFile(clipsFile, error)) return false;
    HeroTemplate heroTemplate;
    if (!heroTemplate.LoadFile(heroFile, error)) return false;
    hero = heroTemplate.Build(engine, clips);
    // The controller is dereferenced further down without a null test, so the hero built from the
    // template must carry a HeroController.
    controller = hero->GetComponent<HeroController>();
    // Modules holds these pointers globally, so building a second fixture redirects them to the
    // newer hero and main page.
    Modules::mainCharacter = hero;

    engine::GameObject* mainGame = engine.CreateObject("MainGame");
    engine::GameObject* mainCamera = engine.CreateObject("MainCamera", mainGame);
    page = mainCamera->AddComponent<PageMainGame>();
    Modules::containMainGame = mainGame;
    // a run camera that follows the hero; the window scene draws through a camera of its own
    engine::GameObject* runCamera = engine.CreateObject("RunCamera");
    auto* follow = runCamera->AddComponent<CameraController>();
    follow->objectFollow = hero;
    chaser = ChaserModel::Build(engine, clips);
    HudController* hud = RunHudView::Build(engine, mainGame, page, clipsFile).hud;
    // Keeps the address of the object Provide returns; the fixture does not own it, and StartRun
    // goes through this pointer.
    run = &RunRoles::Provide(engine, *mainGame, *controller, *follow, *chaser, *hud, nullptr);
    return true;
}

bool HeroFixture::Build(engine::Engine& engine, const ContentPaths& content, std::string& error) {
    return Build(engine, content.Track().string(), content.Hero().string(), content.Clips().string(), error);
}

// Looks up without inserting, so an unknown name gives null and leaves the map unchanged.
// BuildPieces relies on that null to report a marker whose chunk is absent.
engine::GameObject* HeroFixture::Find(const std::string& name) const {
    const auto it = pieces_.find(name);
    return it == pieces_.end() ? nullptr : it->second;
}

// Needs a Build that returned true, since run is null until its last step. The guide flag is set
// before the run starts, so the start already sees "NO".
void HeroFixture::StartRun() {
    Modules::gameGuide = "NO";
    run->StartRun();
}
