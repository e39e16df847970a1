// The clips of a content file by name, and named lists of alternative clips.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine {

class ClipLibrary {
public:
    // Reads {"clips": {name: {length, wrap, speed, events}}, "sets": {name: [clip, ...]}}.
    // On a refused file returns false and sets error to the clip and field at fault and what is accepted.
    bool LoadJson(const std::string& text, std::string& error);
    // The file through the content reader (regular files only, size and nesting capped).
    bool LoadFile(const std::string& path, std::string& error);

    void Add(AnimationClip clip);
    const AnimationClip* Find(const std::string& name) const;
    // The alternatives of a set; an unknown set is empty.
    const std::vector<std::string>& Set(const std::string& name) const;

    const std::map<std::string, AnimationClip>& clips() const { return clips_; }
    const std::map<std::string, std::vector<std::string>>& sets() const { return sets_; }

private:
    bool LoadDocument(const nlohmann::json& root, std::string& error);
    bool ReadDocument(const nlohmann::json& root, std::string& error);

    std::map<std::string, AnimationClip> clips_;
    std::map<std::string, std::vector<std::string>> sets_;
};

}  // namespace engine
