// What the hero rides besides the flights: the hoverboard from the inventory, the boat put under it on water and
// the balloon that lifts it into the sky scene. It plays the hoverboard, rides and balloon roles of the run.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/runner/BalloonRide.h"
#include "game/runner/HoverboardRide.h"
#include "game/runner/RideEffects.h"

namespace engine {
class GameObject;
}

class HeroController;
class TerrainController;

class HeroRides : public engine::ComponentOf<HeroRides>,
                  public HoverboardRide,
                  public RideEffects,
                  public BalloonRide {
public:
    using GameObject = engine::GameObject;
    using ObjectRef = engine::Handle<engine::GameObject>;

    engine::Handle<HeroController> hero;
    // The terrain stream, which lays the sky scene at the balloon's height.
    engine::Handle<TerrainController> stream;
    // The board and boat chosen by the player (templates, kept hidden), and the copies on the hero.
    ObjectRef mySkis, myBoat, skisNow, boatNow;

    // The balloon ride.
    float balloonHeight = 100.0f;
    float speedBalloonFly = 1.0f;
    float speedFlying = 1.0f;
    // Seconds at the height: long enough to sweep a row of sky coins, short enough not to bore.
    float timeFlying = 6.0f;
    float runTimeFlying = 0.0f;
    bool isFlying = false;
    bool mesFlyBalloon = false;

    // Puts the rides on the hero with the default board and boat, and registers them as the run's roles.
    static HeroRides* Build(engine::Engine& engine, HeroController& controller, TerrainController* stream);

    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

    // Whether a hoverboard may start now (statusGame, lock, scenes, rides, flights, inventory, guide step).
    bool AllowUseSkis() const;

    // HoverboardRide.
    void UseHoverboard() override;
    void RemoveSkisItem(bool setAni, bool finish) override;
    void ShowWallSparks(bool left) override;

    // RideEffects.
    void CallBoat() override;
    void StopBoatSpray() override;
    void ShowBoatSpray() override;
    // BalloonRide: the hero's balloon copy (HeroController::myHotAirBalloon) lifts it from the pickup's lane.
    void UseBalloon(float pointX) override;
    void FlyBalloon() override;
    void LandBalloon(engine::GameObject& ground) override;
    void PlaySkisFlame() override;
    void PlaySpeedParticles() override;

    // The balloon's rise and hold, each frame of the ride.
    void RunFlyBalloon();
    void SetFallBalloon();
    void DestroyBalloon();

private:
    HeroController* Hero() const { return hero.Get(); }
    // A copy of the template attached to the hero's feet as "Skis"; the one "Skis" there before goes.
    engine::GameObject* AttachModel(const ObjectRef& model);
    void RemoveModel(const char* name);
    void UseSkisGuide();
    void ShowBoatHint();
    void ClearFlightsForBalloon();
    void SetBoatSpray(bool show);
};
