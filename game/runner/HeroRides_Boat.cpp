// The boat: put under the hero on water in place of a board, its spray and engine, its first-time roll hint.
#include "game/runner/HeroRides.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/PowerUpPanels.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TaskReports.h"
#include "game/runner/BoatController.h"
#include "game/runner/HeroController.h"
#include "game/world/TerrainController.h"
#include "game/runner/MainPageGuide.h"
#include "game/runner/PlaySparksBoat.h"

void HeroRides::CallBoat() {
    HeroController* h = Hero();
    if (!h) return;
    auto& roles = engine().roles();
    if (auto* tasks = roles.Require<TaskReports>()) tasks->Report(TaskEvent::boatRideStarted);
    // This must run before useBoat is set further down: with the flag already true, RemoveSkisItem
    // would treat the ride as a boat, clear the flag and stop the engine loop.
    if (Modules::useSkis) {
        // the board is lost to the water, without the reports of a board that ran its time
        RemoveSkisItem(true, false);
        if (auto* panels = roles.Require<PowerUpPanels>()) panels->RemoveProgress(TypeItems::hoverboard, false);
    }
    GameObject* boat = AttachModel(myBoat);
    // Stored before SetBoatSpray, which finds the spray through boatNow and does nothing while it
    // is empty.
    boatNow = boat;
    SetBoatSpray(true);
    auto* sounds = roles.Require<SoundPlayer>();
    if (sounds) sounds->PlayAudioClipFree(Modules::audioBoatDown);
    // The loop is tied to this container, and StopBoatSpray and RemoveSkisItem stop it through the
    // same one.
    if (GameObject* container = Modules::containMainGame.Get(); container && sounds)
        sounds->PlayAudioClipLoop(Modules::audioBoatRun, *container, false, false);
    const auto* data = boat ? boat->GetComponent<BoatController>() : nullptr;
    // The boat borrows the board's speed field, so RemoveSkisItem resets it for either ride;
    // without a boat model the bonus is 0.
    Modules::speedPercentSkis = data ? data->speedPercent : 0.0f;
    h->SetAniStartBoat();
    h->ResetDown(false, false);
    Modules::useBoat = true;
    Modules::SetDistanceEnemy(2);
    if (Modules::showDownBoat == 0) ShowBoatHint();
}

// Relies on the caller for a hero, as h is used unchecked below. RemoveSkisItem hides the panel
// again if showDownBoat is still 0 when the boat ends.
void HeroRides::ShowBoatHint() {
    GameObject* panel = Modules::panelGameGuide.Get();
    if (!panel) return;
    panel->SetActive(true);
    if (auto* page = engine().roles().Require<MainPageGuide>()) page->SetGuideText("playDownBoat");
    HeroController* h = Hero();
    auto show = [](const engine::Handle<GameObject>& widget, bool on) {
        if (GameObject* w = widget.Get()) w->SetActive(on);
    };
    // Touch play gets one arrow and no keys, other play the four direction keys and no arrow. Both
    // cases set all six widgets, so none stays over from an earlier guide step.
    if (h->touchDevice) {
        show(h->arrowGuide, true);
        if (GameObject* arrow = h->arrowGuide.Get()) arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        for (const auto* key : {&h->keyUp, &h->keyDown, &h->keyLeft, &h->keyRight, &h->keySpace}) show(*key, false);
        return;
    }
    show(h->arrowGuide, false);
    for (const auto* key : {&h->keyUp, &h->keyDown, &h->keyLeft, &h->keyRight}) show(*key, true);
    show(h->keySpace, false);
    if (GameObject* down = h->keyDown.Get())
        if (auto* animator = down->GetComponent<engine::Animator>()) animator->SetTrigger("TriPlay");
}

void HeroRides::SetBoatSpray(bool show) {
    GameObject* boat = boatNow.Get();
    if (auto* spray = boat ? boat->GetComponentInChildren<PlaySparksBoat>(true) : nullptr) spray->ShowHideSparks(show);
}

// Silences the engine as well as the spray, yet the ride goes on: useBoat, the model and the speed
// bonus stay as they are.
void HeroRides::StopBoatSpray() {
    SetBoatSpray(false);
    if (GameObject* container = Modules::containMainGame.Get())
        if (auto* sounds = engine().roles().Require<SoundPlayer>()) sounds->StopAudioClipLoop(*container);
}

void HeroRides::ShowBoatSpray() {
    SetBoatSpray(true);
}

void HeroRides::PlaySpeedParticles() {
    if (GameObject* effect = Modules::parSpeedFly.Get())
        if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}
