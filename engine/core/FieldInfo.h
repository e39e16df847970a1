// One configured field of a component as loaders and validators see it: name, kind, accepted values, checks.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Registry.h"

namespace engine {

enum class FieldKind {
    Bool,
    Int,         // a whole number
    Float,       // a number
    Text,        // a string
    Texts,       // a list of strings
    Vec2,
    Vec3,
    Vec4,
    Colour,      // r, g, b, a
    Choice,      // one name of a fixed list (an enumeration)
    Reference,   // an object, component or asset, or none
    References,  // a list of those
};

// The numbers a field accepts (each element of a vector or colour); bounds are included unless open.
struct FieldRange {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool minOpen = false;
    bool maxOpen = false;

    static FieldRange Between(double low, double high) { return {low, high, false, false}; }
    static FieldRange AtLeast(double low) { return {low, std::numeric_limits<double>::infinity(), false, false}; }
    static FieldRange Above(double low) { return {low, std::numeric_limits<double>::infinity(), true, false}; }
    // The same range with an open upper bound: Above(0).Below(180).
    FieldRange Below(double high) const { return {min, high, minOpen, true}; }

    bool Contains(double value) const;
    // Where both ranges hold.
    FieldRange Intersect(const FieldRange& other) const;
};

// A field's value as it passes between a table and a loader: whole numbers as int64_t, numbers as double,
// choices by name, references as the object they point at (null for none).
using FieldValue = std::variant<bool, int64_t, double, std::string, std::vector<std::string>, glm::vec2, glm::vec3,
                                glm::vec4, Tracked*, std::vector<Tracked*>>;

class FieldInfo {
public:
    std::string name;
    FieldKind kind = FieldKind::Bool;
    FieldRange range;                  // numbers, and each element of vectors and colours
    std::vector<std::string> choices;  // a choice's names, in value order
    std::string targetName;            // what a reference points at, in words
    std::function<bool(const Tracked&)> accepts;  // whether a reference may point at this

    // What the field accepts, in words: "a number from 0 to 1", "one of: Sky, Color".
    std::string Describe() const;
    // Empty when the field accepts the value, else "expected ..., got ...".
    std::string Check(const FieldValue& value) const;
    // A value in words, for messages: 2, "loud", [1, 2], a RectTransform, none.
    static std::string Show(const FieldValue& value);
    // A class's name without its namespace, for messages: "RectTransform".
    static std::string TypeLabel(const std::type_info& type);

private:
    std::string CheckNumber(double value) const;
    std::string CheckReference(const Tracked* target) const;
    template <class Vec>
    std::string CheckVector(const FieldValue& value) const;
};

}  // namespace engine
