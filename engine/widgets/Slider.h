// A value between a minimum and a maximum, dragged along the widget's width; shows a fill and a handle.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/NotCopied.h"
#include "engine/widgets/PointerHandler.h"

namespace engine {

class RectTransform;

// A copy takes the range, the value and the parts (remapped into a cloned subtree), not the callback.
class Slider : public ComponentOf<Slider>, public PointerHandler {
public:
    static const FieldTable<Slider>& Fields();

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    // Stretched from the left to the value (anchors are set on each change); both optional.
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    NotCopied<std::function<void(float)>> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded for whole numbers); calls onValueChanged when it changes and notify is set.
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;

    bool WantsDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void Start() override { UpdateVisuals(); }

private:
    void FromPointer(const PointerEvent& e);
    void UpdateVisuals();

    float value_ = 0;
};

}  // namespace engine
