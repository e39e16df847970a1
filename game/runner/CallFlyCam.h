// The fly-cam spawner: when a fly-cam comes in a run (one at a time, a chance every timeCall seconds), the pools of
// fly-cams and traps, and the fly-cam's scene side for the hero (the guide's fly-cam, the temple under the ride).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/runner/FlyCamLink.h"

class TerrainController;

class CallFlyCam : public engine::ComponentOf<CallFlyCam>, public FlyCamLink {
public:
    using ObjectRef = engine::Handle<engine::GameObject>;

    std::vector<ObjectRef> listFlyCam;
    std::vector<ObjectRef> listTrap;
    std::vector<ObjectRef> listSeaTrap;
    // Chance in percent at each check, and the seconds between checks.
    int32_t percentCall = 10;
    float timeCall = 10.0f;
    // Ranges of lane moves and low passes of one appearance (upper bounds excluded).
    int32_t minTrap = 3;
    int32_t maxTrap = 5;
    int32_t minSlow = 3;
    int32_t maxSlow = 5;
    // The track the carrier's ride turns into the temple.
    engine::Handle<TerrainController> stream;

    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

    // At the start of a run: the first check timeCall seconds from now.
    void StartFlyCam();
    // The guide's roll step: a fly-cam at once.
    void StartFlyCamNow();
    // At the run reset: every fly-cam and trap back in its pool, hidden.
    void ResetFlyCam();
    void CallFly();
    void CallFlyNow();
    bool AnyFlyCamActive() const;

    void CallGuideFlyCam() override;
    void ReachTempleHeight() override;
    void DropHero() override;
    void HideFlyCam() override;
    void CatchFlyCam(engine::GameObject& touched) override;

private:
    void ScheduleCallFly();
    void CheckGuideFlyCam();
};
