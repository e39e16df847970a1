// What the hero asks of the rest of the game: sounds, camera, tasks, HUD, run end and the other runner steps.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "game/core/Modules.h"

class HeroController;

// Every call has a neutral default, so a hero runs on its own (tests, the test track) and the other
// subsystems take over one call at a time as they are built.
class HeroServices {
public:
    virtual ~HeroServices();

    // The one services object used by heroes that were given none.
    static HeroServices& Neutral();

    // Sounds: a one-shot effect, and the run music looped at the camera.
    virtual void PlaySound(const Modules::ClipRef&) {}
    virtual void PlayMusicLoop(const Modules::ClipRef&) {}

    // Task reports and the task timers the hero keeps.
    virtual void HandleTask(int /*indexTask*/, float /*numX*/, float /*maxValue*/) {}
    virtual void HandleTaskStay(int /*indexTask*/, float /*value*/, float /*maxValue*/) {}
    virtual void ResetCountTimeStay() {}
    // Adds to the run time and the lane-stay time; returns the lane-stay time.
    virtual float AddCountTime(float /*seconds*/) { return 0; }
    virtual void ResetCountScoreNoJump() {}

    // Camera follow.
    virtual void SetCameraFollowDelay(float /*seconds*/) {}
    virtual void ResetCameraFollowDelay() {}
    virtual float CameraBaseHeight() const { return 0; }
    // Tilts the view down while a flight climbs.
    virtual void TiltCameraDown(float /*amount*/) {}

    // Main page and HUD.
    virtual void SetAllowHoverbike(bool /*allow*/) {}
    virtual void SetGuideText(const std::string& /*textKey*/) {}
    virtual void ShowMissionsChallenge() {}
    virtual void ShowTextBegin() {}
    // Whether a running timer panel of a flight (jetpack, hoverbike, jet ball) keeps the hero up.
    virtual bool FlightPanelRunning() const { return false; }
    // Ends the hoverboard early when its timer panel is in its last stretch.
    virtual void EndHoverboardInLastStretch() {}
    virtual void SaveSetting(const std::string& /*key*/, int /*value*/) {}

    // Run lifecycle.
    virtual void GameOver() {}
    virtual void DownBonusRoad() {}
    virtual void DownTemple() {}
    // The bonus scene takes over: terrain, camera placement, chaser hidden, bonus music.
    virtual void StartBonusScene() {}

    // Runner steps that live with the collisions, rides and fly-cam, run in the hero's frame order.
    virtual void RunBackHero(HeroController&) {}
    virtual void RunBalloon(HeroController&) {}
    virtual void RunFlyCam(HeroController&) {}
    virtual void ChaserStepBack() {}
    virtual void CallBoat() {}
    // Ends the flight power-up that made the rise (trampoline, jetpack, cable or jet ball).
    virtual void EndFlightPowerUp() {}

    // Fly-cam: asked at each jump whether it is caught or missed; run at the top of the rise.
    enum class FlyCamAtJump { none, caught, missed };
    virtual FlyCamAtJump CheckFlyCamAtJump() { return FlyCamAtJump::none; }
    virtual void RunFlyCamCatch() {}
    virtual void CallGuideFlyCam() {}

    // Gear: the hoverboard's own swipe sounds (empty when it has none), its kind, and ride effects.
    enum class Swipe { left, right, up, down };
    virtual Modules::ClipRef SkisSwipeSound(Swipe) const { return {}; }
    virtual bool IsHoverbike() const { return false; }
    virtual void PlaySkisFlame() {}
    virtual void PlaySpeedParticles() {}
    // The boat's spray off and its engine loop stopped, as the boat leaves the water.
    virtual void StopBoatSpray() {}
    virtual bool JetpackIsWingOrBroom() const { return false; }
    // The chosen jetpack is ridden like a broom, with its own clips.
    virtual bool IsBroom() const { return false; }

    // Clips: a pending delivery-bag hand-over, the fly-cam and balloon clip chain, the cracked screen.
    virtual void CheckFinishTakeBag() {}
    virtual void ReturnRunFlyScene(HeroController&) {}
    virtual void ShowPanelCrack() {}

    // The bonus-road leap: its screen effect opened at take-off, and whether it now covers the screen.
    virtual void ShowBonusEffect() {}
    virtual bool BonusEffectShown() const { return false; }

    // The side bounce after a wall ride or a side hit.
    virtual void CollectBounceColliders(HeroController&) {}
    virtual void BackHero(HeroController&, float /*delayFactor*/) {}
};
