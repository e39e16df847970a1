// Lenient reads of template JSON, for the loader and validator that must never throw on outside input.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The string at key, or the fallback when the value is not an object holding a string there.
inline std::string JsonText(const nlohmann::json& object, const char* key, const std::string& fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// The member at key, or an empty object.
inline nlohmann::json JsonObject(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return nlohmann::json::object();
    auto it = object.find(key);
    return it != object.end() && it->is_object() ? *it : nlohmann::json::object();
}
