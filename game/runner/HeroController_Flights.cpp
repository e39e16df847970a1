// The four flights (jetpack, cable ride, jet ball, trampoline): the shared start with its lane snap, the speed
// effect and wide collider, the exclusions between them, and their ends.
#include "game/runner/HeroController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/PowerUpPanels.h"
#include "game/core/RunScoring.h"
#include "game/runner/HoverboardRide.h"

// Starts and ends the flights that carry the hero over the track. StartFlightItem snaps the hero
// to a lane, raises the flight's flag and applies the speed; the SetAniAdd methods clear away
// other flights and start the clip; the Remove methods lower the flag and end in
// RemoveEffectItemFly. oldSpeedRun keeps the run's speed while a trampoline replaces it, with -1
// for nothing saved. A flag must be lowered before the effect is stopped, because PlaySpeedEffect
// refuses while FlightInUse holds.
void HeroController::SetLaneFollowItem(float pointItems) {
    // halves go to the even neighbour; flights fly only in the three middle lanes
    const float r = std::nearbyint(pointItems);
    // With the default rounding, 0.5 gives lane 0, while 1.5 rounds to 2 and is held to lane 1.
    const int lane = r < -1.0f ? -1 : (r > 1.0f ? 1 : 0);
    numberLaneOld = numberLaneNew = lane;
    // z goes to 0, the point from which CheckCatchFlyCam measures the fly-cam's distance.
    const glm::vec3 at(static_cast<float>(lane) * moveLeftRight, transform().position().y, 0.0f);
    transform().SetPosition(at);
    oldPointBefore = at;
}

// flag refers to the caller's own variable, so the flight is on before its effect is created.
void HeroController::StartFlightItem(bool& flag, TypeItems timer, float speedMore, float pointXItems) {
    SetLaneFollowItem(pointXItems);
    Modules::SetDistanceEnemy(2);
    flag = true;
    // the trampoline is the one flight without a timer
    if (timer != TypeItems::trampoline) StartTimer(timer, timer == TypeItems::jetpack ? 3 : (timer == TypeItems::hoverbike ? 5 : 6));
    CreateEffectItemFly(speedMore);
}

// The sign of speedMore picks the meaning. Negative is a fixed world speed: -30 sets speedGame to
// 30 with the multiplier at 1. Otherwise it scales the flight boost: 1.5 with speedAddUseRocket at
// 2 gives 3.
void HeroController::CreateEffectItemFly(float speedMore) {
    if (speedMore < 0.0f) {
        Modules::speedAddMoreUse = 1.0f;
        // a second trampoline in one flight keeps the speed saved by the first
        if (oldSpeedRun == -1.0f) oldSpeedRun = Modules::speedGame;
        Modules::speedGame = std::fabs(speedMore);
    } else {
        Modules::speedAddMoreUse = Modules::speedAddUseRocket * speedMore;
        // A flight taken during a trampoline gets the run's own speed back first, so its
        // multiplier isn't applied to the trampoline's speed.
        if (oldSpeedRun != -1.0f) {
            Modules::speedGame = oldSpeedRun;
            oldSpeedRun = -1.0f;
        }
    }
    PlaySpeedEffect(true);
    // the flying hero collects over twice its width
    if (GameObject* collider = myCollider.Get()) {
        glm::vec3 scale = collider->transform().localScale();
        // Worked out from the original width, so a second flight in a row doesn't double it again:
        // 1 becomes 2 and stays 2.
        scale.x = 2.0f * originScaleX;
        collider->transform().SetLocalScale(scale);
    }
}

void HeroController::RemoveEffectItemFly() {
    Modules::speedAddMoreUse = 1.0f;
    // Only a trampoline leaves a saved speed; after other flights speedGame is already right and
    // only the multiplier goes back to 1.
    if (oldSpeedRun != -1.0f) {
        Modules::speedGame = oldSpeedRun;
        // spent: a later flight, balloon or fly-cam must not rewind the speed ramp to it
        oldSpeedRun = -1.0f;
        if (auto* scoring = Require<RunScoring>()) scoring->UpdateSpeedScoreBooster();
    }
    SetStopEffectQuick();
    if (GameObject* collider = myCollider.Get()) {
        glm::vec3 scale = collider->transform().localScale();
        scale.x = originScaleX;
        collider->transform().SetLocalScale(scale);
    }
    if (useBag)
        if (GameObject* bag = myBagUse.Get()) bag->SetActive(true);
}

void HeroController::SetStopEffectQuick() {
    PlaySpeedEffect(false);
}

// Stopping is only a request: the lines keep running while the boat, an arrow boost or another
// flight still needs them.
void HeroController::PlaySpeedEffect(bool play) {
    GameObject* lines = Modules::parSpeedFly.Get();
    if (!lines) return;
    auto* particles = lines->GetComponent<engine::ParticleSystem>();
    if (play) {
        lines->SetActive(true);
        if (particles && !particles->IsPlaying()) particles->Play();
        return;
    }
    if (Modules::speedBoatUp != 0.0f || Modules::speedBuleArrow != 0.0f || FlightInUse()) return;
    if (particles) particles->Stop();
}

void HeroController::RemoveProgress(TypeItems codeItem, bool handleContent) {
    if (auto* panels = Require<PowerUpPanels>()) panels->RemoveProgress(codeItem, handleContent);
}

// Pass setAni as false when another flight's clip follows directly. The flag is cleared first, so
// the speed effect can really stop at the end.
void HeroController::RemoveRocketItem(bool setAni) {
    Modules::useRocket = false;
    RemoveModel("Rocket");
    Modules::speedPercentJetpack = 0.0f;
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

void HeroController::RemoveCableItem(bool setAni) {
    Modules::useCable = false;
    RemoveModel("Cable");
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

void HeroController::RemoveJetBallItem(bool setAni) {
    Modules::useJetBall = false;
    RemoveModel("JetBall");
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

void HeroController::RemoveJumperItem(bool setAni) {
    Modules::useJumper = false;
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

// One branch is enough because ExcludeOtherFlights keeps the flights from overlapping.
void HeroController::EndFlightPowerUp() {
    if (Modules::useJumper) RemoveJumperItem();
    else if (Modules::useRocket) RemoveRocketItem();
    else if (Modules::useCable) RemoveCableItem();
    else if (Modules::useJetBall) RemoveJetBallItem();
}

// A board is only hidden, as useSkis stays set and SetReturnRunBasic shows it again, whereas a
// boat ride ends for good.
void HeroController::HideRideForFlight() {
    if (Modules::useSkis) {
        // the board comes back with the hoverboard's run clip after the flight
        skisHide = Modules::HideModelUseItem(gameObject(), "Skis");
    } else if (Modules::useBoat) {
        if (auto* ride = Require<HoverboardRide>()) ride->RemoveSkisItem(false, false);
    }
}

// Call this before the new flight's clip is started. The new kind's own flag is left alone, so it
// may already be set.
void HeroController::ExcludeOtherFlights(TypeItems kind) {
    const bool jumper = kind == TypeItems::trampoline;
    if (kind != TypeItems::jetpack) RemoveProgress(TypeItems::jetpack, true);
    if (kind != TypeItems::hoverbike) RemoveProgress(TypeItems::hoverbike, true);
    if (kind != TypeItems::jetball) RemoveProgress(TypeItems::jetball, true);
    HideRideForFlight();
    if (jumper) {
        // the trampoline ends the others with their full ends, speed effect included
        if (Modules::useCable) RemoveCableItem(false);
        if (Modules::useRocket) RemoveRocketItem(false);
        if (Modules::useJetBall) RemoveJetBallItem(false);
        ResetDown(false, false);
        return;
    }
    // Between timed flights only the flag and the model go. RemoveEffectItemFly is skipped, since
    // it would take away the boost and wide collider that the new flight uses too.
    if (kind != TypeItems::jetpack && Modules::useRocket) {
        Modules::useRocket = false;
        RemoveModel("Rocket");
        Modules::speedPercentJetpack = 0.0f;
    }
    if (kind != TypeItems::hoverbike && Modules::useCable) {
        Modules::useCable = false;
        RemoveModel("Cable");
    }
    if (kind != TypeItems::jetball && Modules::useJetBall) {
        Modules::useJetBall = false;
        RemoveModel("JetBall");
    }
    // No condition is needed, as the trampoline's own case has already returned.
    Modules::useJumper = false;
}

void HeroController::ReturnFlightClip(TypeAniRun kind, TypeAniRun magnetKind) {
    // Must be set before PlayRunClip, which picks its list from typeAniRun.
    typeAniRun = Modules::useMagnet ? magnetKind : kind;
    PlayRunClip();
}

void HeroController::SetAniAddRocket() {
    ExcludeOtherFlights(TypeItems::jetpack);
    ReturnFlightClip(TypeAniRun::runRocket, TypeAniRun::runRocketMagnet);
}

void HeroController::SetAniAddCable() {
    ExcludeOtherFlights(TypeItems::hoverbike);
    ReturnFlightClip(TypeAniRun::runCable, TypeAniRun::runCableMagnet);
}

void HeroController::SetAniAddJetBall() {
    ExcludeOtherFlights(TypeItems::jetball);
    ReturnFlightClip(TypeAniRun::runJetBall, TypeAniRun::runJetBallMagnet);
}

void HeroController::SetAniAddJumper() {
    ExcludeOtherFlights(TypeItems::trampoline);
    // runJumper counts as a run kind, so ReturnRunBasic doesn't start a loop when the single spin
    // ends in mid-flight.
    typeAniRun = TypeAniRun::runJumper;
    // the trampoline's spin plays once over the whole flight, uncapped
    PlayClip(aniRunJumper, TypeAniRun::runJumper, false, 1.3f);
}

