// Clips the widget's children to its rect (and to any mask above it).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

namespace engine {

class Mask : public ComponentOf<Mask> {
public:
    static const FieldTable<Mask>& Fields() {
        static const FieldTable<Mask> table = FieldTable<Mask>("Mask").Add("showMaskGraphic", &Mask::showMaskGraphic);
        return table;
    }

    // Whether the mask's own graphic is drawn, or only used to clip.
    bool showMaskGraphic = true;
};

}  // namespace engine
