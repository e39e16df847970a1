// The fields of one component type as a validator sees them without an instance: find one, check a value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldInfo.h"

namespace engine {

class FieldSet {
public:
    explicit FieldSet(std::string owner) : owner_(std::move(owner)) {}

    // The type the fields belong to, as messages name it.
    const std::string& owner() const { return owner_; }
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const FieldInfo* Find(std::string_view name) const;

    // Empty when the named field accepts the value; else a message naming the type, the field and what
    // would be accepted (or, for a name the type lacks, the names it has).
    std::string Check(std::string_view name, const FieldValue& value) const;
    // "Slider has no field "maxValu"; its fields: minValue, maxValue, ...".
    std::string UnknownField(std::string_view name) const;
    // "Slider.maxValue: " before a field's problem.
    std::string Problem(const FieldInfo& field, const std::string& problem) const;

protected:
    static constexpr size_t kNone = static_cast<size_t>(-1);
    size_t IndexOf(std::string_view name) const;
    // Names are unique within a type: a second field of the same name is a wiring fault.
    void AddInfo(FieldInfo info);

    std::vector<FieldInfo> fields_;

private:
    std::string owner_;
};

}  // namespace engine
