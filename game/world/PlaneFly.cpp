// One ambient plane crossing the sky along a random path.
#include "game/world/PlaneFly.h"

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "game/core/Modules.h"
#include "game/world/ContentRules.h"
#include "game/world/TerrainSchema.h"

// listPath, a list of structs, is a template-only field of TerrainSchema.
const engine::FieldTable<PlaneFly>& PlaneFly::Fields() {
    // The flight state (indexPath, startFly and the two sound flags) is left out of the table
    // because CallStart sets it anew for each flight.
    static const engine::FieldTable<PlaneFly> table = engine::FieldTable<PlaneFly>("PlaneFly")
        .Add("audioComming", &PlaneFly::audioComming)
        .Add("rangeAudioComming", &PlaneFly::rangeAudioComming, TerrainSchema::Number())
        .Add("speedStandar", &PlaneFly::speedStandar, TerrainSchema::Number());
    return table;
}

void PlaneFly::CallStart() {
    // With no path the plane switches itself off again, so PlaneController can still count it as
    // hidden.
    if (listPath.empty()) return gameObject().SetActive(false);
    indexPath = engine().random().Range(0, static_cast<int>(listPath.size()));
    const PointStartEnd& path = listPath[static_cast<size_t>(indexPath)];
    transform().SetPosition(path.pointStart);
    const glm::vec3 dir = path.pointEnd - path.pointStart;
    // A path whose ends coincide has no direction, and normalizing a zero vector would give NaN;
    // the old rotation is kept then.
    if (glm::length(dir) > 1e-4f) transform().SetRotation(glm::quatLookAtLH(glm::normalize(dir), glm::vec3(0, 1, 0)));
    startFly = true;
    checkPlayAudio = !audioComming.empty();
    playedAudio = false;
}

void PlaneFly::Update() {
    if (!startFly || listPath.empty()) return;
    const PointStartEnd& path = listPath[static_cast<size_t>(indexPath)];
    const bool follow = path.speedFollow && Modules::statusGame != StatusGame::menu;
    // A following path takes ten times the game speed outside the menu: a speedGameNow of 2 moves
    // it 20 units per second.
    const float speed = follow ? Modules::speedGameNow * 10.0f : speedStandar;
    transform().Translate(transform().forward() * speed * engine().time().deltaTime);
    const glm::vec3 at = transform().position();
    if (checkPlayAudio && !playedAudio) {
        // The two kinds of path test z from opposite sides: a following one sounds once z has
        // dropped to rangeAudioComming or below, the others once z is above 0. playedAudio limits
        // it to one sound per flight.
        const bool near = path.speedFollow ? at.z <= rangeAudioComming : at.z > 0;
        if (near) {
            playedAudio = true;
            ContentRules::PlaySound(engine(), audioComming);
        }
    }
    // Arrival is a distance of one unit, since a frame's step will rarely end exactly on the
    // point.
    if (glm::distance(at, path.pointEnd) <= 1.0f) {
        startFly = false;
        gameObject().SetActive(false);
    }
}
