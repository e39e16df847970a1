// A state machine as data: states with lengths, tweens and events, transitions on triggers or at a state's end.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"

namespace engine {

enum class TweenProperty { Alpha, X, Y, Z, Scale };

struct TweenTrack {
    TweenProperty property = TweenProperty::Alpha;
    bool hasFrom = false;  // without a start value the track starts from wherever the property is
    float from = 0;
    float to = 0;
    Ease ease = Ease::Linear;
    float start = 0;  // seconds into the state
    float end = -1;   // seconds into the state; below 0 means the state's length
};

struct AnimatorState {
    std::string name;
    float length = 0;          // 0: the state has no timed part and never ends by itself
    bool loop = false;         // starts again at its end (its end event fires at every pass)
    std::string next;          // entered when a non-looping state reaches its end
    std::string endEvent;      // fired when the state reaches its end
    std::vector<AnimationEvent> events;
    std::vector<TweenTrack> tracks;
};

struct AnimatorTransition {
    std::string from;  // a state name, or "*" for any state
    std::string trigger;
    std::string to;
};

class AnimatorController {
public:
    std::string name;
    std::string defaultState;
    bool unscaledTime = false;  // the machine's preferred clock; an animator may still choose
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(const std::string& stateName) const;
    // The transition the trigger takes from this state: one from the state itself first, then from any state
    // (an any-state transition never restarts the state it leads to).
    const AnimatorTransition* FindTransition(const std::string& stateName, const std::string& trigger) const;
    bool Animates(TweenProperty property) const;
    // Checks that every state named by a transition or a next exists; sets error naming the one that does not.
    bool Validate(std::string& error) const;
};

// The controllers of a content file by name.
class AnimatorLibrary {
public:
    // Reads {"animators": {name: {"default", "unscaledTime", "states": {...}, "transitions": [...]}}}.
    bool LoadJson(const std::string& text, std::string& error);
    bool LoadFile(const std::string& path, std::string& error);
    void Add(AnimatorController controller);
    std::shared_ptr<const AnimatorController> Find(const std::string& name) const;
    size_t size() const { return controllers_.size(); }

private:
    bool LoadDocument(const nlohmann::json& root, std::string& error);

    std::map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
};

}  // namespace engine
