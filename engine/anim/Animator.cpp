// The animator's frame: one trigger transition, state time through ends, events, then tweens.
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// Steps a state machine of timed states and turns its time into tween values on an object. Advance
// takes at most one trigger, lets Run move time through state ends while events fire, then calls
// Evaluate to compute values_ and Apply to write them out. state_ points into the states of
// controller_, so the two must change together. Enter bumps enterSerial_ on each entry, and Run
// and FireEvents compare it after firing to notice that a receiver switched states under them.
const FieldTable<Animator>& Animator::Fields() {
    static const FieldTable<Animator> table =
        FieldTable<Animator>("Animator").Add("useUnscaledTime", &Animator::useUnscaledTime);
    return table;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // The old pointer led into the previous controller's states, which the assignment above may
    // have freed.
    state_ = nullptr;
    triggers_.clear();
    if (!controller_) return;
    // The controller can only switch the unscaled clock on; a true set earlier by the caller
    // survives.
    useUnscaledTime = useUnscaledTime || controller_->unscaledTime;
    if (const AnimatorState* s = controller_->FindState(controller_->defaultState)) Enter(*s, 0);
    Evaluate();
    Apply();
}

void Animator::SetTrigger(const std::string& trigger) {
    // A trigger set twice before it is taken counts once and keeps its first place in the queue,
    // so erasing one entry is enough to consume it.
    if (!IsTriggerSet(trigger)) triggers_.push_back(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) { std::erase(triggers_, trigger); }

bool Animator::IsTriggerSet(const std::string& trigger) const {
    return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

// Restarts the state even when it is already current. Pending triggers stay set, and events at
// time 0 wait for the next Run, because Enter only marks them through fromStart_.
bool Animator::Play(const std::string& stateName) {
    const AnimatorState* s = controller_ ? controller_->FindState(stateName) : nullptr;
    if (!s) return false;
    Enter(*s, 0);
    Evaluate();
    Apply();
    return true;
}

const std::string& Animator::currentStateName() const {
    static const std::string kNone;
    return state_ ? state_->name : kNone;
}

float Animator::normalizedTime() const {
    if (!state_ || state_->length <= 0) return 0;
    // While a looping state's end events fire, its time equals its length, so this gives 0 there,
    // not 1.
    if (state_->loop) return std::fmod(stateTime_, state_->length) / state_->length;
    return std::min(stateTime_ / state_->length, 1.0f);
}

void Animator::Start() {
    // A machine that already stands in a state keeps it, so Start doesn't undo an earlier
    // SetController or Play.
    if (controller_ && !state_)
        if (const AnimatorState* s = controller_->FindState(controller_->defaultState)) Enter(*s, 0);
    Evaluate();
    Apply();
}

void Animator::OnEnable() {
    // shown again: the machine starts over from its default state, as a freshly shown panel should
    if (!wasDisabled_ || !controller_) return;
    wasDisabled_ = false;
    if (const AnimatorState* s = controller_->FindState(controller_->defaultState)) Enter(*s, 0);
    Evaluate();
    Apply();
}

void Animator::OnDisable() { wasDisabled_ = true; }

void Animator::Update() {
    const Time& t = engine().time();
    Advance(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void Animator::Advance(float dt) {
    if (!state_) return;
    // The trigger goes first so that the state it enters receives the whole dt. A second pending
    // trigger waits for the next call.
    TakeTrigger();
    Run(std::max(dt, 0.0f));
    // A receiver called from Run may have destroyed this component.
    if (IsDestroyed()) return;
    Evaluate();
    Apply();
}

// Tries triggers in the order they were set. One without a transition from the current state is
// skipped but stays pending: with "a" and "b" set and only "b" usable, "b" is taken and "a" waits.
bool Animator::TakeTrigger() {
    for (auto it = triggers_.begin(); it != triggers_.end(); ++it) {
        const AnimatorTransition* t = controller_->FindTransition(state_->name, *it);
        if (!t) continue;
        triggers_.erase(it);
        // The result is used without a null check, so the controller must satisfy Validate.
        Enter(*controller_->FindState(t->to), 0);
        return true;
    }
    return false;
}

void Animator::Enter(const AnimatorState& state, float carriedTime) {
    state_ = &state;
    stateTime_ = carriedTime;
    endFired_ = false;
    fromStart_ = true;
    // Tracks without a start value begin from this snapshot, so values_ must be up to date before
    // a state is left; Run evaluates at each end for that reason.
    enterValues_ = values_;
    // Counts re-entry of the same state too, which comparing state_ pointers would miss.
    ++enterSerial_;
}

// Spends dt across states: at 0.4 s of a 0.5 s state, a dt of 0.3 uses 0.1 to finish it and
// carries 0.2 into the next. Time left after 32 rounds is dropped.
void Animator::Run(float dt) {
    float remaining = dt;
    // bounded: a chain of zero-length states or a tiny looping state cannot hang the frame
    for (int guard = 0; guard < 32 && state_; ++guard) {
        const AnimatorState& s = *state_;
        const uint64_t serial = enterSerial_;
        if (s.length <= 0) {
            Evaluate();
            // Only events at time 0 can match, and only in the first run after entry.
            if (!FireEvents(0, 0, fromStart_)) return;
            if (s.next.empty()) {
                stateTime_ += remaining;
                return;
            }
            if (!s.endEvent.empty()) Fire(s.endEvent);
            if (serial != enterSerial_ || !IsActiveAndEnabled()) return;
            // A zero-length state uses up no time, so the next one gets all that remains.
            Enter(*controller_->FindState(s.next), 0);
            continue;
        }
        const float from = stateTime_;
        const float to = from + remaining;
        if (to < s.length) {
            stateTime_ = to;
            FireEvents(from, to, fromStart_);
            return;
        }
        stateTime_ = s.length;
        Evaluate();  // a state passed through still leaves its final values behind
        if (!FireEvents(from, s.length, fromStart_)) return;
        remaining = to - s.length;
        // With length 1, time 0.8 and dt 1.5, the passes cover 0.8 to 1, 0 to 1 and 0 to 0.3, and
        // the end event fires twice.
        if (s.loop) {
            if (!s.endEvent.empty()) Fire(s.endEvent);
            if (serial != enterSerial_ || !IsActiveAndEnabled()) return;
            stateTime_ = 0;
            fromStart_ = true;
            if (remaining <= 0) return;
            continue;
        }
        // A finished state without a next one comes through here every frame; the flag keeps its
        // end event to a single firing.
        if (!endFired_) {
            endFired_ = true;
            if (!s.endEvent.empty()) Fire(s.endEvent);
            if (serial != enterSerial_ || !IsActiveAndEnabled()) return;
        }
        if (s.next.empty()) return;
        Enter(*controller_->FindState(s.next), 0);
    }
}

bool Animator::FireEvents(float from, float to, bool includeFrom) {
    // Cleared before any event fires, so that a receiver entering a state can set it again for
    // that state.
    fromStart_ = false;
    const uint64_t serial = enterSerial_;
    const std::vector<AnimationEvent>& events = state_->events;
    for (const AnimationEvent& e : events) {
        // The open lower bound fires an event on a frame boundary once: one at 0.5 belongs to the
        // step from 0.4 to 0.5, not to the step from 0.5 to 0.6.
        const bool after = includeFrom ? e.time >= from : e.time > from;
        if (!after || e.time > to) continue;
        Fire(e.name);
        if (serial != enterSerial_ || !IsActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::Fire(const std::string& name) {
    SendAnimationEvent(gameObject(), name);
    if (onEvent) onEvent(name);
}

namespace {

float Get(const TweenValues& v, TweenProperty p) {
    switch (p) {
        case TweenProperty::Alpha: return v.alpha;
        case TweenProperty::X: return v.offset.x;
        case TweenProperty::Y: return v.offset.y;
        case TweenProperty::Z: return v.offset.z;
        case TweenProperty::Scale: return v.scale;
    }
    return 0;
}

void Set(TweenValues& v, TweenProperty p, float value) {
    switch (p) {
        case TweenProperty::Alpha: v.alpha = value; break;
        case TweenProperty::X: v.offset.x = value; break;
        case TweenProperty::Y: v.offset.y = value; break;
        case TweenProperty::Z: v.offset.z = value; break;
        case TweenProperty::Scale: v.scale = value; break;
    }
}

}  // namespace

void Animator::Evaluate() {
    if (!state_) return;
    // properties the state does not animate keep the value the previous state left
    for (const TweenTrack& t : state_->tracks) {
        const float start = t.start;
        const float end = t.end < 0 ? state_->length : t.end;
        // With start 0.2, end 0.6 and state time 0.3, p is 0.25. A track of no width takes p as 1
        // at once, which also avoids dividing by zero.
        const float p = end > start ? (stateTime_ - start) / (end - start) : 1.0f;
        // Reads the snapshot from entry rather than values_, so evaluating twice at the same time
        // gives the same result.
        const float from = t.hasFrom ? t.from : Get(enterValues_, t.property);
        Set(values_, t.property, from + (t.to - from) * ApplyEase(t.ease, p));
    }
}

void Animator::Apply() {
    if (!controller_ || IsDestroyed()) return;
    for (const auto& c : gameObject().components()) {
        if (c->IsDestroyed()) continue;
        if (auto* target = dynamic_cast<Tweenable*>(c.get())) {
            // The first Tweenable takes all the values, and the transform is then left alone.
            target->ApplyTween(values_);
            return;
        }
    }
    // Asks about the whole controller, not the current state, so an offset left by an earlier
    // state stays applied.
    const bool slides = controller_->Animates(TweenProperty::X) || controller_->Animates(TweenProperty::Y) ||
                        controller_->Animates(TweenProperty::Z);
    const bool scales = controller_->Animates(TweenProperty::Scale);
    if (!slides && !scales) return;
    Transform& tr = transform();
    if (!rest_->taken) {
        rest_->taken = true;
        rest_->position = tr.localPosition();
        rest_->scale = tr.localScale();
    }
    // Added to the rest position, not the current one, so frames don't accumulate: rest x 5 with
    // offset 2 gives 7 every time.
    if (slides) tr.SetLocalPosition(rest_->position + values_.offset);
    if (scales) tr.SetLocalScale(rest_->scale * values_.scale);
}

}  // namespace engine
