// Lookups and messages shared by every field table.
#include "engine/core/FieldSet.h"

#include <cassert>

namespace engine {

size_t FieldSet::IndexOf(std::string_view name) const {
    // The index also selects the matching accessor in FieldTable, so the order of fields_ must not
    // change on its own.
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name == name) return i;
    return kNone;
}

const FieldInfo* FieldSet::Find(std::string_view name) const {
    const size_t i = IndexOf(name);
    // Points into fields_, so adding another field may invalidate it.
    return i == kNone ? nullptr : &fields_[i];
}

void FieldSet::AddInfo(FieldInfo info) {
    // Checked only in builds with asserts on; elsewhere a duplicate is appended, and lookups by
    // name keep finding the first.
    assert(IndexOf(info.name) == kNone && "a field name is declared twice in one table");
    fields_.push_back(std::move(info));
}

std::string FieldSet::Check(std::string_view name, const FieldValue& value) const {
    const FieldInfo* field = Find(name);
    if (!field) return UnknownField(name);
    const std::string problem = field->Check(value);
    // An empty result must stay empty, since callers read it as accepted; only a real problem gets
    // the type and field prefix.
    return problem.empty() ? problem : Problem(*field, problem);
}

std::string FieldSet::UnknownField(std::string_view name) const {
    std::string names;
    for (const FieldInfo& f : fields_) names += (names.empty() ? "" : ", ") + f.name;
    return owner_ + " has no field \"" + std::string(name) + "\"; its fields: " + (names.empty() ? "none" : names);
}

std::string FieldSet::Problem(const FieldInfo& field, const std::string& problem) const {
    return owner_ + "." + field.name + ": " + problem;
}

}  // namespace engine
