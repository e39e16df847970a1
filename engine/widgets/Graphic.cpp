// The fields every graphic shares.
#include "engine/widgets/Graphic.h"

namespace engine {

const FieldTable<Graphic>& Graphic::Fields() {
    static const FieldTable<Graphic> table = FieldTable<Graphic>("Graphic")
        .Colour("color", &Graphic::color)
        .Colour("tint", &Graphic::tint)
        .Add("raycastTarget", &Graphic::raycastTarget);
    return table;
}

}  // namespace engine
