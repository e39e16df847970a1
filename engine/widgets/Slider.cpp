// The slider's value follows the pointer across its rect; its fill and handle follow the value.
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

// Maps a pointer's place across the widget to a value, and the value back to anchors for the fill
// and handle. Presses and drags both go through FromPointer to SetValue, which is where the value
// is stored, the parts are moved and the callback is called, in that order. A callback therefore
// sees the new value with the parts already updated.
const FieldTable<Slider>& Slider::Fields() {
    static const FieldTable<Slider> table = FieldTable<Slider>("Slider")
        .Add("minValue", &Slider::minValue)
        .Add("maxValue", &Slider::maxValue)
        .Add("wholeNumbers", &Slider::wholeNumbers)
        .Add("interactable", &Slider::interactable)
        .Add("fillRect", &Slider::fillRect)
        .Add("handleRect", &Slider::handleRect)
        // after the range, which the value is clamped to; loading a value calls no one
        .Property("value", &Slider::value, [](Slider& s, float v) { s.SetValue(v, false); });
    return table;
}

float Slider::normalizedValue() const {
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetValue(float v, bool notify) {
    // The ends are sorted because std::clamp needs its low bound no greater than its high one.
    float clamped = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) clamped = RoundHalfEven(clamped);
    // An unchanged value also skips UpdateVisuals, so Start calls that itself to place the parts
    // for the initial value.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify && onValueChanged) onValueChanged(value_);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {t, 1};
        fill->sizeDelta = {0, 0};
        fill->anchoredPosition = {0, 0};
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = {t, 0};
        handle->anchorMax = {t, 1};
        handle->anchoredPosition = {0, 0};
        // Only the height is reset, so the handle keeps the width it was given.
        handle->sizeDelta.y = 0;
    }
}

void Slider::FromPointer(const PointerEvent& e) {
    const RectTransform* r = GetComponent<RectTransform>();
    if (!interactable || !r) return;
    const UiRect box = r->rect();
    if (box.width <= 0) return;
    // A pointer beyond either edge counts as on it. At 150 over a box from 100 to 300, t is 0.25,
    // which in a range of 0 to 8 gives 2.
    const float t = std::clamp((e.position.x - box.x) / box.width, 0.0f, 1.0f);
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::OnPointerDown(const PointerEvent& e) { FromPointer(e); }

void Slider::OnDrag(const PointerEvent& e) { FromPointer(e); }

}  // namespace engine
