// Item activation at a chunk reset, its run towards the hero, its sound and the late reveal of coin rows.
#include "game/world/ItemInformation.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Modules.h"
#include "game/core/TaskReports.h"
#include "game/world/ContentRules.h"
#include "game/world/HighItemsController.h"
#include "game/world/OpenChestTemple.h"
#include "game/world/TerrainSchema.h"

namespace {

// Items of this sort start with their children hidden and wait for TryReveal.
bool IsHighKind(const ItemInformation& item) {
    return item.typeItem == TypeItems::coin || item.heightItem;
}

}  // namespace

const engine::FieldTable<ItemInformation>& ItemInformation::Fields() {
    using I = ItemInformation;
    static const engine::FieldTable<I> table = engine::FieldTable<I>("ItemInformation")
        .Choice("typeItem", &I::typeItem, TerrainSchema::ItemKindNames())
        .Add("percentShow", &I::percentShow, TerrainSchema::Percent())
        .Add("speedMove", &I::speedMove, TerrainSchema::Number())
        .Add("objectOther", &I::objectOther)
        .Add("objectMore", &I::objectMore)
        .Add("pointFllow", &I::pointFllow)
        .Add("speedRotate", &I::speedRotate, TerrainSchema::Number())
        .Add("heightItem", &I::heightItem)
        .Add("audioPlay", &I::audioPlay)
        .Add("valueText", &I::valueText);
    return table;
}

void ItemInformation::Hide() {
    gameObject().SetActive(false);
}

void ItemInformation::SetChildrenActive(bool active) {
    engine::GameObject& self = gameObject();
    for (size_t i = 0; i < self.childCount(); ++i) {
        engine::GameObject* child = self.GetChild(i);
        // The mission or challenge model is left alone, so revealing or hiding a row does not
        // touch it.
        if (meshShow == child) continue;
        child->SetActive(active);
    }
}

void ItemInformation::ShowModels(bool show) {
    // only what is drawn: the models stay active, so pulls and pickups see the item as they did
    engine::GameObject& self = gameObject();
    for (size_t i = 0; i < self.childCount(); ++i) {
        engine::GameObject* child = self.GetChild(i);
        // items inside a group keep their own models
        if (child->GetComponent<ItemInformation>()) continue;
        SetDrawn(*child, show);
    }
}

void ItemInformation::SetDrawn(engine::GameObject& object, bool show) {
    if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(show);
    for (size_t i = 0; i < object.childCount(); ++i) SetDrawn(*object.GetChild(i), show);
}

// Decides anew whether the item appears. The gates run first and each refusal hides the item;
// startNow, which lets Update move and sound it, is set only once all of them have passed.
void ItemInformation::CallStart() {
    const TypeItems kind = typeItem;
    // While the bag is in use only its end marker may appear.
    if (Modules::useTakeBag && kind != TypeItems::endBag) return Hide();
    if (ContentRules::GuideRuns() && kind != TypeItems::trap && kind != TypeItems::playAudio) return Hide();
    const float z = transform().position().z;
    if (!ContentRules::PassesStatusGate(z, speedMove, kind == TypeItems::playAudio)) return Hide();
    // A flying hero meets only high items, traps and the bag's end marker.
    if (ContentRules::HeroFlies() && !heightItem && kind != TypeItems::trap && kind != TypeItems::endBag) return Hide();
    if (kind == TypeItems::missions && Modules::dataMissionsUse.empty()) return Hide();
    if (kind == TypeItems::challenge && Modules::dataChallengeUse.empty()) return Hide();

    // The roll is 0 to 99, so percentShow 30 shows the item on rolls 0 to 29, 100 shows it every
    // time and 0 never. When the roll fails, objectOther is started in its place.
    if (engine().random().Range(0, 100) >= percentShow) {
        ContentRules::CallStartObject(objectOther);
        return Hide();
    }
    // objectMore comes along with the item, where objectOther above replaces it.
    ContentRules::CallStartObject(objectMore);
    if (IsHighKind(*this)) {
        // Only the children are switched off. The item itself stays active so that Update can go
        // on calling TryReveal.
        SetChildrenActive(false);
        checkShowItems = true;
    }
    if (kind == TypeItems::chestTemple) {
        if (auto* chest = GetComponent<OpenChestTemple>()) chest->ResetChest();
    } else if (kind == TypeItems::challenge) {
        // A challenge item without a matching entry is hidden, while a mission item starts whether
        // or not it got a model.
        if (!ShowChallengeModel()) return Hide();
    } else if (kind == TypeItems::missions) {
        ShowMissionModel();
    }
    startNow = true;
    playedAudio = false;
}

bool ItemInformation::ShowChallengeModel() {
    // The number collected is also the index of the next text needed: with 2 collected the item
    // carries listTextRequire[2], the third. Once all are collected valueText is empty.
    const size_t collected = Modules::listTextColect.size();
    valueText = collected < Modules::listTextRequire.size() ? Modules::listTextRequire[collected] : std::string();
    indexText = static_cast<int32_t>(collected);
    const ListChallengeClass* entry = nullptr;
    for (const ListChallengeClass& c : Modules::listChallenge)
        if (c.value == valueText) {
            entry = &c;
            break;
        }
    // False means that no entry carries this text. An entry without a model still returns true and
    // just leaves meshShow unset.
    if (!entry) return false;
    // CallStart can run many times on one item, so the former model is destroyed first or copies
    // would pile up under it.
    if (engine::GameObject* old = meshShow.Get()) engine().Destroy(old);
    meshShow.Reset();
    if (engine::GameObject* model = entry->model.Get()) {
        engine::GameObject* made = engine().Instantiate(*model, &gameObject());
        made->transform().SetLocalPosition(glm::vec3(0.0f));
        made->SetActive(true);
        meshShow.Reset(made);
    }
    return true;
}

bool ItemInformation::ShowMissionModel() {
    if (engine::GameObject* old = meshShow.Get()) engine().Destroy(old);
    meshShow.Reset();
    const auto index = static_cast<size_t>(Modules::indexItemMissions);
    // The sign is tested before index is used, because a negative value turns into a huge one in
    // the cast above.
    if (Modules::indexItemMissions < 0 || index >= Modules::listMissions.size()) return false;
    engine::GameObject* model = Modules::listMissions[index].model.Get();
    if (!model) return false;
    engine::GameObject* made = engine().Instantiate(*model, &gameObject());
    made->transform().SetLocalPosition(glm::vec3(0.0f));
    made->SetActive(true);
    meshShow.Reset(made);
    return true;
}

// With startNow off, Update no longer spins, moves, sounds or reveals the item until CallStart
// accepts it again. The model also goes back to its unturned pose.
void ItemInformation::ResetItem() {
    playedAudio = false;
    startNow = false;
    if (engine::GameObject* model = meshShow.Get()) model->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

// Shows the children once per CallStart. Each early return leaves checkShowItems set, so the test
// is repeated on the next update until it passes.
void ItemInformation::TryReveal(const glm::vec3& position) {
    if (!checkShowItems) return;
    const bool flies = ContentRules::HeroFlies();
    // Ground rows wait while the hero flies, and high items wait until there is a jumper or a
    // flight.
    if (!heightItem && flies) return;
    if (heightItem && !(Modules::useJumper || flies)) return;
    const float range = Modules::rangeShowCoin;
    // The same range limits the distance ahead and the distance to either side.
    if (position.z > range || std::fabs(position.x) > range) return;
    // A row level with the hero or already passed stays hidden.
    if (position.z <= ContentRules::HeroPosition().z) return;
    SetChildrenActive(true);
    checkShowItems = false;
    if (Modules::reducedEffect <= 1 && ContentRules::IsPlaying())
        if (HighItemsController* effects = HighItemsController::Find()) effects->PlayEffectCoin(&gameObject());
}

void ItemInformation::Update() {
    // a missed item's models go once it is behind the hero, before they can sweep past the camera's lens, and come
    // back when its chunk is laid ahead again
    const bool behind = transform().position().z <= -kModelsBehindHero;
    // The renderers are walked only when the side changes, not on each frame. The test stands
    // above the startNow check, so it also covers items that were not started.
    if (behind != modelsHiddenBehind_.get()) {
        modelsHiddenBehind_ = behind;
        ShowModels(!behind);
    }
    if (!startNow) return;
    const float dt = engine().time().deltaTime;
    engine::GameObject* model = meshShow.Get();
    // Challenge models are not spun. The turn is scaled by the frame time, so its speed does not
    // depend on the frame rate.
    if (model && model->activeInHierarchy() && typeItem != TypeItems::challenge)
        model->transform().SetLocalRotation(model->transform().localRotation() *
                                            engine::Transform::FromEuler({0, speedRotate * dt, 0}));
    glm::vec3 position = transform().position();
    if (ContentRules::IsPlaying()) {
        if (speedMove != 0 && position.z <= Modules::rangeRunObj) {
            // This motion is the item's own. With speedMove -0.1, speedGame 1 and a frame of 0.02
            // seconds, z changes by -0.1, so a negative speed runs at the hero.
            position.z += dt * speedMove * Modules::speedGame * 50.0f;
            transform().SetPosition(position);
        }
        // playedAudio keeps this to one sound per CallStart. Items 50 or more to the side stay
        // silent, and the flag stays clear in case they come nearer.
        if (position.z <= Modules::rangeShowCoin && position.x > -50 && position.x < 50 && !playedAudio) {
            playedAudio = true;
            ContentRules::PlaySound(engine(), audioPlay);
        }
        if (position.z <= -Modules::rangeHireBack) {
            // A boomTNT that is still running this far behind the hero counts as passed, so it is
            // reported before it is hidden.
            if (typeItem == TypeItems::boomTNT)
                if (auto* tasks = engine().roles().Require<TaskReports>()) tasks->Report(TaskEvent::barrelPassed);
            Hide();
            return;
        }
    }
    // Outside the playing check, so rows can also be revealed while the run is not playing;
    // TryReveal then leaves out the effect.
    if (IsHighKind(*this)) TryReveal(position);
}

void ItemInformation::RemapReferences(const engine::ReferenceMap& map) {
    ComponentOf::RemapReferences(map);
    // meshShow is not in the field table, so it is remapped separately. Otherwise a copied item
    // would keep pointing at the source item's model, and its next model change would destroy that
    // one.
    map.Remap(meshShow);
}
