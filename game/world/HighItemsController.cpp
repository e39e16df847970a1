// Sky coins in lines ahead of a flying hero, items that join them, and the pooled pickup effects.
#include "game/world/HighItemsController.h"

#include "engine/core/Engine.h"
#include "engine/core/MathUtil.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Modules.h"
#include "game/world/ContentRules.h"
#include "game/world/ItemInformation.h"
#include "game/world/PlayParticle.h"
#include "game/world/TerrainController.h"
#include "game/world/TerrainInformation.h"

namespace {

// Hidden by its own flag or with the recycled chunk it was riding on; either way it is free for a new line.
bool Hidden(const ObjectRef& ref) {
    // An unset reference does not count as hidden, so a true result also means that the reference
    // may be followed.
    return ref && !ref->activeInHierarchy();
}

// An effect is busy while its particles (or its object, when it has none) are still shown.
bool Busy(engine::GameObject& effect) {
    if (!effect.activeSelf()) return false;
    if (auto* player = effect.GetComponent<PlayParticle>()) return player->IsPlay();
    if (auto* particles = effect.GetComponent<engine::ParticleSystem>()) return particles->IsPlaying();
    return true;
}

// Takes the first idle effect in pool order. Null means that all are busy, and the callers then
// skip the effect instead of cutting one short.
engine::GameObject* FreeEffect(const std::vector<ObjectRef>& pool) {
    for (const ObjectRef& ref : pool)
        if (ref && !Busy(*ref)) return ref.Get();
    return nullptr;
}

// An effect with its own player plays its own sound; a bare one plays the given sound.
void PlayEffect(engine::Engine& engine, engine::GameObject& effect, const char* sound, bool isCoins, bool playAudio) {
    if (auto* player = effect.GetComponent<PlayParticle>()) return player->Play(isCoins, playAudio);
    effect.SetActive(true);
    if (auto* particles = effect.GetComponent<engine::ParticleSystem>()) particles->Play();
    if (playAudio) ContentRules::PlaySound(engine, sound, isCoins);
}

bool FlightKind(TypeItems kind) {
    return kind == TypeItems::jetpack || kind == TypeItems::hoverbike || kind == TypeItems::jetball;
}

}  // namespace

HighItemsController* HighItemsController::Find() {
    engine::GameObject* holder = Modules::poolOthers.Get();
    return holder ? holder->GetComponent<HighItemsController>() : nullptr;
}

void HighItemsController::ResetAllItems() {
    for (const ObjectRef& c : listCoins)
        if (c) c->SetActive(false);
    for (const ObjectRef& i : listItems)
        if (i) i->SetActive(false);
}

void HighItemsController::PlayEffectCoin(engine::GameObject* parent) {
    engine::GameObject* effect = FreeEffect(listParCoins);
    if (!effect || !parent) return;
    // This effect is hung on its parent and moves with it, while the pickup and boom effects are
    // only set at a world position.
    effect->SetParent(parent, false);
    effect->transform().SetLocalPosition(glm::vec3(0.0f));
    PlayEffect(engine(), *effect, "", false, false);
}

void HighItemsController::PlayEffectEatCoins(const glm::vec3& position) {
    engine::GameObject* effect = FreeEffect(listParEatCoins);
    if (!effect) return;
    effect->transform().SetPosition(position);
    PlayEffect(engine(), *effect, "coin", true, true);
}

void HighItemsController::PlayEffectEatItems(const glm::vec3& position, bool playAudio) {
    engine::GameObject* effect = FreeEffect(listParEatItems);
    if (!effect) return;
    effect->transform().SetPosition(position);
    PlayEffect(engine(), *effect, "powerup_start", false, playAudio);
}

void HighItemsController::PlayEffectBoom(const glm::vec3& position) {
    engine::GameObject* effect = FreeEffect(listParBoom);
    if (!effect) return;
    effect->transform().SetPosition(position);
    PlayEffect(engine(), *effect, "crash", false, true);
}

engine::GameObject* HighItemsController::NewestChunk() const {
    TerrainController* stream = terrain.Get();
    if (!stream || stream->listShowTerrain.empty()) return nullptr;
    TerrainInformation* newest = stream->listShowTerrain.back().Get();
    return newest ? &newest->gameObject() : nullptr;
}

// The order matters: the position is set in world space, the parenting then keeps it, and
// CallStart comes last because it reads the world z. CallStart may also hide the object again, so
// a placed item is not certain to be shown.
void HighItemsController::Place(engine::GameObject& object, float x) {
    object.SetActive(true);
    object.transform().SetPosition({x, heighItems, farMaxItems});
    // Riding on the newest chunk is what carries the object towards the hero. Without a chunk it
    // keeps whatever parent it had.
    if (engine::GameObject* chunk = NewestChunk()) object.SetParent(chunk, true);
    if (auto* item = object.GetComponent<ItemInformation>()) item->CallStart();
}

void HighItemsController::FixedUpdate() {
    if (!ContentRules::IsPlaying()) return;
    // Sky items belong to a flight or a jumper only. lockAllItem makes the clearing happen once
    // when that ends, not on each later step.
    if (!(Modules::useJumper || ContentRules::HeroFlies())) {
        if (!lockAllItem) {
            ResetAllItems();
            lockAllItem = true;
        }
        return;
    }
    lockAllItem = false;
    PlaceCoin();
}

// Lays at most one coin per step. oldIndexCoins is the coin placed last, and its position decides
// when the next one is due.
void HighItemsController::PlaceCoin() {
    if (listCoins.empty()) return;
    // Falls back to the first coin when the stored index does not fit the list.
    if (oldIndexCoins < 0 || static_cast<size_t>(oldIndexCoins) >= listCoins.size()) oldIndexCoins = 0;
    engine::GameObject* last = listCoins[static_cast<size_t>(oldIndexCoins)].Get();
    if (!last) return;
    // With the last coin hidden there is nothing to measure the gap from, so the same coin starts
    // afresh at the far end. It takes the current lane before NextLine picks another.
    if (!last->activeInHierarchy()) {
        Place(*last, static_cast<float>(indexLane) * 5.0f);
        NextLine();
        return;
    }
    // Keeps the gap between coins: with farMaxItems 50 and distance 5, the next coin waits until
    // the last has come to z 45 or nearer.
    if (last->transform().position().z > farMaxItems - distance) return;
    int free = -1;
    for (size_t i = 0; i < listCoins.size(); ++i)
        if (Hidden(listCoins[i])) {
            free = static_cast<int>(i);
            break;
        }
    // All coins are in use. Nothing has been changed yet, so the next step tries again.
    if (free < 0) return;
    float x = static_cast<float>(indexLane) * 5.0f;
    if (oldLane != indexLane) {
        // The first coin after a lane change sits halfway between the lanes. From lane 0 to 1 it
        // gets x 2.5, from -1 to 0 it gets -2.5. This holds because NextLine only moves between
        // the centre and a side.
        x = 2.5f * static_cast<float>(indexLane != 0 ? indexLane : oldLane);
        oldLane = indexLane;
    }
    Place(*listCoins[static_cast<size_t>(free)], x);
    oldIndexCoins = free;
    ++runCoinLane;
    // The equality test lets items join once per line, about halfway through the shortest possible
    // one. It must come before NextLine, since JoinItems places items around the lane of the
    // current line.
    if (runCoinLane == engine::RoundToInt(0.5f * rangeChange.x)) JoinItems();
    if (runCoinLane >= totalCoinLane) NextLine();
}

// Picks one or two hidden items and sets them beside the coin line, never in its own lane.
void HighItemsController::JoinItems() {
    auto& rng = engine().random();
    // With percentItems 5 the rolls 0 to 4 pass, one line in twenty on average. With a jumper
    // every line gets its chance.
    if (!(rng.Range(0, 100) < percentItems || Modules::useJumper)) return;
    std::vector<engine::GameObject*>& candidates = candidates_;
    candidates.clear();
    for (const ObjectRef& ref : listItems) {
        if (!Hidden(ref)) continue;
        auto* item = ref->GetComponent<ItemInformation>();
        // An object without ItemInformation is treated as a coin, so none of the kind filters
        // below drops it.
        const TypeItems kind = item ? item->typeItem : TypeItems::coin;
        if (kind == TypeItems::hoverbike && !Modules::allowHoverbike) continue;
        if (!Modules::useJumper && FlightKind(kind)) continue;
        // During a jumper a flight item is left out on rolls 50 to 99, so it is a candidate about
        // half of the time. Without a jumper the line above has already dropped it.
        if (Modules::useJumper && FlightKind(kind) && rng.Range(0, 100) > 49) continue;
        candidates.push_back(ref.Get());
    }
    int lanes[2] = {0, 0};
    int laneCount = 0;
    // A jumper asks for two items every time, a plain flight on half of the lines. With fewer than
    // two candidates it falls back to a single one.
    const bool two = (Modules::useJumper || rng.Range(0, 2) == 0) && candidates.size() >= 2;
    if (two) {
        // the two lanes other than the line's own
        lanes[0] = indexLane == 0 ? -1 : 0;
        // A line in lane 0 gives -1 and 1, a line in lane 1 gives 0 and -1, a line in lane -1
        // gives 0 and 1.
        lanes[1] = indexLane == 1 ? -1 : 1;
        laneCount = 2;
    } else if (!candidates.empty()) {
        // A centre line gets its item on a random side, a side line gets it in the centre.
        lanes[0] = indexLane == 0 ? (rng.Range(0, 2) == 0 ? -1 : 1) : 0;
        laneCount = 1;
    }
    for (int i = 0; i < laneCount && !candidates.empty(); ++i) {
        const size_t pick = static_cast<size_t>(rng.Range(0, static_cast<int>(candidates.size())));
        Place(*candidates[pick], static_cast<float>(lanes[i]) * 5.0f);
        // Removing the pick keeps the second item from being the same object moved to another
        // lane.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

// Lines alternate between the centre and a random side. The count starts at 1, so a total of 15 is
// reached after 14 more coins. With rangeChange 15 to 30 the total lies between 15 and 29.
void HighItemsController::NextLine() {
    oldLane = indexLane;
    indexLane = indexLane == 0 ? (engine().random().Range(0, 2) == 0 ? -1 : 1) : 0;
    totalCoinLane = engine().random().Range(engine::RoundToInt(rangeChange.x), engine::RoundToInt(rangeChange.y));
    runCoinLane = 1;
}

// These lists are in no field table, so each one is remapped by hand. candidates_ needs none of
// this because JoinItems refills it before use.
void HighItemsController::RemapReferences(const engine::ReferenceMap& map) {
    RemapAll(map, listCoins);
    RemapAll(map, listItems);
    RemapAll(map, listParCoins);
    RemapAll(map, listParEatCoins);
    RemapAll(map, listParEatItems);
    RemapAll(map, listParBoom);
}
