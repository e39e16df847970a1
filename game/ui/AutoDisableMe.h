// A placeholder shown until a picture has loaded: it hides itself once the watched image has one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}

class AutoDisableMe : public engine::ComponentOf<AutoDisableMe> {
public:
    engine::Handle<engine::Image> imageCheck;

    void FixedUpdate() override;

    void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(imageCheck); }
};
