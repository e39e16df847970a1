// The model view's field: the camera that draws into it, remapped when the view is cloned with it.
#include "engine/widgets/ModelView.h"

#include "engine/render/Camera.h"

namespace engine {

const FieldTable<ModelView>& ModelView::Fields() {
    static const FieldTable<ModelView> table = FieldTable<ModelView>("ModelView").Add("camera", &ModelView::camera);
    return table;
}

}  // namespace engine
