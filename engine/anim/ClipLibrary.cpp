// Reads clip definitions from JSON and refuses bad ones with a message that names the fix.
#include "engine/anim/ClipLibrary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/platform/ContentFile.h"

namespace engine {

namespace {

using nlohmann::json;

// Seconds and speed factors: finite, and far inside a float's range so that sums of them stay finite too.
bool IsClipNumber(const json& v) {
    // The type test comes first because get throws on a value that isn't a number. The range is
    // tested as a double, before any narrowing to float: 1000000 passes, while 1e300, too big for
    // a float, is refused.
    return v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) <= 1e6;
}

// One key of a pose cycle: its place as a fraction of the clip, and the channels it sets there.
struct PoseKey {
    float t = 0;
    // A key may leave channels out. Such a channel gets no point at this key, and its curve runs
    // on between the keys that do set it.
    std::map<std::string, float> values;
};
using PoseTable = std::map<std::string, std::vector<PoseKey>>;

// Collects the poses by name for ReadClip to look up. Times stay fractions here, because the same
// pose may serve clips of different lengths.
bool ReadPoses(const json& root, PoseTable& poses, std::string& error) {
    if (!root.contains("poses")) return true;
    if (!root["poses"].is_object()) {
        error = "clips: \"poses\" must be an object of pose name to {\"keys\": [...]}";
        return false;
    }
    for (const auto& [name, pose] : root["poses"].items()) {
        const std::string where = "pose \"" + name + "\"";
        // At least one key is required, so a pose that is found always has something to build
        // from.
        if (!pose.is_object() || !pose.contains("keys") || !pose["keys"].is_array() || pose["keys"].empty()) {
            error = where + ": expected {\"keys\": [{\"t\": 0 to 1, channel: number, ...}, ...]} with one key or more";
            return false;
        }
        std::vector<PoseKey> keys;
        for (const json& k : pose["keys"]) {
            if (!k.is_object() || !k.contains("t") || !IsClipNumber(k["t"]) || k["t"].get<float>() < 0 ||
                k["t"].get<float>() > 1) {
                error = where + ": each key needs \"t\", a fraction of the clip from 0 to 1";
                return false;
            }
            PoseKey key;
            key.t = k["t"].get<float>();
            for (const auto& [channel, v] : k.items()) {
                // "t" is the key's place and "note" is free for remarks of any type; every other
                // name becomes a channel and must hold a number.
                if (channel == "t" || channel == "note") continue;
                if (!IsClipNumber(v)) {
                    error = where + ": channel \"" + channel + "\" must be a number, at most 1000000 either way";
                    return false;
                }
                key.values[channel] = v.get<float>();
            }
            keys.push_back(std::move(key));
        }
        // Stable, so keys at the same t stay in file order. AddKey replaces a key at an existing
        // time, so of two keys at 0.5 that set the same channel, the later one counts.
        std::stable_sort(keys.begin(), keys.end(), [](const PoseKey& a, const PoseKey& b) { return a.t < b.t; });
        poses[name] = std::move(keys);
    }
    return true;
}

// The pose's keys laid over the clip's length: one smooth curve per channel.
std::shared_ptr<const PoseChannels> ChannelsOf(const std::vector<PoseKey>& keys, float length) {
    // Indexing the map creates a channel's curve at the first key that mentions it. For a clip of
    // 2 seconds, a key at t 0.25 lands at 0.5 s.
    auto channels = std::make_shared<PoseChannels>();
    for (const PoseKey& key : keys)
        for (const auto& [channel, value] : key.values) (*channels)[channel].AddKey(key.t * length, value);
    // Runs after all keys are in, because a tangent depends on the neighbours on both sides.
    for (auto& [channel, curve] : *channels) curve.SmoothTangents();
    return channels;
}

// Fills the clip field by field and stops at the first bad one, so after false the clip is only
// partly filled and the caller drops it. The poses must have been read before.
bool ReadClip(const std::string& name, const json& j, const PoseTable& poses, AnimationClip& clip,
              std::string& error) {
    const std::string where = "clip \"" + name + "\"";
    if (!j.is_object()) {
        error = where + ": expected an object with \"length\", \"wrap\" and optionally \"speed\" and \"events\"";
        return false;
    }
    clip.name = name;
    // Length is settled before events and pose, since event times are checked against it and pose
    // keys are scaled by it.
    if (!j.contains("length") || !IsClipNumber(j["length"]) || j["length"].get<float>() <= 0) {
        error = where + ": \"length\" must be a number of seconds above 0, at most 1000000";
        return false;
    }
    clip.length = j["length"].get<float>();
    const std::string wrap = j.value("wrap", std::string("once"));
    if (!ParseWrapMode(wrap, clip.wrap)) {
        error = where + ": \"wrap\" is \"" + wrap + "\"; use \"once\", \"loop\" or \"clamp\"";
        return false;
    }
    // Tested only when present; a missing speed becomes 1 below. Zero and negative speeds are
    // refused, so a loaded clip always starts out running forwards.
    if (j.contains("speed") && (!IsClipNumber(j["speed"]) || j["speed"].get<float>() <= 0)) {
        error = where + ": \"speed\" must be a number above 0, at most 1000000";
        return false;
    }
    clip.speed = j.value("speed", 1.0f);
    if (j.contains("events")) {
        if (!j["events"].is_array()) {
            error = where + ": \"events\" must be a list of {\"time\": seconds, \"name\": text}";
            return false;
        }
        for (const json& e : j["events"]) {
            if (!e.is_object() || !e.contains("time") || !IsClipNumber(e["time"]) || !e.contains("name") ||
                !e["name"].is_string()) {
                error = where + ": each event needs a number \"time\" and a text \"name\"";
                return false;
            }
            const float t = e["time"].get<float>();
            // Both ends are allowed: in a clip of 2 seconds, events at 0 and at 2 pass and one at
            // 2.1 is refused.
            if (t < 0 || t > clip.length) {
                error = where + ": event \"" + e["name"].get<std::string>() + "\" at " + std::to_string(t) +
                        " s lies outside the clip (0 to its length)";
                return false;
            }
            clip.events.push_back({t, e["name"].get<std::string>()});
        }
        // Sorted because the clip promises events in time order; events with equal times keep the
        // order of the file.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    if (j.contains("pose")) {
        // A pose that isn't text takes the same path as an unknown name, so both end in one
        // message, and dump can print whatever value was there.
        const auto it = j["pose"].is_string() ? poses.find(j["pose"].get<std::string>()) : poses.end();
        if (it == poses.end()) {
            error = where + ": \"pose\" " + j["pose"].dump() + " is not a pose of this file; add it under \"poses\"";
            return false;
        }
        // Built anew for each clip, as the curves are in seconds of this clip's length. A clip
        // without a pose keeps null channels.
        clip.channels = ChannelsOf(it->second, clip.length);
    }
    return true;
}

}  // namespace

bool ClipLibrary::LoadJson(const std::string& text, std::string& error) {
    json root;
    // The second step needs the parsed root, so it is skipped when parsing fails and error keeps
    // the parser's message.
    return ContentFile::ParseJson(text, "clips", root, error) && LoadDocument(root, error);
}

bool ClipLibrary::LoadFile(const std::string& path, std::string& error) {
    json root;
    return ContentFile::ReadJson(path, root, error) && LoadDocument(root, error);
}

// The outer layer of the reading: ReadDocument and its helpers report the problems they test for
// themselves, and this catches what the JSON library throws for the rest, such as a "wrap" that is
// a number.
bool ClipLibrary::LoadDocument(const json& root, std::string& error) {
    try {
        return ReadDocument(root, error);
    } catch (const json::exception& e) {
        // a value of the wrong type somewhere the reader assumed one: refused, never thrown at the caller
        error = std::string("clips: a value has the wrong type (") + e.what() + ")";
        return false;
    }
}

// Reads poses, then clips, then sets, because clips refer to poses and sets refer to clips. Each
// section may be absent.
bool ClipLibrary::ReadDocument(const json& root, std::string& error) {
    if (!root.is_object()) {
        error = "clips: the file is not a JSON object";
        return false;
    }
    // Lives for this call only, so a clip can use poses of its own document but none from an
    // earlier load.
    PoseTable poses;
    if (!ReadPoses(root, poses, error)) return false;
    if (root.contains("clips")) {
        if (!root["clips"].is_object()) {
            error = "clips: \"clips\" must be an object of clip name to clip";
            return false;
        }
        for (const auto& [name, j] : root["clips"].items()) {
            AnimationClip clip;
            if (!ReadClip(name, j, poses, clip, error)) return false;
            // Stored at once, so the sets below can find it. Clips added before a later error stay
            // in the library.
            Add(std::move(clip));
        }
    }
    if (root.contains("sets")) {
        if (!root["sets"].is_object()) {
            error = "clips: \"sets\" must be an object of set name to a list of clip names";
            return false;
        }
        for (const auto& [name, list] : root["sets"].items()) {
            if (!list.is_array() || list.empty()) {
                error = "set \"" + name + "\": expected a non-empty list of clip names";
                return false;
            }
            std::vector<std::string> names;
            for (const json& n : list) {
                // Looks in clips_, which also holds clips from earlier loads or from Add, so a set
                // may name those too.
                if (!n.is_string() || !clips_.count(n.get<std::string>())) {
                    error = "set \"" + name + "\": " + (n.is_string() ? "\"" + n.get<std::string>() + "\"" : n.dump()) +
                            " is not a clip of this file; add it under \"clips\" or remove it";
                    return false;
                }
                names.push_back(n.get<std::string>());
            }
            // Reached only when every name was found. A set that already exists under this name is
            // replaced, not extended.
            sets_[name] = std::move(names);
        }
    }
    return true;
}

void ClipLibrary::Add(AnimationClip clip) {
    // Copied before the move below takes the clip's name along with the rest. A clip already
    // stored under this name is overwritten.
    std::string name = clip.name;
    clips_[name] = std::move(clip);
}

const AnimationClip* ClipLibrary::Find(const std::string& name) const {
    auto it = clips_.find(name);
    // Points at the library's own clip, so it must not be used after the library is gone.
    return it == clips_.end() ? nullptr : &it->second;
}

const std::vector<std::string>& ClipLibrary::Set(const std::string& name) const {
    // A lasting empty list lets an unknown name return a reference too. The reader refuses empty
    // sets, so an empty result means that no such set was loaded.
    static const std::vector<std::string> kEmpty;
    auto it = sets_.find(name);
    return it == sets_.end() ? kEmpty : it->second;
}

}  // namespace engine
