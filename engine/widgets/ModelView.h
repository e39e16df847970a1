// 3D models inside a widget: a camera of its own draws into the widget's rect, clipped by the masks above.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/widgets/UiDrawList.h"

namespace engine {

class Camera;

class ModelView : public ComponentOf<ModelView> {
public:
    static const FieldTable<ModelView>& Fields();

    // A camera that draws only when asked (the overlay renderer points its viewport at the rect).
    Handle<Camera> camera;

    void Draw(UiDrawList& out, const UiRect& pixels, const UiRect* clip) const {
        if (camera.RawIndex() != 0) out.Model(camera, pixels, clip);
    }
};

}  // namespace engine
