// Clip playback: time, wrap modes and event firing.
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/core/Engine.h"

namespace engine {

// A looping clip wraps and the others hold at 1: time 2.5 in a clip of length 2 gives 0.25 or 1.
float AnimationState::normalizedTime() const {
    if (length <= 0) return 0;
    if (wrapMode == WrapMode::Loop) return std::fmod(time, length) / length;
    return std::fmin(time, length) / length;
}

// On false, value is left untouched.
bool AnimationState::SampleChannel(std::string_view channel, float normalized, float& value) const {
    if (!channels) return false;
    auto it = channels->find(channel);
    if (it == channels->end()) return false;
    value = it->second.Evaluate(normalized * length);
    return true;
}

const FieldTable<Animation>& Animation::Fields() {
    static const FieldTable<Animation> table = FieldTable<Animation>("Animation")
        .Add("useUnscaledTime", &Animation::useUnscaledTime)
        .Add("defaultClip", &Animation::defaultClip);
    return table;
}

// Replacing a clip rewinds its state to 0. Adding a new one may move the vector's storage, so
// pointers from GetState do not outlive it.
void Animation::AddClip(const AnimationClip& clip) {
    AnimationState state{clip.name, clip.length, clip.wrap, clip.speed, 0, clip.events, clip.channels};
    if (AnimationState* existing = GetState(clip.name))
        *existing = std::move(state);
    else
        states_.push_back(std::move(state));
}

void Animation::AddClips(const ClipLibrary& library) {
    for (const auto& [name, clip] : library.clips()) AddClip(clip);
}

// An unknown name does not stop the others from being added; it only turns the result false.
bool Animation::AddClips(const ClipLibrary& library, const std::vector<std::string>& names) {
    bool all = true;
    for (const std::string& name : names) {
        if (const AnimationClip* clip = library.Find(name))
            AddClip(*clip);
        else
            all = false;
    }
    return all;
}

AnimationState* Animation::GetState(const std::string& name) {
    for (AnimationState& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimationState* Animation::FindState(const std::string& name) const {
    for (const AnimationState& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

// Playing the current clip again resumes it where it stands. An unknown name changes nothing.
bool Animation::Play(const std::string& name) {
    AnimationState* state = GetState(name);
    if (!state) return false;
    // switching clips rewinds the one left behind
    if (current_ != name)
        if (AnimationState* previous = GetState(current_)) previous->time = 0;
    current_ = name;
    playing_ = true;
    // Lets the next Advance fire an event at time 0; a clip resumed at 0.4 must not repeat the
    // event it already fired there.
    fromStart_ = state->time <= 0;
    ++playSerial_;
    return true;
}

bool Animation::PlayFromStart(const std::string& name, WrapMode wrap, float speed) {
    AnimationState* state = GetState(name);
    if (!state) return false;
    // Rewound before Play, which derives fromStart_ from this time.
    state->time = 0;
    state->wrapMode = wrap;
    state->speed = speed;
    return Play(name);
}

void Animation::Stop() {
    if (AnimationState* state = GetState(current_)) state->time = 0;
    playing_ = false;
    // Tells a FireEvents still on the call stack that playback changed under it.
    ++playSerial_;
}

void Animation::Start() {
    if (!defaultClip.empty() && !playing_) Play(defaultClip);
}

void Animation::Update() {
    const Time& t = engine().time();
    Advance(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void Animation::Advance(float dt) {
    if (!playing_) return;
    AnimationState* state = GetState(current_);
    if (!state) {
        playing_ = false;
        return;
    }
    // A negative speed counts as 0: the clip holds still and never runs backwards.
    const float step = dt * std::fmax(state->speed, 0.0f);
    const float from = state->time;
    const bool includeFrom = fromStart_;
    fromStart_ = false;
    float to = from + step;
    const float length = state->length;

    if (state->wrapMode == WrapMode::Loop && length > 0) {
        // a long frame may pass the end several times; each pass fires the clip's events once
        int passes = 0;
        float a = from;
        bool inclusive = includeFrom;
        // With length 1, from 0.9 and to 2.2, this fires (0.9, 1], then [0, 1], and leaves 0.2 for
        // the last call below.
        while (to >= length && passes < 64) {
            state->time = length;
            if (!FireEvents(*state, a, length, inclusive)) return;
            to -= length;
            a = 0;
            inclusive = true;
            ++passes;
        }
        // Passes beyond the cap fire no events, but the position stays right: length 0.5 and to
        // 40.25 leave 8.25 after 64 passes, hence 0.25.
        if (to >= length) to = std::fmod(to, length);
        state->time = to;
        FireEvents(*state, a, to, inclusive);
        return;
    }

    // A looping clip of length 0 also lands here and stays at time 0.
    const bool reachesEnd = to >= length;
    state->time = reachesEnd ? length : to;
    const uint64_t serial = playSerial_;
    // A clip resting at its end has nothing more to fire, but one of length 0 that has just
    // started still owes its events at 0.
    if (from < length || includeFrom)
        if (!FireEvents(*state, from, state->time, includeFrom)) return;
    // Only Once stops and rewinds here; other modes stay playing at the end.
    if (reachesEnd && state->wrapMode == WrapMode::Once && serial == playSerial_) {
        playing_ = false;
        state->time = 0;
    }
}

// Fires events in list order, not time order, over (from, to], or [from, to] with includeFrom.
// False means a handler called Play or Stop or destroyed this component, so the caller must leave
// the playback state alone.
bool Animation::FireEvents(const AnimationState& state, float from, float to, bool includeFrom) {
    const uint64_t serial = playSerial_;
    // copied: a receiver may replace this component's clips
    const std::vector<AnimationEvent> events = state.events;
    for (const AnimationEvent& e : events) {
        const bool after = includeFrom ? e.time >= from : e.time > from;
        if (!after || e.time > to) continue;
        Fire(e.name);
        if (serial != playSerial_ || IsDestroyed()) return false;
    }
    return true;
}

void Animation::Fire(const std::string& name) {
    // Receivers run before onEvent, which is still called if one of them stops the clip.
    SendAnimationEvent(gameObject(), name);
    if (onEvent) onEvent(name);
}

}  // namespace engine
