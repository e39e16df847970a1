// How a member's C++ type maps onto a field kind, and its value onto a FieldValue and back.
#pragma once

#include <concepts>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/FieldInfo.h"
#include "engine/core/Handle.h"

namespace engine {

// Left undefined: a member of a type no kind covers fails to compile at its table entry.
template <class T>
struct FieldCodec;

// Each codec sets the kind (and what else the type implies) in Describe, writes a value, and reads one back;
// Read is only given values the field's Check has accepted, or values its own Write made.
template <>
struct FieldCodec<bool> {
    static void Describe(FieldInfo& f) { f.kind = FieldKind::Bool; }
    static FieldValue Write(bool v) { return v; }
    static bool Read(const FieldValue& v) { return std::get<bool>(v); }
};

template <class T>
    requires(std::integral<T> && !std::same_as<T, bool>)
struct FieldCodec<T> {
    static void Describe(FieldInfo& f) {
        f.kind = FieldKind::Int;
        // the member's own type bounds what it can hold
        f.range = f.range.Intersect(FieldRange::Between(double(std::numeric_limits<T>::min()),
                                                        double(std::numeric_limits<T>::max())));
    }
    static FieldValue Write(T v) { return static_cast<int64_t>(v); }
    static T Read(const FieldValue& v) { return static_cast<T>(std::get<int64_t>(v)); }
};

template <std::floating_point T>
struct FieldCodec<T> {
    static void Describe(FieldInfo& f) { f.kind = FieldKind::Float; }
    static FieldValue Write(T v) { return static_cast<double>(v); }
    static T Read(const FieldValue& v) {
        if (const int64_t* whole = std::get_if<int64_t>(&v)) return static_cast<T>(*whole);
        return static_cast<T>(std::get<double>(v));
    }
};

template <>
struct FieldCodec<std::string> {
    static void Describe(FieldInfo& f) { f.kind = FieldKind::Text; }
    static FieldValue Write(const std::string& v) { return v; }
    static std::string Read(const FieldValue& v) { return std::get<std::string>(v); }
};

template <>
struct FieldCodec<std::vector<std::string>> {
    static void Describe(FieldInfo& f) { f.kind = FieldKind::Texts; }
    static FieldValue Write(const std::vector<std::string>& v) { return v; }
    static std::vector<std::string> Read(const FieldValue& v) { return std::get<std::vector<std::string>>(v); }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using Vec = glm::vec<N, float, glm::defaultp>;
    static void Describe(FieldInfo& f) {
        f.kind = N == 2 ? FieldKind::Vec2 : N == 3 ? FieldKind::Vec3 : FieldKind::Vec4;
    }
    static FieldValue Write(const Vec& v) { return v; }
    static Vec Read(const FieldValue& v) { return std::get<Vec>(v); }
};

// What a reference to T accepts: an item of T or of a class derived from it.
template <class T>
void DescribeTarget(FieldInfo& f) {
    f.targetName = FieldInfo::TypeLabel(typeid(T));
    f.accepts = [](const Tracked& item) { return dynamic_cast<const T*>(&item) != nullptr; };
}

template <class T>
T* ReadTarget(Tracked* item) {
    return item ? dynamic_cast<T*>(item) : nullptr;
}

template <class T>
struct FieldCodec<Handle<T>> {
    static void Describe(FieldInfo& f) {
        f.kind = FieldKind::Reference;
        DescribeTarget<T>(f);
    }
    static FieldValue Write(const Handle<T>& v) { return static_cast<Tracked*>(v.Get()); }
    static Handle<T> Read(const FieldValue& v) { return Handle<T>(ReadTarget<T>(std::get<Tracked*>(v))); }
};

// A getter that hands out a plain pointer (a setting kept behind a handle inside its owner).
template <std::derived_from<Tracked> T>
struct FieldCodec<T*> {
    static void Describe(FieldInfo& f) {
        f.kind = FieldKind::Reference;
        DescribeTarget<T>(f);
    }
    static FieldValue Write(T* v) { return static_cast<Tracked*>(v); }
    static T* Read(const FieldValue& v) { return ReadTarget<T>(std::get<Tracked*>(v)); }
};

// A list of references, each read and written as one reference of the same kind.
template <class Item>
struct ReferenceListCodec {
    static void Describe(FieldInfo& f) {
        FieldCodec<Item>::Describe(f);
        f.kind = FieldKind::References;
    }
    static FieldValue Write(const std::vector<Item>& list) {
        std::vector<Tracked*> out;
        out.reserve(list.size());
        for (const Item& item : list) out.push_back(std::get<Tracked*>(FieldCodec<Item>::Write(item)));
        return out;
    }
    static std::vector<Item> Read(const FieldValue& v) {
        std::vector<Item> out;
        for (Tracked* item : std::get<std::vector<Tracked*>>(v))
            out.push_back(FieldCodec<Item>::Read(FieldValue(std::in_place_type<Tracked*>, item)));
        return out;
    }
};

template <class T>
struct FieldCodec<std::vector<Handle<T>>> : ReferenceListCodec<Handle<T>> {};

template <std::derived_from<Tracked> T>
struct FieldCodec<std::vector<T*>> : ReferenceListCodec<T*> {};

}  // namespace engine
