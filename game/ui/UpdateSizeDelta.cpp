// Only a change of the followed width is written, so the backing's own layout is left alone otherwise.
#include "game/ui/UpdateSizeDelta.h"

#include "engine/widgets/RectTransform.h"

void UpdateSizeDelta::LateUpdate() {
    const engine::RectTransform* follow = objFollow.Get();
    auto* own = GetComponent<engine::RectTransform>();
    if (!follow || !own) return;
    const float width = follow->size().x;
    if (width == oldWith) return;
    oldWith = width;
    own->sizeDelta.x = oldWith + kMargin;
}
