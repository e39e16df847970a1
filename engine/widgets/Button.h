// A pressable widget: click, press, hold and release, with tints for its looks and an interactable switch.
#pragma once

#include <functional>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerHandler.h"

namespace engine {

class Button : public ComponentOf<Button>, public PointerHandler {
public:
    Button() = default;
    // A copy keeps its looks, not its callbacks' captures of the original's neighbours.
    Button(const Button& other);

    // Tints the graphic on this object (or `target` when set) by state.
    Handle<Graphic> target;
    void RemapReferences(const ReferenceMap& map) override { map.Remap(target); }
    glm::vec4 normalTint{1.0f};
    glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledTint{0.6f, 0.6f, 0.6f, 0.5f};

    std::function<void()> onClick;
    std::function<void()> onPress;
    // Every frame while held, with the seconds held so far (unscaled: holds work while the game is paused).
    std::function<void(float)> onHold;
    std::function<void()> onRelease;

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
    bool pressed_ = false;
    float held_ = 0;
};

}  // namespace engine
