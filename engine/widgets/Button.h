// A pressable widget: click, press, hold and release, with tints for its looks and an interactable switch.
#pragma once

#include <functional>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/NotCopied.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerHandler.h"

namespace engine {

// A copy keeps its looks, not its press nor its callbacks' captures of the original's neighbours.
class Button : public ComponentOf<Button>, public PointerHandler {
public:
    static const FieldTable<Button>& Fields();

    // Tints the graphic on this object (or `target` when set) by state.
    Handle<Graphic> target;
    glm::vec4 normalTint{1.0f};
    glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledTint{0.6f, 0.6f, 0.6f, 0.5f};

    NotCopied<std::function<void()>> onClick;
    NotCopied<std::function<void()>> onPress;
    // Every frame while held, with the seconds held so far (unscaled: holds work while the game is paused).
    NotCopied<std::function<void(float)>> onHold;
    NotCopied<std::function<void()>> onRelease;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool isPressed() const { return pressed_; }
    float heldSeconds() const { return held_; }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnPointerCancel() override;

    void Start() override { ApplyTint(); }
    void Update() override;
    void OnDisable() override;

private:
    Graphic* TargetGraphic() const;
    void ApplyTint();

    bool interactable_ = true;
    NotCopied<bool> pressed_;
    NotCopied<float> held_;
};

}  // namespace engine
