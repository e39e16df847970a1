// Clips the widget's children to its rect (and to any mask above it).
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Mask : public ComponentOf<Mask> {
public:
    // Whether the mask's own graphic is drawn, or only used to clip.
    bool showMaskGraphic = true;
};

}  // namespace engine
