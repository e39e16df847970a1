// A backing that follows a label's width: after each frame's updates its own width is the label's plus a margin.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class RectTransform;
}

class UpdateSizeDelta : public engine::ComponentOf<UpdateSizeDelta> {
public:
    static constexpr float kMargin = 3;

    engine::Handle<engine::RectTransform> objFollow;
    // The followed width last taken over.
    float oldWith = 0;

    void LateUpdate() override;

    void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(objFollow); }
};
