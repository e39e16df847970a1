// The bonus-road trapdoor: a dip under the hero, a rise, a short wait, then the fall.
#include "game/world/BonusRoadDown.h"

#include "engine/core/Engine.h"
#include "engine/physics/Contact.h"
#include "game/core/GameLayers.h"
#include "game/world/TerrainSchema.h"

// Runs a platform through four phases once the hero touches it: dip, rise, a random wait, then the
// fall. A contact starts the first phase, Update moves parentTran and hands over from one phase to
// the next by flags, and a delayed call bridges the wait. OnEnable puts everything back, so one
// enabling gives at most one run. With the default numbers the dip and the rise both cover about
// 3.2 units (16 * 0.2 and 8 * 0.4), so the platform is near its starting height when the wait
// begins.
const engine::FieldTable<BonusRoadDown>& BonusRoadDown::Fields() {
    using B = BonusRoadDown;
    static const engine::FieldTable<B> table = engine::FieldTable<B>("BonusRoadDown")
        .Add("parentTran", &B::parentTran)
        .Add("timeFall", &B::timeFall, TerrainSchema::Number())
        .Add("timeDownStart", &B::timeDownStart, TerrainSchema::Number())
        .Add("timeDownEnd", &B::timeDownEnd, TerrainSchema::Number())
        .Add("timeDownTrap", &B::timeDownTrap, TerrainSchema::Number())
        .Add("speedDownStart", &B::speedDownStart, TerrainSchema::Number())
        .Add("speedDownEnd", &B::speedDownEnd, TerrainSchema::Number())
        .Add("speedDownTrap", &B::speedDownTrap, TerrainSchema::Number())
        .Add("percentPlay", &B::percentPlay, TerrainSchema::Percent());
    return table;
}

// The rest position is kept in local space, so it still fits after the parent has been moved
// elsewhere.
void BonusRoadDown::Awake() {
    if (engine::GameObject* moving = parentTran.Get()) {
        originPoint_ = moving->transform().localPosition();
        hasOrigin_ = true;
    }
}

void BonusRoadDown::OnEnable() {
    statusRun = false;
    // A fall still waiting from the previous run would otherwise drop the platform again after
    // this reset.
    CancelInvoke("StartTrap");
    runStart = runEnd = runTrap = 0;
    startRunStart = startRunEnd = startRunTrap = false;
    // a platform that fell last time comes back with its chunk
    if (hasOrigin_)
        if (engine::GameObject* moving = parentTran.Get()) moving->transform().SetLocalPosition(originPoint_);
}

void BonusRoadDown::OnContactBegin(const engine::Contact& contact) {
    if (contact.gameObject && contact.gameObject->layer() == GameLayers::kHero) HeroTouched();
}

void BonusRoadDown::HeroTouched() {
    // A failed draw leaves statusRun false, so a later contact draws again; after a successful
    // one, further contacts are ignored until OnEnable.
    if (statusRun || engine().random().Range(0, 100) >= percentPlay) return;
    statusRun = true;
    startRunStart = true;
    runStart = 0;
}

void BonusRoadDown::StartTrap() {
    startRunTrap = true;
    runTrap = 0;
}

void BonusRoadDown::MoveParent(float dy) {
    if (engine::GameObject* moving = parentTran.Get()) moving->transform().Translate({0, dy, 0});
}

void BonusRoadDown::Update() {
    const float dt = engine().time().deltaTime;
    // The flags are tested in order and one phase moves per frame. The step is applied before its
    // time is checked, so a phase overruns its duration by up to one frame.
    if (startRunStart) {
        MoveParent(-speedDownStart * dt);
        runStart += dt;
        if (runStart >= timeDownStart) {
            startRunStart = false;
            startRunEnd = true;
            runEnd = 0;
        }
    } else if (startRunEnd) {
        MoveParent(speedDownEnd * dt);
        runEnd += dt;
        if (runEnd >= timeDownEnd) {
            startRunEnd = false;
            // No flag is set during this wait, so Update leaves the platform still until StartTrap
            // sets startRunTrap.
            Invoke("StartTrap", engine().random().Range(timeFall.x, timeFall.y), [this] { StartTrap(); });
        }
    } else if (startRunTrap) {
        MoveParent(-speedDownTrap * dt);
        runTrap += dt;
        if (runTrap >= timeDownTrap) startRunTrap = false;
    }
}
