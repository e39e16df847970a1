// When fly-cams come, their pools, and the scene around the carrier's ride into the temple.
#include "game/runner/CallFlyCam.h"

#include "engine/core/Engine.h"
#include "game/core/GameNotices.h"
#include "game/core/Modules.h"
#include "game/core/SoundPlayer.h"
#include "game/runner/FlyCamController.h"
#include "game/runner/HeroController.h"
#include "game/world/ChangeHeightFog.h"
#include "game/world/TerrainController.h"

// Decides when a fly-cam comes, using a one-shot timer that renews itself, and draws the fly-cam
// from a pool. A started run puts the pools back and starts the timer. CallFly then either sets
// the next tick or goes on to CallFlyNow, which sets none once a fly-cam has started, so a later
// StartFlyCam or StartFlyCamNow must resume the cycle. Catching, hiding and the temple scene work
// on the fly-cam held in Modules::flyCamNow and on the terrain stream.
void CallFlyCam::Awake() {
    Modules::listFlyCam = listFlyCam;
    Modules::listTrap = listTrap;
    Modules::listSeaTrap = listSeaTrap;
    engine().events().Subscribe<RunStarted>(
        [this](const RunStarted&) {
            // Must come before the start: it cancels CallFly and would otherwise remove the timer
            // just set.
            ResetFlyCam();
            StartFlyCam();
        },
        this);
}

void CallFlyCam::ScheduleCallFly() {
    Invoke("CallFly", timeCall, [this] { CallFly(); });
}

void CallFlyCam::StartFlyCam() {
    // Cancelled first so that repeated starts leave one timer instead of several chains that each
    // renew themselves.
    CancelInvoke("CallFly");
    ScheduleCallFly();
}

void CallFlyCam::StartFlyCamNow() {
    CancelInvoke("CallFly");
    CallFlyNow();
}

void CallFlyCam::CallFly() {
    const bool guideEarly = Modules::gameGuide == "YES" && Modules::stepGuide < 4;
    if (Modules::statusGame != StatusGame::play || guideEarly || Modules::useBonus || Modules::useTemple ||
        Modules::useTakeBag) {
        // A blocked tick is put off, not dropped; without this the chain would end at the first
        // pause or bonus scene.
        ScheduleCallFly();
        return;
    }
    // The upper end is excluded, as the index draw in CallFlyNow relies on, so a percentCall of 30
    // passes for draws 0 to 29.
    if (engine().random().Range(0, 100) < percentCall)
        CallFlyNow();
    else
        ScheduleCallFly();
}

bool CallFlyCam::AnyFlyCamActive() const {
    for (const ObjectRef& ref : listFlyCam)
        if (const engine::GameObject* flyCam = ref.Get(); flyCam && flyCam->activeSelf()) return true;
    return false;
}

void CallFlyCam::CallFlyNow() {
    // no variants configured: no fly-cam comes
    if (listFlyCam.empty()) return;
    // Keeps to one fly-cam at a time: while one is active, the request becomes a new timer.
    if (AnyFlyCamActive()) {
        ScheduleCallFly();
        return;
    }
    // Draws at random up to four times instead of searching, so an empty reference costs a draw.
    // With one usable entry out of two, all four miss about once in sixteen, and the timer then
    // tries again.
    for (int draw = 0; draw < 4; ++draw) {
        engine::GameObject* flyCam =
            listFlyCam[static_cast<size_t>(engine().random().Range(0, static_cast<int>(listFlyCam.size())))].Get();
        if (!flyCam || flyCam->activeSelf()) continue;
        flyCam->SetActive(true);
        if (auto* controller = flyCam->GetComponent<FlyCamController>())
            controller->StartFlyCam(engine().random().Range(minTrap, maxTrap), engine().random().Range(minSlow, maxSlow));
        return;
    }
    ScheduleCallFly();
}

void CallFlyCam::ResetFlyCam() {
    // Both timers stop before the pools are put back, so no pending call brings out a fly-cam
    // after the reset.
    CancelInvoke("CallFly");
    CancelInvoke("CheckGuideFlyCam");
    auto putBack = [](const std::vector<ObjectRef>& list, const ObjectRef& container) {
        for (const ObjectRef& ref : list)
            if (engine::GameObject* object = ref.Get()) {
                object->SetParent(container.Get(), true);
                object->SetActive(false);
            }
    };
    putBack(listFlyCam, Modules::containFlyCam);
    putBack(listTrap, Modules::containTraps);
    putBack(listSeaTrap, Modules::containSeaTraps);
    // While this is null, HideFlyCam and CatchFlyCam do nothing.
    Modules::flyCamNow = nullptr;
    Modules::flyCamGoOut = false;
}

void CallFlyCam::HideFlyCam() {
    engine::GameObject* flyCam = Modules::flyCamNow.Get();
    if (!flyCam || !flyCam->activeInHierarchy()) return;
    // Moved back under the container first, so it no longer hangs on its former parent when it
    // flies away.
    flyCam->SetParent(Modules::containFlyCam.Get(), true);
    if (auto* controller = flyCam->GetComponent<FlyCamController>()) controller->FlyAway();
}

void CallFlyCam::CatchFlyCam(engine::GameObject& touched) {
    engine::GameObject* flyCam = Modules::flyCamNow.Get();
    engine::GameObject* heroObject = Modules::mainCharacter.Get();
    auto* hero = heroObject ? heroObject->GetComponent<HeroController>() : nullptr;
    if (!flyCam || !hero) return;
    // the touched collider is the fly-cam on its way or one of its parts
    for (const engine::GameObject* o = &touched; o; o = o->parent())
        if (o == flyCam) {
            hero->CatchFlyCam();
            return;
        }
}

void CallFlyCam::CallGuideFlyCam() {
    StartFlyCamNow();
    // a crash and a revival during the guide's fly-cam step would otherwise leave it with no fly-cam to catch
    CancelInvoke("CheckGuideFlyCam");
    InvokeRepeating("CheckGuideFlyCam", timeCall, timeCall, [this] { CheckGuideFlyCam(); });
}

void CallFlyCam::CheckGuideFlyCam() {
    // The check ends itself as soon as the guide is off or at a step other than 4.
    if (Modules::gameGuide != "YES" || Modules::stepGuide != 4) {
        CancelInvoke("CheckGuideFlyCam");
        return;
    }
    // Calls directly, without the percentCall draw, so the guide does not depend on luck. Outside
    // play it only waits for the next repeat.
    if (Modules::statusGame == StatusGame::play && !AnyFlyCamActive()) CallFlyNow();
}

void CallFlyCam::ReachTempleHeight() {
    if (TerrainController* track = stream.Get()) track->SetTempleScene();
    if (auto* sounds = engine().roles().Require<SoundPlayer>()) sounds->PlayMusic(Modules::audioTempleRun);
}

// Takes back the sky panel and the fog only; terrain and music stay as they are here.
void CallFlyCam::DropHero() {
    if (engine::GameObject* sky = Modules::panelChangeSky.Get()) sky->SetActive(false);
    if (TerrainController* track = stream.Get())
        if (ChangeHeightFog* fog = track->heightFog.Get()) fog->ResetValue(false);
}

void CallFlyCam::RemapReferences(const engine::ReferenceMap& map) {
    // Goes by reference because remapping a copy of the entry would leave the list unchanged.
    for (auto& ref : listFlyCam) map.Remap(ref);
    for (auto& ref : listTrap) map.Remap(ref);
    for (auto& ref : listSeaTrap) map.Remap(ref);
    map.Remap(stream);
}
