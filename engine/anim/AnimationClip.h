// A named clip: length, wrap mode, authored speed and events at times.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

// Once: plays to its end and stops. Loop: starts again. Clamp: holds its last pose and keeps playing.
enum class WrapMode { Once, Loop, Clamp };

// "once", "loop", "clamp"; false for any other name.
bool ParseWrapMode(const std::string& name, WrapMode& out);
const char* WrapModeName(WrapMode mode);

struct AnimationEvent {
    float time = 0;    // seconds of clip time
    std::string name;  // the operation the receivers are asked to run
};

// Named joint channels of a pose cycle (angles, offsets, scales), each a curve over the clip's time in seconds.
using PoseChannels = std::map<std::string, AnimationCurve, std::less<>>;

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds of clip time at speed 1
    WrapMode wrap = WrapMode::Once;
    float speed = 1;
    std::vector<AnimationEvent> events;  // sorted by time
    // The pose the clip gives a jointed figure; shared by every player of the clip, null when it poses nothing.
    std::shared_ptr<const PoseChannels> channels;
};

}  // namespace engine
