// One fly-cam: a flying machine that comes in behind the hero, hovers over a lane in front of it, moves between
// lanes dropping traps, swoops low where the hero can jump into it, and leaves; a carrier comes back for the hero.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/FloatPair.h"
#include "game/core/Modules.h"

namespace engine {
class Animator;
}

class HeroController;

enum class StateFlyCam : int32_t { comeIn = 0, stayHere = 1, moveLane = 2, moveSlow = 3, goOut = 4, comeBack = 5 };

class FlyCamController : public engine::ComponentOf<FlyCamController> {
public:
    // Places along the track (the hero at z = 0) and heights above the hero.
    float distaceBack = -20.0f;
    float distaceFront = 20.0f;
    float distaceMoveSlow = -5.0f;
    float distaceComeBack = -5.0f;
    float distaceHeight = 8.0f;
    float distaceHeightGoOut = 5.0f;
    // A leave ends here at the latest: the camera sits about ten units behind the hero, and a fly-cam leaving to
    // distaceBack would sweep through its lens.
    float distanceLeaveView = -6.0f;
    // Units per second of the states.
    float speedComeIn = 30.0f;
    float speedMove = 10.0f;
    float speedSlow = 5.0f;
    float speedGoOut = 5.0f;
    float speedComeBack = 10.0f;
    // Lane moves and low passes allowed in this appearance, and done.
    int32_t timeMoveLane = 7;
    int32_t timeMoveSlow = 3;
    int32_t countMoveLane = 0;
    int32_t countMoveSlow = 0;
    engine::Handle<engine::Animator> myAnimator;
    Modules::ClipRef audioComeIn, audioGoOut, audioDropTrap;
    float distaneLane = 5.0f;
    FloatPair timeStay{5.0f, 10.0f};
    int32_t percentDropTrap = 50;
    // A carrier comes back for the hero when it leaves.
    bool catchPlayer = false;

    bool mesStart = false;
    int32_t laneNow = 0;
    int32_t laneOld = 0;
    int32_t directLane = 1;
    StateFlyCam stateFlyCam = StateFlyCam::comeIn;
    float timeStayNow = 0.0f;
    float countTimeStay = 0.0f;
    float heightFly = 8.0f;
    float distanceFlyBack = -5.0f;
    bool comeBack = true;
    glm::vec3 velocityPoint{0.0f};
    // The rotors spun while it flies (looks only), and their turn in degrees per second.
    std::vector<engine::Handle<engine::GameObject>> rotors;
    float rotorSpeed = 1440.0f;

    // Sent in behind the hero with this many lane moves and low passes.
    void StartFlyCam(int32_t timeMove, int32_t timeSlow);
    // Leaves at once and can no longer be caught.
    void FlyAway();
    // The lane to hover over next, in lane units.
    int32_t RandomLane();
    // Candidate lanes beside a hero standing at x (rounded to a whole number), before the ground check.
    static std::vector<int32_t> LaneCandidates(int32_t heroX);

    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void StepState(float dt, engine::GameObject& hero);
    void Arrive();
    void StayHere(float dt);
    void Leave();
    void StepHeight(float dt, float heroY);
    void HandleDropTrap();
    void Trigger(const char* name);
    void Play(const Modules::ClipRef& clip);
    void SpinRotors(float dt);
    HeroController* Hero() const;
};
