// Field checks and their messages: each refusal says what was given and what would be accepted.
#include "engine/core/FieldInfo.h"

#include <charconv>
#include <cmath>
#include <cxxabi.h>
#include <memory>

namespace engine {

namespace {

std::string Number(double value) {
    // NaN and the infinities get fixed spellings here. For the rest, to_chars without a precision
    // writes the shortest digits that read back as the same double, so 2.0 shows as 2 and 0.5 as
    // 0.5.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so result.ptr is what marks the end of the text.
    return std::string(buffer, result.ptr);
}

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// " from 0 to 1", " above 0", " above 0 and below 180"; empty when any number is accepted.
std::string Bounds(const FieldRange& r) {
    // The text starts with a space so that callers can append it straight to a noun. Between(0, 1)
    // takes the "from 0 to 1" form; one open end switches to the two-part form, so
    // Above(0).Below(180) gives " above 0 and below 180". With a single finite bound, AtLeast(0)
    // gives " of at least 0" and Above(0) gives " above 0".
    const bool low = std::isfinite(r.min), high = std::isfinite(r.max);
    if (low && high && !r.minOpen && !r.maxOpen) return " from " + Number(r.min) + " to " + Number(r.max);
    const std::string lower = (r.minOpen ? "above " : "at least ") + Number(r.min);
    const std::string upper = (r.maxOpen ? "below " : "at most ") + Number(r.max);
    if (low && high) return " " + lower + " and " + upper;
    if (low) return (r.minOpen ? " " : " of ") + lower;
    if (high) return (r.maxOpen ? " " : " of ") + upper;
    return "";
}

std::string Each(const FieldRange& r) {
    const std::string bounds = Bounds(r);
    return bounds.empty() ? "" : ", each" + bounds;
}

template <class Vec>
std::string ShowVector(const Vec& v) {
    std::string out = "[";
    for (int i = 0; i < Vec::length(); ++i) out += (i ? ", " : "") + Number(v[i]);
    return out + "]";
}

// "a Material", "an Image".
std::string WithArticle(const std::string& noun) {
    // Goes by the first letter's spelling, not its sound; an empty noun gets "a ".
    const bool vowel = !noun.empty() && std::string("AEIOUaeiou").find(noun[0]) != std::string::npos;
    return (vowel ? "an " : "a ") + noun;
}

std::string ShowTarget(const Tracked* target) {
    // typeid on the dereferenced pointer gives the object's actual class, so a message names the
    // derived type rather than Tracked. The target must therefore still be alive.
    return target ? WithArticle(FieldInfo::TypeLabel(typeid(*target))) : "none";
}

}  // namespace

bool FieldRange::Contains(double value) const {
    // Infinity does lie inside an unbounded range, since inf <= inf holds, so callers that need a
    // finite number test for that themselves.
    if (std::isnan(value)) return false;
    const bool aboveLow = minOpen ? value > min : value >= min;
    const bool belowHigh = maxOpen ? value < max : value <= max;
    return aboveLow && belowHigh;
}

FieldRange FieldRange::Intersect(const FieldRange& other) const {
    FieldRange out = *this;
    // The tighter bound wins and brings its own openness along; on equal bounds the open one wins,
    // being stricter. Between(0, 1) met with Above(0) becomes above 0 and at most 1. Ranges that
    // don't overlap end with min above max, and Contains then refuses every number.
    if (other.min > min || (other.min == min && other.minOpen)) {
        out.min = other.min;
        out.minOpen = other.minOpen;
    }
    if (other.max < max || (other.max == max && other.maxOpen)) {
        out.max = other.max;
        out.maxOpen = other.maxOpen;
    }
    return out;
}

std::string FieldInfo::TypeLabel(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                 std::free);
    std::string label = status == 0 && plain ? plain.get() : type.name();
    // "engine::RectTransform" reads as "RectTransform"; template arguments keep their own namespaces
    const size_t open = label.find('<');
    // Searching backwards from the first '<' skips any "::" inside template arguments:
    // "engine::Box<engine::Item>" becomes "Box<engine::Item>". Without a '<', open is npos and the
    // whole name is searched.
    const size_t colon = label.rfind("::", open);
    return colon == std::string::npos ? label : label.substr(colon + 2);
}

std::string FieldInfo::Describe() const {
    switch (kind) {
        case FieldKind::Bool: return "true or false";
        case FieldKind::Int: return "a whole number" + Bounds(range);
        case FieldKind::Float: return "a number" + Bounds(range);
        case FieldKind::Text: return "a string";
        case FieldKind::Texts: return "a list of strings";
        case FieldKind::Vec2: return "[x, y]" + Each(range);
        case FieldKind::Vec3: return "[x, y, z]" + Each(range);
        case FieldKind::Vec4: return "[x, y, z, w]" + Each(range);
        case FieldKind::Colour: return "a colour [r, g, b, a]" + Each(range);
        case FieldKind::Choice: return "one of: " + Join(choices);
        case FieldKind::Reference: return WithArticle(targetName) + " or none";
        case FieldKind::References: return "a list of " + targetName + " references";
    }
    // Reached only if kind holds a value outside the enumeration; the switch has no default.
    return "?";
}

std::string FieldInfo::Show(const FieldValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The branches test exact alternative types, and the final else takes what remains,
            // the three glm vectors. Their float elements are widened to double first, so 0.1f
            // shows as 0.10000000149011612.
            if constexpr (std::is_same_v<V, bool>) return v ? "true" : "false";
            else if constexpr (std::is_same_v<V, int64_t>) return std::to_string(v);
            else if constexpr (std::is_same_v<V, double>) return Number(v);
            else if constexpr (std::is_same_v<V, std::string>) return Quoted(v);
            else if constexpr (std::is_same_v<V, std::vector<std::string>>) {
                std::string out = "[";
                for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + Quoted(v[i]);
                return out + "]";
            } else if constexpr (std::is_same_v<V, Tracked*>) return ShowTarget(v);
            else if constexpr (std::is_same_v<V, std::vector<Tracked*>>) {
                std::string out = "[";
                for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + ShowTarget(v[i]);
                return out + "]";
            } else return ShowVector(v);
        },
        value);
}

std::string FieldInfo::CheckNumber(double value) const {
    // The finite test comes on top of the range because a field without bounds would otherwise let
    // infinity through.
    if (std::isfinite(value) && range.Contains(value)) return {};
    return "expected " + Describe() + ", got " + Number(value);
}

std::string FieldInfo::CheckReference(const Tracked* target) const {
    // None is accepted for every reference field, and so is a null entry in a list.
    if (!target) return {};
    const std::string expected = "expected " + Describe() + ", got ";
    // accepts may be unset, and calling an empty std::function would throw; without it any class
    // passes this step.
    if (accepts && !accepts(*target)) return expected + ShowTarget(target);
    // a handle to an unregistered item would read as none: refused, so the loss is not silent
    if (!target->IsRegistered()) return expected + ShowTarget(target) + " that is in no registry";
    return {};
}

template <class Vec>
std::string FieldInfo::CheckVector(const FieldValue& value) const {
    // The vector's size must match exactly: a vec3 given to a Vec2 field is refused, not cut
    // short. One bad element refuses the whole vector, and the message shows all of it.
    const Vec* v = std::get_if<Vec>(&value);
    if (!v) return "expected " + Describe() + ", got " + Show(value);
    for (int i = 0; i < Vec::length(); ++i)
        if (!std::isfinite((*v)[i]) || !range.Contains((*v)[i])) return "expected " + Describe() + ", got " + Show(value);
    return {};
}

std::string FieldInfo::Check(const FieldValue& value) const {
    // Built before the switch so that every branch can share it. Show looks at the class of each
    // object the value points at, so pointers in it must be null or live even when the kind turns
    // out wrong.
    const std::string wrongKind = "expected " + Describe() + ", got " + Show(value);
    switch (kind) {
        case FieldKind::Bool: return std::holds_alternative<bool>(value) ? "" : wrongKind;
        case FieldKind::Int:
            // Only an int64_t counts as whole: a double 2.0 is refused here, while a Float field
            // takes either type.
            if (const int64_t* v = std::get_if<int64_t>(&value)) return CheckNumber(double(*v));
            return wrongKind;
        case FieldKind::Float:
            if (const double* v = std::get_if<double>(&value)) return CheckNumber(*v);
            if (const int64_t* v = std::get_if<int64_t>(&value)) return CheckNumber(double(*v));
            return wrongKind;
        case FieldKind::Text: return std::holds_alternative<std::string>(value) ? "" : wrongKind;
        case FieldKind::Texts: return std::holds_alternative<std::vector<std::string>>(value) ? "" : wrongKind;
        case FieldKind::Vec2: return CheckVector<glm::vec2>(value);
        case FieldKind::Vec3: return CheckVector<glm::vec3>(value);
        case FieldKind::Vec4:
        case FieldKind::Colour: return CheckVector<glm::vec4>(value);
        case FieldKind::Choice:
            // Names must match exactly, including case. An enum value beyond the list is read by
            // ChoiceProperty as its number, such as "7", which normally matches no name and so is
            // reported by CheckFields.
            if (const std::string* v = std::get_if<std::string>(&value))
                for (const std::string& c : choices)
                    if (c == *v) return {};
            return wrongKind;
        case FieldKind::Reference:
            if (Tracked* const* v = std::get_if<Tracked*>(&value)) return CheckReference(*v);
            return wrongKind;
        case FieldKind::References:
            if (const auto* list = std::get_if<std::vector<Tracked*>>(&value)) {
                // Stops at the first refused item, so one message comes back however many are
                // wrong; an empty list is accepted.
                for (const Tracked* t : *list)
                    if (std::string problem = CheckReference(t); !problem.empty()) return problem;
                return {};
            }
            return wrongKind;
    }
    return wrongKind;
}

}  // namespace engine
