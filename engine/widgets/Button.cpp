// Button states: a press starts a hold, the release ends it, and a release over the button is a click.
#include "engine/widgets/Button.h"

#include "engine/core/Engine.h"

namespace engine {

const FieldTable<Button>& Button::Fields() {
    // `interactable` goes through its setter, so writing it by name also drops a press and
    // retints; the tints are plain fields and show at the next ApplyTint.
    static const FieldTable<Button> table = FieldTable<Button>("Button")
        .Add("target", &Button::target)
        .Colour("normalTint", &Button::normalTint)
        .Colour("pressedTint", &Button::pressedTint)
        .Colour("disabledTint", &Button::disabledTint)
        .Property("interactable", &Button::interactable, &Button::SetInteractable);
    return table;
}

Graphic* Button::TargetGraphic() const {
    if (Graphic* g = target.Get()) return g;
    return GetComponent<Graphic>();
}

void Button::ApplyTint() {
    if (Graphic* g = TargetGraphic()) g->tint = !interactable_ ? disabledTint : pressed_ ? pressedTint : normalTint;
}

void Button::SetInteractable(bool value) {
    interactable_ = value;
    // Without a press, Update stops calling onHold and a later OnPointerUp returns early, so
    // onRelease does not run.
    if (!value) pressed_ = false;
    ApplyTint();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!interactable_) return;
    pressed_ = true;
    held_ = 0;
    ApplyTint();
    if (onPress) onPress();
}

void Button::OnPointerUp(const PointerEvent&) {
    if (!pressed_) return;
    // Cleared before the callback, so an onRelease that disables the button does not release it a
    // second time.
    pressed_ = false;
    ApplyTint();
    if (onRelease) onRelease();
}

void Button::OnPointerClick(const PointerEvent&) {
    // Canvas sends the click after OnPointerUp, when `pressed_` is already false, so only
    // `interactable_` is tested.
    if (interactable_ && onClick) onClick();
}

void Button::OnPointerCancel() {
    if (!pressed_) return;
    pressed_ = false;
    ApplyTint();
    if (onRelease) onRelease();
}

void Button::Update() {
    if (!pressed_) return;
    held_.get() += engine().time().unscaledDeltaTime;
    if (onHold) onHold(held_);
}

void Button::OnDisable() { OnPointerCancel(); }

}  // namespace engine
