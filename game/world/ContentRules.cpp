// Shared content rules: who may show in which status, and how display objects are started.
#include "game/world/ContentRules.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Modules.h"
#include "game/world/BarrierController.h"
#include "game/world/ItemInformation.h"

// Gathers the checks and start-up steps that chunk content shares, reading the game's state from
// Modules and keeping none of its own. PassesStatusGate decides whether content may show,
// StartObject and CallStartObject set barriers and items going, and PlaySound passes a named clip
// to the sound player.
bool ContentRules::IsPlaying() {
    return Modules::statusGame == StatusGame::play;
}

bool ContentRules::GuideRuns() {
    return Modules::gameGuide == "YES";
}

bool ContentRules::HeroFlies() {
    return Modules::useRocket || Modules::useCable || Modules::useJetBall;
}

// Without a hero this gives the world origin, which a caller can't tell from a hero standing
// there.
glm::vec3 ContentRules::HeroPosition() {
    engine::GameObject* hero = Modules::mainCharacter.Get();
    return hero ? hero->transform().position() : glm::vec3(0.0f);
}

bool ContentRules::PassesStatusGate(float z, float speedMove, bool anyStatus) {
    if (anyStatus) return true;
    switch (Modules::statusGame) {
        case StatusGame::play:
            return true;
        case StatusGame::bonusEffect:
            // A bonus effect without useBonus falls through to the distance test below.
            if (Modules::useBonus) return true;
            [[fallthrough]];
        case StatusGame::menu:
        case StatusGame::start:
        case StatusGame::flyScene:
            // no content shows up right at the hero while a run is being set up
            return z > Modules::rangeTakeOff + std::fabs(speedMove) * 100.0f;
        default:
            return false;
    }
}

void ContentRules::StartObject(engine::GameObject& object) {
    if (auto* barrier = object.GetComponent<BarrierController>()) barrier->CallStart();
    else if (auto* item = object.GetComponent<ItemInformation>()) item->CallStart();
}

void ContentRules::CallStartObject(const std::vector<ObjectRef>& list) {
    for (const ObjectRef& ref : list) {
        engine::GameObject* object = ref.Get();
        if (!object) continue;
        // Shown before it is started, whichever branch follows.
        object->SetActive(true);
        if (auto* barrier = object->GetComponent<BarrierController>()) {
            barrier->CallStart();
        } else if (auto* item = object->GetComponent<ItemInformation>()) {
            item->CallStart();
        } else {
            // Reached when the object has neither a barrier nor an item. Direct children are all
            // shown, but those without an item get no start call, even if they hold a barrier.
            for (size_t i = 0; i < object->childCount(); ++i) {
                engine::GameObject* child = object->GetChild(i);
                child->SetActive(true);
                if (auto* childItem = child->GetComponent<ItemInformation>()) childItem->CallStart();
            }
        }
    }
}

void ContentRules::PlaySound(engine::Engine& engine, const std::string& clipName, bool typeCoin) {
    if (clipName.empty()) return;
    if (auto* sounds = engine.roles().Require<SoundPlayer>()) sounds->PlayAudioClipFree(sounds->ClipNamed(clipName), typeCoin);
}
