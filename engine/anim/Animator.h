// Runs an animator controller on an object: triggers, state time, end events and the tweens of each state.
#pragma once

#include <functional>
#include <memory>
#include <vector>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Tweenable.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/NotCopied.h"

namespace engine {

// A copy takes the controller and where the machine stands; it finds its own rest pose and callback.
class Animator : public ComponentOf<Animator> {
public:
    static const FieldTable<Animator>& Fields();

    // Enters the controller's default state; the clock follows the controller's preference.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // A trigger stays set until a transition takes it or it is reset.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(const std::string& trigger) const;
    // Goes straight to a state, from its start; false for an unknown state.
    bool Play(const std::string& stateName);

    const std::string& currentStateName() const;
    bool IsInState(const std::string& stateName) const { return currentStateName() == stateName; }
    float stateTime() const { return stateTime_; }
    // Fraction of the current state's length passed; 1 for a finished state, 0 for an untimed one.
    float normalizedTime() const;
    const TweenValues& tweenValues() const { return values_; }

    // Advanced on the unscaled clock: keeps running while the time scale is 0 (pause count-downs).
    bool useUnscaledTime = false;
    // Called for every state and end event after the object's receivers; not carried over to clones.
    NotCopied<std::function<void(const std::string&)>> onEvent;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Takes a pending trigger, then moves state time on by dt seconds; Update calls it with the frame time.
    void Advance(float dt);

private:
    void Enter(const AnimatorState& state, float carriedTime);
    bool TakeTrigger();
    // Moves time on, through the ends of states into their next ones.
    void Run(float dt);
    bool FireEvents(float from, float to, bool includeFrom);
    void Fire(const std::string& name);
    void Evaluate();
    void Apply();

    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorState* state_ = nullptr;
    std::vector<std::string> triggers_;  // in the order they were set
    float stateTime_ = 0;
    bool endFired_ = false;
    bool fromStart_ = false;  // the next run also fires events at time 0
    NotCopied<bool> wasDisabled_;
    NotCopied<uint64_t> enterSerial_;
    TweenValues values_;
    TweenValues enterValues_;  // where tracks without a start value begin
    // Rest pose of a plain transform, taken the first time a tween moves it; a clone placed elsewhere takes its own.
    struct RestPose {
        bool taken = false;
        glm::vec3 position{0.0f};
        glm::vec3 scale{1.0f};
    };
    NotCopied<RestPose> rest_;
};

}  // namespace engine
