// Lenient reads of template JSON, for the loader and validator that must never throw on outside input.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The string at key, or the fallback when the value is not an object holding a string there.
inline std::string JsonText(const nlohmann::json& object, const char* key, const std::string& fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// A short form of a value for a one-line message: numbers, booleans and short strings as written, else its kind.
inline std::string JsonBrief(const nlohmann::json& v) {
    constexpr size_t kLongest = 40;
    if (v.is_array()) return "a list";
    if (v.is_object()) return "an object";
    if (v.is_string() && v.get_ref<const std::string&>().size() > kLongest) return "a long string";
    return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The member at key, or an empty object.
inline nlohmann::json JsonObject(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return nlohmann::json::object();
    auto it = object.find(key);
    return it != object.end() && it->is_object() ? *it : nlohmann::json::object();
}

// Names joined with ", ", for the list of what a message accepts.
inline std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

inline bool ListContains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
