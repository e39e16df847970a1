// The bonus road's and the temple's screen effect: opened for the leap onto the bonus road, and the two-stage
// way back to the track (cover the screen, then reset hero, camera, chaser, music and scene under it).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/runner/BonusLeap.h"

class EnemyController;
class HeroController;
class TerrainController;

class BonusSceneExit : public engine::ComponentOf<BonusSceneExit>, public BonusLeap {
public:
    engine::Handle<HeroController> hero;
    engine::Handle<TerrainController> stream;
    // Seconds between polls of the effect while it covers the screen.
    static constexpr float kPollSeconds = 0.1f;

    // Registers it as the run's bonus-scene role.
    static BonusSceneExit* Provide(engine::Engine& engine, engine::GameObject& holder, HeroController& hero,
                                   TerrainController* stream);

    void ShowBonusEffect() override;
    bool BonusEffectShown() const override;
    void StartBonusScene() override;
    void DownBonusRoad(int typeAni, float timeDelay, bool stopCam) override;
    void DownTemple(int typeAni, float timeDelay, bool stopCam) override;

    void OverBonusRoad();
    void OverTempleRun();
    void CheckEffectBonusDone();
    void CheckEffectTempleDone();
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    // Both exits share one way: temple tells which scene is left.
    void SetDown(bool temple, int typeAni, float timeDelay, bool stopCam);
    void Over(bool temple);
    void CheckEffectDone(bool temple);
    void ReturnToTrack(bool temple);
    static void FireEffect(const char* trigger);
};
