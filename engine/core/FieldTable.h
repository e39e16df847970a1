// One table of a type's configured fields, read by loading, validating, copying settings and clone remapping.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/FieldSet.h"

namespace engine {

// Declared once with member pointers or getter and setter pairs: a component declares
// `static const FieldTable<Self>& Fields();` and builds it once, for example
//     static const FieldTable<Slider> table = FieldTable<Slider>("Slider")
//         .Add("minValue", &Slider::minValue)
//         .Add("fillRect", &Slider::fillRect);
// ComponentOf then remaps the table's references when the component is cloned.
template <class Owner>
class FieldTable : public FieldSet {
public:
    using FieldSet::FieldSet;

    // A member whose type gives its kind: bool, whole numbers, numbers, std::string, string lists, glm vectors,
    // Handle<T> and lists of them. Numbers and vector elements may be limited to a range.
    template <class T>
    FieldTable& Add(std::string name, T Owner::*member, FieldRange range = {}) {
        return Property(std::move(name), MemberGetter(member), MemberSetter(member), range);
    }
    // An r, g, b, a colour; each channel from 0 to 1 unless told otherwise.
    FieldTable& Colour(std::string name, glm::vec4 Owner::*member, FieldRange range = FieldRange::Between(0, 1)) {
        Add(std::move(name), member, range);
        fields_.back().kind = FieldKind::Colour;
        return *this;
    }
    // An enumeration named by its values' names, listed in value order from 0.
    template <class E>
        requires std::is_enum_v<E>
    FieldTable& Choice(std::string name, E Owner::*member, std::vector<std::string> names) {
        return ChoiceProperty(std::move(name), MemberGetter(member), MemberSetter(member), std::move(names));
    }

    // A setting behind a getter and a setter (member functions or callables), for one whose change its
    // owner must notice; the getter's result type gives the kind.
    template <class Get, class Set>
    FieldTable& Property(std::string name, Get get, Set set, FieldRange range = {}) {
        using T = std::remove_cvref_t<std::invoke_result_t<Get, const Owner&>>;
        FieldInfo info;
        info.name = std::move(name);
        info.range = range;
        FieldCodec<T>::Describe(info);
        Access access{[get](const Owner& o) { return FieldCodec<T>::Write(std::invoke(get, o)); },
                      [set](Owner& o, const FieldValue& v) { std::invoke(set, o, FieldCodec<T>::Read(v)); }};
        return Insert(std::move(info), std::move(access));
    }
    template <class Get, class Set>
    FieldTable& ChoiceProperty(std::string name, Get get, Set set, std::vector<std::string> names) {
        using E = std::remove_cvref_t<std::invoke_result_t<Get, const Owner&>>;
        static_assert(std::is_enum_v<E>, "a choice is an enumeration");
        FieldInfo info;
        info.name = std::move(name);
        info.kind = FieldKind::Choice;
        info.choices = std::move(names);
        Access access{[get, names = info.choices](const Owner& o) -> FieldValue {
                          const auto index = static_cast<size_t>(std::invoke(get, o));
                          return index < names.size() ? names[index] : std::to_string(index);
                      },
                      [set, names = info.choices](Owner& o, const FieldValue& v) {
                          // a name the list lacks comes only from an enum value outside it: left as it is
                          const std::string& wanted = std::get<std::string>(v);
                          for (size_t i = 0; i < names.size(); ++i)
                              if (names[i] == wanted) std::invoke(set, o, static_cast<E>(i));
                      }};
        return Insert(std::move(info), std::move(access));
    }

    // Every field of a part kept in a member (a settings struct), under the part's own names.
    template <class Part>
    FieldTable& Include(Part Owner::*member, const FieldTable<Part>& part) {
        for (size_t i = 0; i < part.fields().size(); ++i) {
            const auto& inner = part.access_[i];
            Insert(part.fields()[i], Access{[member, get = inner.get](const Owner& o) { return get(o.*member); },
                                            [member, set = inner.set](Owner& o, const FieldValue& v) { set(o.*member, v); }});
        }
        return *this;
    }
    // Every field of a base class's table.
    template <class Base>
        requires std::derived_from<Owner, Base>
    FieldTable& Inherit(const FieldTable<Base>& base) {
        for (size_t i = 0; i < base.fields().size(); ++i) {
            const auto& inner = base.access_[i];
            Insert(base.fields()[i], Access{[get = inner.get](const Owner& o) { return get(o); },
                                            [set = inner.set](Owner& o, const FieldValue& v) { set(o, v); }});
        }
        return *this;
    }

    // The named field's value; none for a name the table lacks.
    std::optional<FieldValue> Get(const Owner& owner, std::string_view name) const {
        const size_t i = IndexOf(name);
        if (i == kNone) return std::nullopt;
        return access_[i].get(owner);
    }
    // Sets the named field when it accepts the value; else leaves it and says why (see FieldSet::Check).
    std::string Set(Owner& owner, std::string_view name, const FieldValue& value) const {
        const size_t i = IndexOf(name);
        if (i == kNone) return UnknownField(name);
        if (std::string problem = fields_[i].Check(value); !problem.empty()) return Problem(fields_[i], problem);
        access_[i].set(owner, value);
        return {};
    }
    // Calls visit(field, value) for every field, in table order.
    template <class F>
    void Visit(const Owner& owner, F&& visit) const {
        for (size_t i = 0; i < fields_.size(); ++i) visit(fields_[i], access_[i].get(owner));
    }

    // Every field of `from` written to `to`, exactly as it is.
    void CopyFields(const Owner& from, Owner& to) const {
        for (const Access& a : access_) a.set(to, a.get(from));
    }
    // One message for each field whose value now lies outside what it accepts (set by code, unchecked).
    std::vector<std::string> CheckFields(const Owner& owner) const {
        std::vector<std::string> problems;
        Visit(owner, [&](const FieldInfo& field, const FieldValue& value) {
            if (std::string p = field.Check(value); !p.empty()) problems.push_back(Problem(field, p));
        });
        return problems;
    }
    // Points the references at the copies of what lies inside a cloned subtree; others stay as they are.
    void RemapHandles(Owner& owner, const ReferenceMap& map) const {
        for (size_t i = 0; i < fields_.size(); ++i) {
            const FieldKind kind = fields_[i].kind;
            if (kind != FieldKind::Reference && kind != FieldKind::References) continue;
            FieldValue value = access_[i].get(owner);
            if (Remap(value, map)) access_[i].set(owner, value);
        }
    }

private:
    template <class>
    friend class FieldTable;

    struct Access {
        std::function<FieldValue(const Owner&)> get;
        std::function<void(Owner&, const FieldValue&)> set;
    };

    template <class T>
    static auto MemberGetter(T Owner::*member) {
        return [member](const Owner& o) -> const T& { return o.*member; };
    }
    template <class T>
    static auto MemberSetter(T Owner::*member) {
        return [member](Owner& o, T v) { o.*member = std::move(v); };
    }

    FieldTable& Insert(FieldInfo info, Access access) {
        AddInfo(std::move(info));
        access_.push_back(std::move(access));
        return *this;
    }

    // True when some reference was inside the subtree.
    static bool Remap(FieldValue& value, const ReferenceMap& map) {
        bool changed = false;
        auto follow = [&](Tracked*& target) {
            if (!target) return;
            if (Tracked* copy = map.Find(target)) {
                target = copy;
                changed = true;
            }
        };
        if (auto* one = std::get_if<Tracked*>(&value)) follow(*one);
        if (auto* list = std::get_if<std::vector<Tracked*>>(&value))
            for (Tracked*& target : *list) follow(target);
        return changed;
    }

    std::vector<Access> access_;
};

}  // namespace engine
