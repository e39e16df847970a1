// Barrier activation at a chunk reset, trains running at the hero, horns and lights, and passed barriers.
#include "game/world/BarrierController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Modules.h"
#include "game/core/TaskReports.h"
#include "game/world/ContentRules.h"
#include "game/world/TerrainSchema.h"

// Runs a barrier or train from its activation to the moment it is hidden. Fields names the tunable
// values for content data; CallStart decides whether the object appears and arms it through
// startNow; Update then moves it, decides its horn once and hides it when it has passed.
// ResetBarrier disarms it, which stops that part of Update. Positions are the middle of the object
// along z, so half of lengthBarrier is taken off to get the near end.
const engine::FieldTable<BarrierController>& BarrierController::Fields() {
    using B = BarrierController;
    static const engine::FieldTable<B> table = engine::FieldTable<B>("BarrierController")
        .Add("lengthBarrier", &B::lengthBarrier, TerrainSchema::Positive())
        .Add("percentShow", &B::percentShow, TerrainSchema::Percent())
        .Add("speedMove", &B::speedMove, TerrainSchema::Number())
        .Add("objectOther", &B::objectOther)
        .Add("objectMore", &B::objectMore)
        .Add("farMoreHide", &B::farMoreHide, TerrainSchema::Number())
        .Add("listLights", &B::listLights)
        .Add("audioHorn", &B::audioHorn)
        .Add("percentPlay", &B::percentPlay, TerrainSchema::Percent())
        .Add("distancePlay", &B::distancePlay, TerrainSchema::Number())
        .Add("listMaterials", &B::listMaterials);
    return table;
}

void BarrierController::CallStart() {
    engine::GameObject& self = gameObject();
    if (Modules::useTakeBag || ContentRules::GuideRuns()) return self.SetActive(false);
    const float nearEnd = transform().position().z - 0.5f * lengthBarrier;
    if (!ContentRules::PassesStatusGate(nearEnd, speedMove, false)) return self.SetActive(false);
    if (ContentRules::HeroFlies() && lengthBarrier <= 3) return self.SetActive(false);
    // The upper bound is exclusive, as PaintLivery's use of Range for an index requires, so rolls
    // run from 0 to 99: 100 percent always shows and 0 never does. On a miss, objectOther is
    // started in its place.
    if (engine().random().Range(0, 100) >= percentShow) {
        ContentRules::CallStartObject(objectOther);
        return self.SetActive(false);
    }
    ContentRules::CallStartObject(objectMore);
    if (engine::GameObject* lights = listLights.Get()) lights->SetActive(false);
    // Clears the horn decision of the previous activation, as the same object can be started
    // again.
    statusPlay = false;
    startNow = true;
    if (!listMaterials.empty()) PaintLivery();
}

void BarrierController::ResetBarrier() {
    startNow = false;
}

void BarrierController::PaintLivery() {
    if (Modules::listMaterTrain.empty()) return;
    // One pick for the whole train, so that all its cars match.
    const int pick = engine().random().Range(0, static_cast<int>(Modules::listMaterTrain.size()));
    const engine::Material* livery = Modules::listMaterTrain[static_cast<size_t>(pick)].Get();
    if (!livery) return;
    for (const ObjectRef& car : listMaterials) {
        engine::GameObject* object = car.Get();
        if (!object) continue;
        auto* renderer = object->GetComponent<engine::MeshRenderer>();
        // The livery goes into material slot 1, so a car with fewer than two materials is skipped.
        if (!renderer || renderer->materialCount() < 2) continue;
        renderer->material(1)->CopyPropertiesFrom(*livery);
    }
}

void BarrierController::ReportPassed() const {
    const engine::GameObject& self = gameObject();
    const bool barrier = self.CompareTag("Barrier");
    if (!barrier && !self.CompareTag("MonoTrain") && !self.CompareTag("GroundTrain")) return;
    if (auto* tasks = engine().roles().Require<TaskReports>())
        tasks->Report(barrier ? TaskEvent::barrierPassed : TaskEvent::trainPassed);
}

void BarrierController::DecideHorn(const glm::vec3& position) {
    // Set before the tests, so a hero too far away or a failed roll also settles the matter until
    // the next CallStart.
    statusPlay = true;
    const glm::vec3 hero = ContentRules::HeroPosition();
    if (std::fabs(hero.y - position.y) > 7 || std::fabs(hero.x - position.x) > 5) return;
    if (engine().random().Range(0, 100) >= percentPlay) return;
    ContentRules::PlaySound(engine(), audioHorn);
    if (engine::GameObject* lights = listLights.Get()) lights->SetActive(true);
}

void BarrierController::Update() {
    glm::vec3 position = transform().position();
    if (ContentRules::IsPlaying() && startNow) {
        const float nearEnd = position.z - 0.5f * lengthBarrier;
        if (nearEnd <= Modules::rangeRunObj && speedMove != 0) {
            position.z += engine().time().deltaTime * speedMove * Modules::speedGameNow * 50.0f;
            transform().SetPosition(position);
        }
        // Computed again because the object may just have moved.
        const float zb = position.z - 0.5f * lengthBarrier;
        // Equivalent to the far end lying rangeHireBack + farMoreHide behind zero. With length 20,
        // range 10 and no extra, it hides once the near end reaches -30, when the far end is at
        // -10.
        if (zb <= -lengthBarrier - Modules::rangeHireBack - farMoreHide) {
            ReportPassed();
            gameObject().SetActive(false);
        } else if (!statusPlay && zb <= distancePlay) {
            DecideHorn(position);
        }
        return;
    }
    // After the run is over, an object wholly behind zero is hidden if it is within 1.5 units of
    // the hero sideways. No pass is reported here.
    if (Modules::statusGame == StatusGame::over &&
        position.z + 0.5f * lengthBarrier + farMoreHide < 0 &&
        std::fabs(ContentRules::HeroPosition().x - position.x) <= 1.5f)
        gameObject().SetActive(false);
}
