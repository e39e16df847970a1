// A signed amount on a label: "-25" for a deduction, "+200" for a gain.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class SetValueDD : public engine::ComponentOf<SetValueDD> {
public:
    engine::Handle<engine::Text> textValue;

    // "-" (or "+" when negative is false) followed by the number.
    void SetValue(int valueSet, bool negative = true);

    void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(textValue); }
};
