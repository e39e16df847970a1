// Reads clip definitions from JSON and refuses bad ones with a message that names the fix.
#include "engine/anim/ClipLibrary.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/platform/ContentFile.h"

namespace engine {

namespace {

using nlohmann::json;

// Seconds and speed factors: finite, and far inside a float's range so that sums of them stay finite too.
bool IsClipNumber(const json& v) {
    return v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) <= 1e6;
}

bool ReadClip(const std::string& name, const json& j, AnimationClip& clip, std::string& error) {
    const std::string where = "clip \"" + name + "\"";
    if (!j.is_object()) {
        error = where + ": expected an object with \"length\", \"wrap\" and optionally \"speed\" and \"events\"";
        return false;
    }
    clip.name = name;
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
            if (t < 0 || t > clip.length) {
                error = where + ": event \"" + e["name"].get<std::string>() + "\" at " + std::to_string(t) +
                        " s lies outside the clip (0 to its length)";
                return false;
            }
            clip.events.push_back({t, e["name"].get<std::string>()});
        }
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    return true;
}

}  // namespace

bool ClipLibrary::LoadJson(const std::string& text, std::string& error) {
    json root;
    return ContentFile::ParseJson(text, "clips", root, error) && LoadDocument(root, error);
}

bool ClipLibrary::LoadFile(const std::string& path, std::string& error) {
    json root;
    return ContentFile::ReadJson(path, root, error) && LoadDocument(root, error);
}

bool ClipLibrary::LoadDocument(const json& root, std::string& error) {
    try {
        return ReadDocument(root, error);
    } catch (const json::exception& e) {
        // a value of the wrong type somewhere the reader assumed one: refused, never thrown at the caller
        error = std::string("clips: a value has the wrong type (") + e.what() + ")";
        return false;
    }
}

bool ClipLibrary::ReadDocument(const json& root, std::string& error) {
    if (!root.is_object()) {
        error = "clips: the file is not a JSON object";
        return false;
    }
    if (root.contains("clips")) {
        if (!root["clips"].is_object()) {
            error = "clips: \"clips\" must be an object of clip name to clip";
            return false;
        }
        for (const auto& [name, j] : root["clips"].items()) {
            AnimationClip clip;
            if (!ReadClip(name, j, clip, error)) return false;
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
                if (!n.is_string() || !clips_.count(n.get<std::string>())) {
                    error = "set \"" + name + "\": " + (n.is_string() ? "\"" + n.get<std::string>() + "\"" : n.dump()) +
                            " is not a clip of this file; add it under \"clips\" or remove it";
                    return false;
                }
                names.push_back(n.get<std::string>());
            }
            sets_[name] = std::move(names);
        }
    }
    return true;
}

void ClipLibrary::Add(AnimationClip clip) {
    std::string name = clip.name;
    clips_[name] = std::move(clip);
}

const AnimationClip* ClipLibrary::Find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

const std::vector<std::string>& ClipLibrary::Set(const std::string& name) const {
    static const std::vector<std::string> kEmpty;
    auto it = sets_.find(name);
    return it == sets_.end() ? kEmpty : it->second;
}

}  // namespace engine
