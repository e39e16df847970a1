// Stumbles: the glancing head-on touch that only knocks the hero aside, the chaser's step closer with the
// slow-down that follows, the chaser's drop-back, and the stumble's clips and stars.
#include "game/runner/HeroController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Haptics.h"
#include "game/core/PowerUpPanels.h"

namespace {

// A head-on touch further than this from the object's centre line only grazes it.
constexpr float kGlancingOffset = 1.0f;

}  // namespace

void HeroController::CheckStumbleSide(float pointA, float pointB) {
    // only an object in the lane the hero is leaving can be grazed; another lane's object keeps its kind
    if (InOtherLane(pointB)) return;
    if (std::abs(pointA - pointB) <= kGlancingOffset || Modules::useBoat || Modules::useSkis) {
        typeCollider = TypeCollider::front;
        stumbleSide = false;
        return;
    }
    typeCollider = TypeCollider::bottom;
    PlayLookAside(pointA >= pointB);
    ShowStunned(true);
    stumbleSide = true;
    ColliderObjectSlowSpeed(0.0f);
}

void HeroController::ColliderObjectSlowSpeed(float moreSpeed) {
    if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES") return;
    if (!Modules::useTemple && !Modules::useBoat) Modules::SetDistanceEnemy(Modules::GetDistanceEnemy() - 1);
    if (Modules::GetDistanceEnemy() == 0) {
        if (!Modules::useSkis) {
            ColliderWithBarrier(TypeFalling::policeCatch);
        } else {
            // the board is spent instead, and the chaser falls back
            if (auto* panels = Require<PowerUpPanels>()) panels->RemoveHoverboardPanels();
            Modules::SetDistanceEnemy(2);
            statusHero = StatusHero::run;
        }
    } else if (!FlightInUse()) {
        Modules::speedAddMoreUse = speedSlowCollider + moreSpeed;
        ScheduleFarEnemy();
    }
    PlaySound(Modules::audioCollider);
    Vibrate(engine::HapticPattern::warning);
}

void HeroController::UpdateFarEnemy() {
    // one step further back, never beyond far
    const int distance = Modules::GetDistanceEnemy();
    if (distance < 2) Modules::SetDistanceEnemy(distance + 1);
}

void HeroController::ScheduleFarEnemy() {
    // the same timer as the one a restart sets
    CancelInvoke("StepBackEnemy");
    Invoke("StepBackEnemy", static_cast<float>(Modules::timeFarEnemy), [this] { UpdateFarEnemy(); });
}

void HeroController::PlayStumbleClip() {
    PlayClip(aniStumble, TypeAniRun::stumble, false, 1.0f);
}

void HeroController::PlayLookAside(bool right) {
    if (right)
        PlayClip(aniSideRight, TypeAniRun::seeSideRight, false, 1.0f);
    else
        PlayClip(aniSideLeft, TypeAniRun::seeSideLeft, false, 1.0f);
}

void HeroController::ShowStunned(bool show) {
    if (GameObject* stars = effectStunned.Get()) stars->SetActive(show);
}

void HeroController::Vibrate(engine::HapticPattern pattern) {
    if (auto* haptics = engine().GetSystem<engine::Haptics>()) {
        haptics->Play(pattern);
        return;
    }
    static bool reported = false;
    if (!reported) engine().log().Info("wiring: no haptics system in the engine, so the hero's pulses are not felt");
    reported = true;
}
