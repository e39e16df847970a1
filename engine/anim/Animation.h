// Plays named clips on an object, one at a time, without blending; events fire as clip time passes them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/NotCopied.h"

namespace engine {

class ClipLibrary;

// The playing state of one clip; callers may change wrap mode, speed and time before playing it.
struct AnimationState {
    std::string name;
    float length = 1;
    WrapMode wrapMode = WrapMode::Once;
    float speed = 1;
    float time = 0;
    std::vector<AnimationEvent> events;
    std::shared_ptr<const PoseChannels> channels;

    // Time as a fraction of the length, wrapped for looping clips.
    float normalizedTime() const;
    // A pose channel's value at this fraction of the clip; false when the clip has no such channel.
    bool SampleChannel(std::string_view channel, float normalized, float& value) const;
};

// A copy takes the clips and what plays; it keeps no callback.
class Animation : public ComponentOf<Animation> {
public:
    static const FieldTable<Animation>& Fields();

    void AddClip(const AnimationClip& clip);
    // Every clip of the library.
    void AddClips(const ClipLibrary& library);
    // The named clips of the library; false when one is missing (the others are added).
    bool AddClips(const ClipLibrary& library, const std::vector<std::string>& names);
    bool HasClip(const std::string& name) const { return FindState(name) != nullptr; }
    AnimationState* GetState(const std::string& name);
    const AnimationState* FindState(const std::string& name) const;
    size_t clipCount() const { return states_.size(); }

    // Plays the clip from its state time (0 unless a caller set it), replacing and rewinding whatever played;
    // false for an unknown clip.
    bool Play(const std::string& name);
    // Rewinds and plays with this wrap mode and speed.
    bool PlayFromStart(const std::string& name, WrapMode wrap, float speed);
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(const std::string& name) const { return playing_ && current_ == name; }
    // The clip playing, or the last one played.
    const std::string& currentClip() const { return current_; }
    const AnimationState* currentState() const { return FindState(current_); }

    // Advanced on the unscaled clock: keeps running while the time scale is 0.
    bool useUnscaledTime = false;
    // Played when the component starts, if set.
    std::string defaultClip;
    // Called for each event after the object's receivers; not carried over to clones.
    NotCopied<std::function<void(const std::string&)>> onEvent;

    void Start() override;
    void Update() override;
    // Moves clip time on by dt seconds, firing the events passed; Update calls it with the frame time.
    void Advance(float dt);

private:
    // Fires events with time in (from, to], or [from, to] when includeFrom; false when a receiver switched clips.
    bool FireEvents(const AnimationState& state, float from, float to, bool includeFrom);
    void Fire(const std::string& name);

    std::vector<AnimationState> states_;
    std::string current_;
    bool playing_ = false;
    bool fromStart_ = false;  // the next advance also fires events at the start time
    NotCopied<uint64_t> playSerial_;
};

}  // namespace engine
